/*
 * Shows one controller parameter category in a grid, with a read-only description box above it
 * and, for axis and driver parameters, a tab bar of robots between the two. OnInitialUpdate takes
 * the category from the sub-window's title, loads that category's definitions and reads its
 * values. FillGrid turns the read collection into rows, per-key value groups and element columns,
 * and the tab bar picks which group the grid shows. WriteData collects the groups with changed
 * cells, writes them through the document, reads the category again and notifies panes and dialogs
 * that show the written names. Unit parameters are read separately into the grid's unit table for
 * axis and driver views.
 */
#include "gui/zan/view/grid/zanprmgridview.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/storeaccess.h"
#include "gui/common/appicons.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/zan/frame/zanports.h"
#include "platform/waitcursor.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace gui::zan::view {

namespace {

namespace caption = common::frame::caption;
using common::grid::CZanPrmGridCtrl;
using common::grid::LeadingInt64;

constexpr std::uint32_t kQueryServo = core::cmdid::kQueryServo;  // "@?SERVO[<robot>]"
constexpr int kDescriptionHeight = 65;
const QColor kDescriptionBackground(187, 215, 238);

// Names of the unit parameters, indexed by unit number as ReadUnitParameter and the grid's unit
// table use them; FillGrid also watches for them to tell other parameter windows.
const char* const kUnitNames[CZanPrmGridCtrl::kUnitCount] = {"ENCPLS", "GEAR", "LEAD"};

}  // namespace

CZanPrmGridView::CZanPrmGridView(QWidget* parent)
    : ZanGridViewFuncs(new CZanPrmGridCtrl, parent), m_description(new QTextEdit(this)) {
    m_description->setObjectName(QStringLiteral("parameterDescription"));
    m_description->setReadOnly(true);
    m_description->setFixedHeight(kDescriptionHeight);
    QPalette palette = m_description->palette();
    palette.setColor(QPalette::Base, kDescriptionBackground);
    m_description->setPalette(palette);
    // The description goes first in the base layout, above the grid; OnInitialUpdate later inserts
    // the tab bar at index 1, between them. Without a vertical box layout neither widget is
    // placed.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        box->setSpacing(0);
        box->insertWidget(0, m_description);
    }
    // Each selection change shows the selected row's description, or clears the box for an invalid
    // row.
    connect(&Grid(), &common::grid::CCustomGridCtrl::SelectionChanged, this,
            &CZanPrmGridView::ShowDescription);
}

CZanPrmGridView::~CZanPrmGridView() = default;

void CZanPrmGridView::OnInitialUpdate() {
    // The base update runs first; the category then comes from the window title, and only axis and
    // driver categories get a tab bar.
    ZanGridViewFuncs::OnInitialUpdate();
    InitCategory();
    if (m_category == kAxis || m_category == kDriver) {
        m_tabs = new QTabBar(this);
        m_tabs->setObjectName(QStringLiteral("robotTabs"));
        m_tabs->setExpanding(false);
        if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
            box->insertWidget(1, m_tabs);
        connect(m_tabs, &QTabBar::currentChanged, this, &CZanPrmGridView::OnTabChanged);
    }
    // Definitions are loaded before the first read fills the grid.
    LoadDefinitionResource();
    // Without a recognised title no read is attempted.
    if (m_category != kNoCategory)
        ReadTable(true);
}

