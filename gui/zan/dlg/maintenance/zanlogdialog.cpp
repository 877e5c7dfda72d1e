/*
 * Shows a controller's alarm log as a five-column list, plus nine detail rows, six axis positions
 * and the arm type for the current row. The constructor picks the mode: controller mode reads the
 * log through commands, while file mode parses an alarm history file. Both fill the list the same
 * way: ClearShown, then AddRow for each alarm, then SelectFirstRow. Moving the current row calls
 * ShowDetails, which reads that row's fields from m_details, a fixed array of kMaxAlarmRows
 * entries. Save composes a file from the data manager's stored sections plus the shown messages,
 * and Initialize reuses InitializeControllerData with "LOG" and then reads the log again.
 */
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "core/commandids.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/zan/dlg/maintenance/zaninitializedialog.h"
#include "gui/zan/dlg/maintenance/zansystempropertydialog.h"
#include "util/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadLog = 0x401D;
constexpr std::uint32_t kReadOptions = core::cmdid::kReadOptions;
constexpr std::uint32_t kReadVersions = core::cmdid::kReadVersions;
constexpr std::uint32_t kReadRobots = core::cmdid::kReadRobots;

// The nine detail rows, fields 0 to 8 in this order.
constexpr const char* kDetailNames[] = {
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Occurrence Location"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Operation Mode"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Program No."),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Execution Line"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Point No."),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Parallel Input"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Parallel Output"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Serial Input"),
    QT_TRANSLATE_NOOP("gui::zan::dlg::CZanLogDialog", "Serial Output"),
};
// Must equal the number of names in kDetailNames. Each row's details hold the detail rows in
// fields 0 to 8, the positions in fields kDetailRows to kDetailRows + 5, and the arm type in the
// last field.
constexpr int kDetailRows = 9;

// Collects the `text` member of each element of a keyed store collection, in the collection's
// iteration order. An empty collection gives an empty list.
QStringList Texts(const auto& collection) {
    QStringList texts;
    for (const auto& [key, element] : collection)
        texts << element.text;
    return texts;
}

// Makes a flat, read-only, single-selection list over `model`. Rows are not decorated or
// expandable, and the whole row shows focus.
QTreeView* MakeList(QStandardItemModel* model, const char* name, QWidget* parent) {
    auto* view = new QTreeView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

}  // namespace

// The translated prefix followed by " (*.alr)", shared by the open and save file dialogs.
QString AlarmFileFilter() {
    return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Alarm History File") +
           QStringLiteral(" (*.alr)");
}

CZanLogDialog::CZanLogDialog(Controller controller, QWidget* parent)
    : QDialog(parent), m_controller(std::move(controller)) {
    // Build runs first because ReadFromController fills the widgets it creates.
    Build();
    ReadFromController();
}

CZanLogDialog::CZanLogDialog(const QString& path, QWidget* parent)
    : QDialog(parent), m_fileMode(true), m_path(path) {
    // m_fileMode is set in the initialiser list before Build, so Build sees file mode when it
    // chooses which buttons to show.
    Build();
    LoadFile();
}

