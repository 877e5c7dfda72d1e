/*
 * Target tree control and pane for the newer generation. Tree nodes open MDI data windows built
 * from registered view factories. Program nodes are listed, opened, renamed, copied, deleted and
 * made main through controller commands run with RunWindowCommand. Most program changes are
 * followed by a directory read, so that the data manager's directory, which AddDirectoryNodes and
 * GetCurrentProgramName read, matches the controller. Commands pump messages, so items are checked
 * again with Model().Contains and the control with a QPointer after them. RegisterTableViews fills
 * the factories that OpenDataWindow requires, so it must run before any table node is opened.
 */
#include "gui/zan/tree/zantargettree.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/view/customgridview.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/frame/zantargetpntgridframe.h"
#include "gui/zan/tree/zantargettreemodel.h"
#include "gui/zan/view/grid/zanoptenablegridview.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "gui/zan/view/grid/zanprmgridview.h"
#include "gui/zan/view/grid/zantableviews.h"
#include "util/logmng.h"
#include "util/numbers.h"

#include <QMdiArea>

namespace gui::zan::tree {

namespace cap = common::frame::caption;
namespace node = common::tree::node;
namespace image = common::tree::image;
using common::frame::CTargetChildFrame;
using common::frame::IFDataHost;
using common::frame::IFWindowPanes;
using common::tree::CTLParam;
using common::tree::CTLPView;
using common::tree::FindByCaption;
using common::tree::TreeItem;
using common::tree::TreeView;
using common::tree::ViewData;

namespace {

namespace id {
constexpr std::uint32_t kReadProgram = core::cmdid::kReadProgram;
constexpr std::uint32_t kReadDir = core::cmdid::kReadDirectory;
constexpr std::uint32_t kCopy = 0x3001;
constexpr std::uint32_t kErase = core::cmdid::kEraseProgram;
constexpr std::uint32_t kRename = 0x3003;
constexpr std::uint32_t kQueryMainProgram = core::cmdid::kQueryMainProgram;
constexpr std::uint32_t kQueryProgramName = core::cmdid::kQueryProgramName;
constexpr std::uint32_t kQueryProgramNumber = core::cmdid::kQueryProgramNumber;
constexpr std::uint32_t kSetMainProgram = 0x1019;
}  // namespace id

// Caps the number of programs: main program numbers must lie from 1 to this value, and copying is
// refused once the directory holds this many entries.
constexpr int kMaxPrograms = 100;

// A query's text without the quotes a controller puts around names.
QString Unquoted(QString text) {
    // Example: ` "MAIN" ` is trimmed to `"MAIN"`, and the quotes are then dropped to give MAIN. A
    // single `"` stays as it is, because the text needs at least two characters.
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

// Instantiated per frame type to serve as the FrameMaker that OpenDataWindow calls.
template <class Frame>
CTargetChildFrame* MakeFrame(IFDataHost* owner) {
    return new Frame(owner);
}

}  // namespace

// ---- running commands

// ---- opening nodes

bool CZanTargetTreeCtrl::OpenItem(TreeItem* item) {
    // A node without data is logged and left unopened.
    const CTLParam* data = common::tree::NodeData(item);
    if (!data) {
        util::LogUnexpected();
        return false;
    }
    // Only action nodes under a controller window are handled here. Every other node goes to the
    // base class.
    if (data->kind == common::tree::CTLPAction::kKind && ControllerWindow()) {
        if (data->code == node::kActGripperJog) {
            if (IFWindowPanes* panes = WindowPanes())
                panes->ShowGripperJogPane();
            return true;
        }
        if (data->code == node::kActGripperStatus) {
            // Shown by the window that has a gripper status pane; others
            // show nothing.
            if (auto* services =
                    common::frame::PortOf<frame::IFZanDataServices>(ControllerWindow()))
                services->ShowGripperStatusPane();
            return true;
        }
    }
    return CTargetTreeCtrl::OpenItem(item);
}

bool CZanTargetTreeCtrl::OpenDataWindow(TreeItem* item, TreeView view, const FrameMaker& makeFrame,
                                        const QString& caption) {
    IFDataHost* frame = ControllerWindow();
    CTLPView* data = ViewData(item);
    if (!frame || !Document() || !data) {
        util::LogUnexpected();
        return false;
    }
    // A node that already has a window activates and restores it rather than opening a second one.
    if (data->window) {
        frame->MdiArea().setActiveSubWindow(data->window);
        data->window->showNormal();
        return true;
    }
    const common::tree::TreeViewFactory& factory = common::tree::TreeViewFactoryOf(view);
    if (!factory) {
        util::LogUnexpected();
        return false;
    }
    // The unique_ptr deletes the frame if Create or the factory fails. Ownership passes to the
    // controller window only at AddChildFrame.
    std::unique_ptr<CTargetChildFrame> child(makeFrame(frame));
    if (!child->Create()) {
        util::LogUnexpected();
        return false;
    }
    QWidget* content = factory(*frame, caption);
    if (!content) {
        util::LogUnexpected();
        return false;
    }
    child->SetView(content);
    child->setWindowTitle(caption);
    // The node takes the window pointer before release, so a later open finds it.
    data->window = child.get();
    frame->AddChildFrame(child.release());
    // A grid view reads its table once it stands in its window.
    if (auto* grid = dynamic_cast<common::view::CCustomGridView*>(content))
        grid->OnInitialUpdate();
    return true;
}

bool CZanTargetTreeCtrl::OpenPointView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kPoint, MakeFrame<frame::CZanTargetPntGridFrame>,
                                  item->text);
}
bool CZanTargetTreeCtrl::OpenShiftView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kShift,
                                  MakeFrame<common::frame::CTargetShiftFrame>, item->text);
}
bool CZanTargetTreeCtrl::OpenHandView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kHand, MakeFrame<common::frame::CTargetHandFrame>,
                                  item->text);
}
bool CZanTargetTreeCtrl::OpenPalletView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kPallet,
                                  MakeFrame<common::frame::CTargetPalletFrame>, item->text);
}
bool CZanTargetTreeCtrl::OpenParameterView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kParameter,
                                  MakeFrame<common::frame::CTargetPrmFrame>, item->text);
}
bool CZanTargetTreeCtrl::OpenOptEnableView(TreeItem* item) {
    // Returns false without logging when the item lacks a grandparent, because the caption needs
    // the grandparent.
    if (!item || !item->Parent() || !item->Parent()->Parent())
        return false;
    // "Parameter - Option Board Enable": the view knows its group by it.
    const QString caption =
        QStringLiteral("%1 - %2 %3")
            .arg(item->Parent()->Parent()->text, item->Parent()->text, item->text);
    return OpenDataWindow(item, TreeView::kOptEnable, MakeFrame<common::frame::CTargetPrmFrame>,
                          caption);
}
bool CZanTargetTreeCtrl::OpenAcoView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kAco, MakeFrame<common::frame::CTargetAcoFrame>,
                                  item->text);
}
bool CZanTargetTreeCtrl::OpenClbView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kClb, MakeFrame<common::frame::CTargetClbFrame>,
                                  item->text);
}
bool CZanTargetTreeCtrl::OpenGepView(TreeItem* item) {
    return item && OpenDataWindow(item, TreeView::kGep, MakeFrame<common::frame::CTargetGepFrame>,
                                  item->text);
}