void CZanPrmGridView::InitCategory() {
    QMdiSubWindow* child = nullptr;
    // Walks up the parents to the nearest MDI sub-window, whose title is matched against the
    // window tree's captions; without one the view's own title is used.
    for (QObject* object = parent(); object && !child; object = object->parent())
        child = qobject_cast<QMdiSubWindow*>(object);
    const QString title = child ? child->windowTitle() : windowTitle();
    struct Entry {
        int caption;
        int category;
        const char* icon;  // the window tree's icon of the category, or none
    };
    static constexpr Entry kEntries[] = {
        {caption::kController, kController, "wtree-prm-controller"},
        {caption::kRobot, kRobot, "wtree-prm-robot"},
        {caption::kAxis, kAxis, "wtree-prm-axis"},
        {caption::kDriver, kDriver, "wtree-prm-axis"},
        {caption::kIO, kIO, "wtree-prm-io"},
        {caption::kBoardParameter, kBoard, "wtree-prm-option"},
        {caption::kGripper, kGripper, nullptr},
        {caption::kCamera, kCamera, nullptr},
        {caption::kLight, kLight, nullptr},
    };
    // The first entry whose caption equals the title sets the category. For example, the Robot
    // caption gives kRobot, frame title "<Parameter> - <Robot>" and the robot icon; the board
    // caption gives "<Parameter> - <Option> <Board parameter>".
    for (const Entry& entry : kEntries) {
        if (title != common::frame::WindowTreeCaption(entry.caption))
            continue;
        m_category = entry.category;
        QString name = title;
        if (m_category == kBoard) {
            name = QStringLiteral("%1 %2").arg(common::frame::WindowTreeCaption(caption::kOption),
                                               title);
        }
        m_frameTitle = QStringLiteral("%1 - %2").arg(
            common::frame::WindowTreeCaption(caption::kParameter), name);
        if (child) {
            child->setWindowTitle(m_frameTitle);
            // Entries with a null icon keep the sub-window's current icon.
            if (entry.icon)
                child->setWindowIcon(common::OwnIcon(entry.icon));
        }
        break;
    }
    // An unmatched title leaves m_category at kNoCategory, and no print title is set.
    if (m_category == kNoCategory)
        return;
    // The print title starts with the connected controller's name, which stays empty without a
    // document or connection info.
    QString controller;
    if (const auto document = Document()) {
        if (const auto info = document->GetConnectionInfo())
            controller = info->Get(core::conninfo::kName);
    }
    QString print = QStringLiteral("%1 - %2").arg(controller, m_frameTitle);
    // Axis and driver views start with robot 1; UpdateTitle replaces this once the tabs are
    // filled.
    if (m_category == kAxis || m_category == kDriver)
        print += QStringLiteral(" - %1 1").arg(common::frame::WindowTreeCaption(caption::kRobot));
    SetPrintTitle(print);
}

void CZanPrmGridView::UpdateTitle() {
    // Only tabbed views put a robot in their title, and nothing is done while no tab is selected.
    if (!m_tabs || m_tabs->currentIndex() < 0)
        return;
    const auto& rows = PrmGrid().Rows();
    const int group = m_tabs->currentIndex();
    // The robot number comes from the key of the selected group in the first row; with no such
    // group it falls back to the tab index plus one, so tab 0 of an empty grid gives robot 1.
    const int robot = !rows.empty() && group < static_cast<int>(rows.front().groups.size())
                          ? common::grid::RobotOfGroupKey(rows.front().groups[group].key)
                          : group + 1;
    QString controller;
    if (const auto document = Document()) {
        if (const auto info = document->GetConnectionInfo())
            controller = info->Get(core::conninfo::kName);
    }
    const QString kind =
        common::frame::WindowTreeCaption(m_category == kAxis ? caption::kAxis : caption::kDriver);
    // The four strings fill %1 to %4, and the second arg call fills %5 with the robot number.
    SetPrintTitle(QStringLiteral("%1 - %2 - %3 - %4 %5")
                      .arg(controller, common::frame::WindowTreeCaption(caption::kParameter), kind,
                           common::frame::WindowTreeCaption(caption::kRobot))
                      .arg(robot));
}

bool CZanPrmGridView::LoadDefinitionResource() {
    // An empty table text leaves the grid's definitions untouched and reports failure.
    const QString text =
        common::grid::LoadParameterTable(common::grid::ParameterTableOf(m_category));
    if (text.isEmpty())
        return false;
    PrmGrid().LoadDefinitions(text);
    return true;
}

// ---- reading

