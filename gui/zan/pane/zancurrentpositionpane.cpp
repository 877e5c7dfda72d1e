/*
 * Shows each configured robot's position rows from PositionRows in a table and runs the cyclic
 * items that fill the store those rows are read from. Monitoring starts on a refresh while the
 * pane is visible and online. It first asks each robot whether its Cartesian values are valid,
 * then sets options and starts the items for axes, Cartesian values and, when a gripper exists,
 * the gripper. Each refresh copies the store into PositionRows, and ApplyRows writes only what
 * changed. Hiding the pane, losing the connection or a configuration reload stops the items.
 */
#include "gui/zan/pane/zancurrentpositionpane.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/list/colorref.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>

namespace gui::zan::pane {

namespace {

constexpr std::uint32_t kXyValidQuery = 0x2A;

struct ColumnSpec {
    const char* header;
    int width;
};

// Header text and width for each column. Column 0 is hidden, and only the unit header is
// translated.
constexpr ColumnSpec kColumns[] = {
    {"dummy", 0}, {"", 75},   {QT_TRANSLATE_NOOP("CZanCurrentPositionPane", "Unit"), 75},
    {"1", 75},    {"2", 75},  {"3", 75},
    {"4", 75},    {"5", 75},  {"6", 75},
    {"F", 100},   {"F1", 50}, {"F2", 50},
};

const QString kXyValidOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_SECRET_XYVALID_ROBOT");
const QString kWhereOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_WHERE_ROBOT");
const QString kWhrxyOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_WHRXY_ROBOT");

// Strips CR and LF from both ends of the reply before comparing, so "1\r\n" counts as valid and
// "10" does not.
bool IsOne(const QString& reply) {
    QString text = reply;
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    while (text.startsWith('\r') || text.startsWith('\n'))
        text.remove(0, 1);
    return text == QLatin1String("1");
}

}  // namespace

CZanCurrentPositionPane::CZanCurrentPositionPane(const QString& title, QWidget* parent)
    : CCurrentPositionPane(title, parent) {
    QTableWidget* list = List();
    list->setColumnCount(PositionRows::kColumnCount);
    for (int column = 0; column < PositionRows::kColumnCount; ++column) {
        const ColumnSpec& spec = kColumns[column];
        list->setHorizontalHeaderItem(
            column, new QTableWidgetItem(
                        column == PositionRows::kUnitColumn
                            ? QCoreApplication::translate("CZanCurrentPositionPane", spec.header)
                            : QString::fromLatin1(spec.header)));
        list->setColumnWidth(column, spec.width);
    }
    list->setColumnHidden(0, true);
    BuildRows();
}

CZanCurrentPositionPane::~CZanCurrentPositionPane() {
    // Not while the window itself is going: stopping an item may pump
    // messages into its half-destroyed widgets; the window pauses the
    // document's monitoring then.
    if (Host())
        StopMonitoring();
}

// Without the selector port there are no robots. The row count is set to 0 first, so ApplyRows
// recreates every item and none from the old layout remains.
void CZanCurrentPositionPane::BuildRows() {
    const auto* selectors = common::frame::FindPort<frame::IFZanSelectors>(this);
    const std::vector<int> robots =
        selectors ? PositionRows::RobotsIn(selectors->GetRobotCountText()) : std::vector<int>();
    m_rows.Build(robots, selectors && selectors->HasAnyGripper());
    List()->setRowCount(0);
    ApplyRows();
}

// Rows are coloured only when the selected robot has rows: its two rows get kSelectedColor and the
// others white. Otherwise every row keeps a default brush. Items are created on demand and touched
// only when their text or brush differs.
void CZanCurrentPositionPane::ApplyRows() {
    QTableWidget* list = List();
    list->setRowCount(m_rows.RowCount());
    const auto [first, second] = m_rows.RowsOfRobot(m_robot);
    const bool highlight = first >= 0;
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        QBrush background;
        if (highlight) {
            background =
                common::list::ColorFromRef(row == first || row == second ? kSelectedColor : kWhite);
        }
        for (int column = 0; column < PositionRows::kColumnCount; ++column) {
            QTableWidgetItem* item = list->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                list->setItem(row, column, item);
            }
            const QString& text = m_rows.Cell(row, column);
            if (item->text() != text)
                item->setText(text);
            if (item->background() != background)
                item->setBackground(background);
        }
    }
}

void CZanCurrentPositionPane::SetRobot(int robot) {
    m_robot = robot;
    ApplyRows();
}