bool CZanTargetTreeCtrl::IsItemWindowOpen(const QString& text) {
    // True only when a node with this text exists and has an open window.
    const CTLPView* view = ViewData(common::tree::FindTreeItemByText(Model(), text));
    return view && view->window;
}

void CZanTargetTreeCtrl::ReloadView(int caption) {
    const CTLPView* view = ViewData(FindByCaption(Model(), caption));
    if (!view || !view->window)
        return;
    // Only an active view that implements CGridViewOps is reread; views of other types are left
    // alone.
    if (auto* grid = dynamic_cast<common::frame::CGridViewOps*>(view->window->ActiveView()))
        grid->ReadData(false);
}

void CZanTargetTreeCtrl::ReloadPalletViews() {
    // Both the pallet view and the point view are reread.
    ReloadView(cap::kPallet);
    ReloadView(cap::kPoint);
}
void CZanTargetTreeCtrl::ReloadShiftView() {
    ReloadView(cap::kShift);
}
void CZanTargetTreeCtrl::ReloadHandView() {
    ReloadView(cap::kHand);
}

// ---- programs

CTargetChildFrame* CZanTargetTreeCtrl::NewProgramWindow(const QString& caption) {
    IFDataHost* frame = ControllerWindow();
    const common::tree::TreeViewFactory& factory =
        common::tree::TreeViewFactoryOf(TreeView::kProgram);
    if (!frame || !factory) {
        util::LogUnexpected();
        return nullptr;
    }
    auto child = std::make_unique<common::frame::CTargetPgmEditFrame>(frame);
    // When Create fails, the factory is never called, and both failures are logged the same way.
    QWidget* content = child->Create() ? factory(*frame, caption) : nullptr;
    if (!content) {
        util::LogUnexpected();
        return nullptr;
    }
    child->SetView(content);
    child->setWindowTitle(caption);
    // The frame is added before release, and no node is given the window here: callers store it.
    frame->AddChildFrame(child.get());
    CTargetChildFrame* window = child.release();
    // The view loads its program once it stands in its titled window.
    if (auto* view = dynamic_cast<common::tree::CProgramViewOps*>(content))
        view->OnInitialUpdate();
    return window;
}