bool CZanPrmGridView::ReadTable(bool force) {
    // The read command carries the category number as text, for example "3" for axis parameters.
    const auto command = core::CreateCommand(core::cmdid::kReadParameter);
    if (!command || m_category == kNoCategory)
        return false;
    command->Param(QStringLiteral("category")) = QString::number(m_category);
    core::zan::CPrms parameters;
    // The wait dialog is titled as the window: "Parameter - Robot".
    const bool read = RunTableRead(force, DataWindowTitle(), [&](core::IFTargetDoc& document) {
        PrmGrid().ClearUndoHistory();
        const rc::Result result = document.ExecuteCommand(command);
        if (result == rc::kOk)
            core::GetStoredCollection(*document.DataManager(), parameters);
        return result;
    });
    if (!read)
        return false;
    // The grid is refilled only after a successful read.
    FillGrid(parameters);
    // Axis views then read their unit table with force set.
    if (m_category == kAxis)
        UpdateUnitColumns(1);
    return true;
}

QString CZanPrmGridView::ColumnHeader(const QString& key, int element) const {
    // Robot columns are headed by the robot of their group key. Axis, driver, gripper and channel
    // headings number the element from 1, so element 0 becomes A1 or Ch1.
    switch (m_category) {
        case kRobot:
            return tr("Robot%1").arg(common::grid::RobotOfGroupKey(key));
        case kAxis:
        case kDriver:
            return QStringLiteral("A%1").arg(element + 1);
        case kGripper:
            return tr("Gripper %1").arg(element + 1);
        case kCamera:
        case kLight:
            return tr("Ch%1").arg(element + 1);
        case 7:
            return QString();
        default:
            return tr("Value");
    }
}

void CZanPrmGridView::FillGrid(const core::zan::CPrms& parameters) {
    CZanPrmGridCtrl& grid = PrmGrid();
    grid.ClearAll();
    // The tab index is remembered before the tabs are rebuilt, so a re-read keeps showing the same
    // robot when it still exists.
    const int remembered = m_tabs ? std::max(m_tabs->currentIndex(), 0) : 0;
    if (m_tabs) {
        // Tab removals run with signals blocked, as do the additions and the later selection, so
        // OnTabChanged, which refuses a switch while the grid is modified, never sees them.
        const QSignalBlocker block(m_tabs);
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
    }
    bool unitsPresent = false;
    bool built = false;
    // A category missing from the collection leaves an empty grid.
    if (const core::zan::CPrmsCate* category = parameters.Find(m_category)) {
        for (const core::zan::CPrmsItem& item : category->items) {
            // Board enables have a window of their own.
            if (item.name == QLatin1String("/OPTENBL/"))
                continue;
            // Unit names are matched on the name without its marks, so a name that strips to GEAR
            // counts.
            const QString bare = common::grid::StripParameterMarks(item.name);
            for (const char* unit : kUnitNames)
                unitsPresent = unitsPresent || bare == QLatin1String(unit);
            // Each item becomes one row, and each of its keyed values becomes one group of that
            // row.
            const int row = grid.AddRow(item.name);
            auto& groups = grid.Rows()[row].groups;
            for (qsizetype j = 0; j < item.values.size(); ++j) {
                const auto& [key, value] = item.values[j];
                groups.push_back({key, {}});
                auto& values = groups.back().values;
                const int group = static_cast<int>(j);
                // A comma-separated value is a list of elements, each with its own column. For
                // example, "10,,30" pushes LeadingInt64 of "10", "" and "30" into element columns
                // 0 to 2, and the middle column is added with a false first argument.
                if (value.contains(u',')) {
                    const QStringList pieces = value.split(u',');
                    for (qsizetype e = 0; e < pieces.size(); ++e) {
                        values.push_back(LeadingInt64(pieces[e]));
                        // Columns are added only while the first item with values is processed;
                        // later rows only push values, so they are expected to share its group and
                        // element layout.
                        if (!built) {
                            grid.AddColumn(!pieces[e].isEmpty(), group, static_cast<int>(e),
                                           ColumnHeader(key, static_cast<int>(e)));
                        }
                    }
                } else {
                    // A single value that contains a dot is parsed as an address; any other single
                    // value is parsed as its leading integer.
                    values.push_back(value.contains(u'.')
                                         ? common::grid::GepTraits::ParseAddress(value)
                                         : LeadingInt64(value));
                    if (!built)
                        grid.AddColumn(!value.isEmpty(), group, 0, ColumnHeader(key, 0));
                }
                // Tabs come from the first row's groups, one per key.
                if (row == 0 && m_tabs) {
                    const QSignalBlocker block(m_tabs);
                    m_tabs->addTab(tr("Robot%1").arg(common::grid::RobotOfGroupKey(key)));
                }
            }
            if (!item.values.isEmpty())
                built = true;
        }
    }
    // A view without tabs has one group.
    grid.SetGroupCount(m_tabs ? m_tabs->count() : 1);
    // With no rows, or a first row without groups, the grid is emptied and the description is
    // cleared.
    if (grid.Rows().empty() || grid.Rows().front().groups.empty()) {
        grid.Rows().clear();
        m_description->clear();
    }
    if (m_tabs) {
        // The remembered tab is kept if it still exists, otherwise the first tab is selected;
        // m_tab tracks it so that OnTabChanged can restore it on a refusal.
        const int tab = remembered < m_tabs->count() ? remembered : 0;
        {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(tab);
        }
        m_tab = tab;
        grid.SelectGroup(tab);
        UpdateTitle();
    } else {
        grid.SelectGroup(0);
    }
    // The filled values become the baseline and no row is flagged, so the grid starts unmodified.
    grid.SaveBaseline();
    grid.ClearRowFlags();
    grid.RefreshAll();
    // When the category holds unit parameters, every parameter frame under the controller window
    // is told that the unit columns changed.
    if (unitsPresent) {
        if (common::frame::IFDataHost* window = ControllerWindow()) {
            common::frame::BroadcastToChildFrames(
                window->MdiArea(), common::frame::CTargetPrmFrame::staticMetaObject,
                common::frame::msg::kUnitColumnsChanged, 0, 0, false);
        }
    }
}

