/*
 * Shows five property texts, each split into lines in its own list, taken from one of two sources.
 * The controller constructor builds the widgets and calls OnReload, which runs one read command
 * per text and keeps each reply. The file constructor copies the texts of an alarm history file
 * and hides Reload. Both sources store the texts in m_texts, which FillLists turns into rows, and
 * Layout then shows or hides the gripper list according to m_gripper.
 */
#include "gui/zan/dlg/maintenance/zansystempropertydialog.h"
#include "core/commandids.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadVersions = core::cmdid::kReadVersions;
constexpr std::uint32_t kReadConfiguration = core::cmdid::kReadConfiguration;
constexpr std::uint32_t kReadOptions = core::cmdid::kReadOptions;
constexpr std::uint32_t kReadRobots = core::cmdid::kReadRobots;
constexpr std::uint32_t kReadGrippers = core::cmdid::kReadGrippers;

// These are the object names of the list views, indexed by List, so their order must match
// kVersion through kGripper.
constexpr const char* kListNames[] = {"versionList", "configureList", "optionList", "robotList",
                                      "gripperList"};

}  // namespace

QStringList PropertyLines(const QString& text) {
    // For "a\r\nb", the split gives "a", "" and "b"; the empty part is dropped, leaving two rows.
    // The expression is built once and reused.
    static const QRegularExpression kLineEnd(QStringLiteral("[\r\n]"));
    return text.split(kLineEnd, Qt::SkipEmptyParts);
}

CZanSystemPropertyDialog::CZanSystemPropertyDialog(std::shared_ptr<core::IFTargetDoc> document,
                                                   QWidget* window,
                                                   std::function<bool()> gripperBoard,
                                                   QWidget* parent)
    : QDialog(parent),
      m_document(std::move(document)),
      m_window(window),
      m_gripperBoard(std::move(gripperBoard)) {
    Build();
    OnReload();
}

CZanSystemPropertyDialog::CZanSystemPropertyDialog(const AlarmFileSections& texts, QWidget* parent)
    : QDialog(parent), m_fileMode(true), m_gripper(texts.hasGripper) {
    m_texts[kVersion] = texts.version;
    m_texts[kConfigure] = texts.configure;
    m_texts[kOption] = texts.option;
    m_texts[kRobot] = texts.robot;
    m_texts[kGripper] = texts.gripper;
    Build();
    m_reload->hide();
    FillLists();
    Layout();
}

void CZanSystemPropertyDialog::Build() {
    setObjectName(QStringLiteral("systemPropertyDialog"));
    setWindowTitle(tr("System Property"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Each list gets its own one-column model owned by the dialog; the same index addresses
    // m_models, m_lists, m_texts and kListNames.
    for (int list = 0; list < kListCount; ++list) {
        m_models[list] = new QStandardItemModel(0, 1, this);
        m_models[list]->setHorizontalHeaderLabels({QString()});
        auto* view = new QTreeView(this);
        view->setObjectName(QLatin1String(kListNames[list]));
        view->setModel(m_models[list]);
        view->setRootIsDecorated(false);
        view->setItemsExpandable(false);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_lists[list] = view;
    }
    m_gripperLabel = new QLabel(tr("Gripper:"), this);
    m_reload = new QPushButton(tr("Reload"), this);
    m_reload->setObjectName(QStringLiteral("reload"));
    m_reload->setAutoDefault(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Version:"), this), 0, 0, 1, 2);
    grid->addWidget(m_lists[kVersion], 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Configure:"), this), 2, 0, 1, 2);
    grid->addWidget(m_lists[kConfigure], 3, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Option:"), this), 4, 0, 1, 2);
    grid->addWidget(m_lists[kOption], 5, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Robot:"), this), 6, 0);
    grid->addWidget(m_gripperLabel, 6, 1);
    grid->addWidget(m_lists[kRobot], 7, 0);
    grid->addWidget(m_lists[kGripper], 7, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reload);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(460, 560);

    connect(m_reload, &QPushButton::clicked, this, &CZanSystemPropertyDialog::OnReload);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void CZanSystemPropertyDialog::OnReload() {
    if (m_fileMode)
        return;
    QPointer<CZanSystemPropertyDialog> self(this);
    // The four required texts are read in this order; the gripper text is read separately after
    // all of them succeed.
    const std::pair<std::uint32_t, List> reads[] = {{kReadVersions, kVersion},
                                                    {kReadConfiguration, kConfigure},
                                                    {kReadOptions, kOption},
                                                    {kReadRobots, kRobot}};
    bool read = true;
    for (const auto& [id, list] : reads) {
        // The dialog is disabled while each command runs and enabled again only if it still exists
        // afterwards.
        setEnabled(false);
        const auto command = core::CreateCommand(id);
        const rc::Result result = m_document->ExecuteCommand(command);
        if (!self)
            return;
        setEnabled(true);
        // The first failure stops the loop. Texts already read stay in m_texts, but every list is
        // cleared below, so nothing half-read is shown.
        if (result != rc::kOk) {
            common::ShowResultMessage(m_window, result);
            read = false;
            break;
        }
        m_texts[list] = command->replyText;
    }
    if (!self)
        return;
    if (read) {
        // The gripper text is optional: a failed read keeps the last one.
        const auto command = core::CreateCommand(kReadGrippers);
        if (m_document->ExecuteCommand(command) == rc::kOk)
            m_texts[kGripper] = command->replyText;
        if (!self)
            return;
        FillLists();
    } else {
        for (auto* model : m_models)
            model->removeRows(0, model->rowCount());
    }
    // A missing callback counts as no gripper board; the visibility is set after both the success
    // path and the failure path.
    m_gripper = m_gripperBoard && m_gripperBoard();
    Layout();
}

void CZanSystemPropertyDialog::FillLists() {
    for (int list = 0; list < kListCount; ++list) {
        // Each list is rebuilt from its stored text, including the gripper list while it is
        // hidden.
        m_models[list]->removeRows(0, m_models[list]->rowCount());
        for (const QString& line : PropertyLines(m_texts[list]))
            m_models[list]->appendRow(new QStandardItem(line));
    }
}

// The robot list stands beside the gripper list, or takes the whole width
// when there is no gripper board.
void CZanSystemPropertyDialog::Layout() {
    m_gripperLabel->setVisible(m_gripper);
    m_lists[kGripper]->setVisible(m_gripper);
}

}  // namespace gui::zan::dlg