bool CZanTargetTreeCtrl::NewProgram() {
    // The counter is post-incremented, so each new untitled window gets the next number in the
    // title "Program<n>".
    CTargetChildFrame* window =
        NewProgramWindow(QStringLiteral("Program%1").arg(m_newProgramCounter++));
    if (!window)
        return false;
    // m_programWindows keeps every editor window opened by this control; DeleteProgram removes
    // entries from it.
    m_programWindows.append(window);
    return true;
}

void CZanTargetTreeCtrl::AddDirectoryNodes() {
    core::CDirs directory;
    Document()->DataManager()->GetDirs(directory);
    for (const auto& [number, entry] : directory) {
        TreeItem* list = FindByCaption(Model(), cap::kOpenProgram);
        // The trimmed name becomes the node text, and its image is chosen from the name and the
        // directory attribute.
        const QString name = entry.name.trimmed();
        const int image = common::tree::ProgramImageByAttribute(name, entry.attribute);
        if (!Model().InsertChild(name, list, image, image,
                                 std::make_unique<CTLPView>(node::kViewProgram)))
            util::LogUnexpected();
    }
}

bool CZanTargetTreeCtrl::ExpandProgramList(TreeItem* item) {
    if (!item)
        return false;
    // A list that already has children is not read again.
    if (!item->Children().empty())
        return true;
    const auto document = Document();
    // Needs a connected document or connection kind 3; otherwise nothing is read.
    if (!document || (!document->IsConnected() && document->ConnectionKind() != 3))
        return false;
    // The read is silent: a failure shows no message and leaves the list empty.
    if (!common::RunWindowCommand(*this, document, id::kReadDir, {}, common::Silently()).Ok())
        return false;
    AddDirectoryNodes();
    return true;
}

bool CZanTargetTreeCtrl::ReloadProgramList() {
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()))
             .Ok())
        return false;
    if (TreeItem* list = FindByCaption(Model(), cap::kOpenProgram)) {
        // Every child is deleted before rebuilding, so programs no longer in the directory lose
        // their nodes.
        while (!list->Children().empty())
            Model().DeleteItemTree(list->Children().front().get());
    }
    AddDirectoryNodes();
    return true;
}