void CZanPrmGridView::UpdateUnitColumns(platform::LPARAM force) {
    // Only axis and driver views carry the unit table.
    if (m_category != kAxis && m_category != kDriver)
        return;
    // Each unit is read in turn, with force passed as a truth value.
    for (int unit = 0; unit < CZanPrmGridCtrl::kUnitCount; ++unit)
        ReadUnitParameter(unit, force != 0);
}

void CZanPrmGridView::ReadUnitParameter(int unit, bool force) {
    CZanPrmGridCtrl& grid = PrmGrid();
    // The value comes from the data services port found among the parents; the lookup always asks
    // for the driver category, in axis views too.
    auto* window = common::frame::FindPort<frame::IFZanDataServices>(parent());
    core::zan::CPrmsItem item;
    QPointer<QWidget> self(this);
    const bool found = window && window->GetParameterValue(QString::fromLatin1(kUnitNames[unit]),
                                                           kDriver, item, force);
    // The view may be destroyed during the lookup; if it is gone afterwards, nothing is touched.
    if (!self)
        return;
    // The unit is reset before the result is checked, so a failed lookup leaves it reset.
    grid.ResetUnit(unit);
    if (!found)
        return;
    // The key gives the robot (1-based, turned 0-based) and the comma pieces give the axes;
    // entries outside the grid's robot or axis range are skipped. For example, a robot-1 value
    // "100,,200" sets robot 0's axes to 100, 1 and 200, because an empty piece counts as 1.
    for (const auto& [key, value] : item.values) {
        const int robot = common::grid::RobotOfGroupKey(key) - 1;
        const QStringList pieces = value.split(u',');
        for (int axis = 0; axis < static_cast<int>(pieces.size()); ++axis) {
            if (robot < 0 || robot >= CZanPrmGridCtrl::kRobots || axis >= CZanPrmGridCtrl::kAxes)
                continue;
            const QString& piece = pieces[axis];
            grid.Unit(unit, robot, axis) = {true, piece.isEmpty() ? 1 : LeadingInt64(piece)};
        }
    }
}

