/*
 * Implements the newer generation's controller window on top of the controller-window base.
 * Construction clears the stored MAC address and prepares a 100 ms watch timer. LoadFrame runs the
 * base sequence and adds the gripper panes. Online, it then starts the watch; offline, it hides
 * the live-controller panes and bars. The remaining methods answer the services the panes, views
 * and dialogs call: change notices routed by data-kind keyword to child windows and I/O panes,
 * reads run as window commands, parameter lookups in the zan data store, the I/O name text, and
 * single-instance wizards. Nearly every method works through the shared target document from
 * GetTargetDoc.
 */
#include "gui/zan/frame/zantargetframe.h"
#include "core/commandids.h"
#include "gui/common/commandtable.h"
#include "gui/common/viewsettingkeys.h"

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/lockindicators.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/controllertoolbar.h"
#include "gui/zan/frame/ionamepaneops.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/view/io/storedionames.h"
#include "util/logmng.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <vector>

namespace gui::zan::frame {

namespace {

using common::frame::CTargetChildFrame;
namespace cf = common::frame;

// The MAC address the controller reported; read again at every creation.
constexpr int kMacAddressKey = common::viewkey::kMacAddress;

// Reads of the I/O names and of parameters by name.
namespace read {
// Command ids passed to RunWindowCommand; kPrm stores what it reads under the by-name parameter
// category, and the four name reads are paired with their panes in kIONamePanes.
constexpr std::uint32_t kPrm = core::cmdid::kReadParameter;
constexpr std::uint32_t kDonm = core::cmdid::kReadDoNames;
constexpr std::uint32_t kDinm = core::cmdid::kReadDiNames;
constexpr std::uint32_t kSonm = core::cmdid::kReadSoNames;
constexpr std::uint32_t kSinm = core::cmdid::kReadSiNames;
}  // namespace read

// The data windows a data-kind keyword concerns.
const QMetaObject* ChildFrameClass(const QString& kind) {
    // One window class may serve several keywords (PNT, PCM and PNM all map to the point-grid
    // frame), and ALL names the base child-frame class.
    static const struct {
        const char* keyword;
        const QMetaObject* type;
    } kClasses[] = {
        {"ALL", &cf::CTargetChildFrame::staticMetaObject},
        {"PRM", &cf::CTargetPrmFrame::staticMetaObject},
        {"PGM", &cf::CTargetPgmEditFrame::staticMetaObject},
        {"PNT", &cf::CTargetPntGridFrame::staticMetaObject},
        {"PCM", &cf::CTargetPntGridFrame::staticMetaObject},
        {"PNM", &cf::CTargetPntGridFrame::staticMetaObject},
        {"SFT", &cf::CTargetShiftFrame::staticMetaObject},
        {"HND", &cf::CTargetHandFrame::staticMetaObject},
        {"PLT", &cf::CTargetPalletFrame::staticMetaObject},
        {"ACO", &cf::CTargetAcoFrame::staticMetaObject},
        {"CLB", &cf::CTargetClbFrame::staticMetaObject},
        {"GEP", &cf::CTargetGepFrame::staticMetaObject},
    };
    // Linear scan with an exact, case-sensitive compare; a keyword such as "ION" has no entry and
    // falls through.
    for (const auto& entry : kClasses) {
        if (kind == QLatin1String(entry.keyword))
            return entry.type;
    }
    // Null tells NotifyDataChanged to skip the child-frame broadcast.
    return nullptr;
}

// The I/O panes in the order their names are gathered, with their kind and
// read.
constexpr struct {
    // kind is the keyword handed to StoredIONameText, read the command id run when the pane has
    // not loaded its names.
    cf::CTargetFrame::Pane pane;
    const char* kind;
    std::uint32_t read;
} kIONamePanes[] = {{cf::CTargetFrame::kDIPane, "DI", read::kDinm},
                    {cf::CTargetFrame::kDOPane, "DO", read::kDonm},
                    {cf::CTargetFrame::kSIPane, "SI", read::kSinm},
                    {cf::CTargetFrame::kSOPane, "SO", read::kSonm}};

// The name-pane interface may be the dock itself or the widget it holds, so the dock is tried
// first and then its content; a null dock gives null.
CIONamePaneOps* IONamePane(QDockWidget* dock) {
    if (!dock)
        return nullptr;
    if (auto* ops = dynamic_cast<CIONamePaneOps*>(dock))
        return ops;
    return dynamic_cast<CIONamePaneOps*>(dock->widget());
}

// OnTimer runs at this period once LoadFrame starts the timer, which happens only online.
constexpr int kWatchPeriodMs = 100;
// The cyclic item the destructor stops at the document when the window is online.
constexpr int kAlarmItem = 3;

// Axes of a robot in the coordinate data text look at most this far.
constexpr int kMaxAxisFields = 6;

}  // namespace

CZanTargetFrame::CZanTargetFrame(std::shared_ptr<core::IFTargetDoc> document)
    : CTargetFrame(std::move(document)) {
    // No robot is selected until the toolbar selection is read.
    SetSelectedRobot(-1);
    m_lastTaskErrors.fill(kInitialTaskError);
    const auto doc = GetTargetDoc();
    // Only connection info that already holds the key is changed, and the cleared copy is written
    // back so the document sees the blank value.
    if (auto info = doc->GetConnectionInfo(); info && info->Has(kMacAddressKey)) {
        info->Set(kMacAddressKey, QString());
        doc->SetConnectionInfo(info);
    }
    // The timer is parented to the window and created stopped.
    m_watch = new QTimer(this);
    m_watch->setInterval(kWatchPeriodMs);
    connect(m_watch, &QTimer::timeout, this, &CZanTargetFrame::OnTimer);
    CreateZanCommands();
}

CZanTargetFrame::~CZanTargetFrame() {
    // Commands and the watch stop before anything is deleted, so no command or tick runs against a
    // window that is coming apart.
    Commands().Stop();
    m_watch->stop();
    // The toolbar goes first: hiding it must not reach a half-destroyed window.
    delete m_controllerBar;
    m_controllerBar = nullptr;
    // AutoSpeedEdit returns null from here on.
    m_autoSpeedEdit = nullptr;
    // data() is null for a dialog already destroyed, and deleting null does nothing, so only open
    // dialogs are deleted.
    for (QWidget* dialog : {m_gripperOriginDialog.data(), m_gripperTraceDialog.data(),
                            m_originDialog.data(), m_originAllDialog.data()})
        delete dialog;
    // The cyclic read is stopped only online, where it could be running.
    if (IsOnline())
        GetTargetDoc()->StopCyclic(kAlarmItem);
    SetProjectWindowEnabled(true);
}

bool CZanTargetFrame::LoadFrame() {
    // A base failure is logged and ends the load before any zan-specific step runs.
    if (!CTargetFrame::LoadFrame()) {
        util::LogUnexpected();
        return false;
    }
    const bool online = IsOnline();
    // Offline, the gripper configuration is loaded at this point; online, this step is skipped.
    if (!online)
        LoadGripperConfig();
    // Both gripper panes are needed in either mode, and a failure of either fails the whole load.
    if (!CreateGripperJogPane() || !CreateGripperStatusPane()) {
        util::LogUnexpected();
        return false;
    }
    if (online) {
        UpdateToolBarSelection();
        if (m_controllerBar)
            m_controllerBar->setWindowTitle(tr("Controller"));
        UpdateToolBars();
        ApplyGripperAvailability();
        // The watch starts only after the bars and gripper availability are set.
        m_watch->start();
        m_watchTimer = 1;
        return true;
    }
    UpdateToolBars();
    // Offline, every listed pane is hidden; a pane PaneOf cannot return is skipped, and the bars
    // below are handled the same way.
    for (Pane pane : {kMonitorPane, kCurrentPositionPane, kDIPane, kDOPane, kMOPane, kLOPane,
                      kTOPane, kSIPane, kSOPane, kSIWPane, kSOWPane, kVariablePane, kJogPane,
                      kTaskPane, kBreakpointPane, kInputOutputPane}) {
        if (QDockWidget* dock = PaneOf(pane))
            dock->hide();
    }
    for (Bar bar : {kConnectionBar, kDataTransferBar, kSystemBar, kOperationBar, kCoordinateBar,
                    kProgramBar, kMonitorBar, kParameterBar}) {
        if (QWidget* toolBar = BarOf(bar))
            toolBar->hide();
    }
    // Gripper availability is applied in both branches, after the bars have been updated.
    ApplyGripperAvailability();
    return true;
}

bool CZanTargetFrame::SetFrameTitle() {
    // The title is the connection's name entry.
    setWindowTitle(GetTargetDoc()->ConnectionInfo()->Get(core::conninfo::kName));
    return true;
}

bool CZanTargetFrame::CreateMenuBar() {
    BuildMenu();
    // The gripper items join the menus while grippers are present.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { InsertGripperMenuItems(menu); });
    return true;
}

bool CZanTargetFrame::CreateStatusBar() {
    statusBar()->showMessage(IsOnline() ? tr("Online") : tr("Offline"));
    common::widget::CLockIndicators::AddTo(*statusBar());
    return true;
}

void CZanTargetFrame::NotifyDataChanged(const QString& kind) {
    // Example: "PCM" broadcasts kDataChanged to point-grid windows; "ION" matches no class, so
    // only the four I/O panes below are told; "ALL" does both.
    if (const QMetaObject* type = ChildFrameClass(kind))
        common::frame::BroadcastToChildFrames(MdiArea(), *type, cf::msg::kDataChanged, 0, 0, false);
    if (kind == QLatin1String("ION") || kind == QLatin1String("ALL")) {
        for (Pane pane : {kDIPane, kDOPane, kSIPane, kSOPane})
            platform::PostMessage(PaneOf(pane), cf::msg::kDataChanged, 0, 0);
    }
}

rc::Result CZanTargetFrame::ReadDataKind(unsigned kind) {
    const auto document = GetTargetDoc();
    // The wait scope covers every read and ends when the method returns.
    common::CommandWaitScope wait(this, document, tr("Please wait..."), QString());
    common::CommandOutcome outcome;
    // Starting at ok means a kind with no read commands reports success.
    outcome.result = rc::kOk;
    for (std::uint32_t id : core::ReadCommandsOf(static_cast<int>(kind))) {
        outcome = common::RunWindowCommand(*this, document, id);
        // The reads stop at the first failure, whose result is returned; later commands are not
        // run.
        if (!outcome.Ok())
            break;
    }
    return outcome.result;
}

bool CZanTargetFrame::FindStoredParameter(const QString& name, int category,
                                          core::zan::CPrmsItem& value) const {
    // Returns false when the store is not a ZanDataManager, the category is absent, or no item's
    // bare name matches.
    auto* store = dynamic_cast<core::zan::ZanDataManager*>(GetTargetDoc()->DataManager().get());
    if (!store)
        return false;
    core::zan::CPrms parameters;
    // The whole parameter set is copied out of the store before the search.
    store->GetPrms(parameters);
    const core::zan::CPrmsCate* cate = parameters.Find(category);
    if (!cate)
        return false;
    for (const core::zan::CPrmsItem& item : cate->items) {
        if (item.bareName == name) {
            // The first matching item wins.
            value = item;
            return true;
        }
    }
    return false;
}

bool CZanTargetFrame::GetParameterValue(const QString& name, int category,
                                        core::zan::CPrmsItem& value, bool readFromController) {
    // Parameters read by name are stored under this category.
    constexpr int kReadByName = -1;
    // Unless a fresh read is asked for, the caller's category is tried first, then the items
    // earlier reads by name stored.
    if (!readFromController && (FindStoredParameter(name, category, value) ||
                                FindStoredParameter(name, kReadByName, value)))
        return true;
    // The name is sent between slashes, so "CNTTYP" goes out as "/CNTTYP/".
    if (!common::RunWindowCommand(*this, GetTargetDoc(), read::kPrm,
                                  {{"name", QStringLiteral("/%1/").arg(name)}})
             .Ok())
        return false;
    // The read files its result under the by-name category, so the lookup uses that category
    // rather than the caller's.
    return FindStoredParameter(name, kReadByName, value);
}

void CZanTargetFrame::CopyStoredData(core::DataMgrParam& points) {
    const auto document = GetTargetDoc();
    // Only a point list is filled; any other parameter type is left untouched.
    auto* stored = dynamic_cast<core::CPnts*>(&points);
    if (!stored)
        return;
    document->DataManager()->GetPnts(*stored);
    // When the store holds no points, the document reads them into the same object.
    if (stored->empty())
        document->ReadData(points, nullptr);
}

void CZanTargetFrame::GetIONamesText(QString& text) {
    const auto document = GetTargetDoc();
    // For a data-file connection, `text` is left as the caller passed it.
    if (document->ConnectionKind() == core::kConnectionFile)
        return;
    // The guard is checked at the top of each pass, so a window destroyed during a read ends the
    // loop.
    QPointer<CZanTargetFrame> self(this);
    QString names;
    QString changedNames;
    for (const auto& entry : kIONamePanes) {
        // A read pumps messages: the window may be gone after it.
        if (!self)
            break;
        CIONamePaneOps* pane = IONamePane(PaneOf(entry.pane));
        // A loaded pane gives its names and its changed names separately.
        if (pane && pane->NamesLoaded()) {
            QString paneNames;
            QString paneChanged;
            pane->GetIONameText(paneNames, paneChanged);
            names += paneNames;
            changedNames += paneChanged;
            continue;
        }
        // A pane that has not loaded its names: those the controller holds,
        // or those kept in the store when that read fails, as the lines the
        // loaded pane would give (an empty line would end the check).
        common::RunWindowCommand(*this, document, entry.read, {}, common::Silently());
        // A missing store adds nothing for this pane.
        if (const auto store = document->DataManager())
            names += view::StoredIONameText(*store, QLatin1String(entry.kind));
    }
    // All name lines come first, in DI, DO, SI, SO order, followed by all the changed lines.
    text = names + changedNames;
}

void CZanTargetFrame::ShowSyntaxCheckResults(std::span<const GrammexResult> results,
                                             const std::optional<pane::SyntaxCheckProgram>& program,
                                             bool stopped) {
    ShowSyntaxCheckPane();
    if (auto* pane = qobject_cast<::gui::zan::pane::CZanSyntaxCheckPane*>(PaneOf(kSyntaxCheckPane)))
        pane->ShowResults(results, program, stopped);
}

void CZanTargetFrame::ShowIONameEntry(int kind, int index) {
    // This order (DO, SO, DI, SI) differs from kIONamePanes: kind 2 shows the DI pane.
    static constexpr Pane kPanes[] = {kDOPane, kSOPane, kDIPane, kSIPane};
    // An out-of-range kind is ignored.
    if (kind < 0 || kind >= static_cast<int>(std::size(kPanes)))
        return;
    QDockWidget* dock = PaneOf(kPanes[kind]);
    if (!dock)
        return;
    // The dock is shown and raised before the entry is selected, so a tabbed dock comes to the
    // front.
    dock->show();
    dock->raise();
    if (CIONamePaneOps* pane = IONamePane(dock))
        pane->ShowEntry(index);
}

common::frame::CTargetPgmEditFrame* CZanTargetFrame::GetCommonProgramFrame() const {
    // Null when there is no window tree, no node captioned "COMMON", or that node's window is not
    // a program editor.
    const common::frame::CWindowTreeOps* tree = WindowTree();
    return tree ? qobject_cast<common::frame::CTargetPgmEditFrame*>(
                      tree->NodeWindowByCaption(QStringLiteral("COMMON")))
                : nullptr;
}

bool CZanTargetFrame::HasAnyGripper() const {
    // True when any robot slot has its gripper flag set.
    return std::any_of(m_grippers.begin(), m_grippers.end(), [](bool present) { return present; });
}

int CZanTargetFrame::GetSelectedRobotAxes(const QString& axis) const {
    // Example: robot 1 and the text "R1A=X,Y,Z\r" give the tag "R1A"; the start skips the tag and
    // one separator, the fields are X, Y and Z, and "Y" returns 2.
    const QString tag = QStringLiteral("R%1A").arg(SelectedRobot());
    const qsizetype match = m_coordinateDataText.indexOf(tag);
    if (match < 0)
        return 0;
    const qsizetype start = match + tag.size() + 1;
    // Without a carriage return, the list runs to the end of the text.
    qsizetype end = m_coordinateDataText.indexOf(u'\r', start);
    if (end < 0)
        end = m_coordinateDataText.size();
    const QStringList fields = m_coordinateDataText.mid(start, end - start).split(u',');
    // Only the first six fields count, so a seventh match returns 0.
    for (int i = 0; i < fields.size() && i < kMaxAxisFields; ++i) {
        if (fields[i] == axis)
            return i + 1;
    }
    return 0;
}

void CZanTargetFrame::OpenWizard(Dialog slot) {
    QPointer<QWidget>& wizard = DialogSlot(slot);
    // The slot's QPointer clears itself when the wizard is destroyed, so an existing wizard is
    // only brought forward.
    if (wizard) {
        wizard->raise();
        wizard->activateWindow();
        return;
    }
    const cf::TargetDialogFactories& factories = cf::DialogFactories();
    const cf::TargetDialogFactories::Modeless* factory = nullptr;
    switch (slot) {
        case kStdCoordWizard:
            factory = &factories.stdCoordWizard;
            break;
        case kCalibrationWizard:
            factory = &factories.calibrationWizard;
            break;
        case kHandWizard:
            factory = &factories.handWizard;
            break;
        case kPalletWizard:
            factory = &factories.palletWizard;
            break;
        case kShiftWizard:
            factory = &factories.shiftWizard;
            break;
        // Any slot other than a wizard opens nothing.
        default:
            return;
    }
    // An unregistered factory is empty, and nothing opens.
    if (!*factory)
        return;
    // The slot keeps the new wizard, so the next call reuses it while it lives.
    wizard = (*factory)(*this, this);
    if (!wizard)
        return;
    wizard->adjustSize();
    wizard->move(geometry().center() - wizard->rect().center());
    wizard->show();
}

// Each entry point only names its slot, and the slot picks both the factory and the
// single-instance check.
void CZanTargetFrame::OpenStdCoordWizard() {
    OpenWizard(kStdCoordWizard);
}

void CZanTargetFrame::OpenCalibrationWizard() {
    OpenWizard(kCalibrationWizard);
}

void CZanTargetFrame::OpenHandWizard() {
    OpenWizard(kHandWizard);
}

void CZanTargetFrame::OpenPalletWizard() {
    OpenWizard(kPalletWizard);
}

void CZanTargetFrame::OpenShiftWizard() {
    OpenWizard(kShiftWizard);
}

}  // namespace gui::zan::frame