void CZanLogDialog::Build() {
    setObjectName(QStringLiteral("alarmHistoryDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Alarm History"));

    // Five columns in AddRow's order. WriteFile reads column 4, the alarm message, back out when
    // saving.
    m_alarms = new QStandardItemModel(0, 5, this);
    m_alarms->setHorizontalHeaderLabels(
        {tr("No."), tr("Date"), tr("Time"), tr("Alarm No."), tr("Alarm Message")});
    m_alarmList = MakeList(m_alarms, "alarmList", this);
    // Pixel widths of the five alarm columns, in column order.
    const int widths[] = {45, 80, 72, 90, 360};
    for (int column = 0; column < 5; ++column)
        m_alarmList->setColumnWidth(column, widths[column]);

    // Column 0 holds the fixed item names. Column 1 is filled by ShowDetails and blanked by
    // ClearShown.
    m_detailRows = new QStandardItemModel(kDetailRows, 2, this);
    m_detailRows->setHorizontalHeaderLabels({tr("Item Name"), tr("Data")});
    for (int row = 0; row < kDetailRows; ++row)
        m_detailRows->setItem(row, 0, new QStandardItem(tr(kDetailNames[row])));
    m_detailList = MakeList(m_detailRows, "detailList", this);
    m_detailList->setColumnWidth(0, 220);
    m_detailList->setSelectionMode(QAbstractItemView::NoSelection);
    m_detailList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bar off, the minimum height has to fit all nine rows, the header and both
    // frame edges, or some rows could not be seen.
    m_detailList->setMinimumHeight(m_detailList->sizeHintForRow(0) * kDetailRows +
                                   m_detailList->header()->sizeHint().height() +
                                   2 * m_detailList->frameWidth() + 4);

    auto* positions = new QGroupBox(tr("Error Occurrence Position (Unit : Pulse)"), this);
    auto* positionGrid = new QGridLayout(positions);
    // Two rows of three axes, each axis a label and an edit. For example, axis 4 (A5) has its
    // label at row 1, column 2 and its edit at row 1, column 3.
    for (int axis = 0; axis < 6; ++axis) {
        auto* edit = new QLineEdit(positions);
        edit->setObjectName(QStringLiteral("positionA%1").arg(axis + 1));
        edit->setReadOnly(true);
        m_positions[axis] = edit;
        positionGrid->addWidget(new QLabel(QStringLiteral("A%1").arg(axis + 1), positions),
                                axis / 3, (axis % 3) * 2);
        positionGrid->addWidget(edit, axis / 3, (axis % 3) * 2 + 1);
    }
    m_armType = new QLineEdit(this);
    m_armType->setObjectName(QStringLiteral("armType"));
    m_armType->setReadOnly(true);
    auto* armRow = new QHBoxLayout;
    armRow->addWidget(new QLabel(tr("Arm Type"), this));
    armRow->addWidget(m_armType);
    armRow->addStretch();

    auto* detailBox = new QGroupBox(tr("Alarm Detail Information"), this);
    auto* detailLayout = new QVBoxLayout(detailBox);
    detailLayout->addWidget(m_detailList);
    detailLayout->addWidget(positions);
    detailLayout->addLayout(armRow);

    auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    m_reload = makeButton(tr("Reload"), "reload");
    m_openFile = makeButton(tr("Open File"), "openFile");
    m_save = makeButton(tr("Save"), "save");
    m_initialize = makeButton(tr("Initialize"), "initialize");
    m_property = makeButton(tr("Property"), "property");
    auto* close = makeButton(tr("Close"), "close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reload);
    buttons->addWidget(m_openFile);
    buttons->addWidget(m_save);
    buttons->addWidget(m_initialize);
    buttons->addWidget(m_property);
    buttons->addStretch();
    buttons->addWidget(close);
    // Controller mode shows Reload, Save and Initialize. File mode shows Open File and Property
    // instead.
    m_reload->setVisible(!m_fileMode);
    m_save->setVisible(!m_fileMode);
    m_initialize->setVisible(!m_fileMode);
    m_openFile->setVisible(m_fileMode);
    m_property->setVisible(m_fileMode);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_alarmList, 1);
    layout->addWidget(detailBox);
    layout->addLayout(buttons);
    resize(720, 700);

    connect(m_reload, &QPushButton::clicked, this, &CZanLogDialog::ReadFromController);
    connect(m_save, &QPushButton::clicked, this, &CZanLogDialog::OnSave);
    connect(m_initialize, &QPushButton::clicked, this, &CZanLogDialog::OnInitializeLog);
    connect(m_openFile, &QPushButton::clicked, this, &CZanLogDialog::OnOpenFile);
    connect(m_property, &QPushButton::clicked, this, &CZanLogDialog::OnProperty);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // currentChanged follows keyboard moves as well as clicks, so the details always track the
    // current row.
    connect(m_alarmList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CZanLogDialog::ShowDetails);
}

// The name column stays. Fresh empty items replace only the data column. m_details is left as it
// is, and AddRow overwrites the entries the new rows use.
void CZanLogDialog::ClearShown() {
    m_alarms->removeRows(0, m_alarms->rowCount());
    for (int row = 0; row < kDetailRows; ++row)
        m_detailRows->setItem(row, 1, new QStandardItem);
    for (QLineEdit* edit : m_positions)
        edit->clear();
    m_armType->clear();
}

// Rows past kMaxAlarmRows are dropped silently. This keeps every list row's index inside
// m_details, so ShowDetails and Details can index it directly.
void CZanLogDialog::AddRow(const AlarmRow& row) {
    const int index = m_alarms->rowCount();
    if (index >= kMaxAlarmRows)
        return;
    QList<QStandardItem*> items;
    for (const QString* text : {&row.number, &row.date, &row.time, &row.alarmNumber, &row.message})
        items << new QStandardItem(*text);
    m_alarms->appendRow(items);
    m_details[static_cast<std::size_t>(index)] = row.details;
}