// ---- writing

bool CZanPrmGridView::IsServoOn() {
    // Without a command or a document, servo is taken as off.
    const auto command = core::CreateCommand(kQueryServo);
    const auto document = Document();
    if (!command || !document)
        return false;
    // Queries the robot of the selected tab, or robot 1 in views without tabs.
    command->Param(QStringLiteral("robot")) =
        QString::number(m_tabs && m_tabs->currentIndex() >= 0 ? m_tabs->currentIndex() + 1 : 1);
    // Servo counts as on only when the query succeeds and its reply contains a '1'.
    return document->ExecuteCommand(command) == rc::kOk && command->replyText.contains(u'1');
}

bool CZanPrmGridView::WriteData(bool saveAs) {
    bool cordat = false;
    bool origin = false;
    bool gripperOrigin = false;
    QPointer<CZanPrmGridView> self(this);
    // WriteChanges reports which written names other windows show. The view may be gone when it
    // returns, hence the guard.
    const Written written = WriteChanges(saveAs, cordat, origin, gripperOrigin);
    // Having nothing to write counts as success; only a plain save that wrote something reads back
    // and notifies other windows.
    if (written != Written::kWritten || saveAs || !self)
        return written != Written::kFailed;
    // Reads the controller's values back, which refills the grid and clears its modified state.
    ReadTable(false);
    // The panes and dialogs that show what was written read it again.
    auto* window = common::frame::FindPort<frame::IFZanDataServices>(parent());
    auto* panes = common::frame::PortOf<common::frame::IFWindowPanes>(window);
    if (!self || !window || !panes)
        return true;
    constexpr auto kWritten = common::frame::msg::kParametersWritten;
    // CORDAT notifies the jog pane, ORGMTD or ORGORD the origin dialog, and GORGORD the gripper
    // origin dialog, each only when it exists. The gripper origin dialog is sent the message
    // synchronously; the others have it posted.
    if (QDockWidget* jog = panes->PaneOf(common::frame::IFWindowPanes::kJogPane); cordat && jog)
        platform::PostMessage(jog, kWritten, 0, 0);
    if (QWidget* dialog = window->OriginDialog(); origin && dialog)
        platform::PostMessage(dialog, kWritten, 0, 0);
    if (QWidget* dialog = window->GripperOriginDialog(); gripperOrigin && dialog)
        platform::SendMessage(dialog, kWritten, 0, 0);
    return true;
}