QString CZanTargetTreeCtrl::GetMainProgramName() {
    const auto document = Document();
    // Connection kind 3 gives an empty name without running any command.
    if (!document || document->ConnectionKind() == 3)
        return QString();
    if (!common::RunWindowCommand(*this, Document(), id::kQueryMainProgram, {},
                                  common::ShownOver(Window()))
             .Ok())
        return QString();
    core::CQueryMainpgs mainPrograms;
    document->DataManager()->GetQueryMainpgs(mainPrograms);
    const core::CBaseQuery* stored = mainPrograms.Find(0);
    // The main program's number is stored at key 0. A number outside 1 to kMaxPrograms, including
    // 0 when nothing is stored, gives an empty name. Example: the text " 5 " gives 5, and the name
    // is then queried with pgmno 5.
    const int number = stored ? util::ParseInt(stored->text.trimmed()) : 0;
    if (number < 1 || number > kMaxPrograms)
        return QString();
    if (!common::RunWindowCommand(*this, document, id::kQueryProgramName,
                                  {{"pgmno", QString::number(number)}}, common::Silently())
             .Ok())
        return QString();
    core::CQueryPgms names;
    document->DataManager()->GetQueryPgms(names);
    const core::CBaseQuery* name = names.Find(0);
    return name ? Unquoted(name->text) : QString();
}

QString CZanTargetTreeCtrl::GetCurrentProgramName() const {
    const auto document = Document();
    if (!document)
        return QString();
    core::CDirs directory;
    document->DataManager()->GetDirs(directory);
    for (const auto& [number, entry] : directory) {
        // The current program is the first entry, in the directory's own order, whose attribute
        // contains 'c'. Without such an entry the name is empty.
        if (entry.attribute.contains(QLatin1Char('c')))
            return entry.name.trimmed();
    }
    return QString();
}

void CZanTargetTreeCtrl::AddProgramNode(const QString& name, CTargetChildFrame* window) {
    // GetMainProgramName runs up to two commands before the node is inserted, and the image
    // depends on both the main and the current program names.
    const QString mainProgram = GetMainProgramName();
    const int image = common::tree::ProgramImage(name, mainProgram, GetCurrentProgramName());
    TreeItem* list = FindByCaption(Model(), cap::kOpenProgram);
    TreeItem* item = Model().InsertChild(name, list, image, image,
                                         std::make_unique<CTLPView>(node::kViewProgram));
    if (!item) {
        util::LogUnexpected();
        return;
    }
    ViewData(item)->window = window;
}

bool CZanTargetTreeCtrl::OpenProgramEditor(TreeItem* item) {
    CTLPView* view = ViewData(item);
    if (!view || !ControllerWindow()) {
        util::LogUnexpected();
        return false;
    }
    // An editor that is already open is raised and shown, and the program is not read again.
    if (view->window) {
        view->window->raise();
        view->window->show();
        return true;
    }
    const QString name = item->text;
    // The wait scope lets the user cancel. A cancel returns false without opening a window, even
    // if the read succeeded.
    common::CommandWaitScope wait(Window(), Document(), tr("Please wait..."), QString());
    const common::CommandOutcome read = common::RunWindowCommand(
        *this, Document(), id::kReadProgram, {{"name", name}}, common::Silently());
    // A window destroyed during the read also returns false.
    if (!read.windowAlive || wait.Cancelled())
        return false;
    if (read.result != rc::kOk) {
        // The wait is closed before the error is shown.
        wait.Close();
        common::ShowResultMessage(Window(), read.result);
        return false;
    }
    CTargetChildFrame* window = NewProgramWindow(name);
    if (!window)
        return false;
    // The node may have gone while the program was read.
    if (Model().Contains(item))
        ViewData(item)->window = window;
    m_programWindows.append(window);
    return true;
}