void CZanLogDialog::SelectFirstRow() {
    if (m_alarms->rowCount() == 0)
        return;
    m_alarmList->setCurrentIndex(m_alarms->index(0, 0));
}

// An invalid index means the list became empty. A row past the limit has no stored details.
void CZanLogDialog::ShowDetails(const QModelIndex& current) {
    if (!current.isValid() || current.row() >= kMaxAlarmRows)
        return;
    const AlarmDetails& details = m_details[static_cast<std::size_t>(current.row())];
    for (int row = 0; row < kDetailRows; ++row)
        m_detailRows->setItem(row, 1, new QStandardItem(details[static_cast<std::size_t>(row)]));
    for (int axis = 0; axis < 6; ++axis)
        m_positions[axis]->setText(details[static_cast<std::size_t>(kDetailRows + axis)]);
    // The arm type is the last detail field, after the nine detail rows and six positions.
    m_armType->setText(details[kAlarmDetailFields - 1]);
}

void CZanLogDialog::Report(rc::Result result, const QString& caption) {
    common::ShowResultMessage(m_controller.window, result, caption);
}

// File mode has no document, so in that mode nothing is read.
void CZanLogDialog::ReadFromController() {
    const auto& document = m_controller.document;
    if (!document)
        return;
    QPointer<CZanLogDialog> self(this);
    // The dialog stays disabled during the read, so its buttons cannot start another command
    // meanwhile.
    setEnabled(false);
    ClearShown();
    rc::Result result = rc::kOk;
    QString caption;
    {
        common::CommandWaitScope wait(parentWidget(), document, tr("Please wait..."), QString());
        document->SetCyclicPause(true);
        // Versions, options and robots are read from the controller only when the store lacks
        // them. The && chain stops at the first failing command, leaving that command's result and
        // caption for Report. The log itself is always read when the steps before it succeed.
        const auto& store = *document->DataManager();
        auto run = [&](std::uint32_t id, const QString& name) {
            result = document->ExecuteCommand(core::CreateCommand(id));
            caption = name;
            return result == rc::kOk;
        };
        core::CVers versions;
        store.GetVers(versions);
        core::COpts options;
        store.GetOpts(options);
        core::CRbts robots;
        store.GetRbts(robots);
        (void)((!versions.empty() || run(kReadVersions, QStringLiteral("@?VER"))) &&
               (!options.empty() || run(kReadOptions, QStringLiteral("@READ OPT"))) &&
               (!robots.empty() || run(kReadRobots, QStringLiteral("@READ RBT"))) &&
               run(kReadLog, QStringLiteral("@READ LOG")));
        // Cyclic updates resume before the wait scope closes, whether or not the read succeeded.
        document->SetCyclicPause(false);
    }
    const bool read = result == rc::kOk;
    // What a failed read leaves is no log: nothing to save, nothing known to
    // clear, until a reload reads it.
    m_save->setEnabled(read);
    m_initialize->setEnabled(read);
    if (!read)
        Report(result, caption);
    // The dialog may have been destroyed while the commands or the failure message ran.
    if (!self)
        return;
    // The rows come from the data manager's stored log, which the read command has just refreshed.
    if (read) {
        core::CLogs logs;
        document->DataManager()->GetLogs(logs);
        for (const auto& [key, log] : logs)
            AddRow(AlarmRowFromLog(log));
        SelectFirstRow();
    }
    // Re-enabled on failure too, so Reload can try again with an empty list.
    setEnabled(true);
    activateWindow();
}

void CZanLogDialog::OnSave() {
    // The history's own rule: ".alr" anywhere in the path is enough.
    const QString path =
        common::Ui().GetSaveFileName(this, tr("Save"), QString(), AlarmFileFilter(),
                                     common::UiServices::Extension::kUnlessPathHolds);
    if (path.isEmpty())
        return;
    // The failure text is "Failed.", then the native path, then the writer's reason, on the
    // following line.
    QString reason;
    const bool written = WriteFile(path, &reason);
    const QString failed =
        tr("Failed.") + u'\n' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    common::Ui().ShowMessage(this, written ? tr("Completed.") : failed, QMessageBox::Ok,
                             written ? QMessageBox::Information : QMessageBox::Warning,
                             QMessageBox::NoButton, QString());
}