CZanPrmGridView::Written CZanPrmGridView::WriteChanges(bool saveAs, bool& cordat, bool& origin,
                                                       bool& gripperOrigin) {
    // A write while the view is busy is refused.
    if (IsBusy())
        return Written::kFailed;
    platform::WaitCursor cursor;
    const std::shared_ptr<core::IFTargetDoc> document = Document();
    if (!document)
        return Written::kFailed;
    // Marks the view busy for the rest of the write; open edits are ended first so their values
    // are included.
    BusyScope busy(*this);
    EndEditing();
    CZanPrmGridCtrl& grid = PrmGrid();
    const auto& rows = grid.Rows();
    core::zan::CPrms parameters;
    core::zan::CPrmsCate& category = parameters[m_category];
    category.category = m_category;
    bool servoOffOnly = false;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (!grid.IsRowFlagged(row))
            continue;
        // For each flagged row, marks the groups that hold at least one changed cell; columns of
        // groups the row lacks are ignored.
        std::vector<bool> marked(rows[row].groups.size(), false);
        for (int column = 0; column < grid.columnCount(); ++column) {
            const int group = grid.Columns()[column].group;
            if (grid.IsCellChanged(row, column) && group < static_cast<int>(marked.size()))
                marked[group] = true;
        }
        core::zan::CPrmsItem item;
        item.SetName(QStringLiteral("/%1/").arg(rows[row].name));
        // Only marked groups are written, each under the first row's key for that group and with
        // all its element values formatted together. For example, a change in group 1 of a
        // two-group row writes just group 1's key and values.
        for (int group = 0; group < static_cast<int>(marked.size()); ++group) {
            if (!marked[group] || group >= static_cast<int>(rows.front().groups.size()))
                continue;
            item.values.append(
                {rows.front().groups[group].key, grid.FormatGroupValues(row, group, saveAs)});
        }
        // A flagged row without changed cells is left out.
        if (item.values.isEmpty())
            continue;
        const QString& name = rows[row].name;
        // Any written row whose definition is servo-off-only makes the whole write require servo
        // off, and the written names decide which windows WriteData notifies.
        servoOffOnly =
            servoOffOnly || (grid.DefinitionOf(row).flags & common::grid::prmflag::kServoOffOnly);
        cordat = cordat || name == QLatin1String("CORDAT");
        origin = origin || name == QLatin1String("ORGMTD") || name == QLatin1String("ORGORD");
        gripperOrigin = gripperOrigin || name == QLatin1String("GORGORD");
        category.items.append(item);
    }
    if (category.items.isEmpty())
        return Written::kNothing;

    QPointer<QWidget> self(this);
    QPointer<QWidget> owner(OwnerWindow());
    const auto info = document->GetConnectionInfo();
    // The servo query is skipped for file connections.
    const bool dataFile = info && info->Kind() == core::kConnectionFile;
    // With servo on, the whole write is refused after telling the user, if the view still exists.
    if (servoOffOnly && !dataFile && IsServoOn()) {
        if (self) {
            common::Ui().ShowMessage(
                this,
                tr("Parameters that can not be changed at Servo ON is included.\nPlease do save "
                   "it OFF the servo."),
                QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, QString());
        }
        return Written::kFailed;
    }
    rc::Result result = rc::kOk;
    {
        // The write runs inside a wait scope on the owner window, titled as the data window, and
        // the scope closes before the result is handled.
        common::CommandWaitScope wait(owner, document, tr("Please wait..."), DataWindowTitle());
        QString reply;
        result = document->WriteData(parameters, &reply, saveAs);
    }
    // The view may have been destroyed during the wait.
    if (!self)
        return Written::kFailed;
    if (result != rc::kOk) {
        common::ShowResultMessage(owner, result, *document, QString());
        return Written::kFailed;
    }
    // Save-as leaves the rows flagged, so the grid still shows the changes as unsaved.
    if (!saveAs)
        grid.ClearRowFlags();
    return Written::kWritten;
}

// ---- tabs and description

void CZanPrmGridView::OnTabChanged(int index) {
    if (!m_tabs)
        return;
    // The tab bar has already moved. While the grid is modified it is moved back to m_tab with
    // signals blocked, so this slot isn't re-entered, and the user is told to save first.
    if (PrmGrid().IsModified()) {
        // A refused change: the tab that was selected stays.
        {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(m_tab);
        }
        common::Ui().ShowMessage(
            this, tr("Parameter has been changed.\nPlease switch the tab after save."),
            QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, QString());
        return;
    }
    // An accepted change ends editing and shows the new robot's group.
    m_tab = index;
    EndEditing();
    PrmGrid().SelectGroup(index);
    UpdateTitle();
}

void CZanPrmGridView::ShowDescription(int row) {
    const auto& rows = PrmGrid().Rows();
    // An out-of-range row, such as -1 for no selection, clears the box.
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        m_description->clear();
        return;
    }
    m_description->setPlainText(rows[row].description);
    // The caution sentence, translated in the ParameterGrid context, is searched for in the
    // description with its trailing newline dropped. If found, it is made bold and red, and the
    // new formatting is merged into its existing format.
    QString caution = QCoreApplication::translate(
        "ParameterGrid",
        "This parameter will affect the control of the robot. Please be careful to edit.\n");
    caution.chop(1);
    QTextCursor found =
        m_description->document()->find(caution, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return;
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontStrikeOut(false);
    format.setForeground(Qt::red);
    found.mergeCharFormat(format);
}

}  // namespace gui::zan::view