bool CZanTargetTreeCtrl::OpenProgramAtLine(const QString& program, int line) {
    if (TreeItem* item = common::tree::FindTreeItemByText(Model(), program))
        OpenProgramEditor(item);
    IFDataHost* frame = ControllerWindow();
    if (!frame)
        return true;
    // The active window first, then the others from the top.
    QList<QMdiSubWindow*> windows = frame->MdiArea().subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the windows from bottom to top, so reversing it puts the topmost first.
    // The active window is then moved to the front.
    std::reverse(windows.begin(), windows.end());
    if (QMdiSubWindow* active = frame->MdiArea().activeSubWindow()) {
        windows.removeAll(active);
        windows.prepend(active);
    }
    for (QMdiSubWindow* window : windows) {
        auto* editor = qobject_cast<common::frame::CTargetPgmEditFrame*>(window);
        auto* ops =
            editor ? dynamic_cast<common::tree::CProgramViewOps*>(editor->ActiveView()) : nullptr;
        if (!ops || ops->ProgramName() != program)
            continue;
        // Only editors whose program name starts with "Program" are raised and shown; the others
        // only move to the line.
        if (program.startsWith(QLatin1String("Program"))) {
            editor->raise();
            editor->show();
        }
        ops->GoToLine(line);
        // Only the first matching editor moves to the line.
        break;
    }
    return true;
}

bool CZanTargetTreeCtrl::BeginLabelEdit(TreeItem* item) {
    const CTLPView* view = ViewData(item);
    if (!common::tree::IsProgramNode(item))
        return false;
    if (view->window) {
        common::ShowReplyMessage(Window(), tr("You can't rename while opening program editor."));
        return false;
    }
    // m_oldName keeps the text the node had before editing.
    m_oldName = item->text;
    return true;
}

void CZanTargetTreeCtrl::EndLabelEdit(TreeItem* item, const QString& text) {
    if (text.isEmpty() || !common::tree::IsProgramNode(item))
        return;
    // The name is uppercased before the duplicate check and the command. Example: "main2" is
    // checked and sent as "MAIN2".
    const QString name = text.toUpper();
    if (common::tree::IsSiblingNameUsed(item, name)) {
        common::ShowReplyMessage(Window(), tr("The chosen program name already exists."));
        return;
    }
    // The name goes into the command text: only a valid one is sent.
    if (!common::tree::IsValidProgramName(name))
        return;
    const QPointer<CZanTargetTreeCtrl> self(this);
    if (!common::RunWindowCommand(*this, Document(), id::kRename,
                                  {{"frompgmname", item->text}, {"topgmname", name}},
                                  common::ShownOver(Window()))
             .Ok())
        return;
    // The node may have gone during the rename command, and its text is set only if it remains.
    if (!Model().Contains(item))
        return;
    Model().SetText(item, name);
    // The directory read follows the rename so that the current-program attribute used for the
    // image is up to date.
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()))
             .Ok() ||
        !Model().Contains(item))
        return;
    const QString mainProgram = GetMainProgramName();
    // Both the control and the node are checked again after the main-program queries, which pump
    // messages.
    if (!self || !Model().Contains(item))
        return;
    const int image = common::tree::ProgramImage(name, mainProgram, GetCurrentProgramName());
    Model().SetImage(item, image, image);
}