// Returns false with no reason when there is no document. Every section comes from the data
// manager's current store, except the messages, which are taken from the list's message column.
bool CZanLogDialog::WriteFile(const QString& path, QString* reason) {
    if (!m_controller.document)
        return false;
    const auto& store = *m_controller.document->DataManager();
    AlarmFileContent content;
    {
        core::CVers versions;
        store.GetVers(versions);
        content.versions = Texts(versions);
        core::CCfgs configures;
        store.GetCfgs(configures);
        content.configures = Texts(configures);
        core::COpts options;
        store.GetOpts(options);
        content.options = Texts(options);
        core::CRbts robots;
        store.GetRbts(robots);
        content.robots = Texts(robots);
        core::CGrps groups;
        store.GetGrps(groups);
        content.groups = Texts(groups);
        core::CLogs logs;
        store.GetLogs(logs);
        for (const auto& [key, log] : logs)
            content.logs.push_back(log);
    }
    // Stays false when no gripper-board callback was given.
    content.gripperBoard = m_controller.gripperBoard && m_controller.gripperBoard();
    for (int row = 0; row < m_alarms->rowCount(); ++row)
        content.messages << m_alarms->item(row, 4)->text();
    // The file is stamped with the time of saving.
    return util::WriteWholeFile(path, ComposeAlarmFile(content, QDateTime::currentDateTime()),
                                reason);
}

void CZanLogDialog::OnInitializeLog() {
    // Reads the log again only if initialisation succeeded and the dialog survived the question
    // and the command, so the emptied log shows at once.
    QPointer<CZanLogDialog> self(this);
    if (InitializeControllerData(this, m_controller.document, m_controller.window,
                                 QStringLiteral("LOG")) &&
        self)
        ReadFromController();
}

void CZanLogDialog::LoadFile() {
    setEnabled(false);
    ClearShown();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        common::Ui().ShowMessage(this, tr("File open failed."), QMessageBox::Ok,
                                 QMessageBox::Warning, QMessageBox::NoButton, QString());
        setEnabled(true);
        return;
    }
    // Rows are added even when the file proves invalid.
    const AlarmFileReading reading = ParseAlarmFile(file.readAll());
    for (const AlarmRow& row : reading.rows)
        AddRow(row);
    // The sections are kept even for an invalid file, and the Property dialog receives them.
    m_sections = reading.sections;
    if (!reading.valid) {
        // For an invalid file, every row's details are blanked, the title stays unchanged, and no
        // row is selected.
        m_details.assign(kMaxAlarmRows, AlarmDetails{});
        common::Ui().ShowMessage(this, tr("Format is invalid."), QMessageBox::Ok,
                                 QMessageBox::Warning, QMessageBox::NoButton, QString());
        setEnabled(true);
        return;
    }
    setWindowTitle(tr("Alarm History") + u'(' + QFileInfo(m_path).fileName() + u')');
    SelectFirstRow();
    setEnabled(true);
    activateWindow();
}

// Allows one property dialog at a time. The QPointer becomes null once that dialog is destroyed,
// so the next click opens a new one.
void CZanLogDialog::OnProperty() {
    if (m_propertyDialog) {
        m_propertyDialog->raise();
        m_propertyDialog->activateWindow();
        return;
    }
    auto* dialog = new CZanSystemPropertyDialog(m_sections, this);
    dialog->setWindowFlag(Qt::Window);
    m_propertyDialog = dialog;
    dialog->show();
}

// Cancelling leaves the current path and the shown file unchanged.
void CZanLogDialog::OnOpenFile() {
    const QString path =
        common::Ui().GetOpenFileName(this, tr("Open File"), QString(), AlarmFileFilter());
    if (path.isEmpty())
        return;
    m_path = path;
    LoadFile();
}

// Any log dialog that is a direct child of `holder` is reused, and no file dialog is shown.
CZanLogDialog* OpenAlarmHistoryFile(QWidget* holder) {
    if (auto* open = holder->findChild<CZanLogDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    const QString path = common::Ui().GetOpenFileName(
        holder,
        QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Open Alarm History File"),
        QString(), AlarmFileFilter());
    if (path.isEmpty())
        return nullptr;
    auto* dialog = new CZanLogDialog(path, holder);
    dialog->setWindowFlag(Qt::Window);
    // Centred on the window it opens from, kept whole on that window's
    // screen.
    QPoint at = holder->window()->geometry().center() - dialog->rect().center();
    if (const QScreen* screen = holder->window()->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - dialog->width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - dialog->height())));
    }
    dialog->move(at);
    dialog->show();
    return dialog;
}

}  // namespace gui::zan::dlg
