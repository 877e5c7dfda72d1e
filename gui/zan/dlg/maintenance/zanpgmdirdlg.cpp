/*
 * Lists a controller's program directory in a seven-column table, with an icon chosen from each
 * program's name and flags, a program count, and buttons to reload and to change a program's
 * attribute. The directory is read on construction, on Reload and again when the dialog closes. An
 * attribute change asks the chooser held by PgmAttributeChooserHook, sends the chosen value with
 * the program number, and updates the cell on success. m_busy blocks a second action while a
 * command or the chooser is running, and UpdateButtons derives both buttons' enabled state from
 * it.
 */
#include "gui/zan/dlg/maintenance/zanpgmdirdlg.h"
#include "core/commandids.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/resultmessage.h"
#include "gui/common/tree/targettreemodel.h"
#include "util/numbertext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadDirectory = core::cmdid::kReadDirectory;
constexpr std::uint32_t kChangeAttribute = 0x1027;

}  // namespace

// A function-local static shared by every dialog. While it is empty, the attribute button stays
// disabled and OnChangeAttribute does nothing.
PgmAttributeChooser& PgmAttributeChooserHook() {
    static PgmAttributeChooser chooser;
    return chooser;
}

int PgmDirIconIndex(const core::CDir& entry) {
    return common::tree::ProgramImageByAttribute(entry.name, entry.flags);
}

CZanPgmDirDlg::CZanPgmDirDlg(std::shared_ptr<core::IFTargetDoc> document, QWidget* window)
    : QDialog(window), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("programDirectoryDialog"));
    setWindowTitle(tr("Program Directory"));

    m_model = new QStandardItemModel(0, kColumnCount, this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Name"), tr("Line"), tr("Byte"), tr("Attribute"), tr("Date"), tr("Time")});
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("programList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setIconSize(QSize(14, 14));

    m_count = new QLineEdit(this);
    m_count->setObjectName(QStringLiteral("programCount"));
    m_count->setReadOnly(true);
    m_count->setMaximumWidth(60);
    m_reload = new QPushButton(tr("Reload"), this);
    m_reload->setObjectName(QStringLiteral("reload"));
    m_reload->setAutoDefault(false);
    m_changeAttribute = new QPushButton(tr("Attrib. Change"), this);
    m_changeAttribute->setObjectName(QStringLiteral("changeAttribute"));
    m_changeAttribute->setAutoDefault(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Programs :"), this));
    row->addWidget(m_count);
    row->addStretch();
    row->addWidget(m_reload);
    row->addWidget(m_changeAttribute);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(row);

    connect(m_reload, &QPushButton::clicked, this, &CZanPgmDirDlg::OnReload);
    connect(m_changeAttribute, &QPushButton::clicked, this, &CZanPgmDirDlg::OnChangeAttribute);
    connect(close, &QPushButton::clicked, this, &CZanPgmDirDlg::reject);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CZanPgmDirDlg::UpdateButtons);

    LoadDirectory();
    UpdateButtons();
}

void CZanPgmDirDlg::LoadDirectory() {
    // The rows are cleared before the read, so a failed read leaves an empty list while the count
    // keeps its previous text.
    m_model->removeRows(0, m_model->rowCount());
    QPointer<CZanPgmDirDlg> self(this);
    const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kReadDirectory));
    if (result != rc::kOk) {
        common::ShowResultMessage(m_window, result);
        return;
    }
    // The dialog may have been destroyed while the command ran.
    if (!self)
        return;
    core::CDirs directory;
    m_document->DataManager()->GetDirs(directory);
    for (const auto& [key, entry] : directory) {
        QList<QStandardItem*> items;
        items << new QStandardItem(
            common::ImageIcon(common::tree::TreeImagePath(PgmDirIconIndex(entry))),
            util::IntToText(entry.number));
        items << new QStandardItem(entry.name) << new QStandardItem(util::IntToText(entry.lines))
              << new QStandardItem(util::IntToText(entry.bytes))
              << new QStandardItem(entry.attribute) << new QStandardItem(entry.date)
              << new QStandardItem(entry.time);
        m_model->appendRow(items);
    }
    m_count->setText(util::IntToText(m_model->rowCount()));
    FitColumns();
    // The first program becomes current and the list takes focus, so the keyboard can move through
    // it at once.
    if (m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0, 0));
        m_list->setFocus();
    }
}

void CZanPgmDirDlg::FitColumns() {
    // Each column as wide as its title and its widest entry, and the list
    // wide enough to show every column.
    for (int column = 0; column < kColumnCount; ++column)
        m_list->resizeColumnToContents(column);
    // The header length is the sum of the column widths. The frames and the vertical scroll bar's
    // width are added to it so that no column is cut off.
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth() +
                            m_list->verticalScrollBar()->sizeHint().width());
}

void CZanPgmDirDlg::OnReload() {
    // m_busy stays set during the read, so Reload and the attribute change stay disabled until it
    // ends.
    if (m_busy)
        return;
    QPointer<CZanPgmDirDlg> self(this);
    m_busy = true;
    UpdateButtons();
    LoadDirectory();
    if (!self)
        return;
    m_busy = false;
    UpdateButtons();
}

void CZanPgmDirDlg::OnChangeAttribute() {
    const PgmAttributeChooser& choose = PgmAttributeChooserHook();
    if (m_busy || !choose)
        return;
    const QModelIndex current = m_list->currentIndex();
    // Acts only on a current row that is also selected, and only when its number and attribute
    // cells are non-empty.
    if (!current.isValid() || !m_list->selectionModel()->isRowSelected(current.row()))
        return;
    const int row = current.row();
    const QString number = m_model->item(row, kNumber)->text();
    const QString attribute = m_model->item(row, kAttribute)->text();
    if (number.isEmpty() || attribute.isEmpty())
        return;
    QPointer<CZanPgmDirDlg> self(this);
    m_busy = true;
    UpdateButtons();
    const QString chosen = choose(this, attribute);
    // Only "RW", "RO" and "H" are sent. Any other answer, including the one given when the chooser
    // is cancelled, sends nothing, and so does the program's current attribute.
    const bool known = chosen == QLatin1String("RW") || chosen == QLatin1String("RO") ||
                       chosen == QLatin1String("H");
    if (self && known && chosen != attribute) {
        const auto command = core::CreateCommand(kChangeAttribute);
        command->Param(QStringLiteral("pgmno")) = number;
        command->Param(QStringLiteral("data")) = chosen;
        const rc::Result result = m_document->ExecuteCommand(command);
        if (result != rc::kOk)
            common::ShowResultMessage(m_window, result);
        else if (self && row < m_model->rowCount())
            m_model->item(row, kAttribute)->setText(chosen);
    }
    if (!self)
        return;
    m_busy = false;
    UpdateButtons();
}

void CZanPgmDirDlg::UpdateButtons() {
    m_reload->setEnabled(!m_busy);
    // A file-connected document never enables the attribute change.
    const bool fileDocument = m_document->ConnectionKind() == core::kConnectionFile;
    const bool selected = m_list->selectionModel()->hasSelection();
    m_changeAttribute->setEnabled(!m_busy && !fileDocument && selected &&
                                  static_cast<bool>(PgmAttributeChooserHook()));
}

void CZanPgmDirDlg::reject() {
    QPointer<CZanPgmDirDlg> self(this);
    (void)m_document->ExecuteCommand(core::CreateCommand(kReadDirectory));
    if (self)
        QDialog::reject();
}

}  // namespace gui::zan::dlg