bool CZanTargetTreeCtrl::CopyProgram(TreeItem* item) {
    if (!common::tree::IsProgramNode(item))
        return false;
    const QString from = item->text;
    // The parent list is kept so that the copy can be inserted beside the source.
    TreeItem* list = item->Parent();
    const QPointer<CZanTargetTreeCtrl> self(this);
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::Silently()).Ok())
        return false;
    core::CDirs directory;
    Document()->DataManager()->GetDirs(directory);
    // With kMaxPrograms or more entries, copying is refused before the dialog opens.
    if (directory.size() >= kMaxPrograms) {
        common::ShowReplyMessage(
            Window(), tr("You can not copy the program.\nThe maximum number of programs is 100."));
        return false;
    }
    const common::tree::SaveProgramDialog& dialog = common::tree::SaveProgramDialogFactory();
    if (!dialog)
        return false;
    const std::optional<common::tree::SavedProgram> saved = dialog(this);
    // Returns when the dialog is cancelled or the control is destroyed while it is open.
    if (!saved || !self)
        return false;
    // The name goes into the command text: only a valid one is sent.
    if (!common::tree::IsValidProgramName(saved->name)) {
        util::LogUnexpected();
        return false;
    }
    // The copy takes the source name together with the name and number chosen in the dialog.
    if (!common::RunWindowCommand(*this, Document(), id::kCopy,
                                  {{"type", QStringLiteral("PGM")},
                                   {"frompgmname", from},
                                   {"topgmname", saved->name},
                                   {"tono", QString::number(saved->number)}},
                                  common::ShownOver(Window()))
             .Ok())
        return false;
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()))
             .Ok())
        return false;
    const QString mainProgram = GetMainProgramName();
    if (!self)
        return false;
    const int image = common::tree::ProgramImage(saved->name, mainProgram, GetCurrentProgramName());
    // The copy's node is inserted only if the parent list still exists.
    if (Model().Contains(list))
        Model().InsertChild(saved->name, list, image, image,
                            std::make_unique<CTLPView>(node::kViewProgram));
    if (IFWindowPanes* panes = WindowPanes()) {
        // The find-result pane is marked out of date, because the program list changed.
        if (auto* findResult = dynamic_cast<common::tree::CFindResultOps*>(
                panes->PaneOf(IFWindowPanes::kFindResultPane)))
            findResult->MarkProgramListOutOfDate();
    }
    // This last directory read's result is ignored, and true is returned in any case.
    common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()));
    return true;
}

bool CZanTargetTreeCtrl::DeleteProgram(TreeItem* item) {
    if (!common::tree::IsProgramNode(item))
        return false;
    if (common::Message(Window(), tr("Are you sure you want to delete?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                        QMessageBox::No) != QMessageBox::Yes)
        return false;
    const QString name = item->text;
    if (!common::RunWindowCommand(*this, Document(), id::kErase,
                                  {{"type", QStringLiteral("PGM")}, {"name", name}},
                                  common::ShownOver(Window()))
             .Ok())
        return false;
    if (Model().Contains(item)) {
        CTLPView* view = ViewData(item);
        // The QPointer is null if the editor was already destroyed, and then nothing is deleted.
        if (QPointer<CTargetChildFrame> window = view->window) {
            // The program is gone: its editor goes without asking.
            view->window = nullptr;
            // The window leaves m_programWindows before it is deleted, so no stale pointer stays
            // in the list.
            m_programWindows.removeAll(window.data());
            delete window.data();
        }
    }
    // The node is deleted only after the directory read succeeds; when the read fails, the node
    // stays.
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()))
             .Ok())
        return false;
    if (Model().Contains(item))
        Model().DeleteItemTree(item);
    const auto document = Document();
    IFWindowPanes* panes = WindowPanes();
    if (panes && document && document->ConnectionKind() != 3) {
        if (auto* breakpoints = dynamic_cast<common::tree::CBreakpointLinesOps*>(
                panes->PaneOf(IFWindowPanes::kBreakpointPane))) {
            const QStringList lines =
                breakpoints->GetProgramLines(name).split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& line : lines)
                breakpoints->RemoveBreakpoint(name, util::ParseInt(line.trimmed()), false);
        }
    }
    return true;
}