void CZanCurrentPositionPane::StartMonitoring() {
    auto document = GetTargetDoc();
    if (m_monitoring || !document)
        return;
    m_monitoring = true;
    // The document is kept weakly so StopMonitoring stops the items on the document they were
    // started on. Each robot gets one xy-valid query, and the window cannot be closed while the
    // query runs. A reply of 1 sets bit robot - 1, so robots 1 and 3 being valid gives a mask of
    // 5.
    m_monitored = document;
    QPointer<CZanCurrentPositionPane> self(this);
    const int robotMask = PositionRows::RobotMask(m_rows.Robots());
    int validMask = 0;
    for (int robot : m_rows.Robots()) {
        const common::frame::PortPointer<common::frame::IFDataHost> frame(
            common::frame::FindPort<common::frame::IFDataHost>(this));
        auto query = core::CreateCommand(kXyValidQuery);
        if (!query)
            continue;
        query->Param(QStringLiteral("robot")) = QString::number(robot);
        if (frame)
            frame->EnableClose(false);
        const rc::Result result = document->ExecuteCommand(query);
        if (frame)
            frame->EnableClose(true);
        if (!self)
            return;
        if (result == rc::kOk && IsOne(query->replyText))
            validMask |= 1 << (robot - 1);
    }
    m_validMask = validMask;

    // The xy-valid item starts even with no robots. The axis item needs at least one robot, and
    // the Cartesian item also needs at least one valid robot. The gripper items get no options
    // here.
    auto valid = core::CreateCyclicOpt();
    valid->SetInt(kXyValidOption, robotMask);
    document->SetCyclicOption(kCyclicXyValid, valid);
    document->StartCyclic(kCyclicXyValid);
    if (robotMask > 0) {
        auto option = core::CreateCyclicOpt();
        option->SetInt(kWhereOption, robotMask);
        document->SetCyclicOption(kCyclicWhere, option);
        document->StartCyclic(kCyclicWhere);
        if (m_validMask > 0) {
            document->StopCyclic(kCyclicWhrxy);
            // A set of its own: the monitor thread reads the one handed above.
            auto cartesian = core::CreateCyclicOpt();
            cartesian->SetInt(kWhrxyOption, m_validMask);
            document->SetCyclicOption(kCyclicWhrxy, cartesian);
            document->StartCyclic(kCyclicWhrxy);
        }
    }
    if (m_rows.HasGripper()) {
        document->StartCyclic(kCyclicGripperWhere);
        document->StartCyclic(kCyclicGripperWhrxy);
    }
}

// If the document has gone, only the flags are cleared.
void CZanCurrentPositionPane::StopMonitoring() {
    if (!m_monitoring)
        return;
    m_monitoring = false;
    // The document the items were taken from: the window may be going.
    auto document = m_monitored.lock();
    m_monitored.reset();
    if (!document)
        return;
    for (int item :
         {kCyclicWhere, kCyclicWhrxy, kCyclicXyValid, kCyclicGripperWhere, kCyclicGripperWhrxy})
        document->StopCyclic(item);
}

void CZanCurrentPositionPane::RestartCartesianMonitoring() {
    auto document = GetTargetDoc();
    if (!document)
        return;
    // Stop, new option set, start: the Cartesian item picks up the current m_validMask.
    document->StopCyclic(kCyclicWhrxy);
    auto option = core::CreateCyclicOpt();
    option->SetInt(kWhrxyOption, m_validMask);
    document->SetCyclicOption(kCyclicWhrxy, option);
    document->StartCyclic(kCyclicWhrxy);
}

// Returns 1 without a host and 0 otherwise. Hiding the pane stops monitoring, and the next visible
// refresh starts it again. Valid flags are read first, so a changed mask restarts the Cartesian
// item before its values are taken. Gripper values are copied only when gripper rows exist.
int CZanCurrentPositionPane::UpdateContents() {
    if (!Host())
        return 1;
    auto document = GetTargetDoc();
    if (!m_online || !document || !document->DataManager())
        return 0;
    if (!isVisible()) {
        StopMonitoring();
        return 0;
    }
    if (!m_monitoring) {
        // The window may have read its configuration after the pane was made.
        if (m_rows.RowCount() == 0)
            BuildRows();
        QPointer<CZanCurrentPositionPane> self(this);
        StartMonitoring();
        if (!self)
            return 0;
    }
    PositionStoreCopy store;
    const auto& data = *document->DataManager();
    data.GetQuerySecretXyvalids(store.valids);
    const int validMask = m_rows.ValidMask(store.valids);
    if (validMask != m_validMask) {
        m_validMask = validMask;
        RestartCartesianMonitoring();
    }
    data.GetWheres(store.wheres);
    data.GetWhrxys(store.whrxys);
    if (m_rows.HasGripper()) {
        data.GetGWheres(store.gripperWheres);
        data.GetGWhrxys(store.gripperWhrxys);
    }
    m_rows.Refresh(store);
    ApplyRows();
    return 0;
}

void CZanCurrentPositionPane::ClearValues() {
    m_rows.ClearValues();
    ApplyRows();
}

// Handled messages set result 0 and return true; all others go to the base pane. After a reload,
// monitoring stays stopped until the next refresh restarts it with the rebuilt rows. After a lost
// connection, refreshes do nothing until a reread puts the pane back online.
bool CZanCurrentPositionPane::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case common::frame::msg::kConnectionLost:
            m_online = false;
            StopMonitoring();
            ClearValues();
            break;
        case common::frame::msg::kConfigurationReread:
            m_online = true;
            BuildRows();
            break;
        case common::frame::msg::kConfigurationReloaded:
            StopMonitoring();
            BuildRows();
            break;
        default:
            return CCurrentPositionPane::OnWindowMessage(message);
    }
    message.setResult(0);
    return true;
}

}  // namespace gui::zan::pane