bool CZanTargetTreeCtrl::SetMainProgram(TreeItem* item) {
    if (!common::tree::IsProgramNode(item))
        return false;
    const QString name = item->text;
    if (!common::RunWindowCommand(*this, Document(), id::kQueryProgramNumber, {{"pgmname", name}},
                                  common::ShownOver(Window()))
             .Ok())
        return false;
    core::CQueryPgns numbers;
    Document()->DataManager()->GetQueryPgns(numbers);
    // The program number is stored at key 0; without it, no main program is set.
    const core::CBaseQuery* stored = numbers.Find(0);
    if (!stored)
        return false;
    const int number = util::ParseInt(stored->text.trimmed());
    if (!common::RunWindowCommand(*this, Document(), id::kSetMainProgram,
                                  {{"pgmno", QString::number(number)}}, common::ShownOver(Window()))
             .Ok())
        return false;
    if (!common::RunWindowCommand(*this, Document(), id::kReadDir, {}, common::ShownOver(Window()))
             .Ok())
        return false;
    // The icons are updated only while the node still exists, using the directory just read.
    if (Model().Contains(item))
        common::tree::UpdateProgramIcons(Model(), item, name, GetCurrentProgramName());
    return true;
}

void RegisterTableViews() {
    // Stores, for one tree view, a factory that ignores the host and caption and returns a new
    // view. Each call overwrites any factory registered earlier for that view.
    const auto table = [](TreeView view, auto make) {
        common::tree::TreeViewFactoryOf(view) = [make](IFDataHost&, const QString&) {
            return make();
        };
    };
    table(TreeView::kPoint, [] { return new view::CZanPntGridView; });
    table(TreeView::kParameter, [] { return new view::CZanPrmGridView; });
    table(TreeView::kOptEnable, [] { return new view::CZanOptEnableGridView; });
    table(TreeView::kShift, [] { return new view::CZanShiftGridView; });
    table(TreeView::kHand, [] { return new view::CZanHandGridView; });
    table(TreeView::kPallet, [] { return new view::CZanPalletGridView; });
    table(TreeView::kAco, [] { return new view::CZanACOGridView; });
    table(TreeView::kClb, [] { return new view::CZanClbGridView; });
    table(TreeView::kGep, [] { return new view::CZanGepGridView; });
}

// ---- the pane

CZanTargetTreePane::CZanTargetTreePane(IFDataHost* window,
                                       std::shared_ptr<core::IFTargetDoc> document)
    : CTargetTreePanel(window, document, new CZanTargetTreeCtrl(window, document)) {
    // The tree is built as soon as the pane exists.
    RebuildTree();
}

CZanTargetTreeCtrl* CZanTargetTreePane::ZanTree() const {
    // The static_cast holds because the constructor always passes a CZanTargetTreeCtrl as the tree
    // control.
    return static_cast<CZanTargetTreeCtrl*>(TreeCtrl());
}

common::tree::TargetTreeFacts CZanTargetTreePane::CollectFacts() const {
    common::tree::TargetTreeFacts facts = CTargetTreePanel::CollectFacts();
    // Parameter categories are added to the facts only under connection kind 3 and only when a
    // document exists.
    if (!m_document || facts.connectionKind != 3)
        return facts;
    // Any other data manager adds no categories.
    if (auto* store = dynamic_cast<core::zan::ZanDataManager*>(m_document->DataManager().get())) {
        core::zan::CPrms parameters;
        store->GetPrms(parameters);
        for (const auto& [number, category] : parameters)
            facts.parameterCategories.insert(number);
    }
    return facts;
}

std::unique_ptr<common::tree::CTargetTreeBuilder> CZanTargetTreePane::NewBuilder(
    common::tree::TargetTreeFacts facts) const {
    return std::make_unique<CZanTargetTreeBuilder>(TreeCtrl()->Model(), std::move(facts));
}

void CZanTargetTreePane::AddGripperItems() {
    // Each add or remove uses a builder made from newly collected facts.
    CZanTargetTreeBuilder(TreeCtrl()->Model(), CollectFacts()).AddGripperItems();
}

void CZanTargetTreePane::RemoveGripperItems() {
    CZanTargetTreeBuilder(TreeCtrl()->Model(), CollectFacts())
        .RemoveGripperItems([](CTLPView& view) {
            if (view.window)
                view.window->close();
        });
}

}  // namespace gui::zan::tree
