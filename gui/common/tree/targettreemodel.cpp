/*
 * Builds the controller window's tree into a TreeItemModel and provides helpers that read it back.
 * CTargetTreeBuilder::RebuildTree inserts the root, which clears any earlier tree, then appends
 * the categories in a fixed order. Each category method checks for the root, adds a category row
 * and inserts its nodes from NodeSpec lists. MakeNodeData turns each spec's kind into the matching
 * CTLParam subclass. A live serial or Ethernet connection gets the full layout, while a data file
 * gets only what its extension's kind holds; the free helpers find nodes by caption text, cast
 * their item data and pick program icons.
 */
#include "gui/common/tree/targettreemodel.h"

#include "core/conn/datafilekind.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "util/logmng.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace gui::common::tree {

namespace cap = frame::caption;
using frame::WindowTreeCaption;

namespace {

// Icon files of the image list, by index.
constexpr const char* kImageFiles[image::kCount] = {
    "wtree-category",
    nullptr,
    "wtree-node",
    nullptr,
    "wtree-program-main",
    "wtree-program-current",
    "wtree-program-common",
    "wtree-program-sequence",
    "wtree-root",
    "wtree-servo",
    "wtree-origin",
    "wtree-jog",
    "wtree-point-trace",
    "wtree-syntax-check",
    "wtree-directory",
    "wtree-task",
    "wtree-breakpoint",
    "wtree-point",
    "wtree-std-coord",
    "wtree-shift",
    "wtree-hand",
    "wtree-pallet",
    "wtree-prm-controller",
    "wtree-prm-robot",
    "wtree-prm-axis",
    "wtree-prm-io",
    "wtree-prm-option",
    "wtree-property",
    "wtree-check",
    "wtree-alarm-history",
    "wtree-monitor",
    "wtree-current-position",
    "wtree-di",
    "wtree-do",
    "wtree-mo",
    "wtree-lo",
    "wtree-to",
    "wtree-si",
    "wtree-so",
    "wtree-siw",
    "wtree-sow",
    "wtree-variable",
};

}  // namespace

// Empty for indexes outside [0, kCount) and for the table's null entries; for example
// image::kRoot, which is 8, gives ":/icons/wtree-root.svg", while 1 gives an empty string.
QString TreeImagePath(int image) {
    if (image < 0 || image >= image::kCount || !kImageFiles[image])
        return QString();
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kImageFiles[image]));
}

// The static cast takes every node's data to be a CTLParam, which holds for trees built by
// CTargetTreeBuilder, since AddRootItem, AddCategory and MakeNodeData attach only CTLParam
// subclasses.
CTLParam* NodeData(const TreeItem* item) {
    return item ? static_cast<CTLParam*>(item->Data()) : nullptr;
}

// A negative code matches any code of the kind, so the default -1 checks the kind alone; a null
// item or an item without data never matches.
bool IsNode(const TreeItem* item, int kind, int code) {
    const CTLParam* data = NodeData(item);
    return data && data->kind == kind && (code < 0 || data->code == code);
}

// The kind is checked before the downcast, so a category or action node yields null rather than a
// wrongly typed pointer.
CTLPView* ViewData(const TreeItem* item) {
    return IsNode(item, CTLPView::kKind) ? static_cast<CTLPView*>(NodeData(item)) : nullptr;
}

// The caption id becomes its current window-tree text and whole texts are compared, so only a node
// whose text equals that caption exactly is found.
TreeItem* FindByCaption(const TreeItemModel& tree, int captionId, TreeItem* start) {
    return FindTreeItemByText(tree, WindowTreeCaption(captionId), start);
}

// Looks one level down only, at direct children in row order, and returns the first whose text
// equals the caption.
TreeItem* FindChildByCaption(const TreeItem* parent, int captionId) {
    if (!parent)
        return nullptr;
    const QString text = WindowTreeCaption(captionId);
    for (const auto& child : parent->Children()) {
        if (child->text == text)
            return child.get();
    }
    return nullptr;
}

namespace {

// Only the exact uppercase names COMMON and SEQUENCE get their own icons; any other name falls
// back to the plain image.
int SpecialProgramImage(const QString& name) {
    if (name == QLatin1String("COMMON"))
        return image::kCommonProgram;
    if (name == QLatin1String("SEQUENCE"))
        return image::kSequenceProgram;
    return image::kPlain;
}

}  // namespace

// The main flag is tested first, so an attribute holding both 'm' and 'c' gives the main-program
// image; with neither flag the name decides, so "COMMON" with attribute "" gives
// image::kCommonProgram.
int ProgramImageByAttribute(const QString& name, const QString& attribute) {
    if (attribute.contains(QLatin1Char('m')))
        return image::kMainProgram;
    if (attribute.contains(QLatin1Char('c')))
        return image::kCurrentProgram;
    return SpecialProgramImage(name);
}

// Main wins when a name equals both; a special name shows its own icon only when it is neither the
// main nor the current program.
int ProgramImage(const QString& name, const QString& mainProgram, const QString& currentProgram) {
    if (name == mainProgram)
        return image::kMainProgram;
    if (name == currentProgram)
        return image::kCurrentProgram;
    return SpecialProgramImage(name);
}

// Recomputes every program next to `item`, so moving the main or current mark also resets the old
// holder's icon; the root, having no parent, changes nothing.
void UpdateProgramIcons(TreeItemModel& tree, const TreeItem* item, const QString& mainProgram,
                        const QString& currentProgram) {
    if (!item || !item->Parent())
        return;
    for (const auto& sibling : item->Parent()->Children()) {
        const int image = ProgramImage(sibling->text, mainProgram, currentProgram);
        // Normal and selected image are set alike, and SetImage emits nothing for a sibling whose
        // images already match.
        tree.SetImage(sibling.get(), image, image);
    }
}

// The item itself counts, so asking with its own current text answers true; comparison is exact
// and case-sensitive.
bool IsSiblingNameUsed(const TreeItem* item, const QString& text) {
    if (!item || !item->Parent())
        return false;
    for (const auto& sibling : item->Parent()->Children()) {
        if (sibling->text == text)
            return true;
    }
    return false;
}

bool IsValidProgramName(const QString& name) {
    // Static so the pattern is compiled once; the anchors force a whole-name match, so "MAIN_1"
    // passes while "main", "" and a 33-character name fail.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9_]{1,32}$"));
    return pattern.match(name).hasMatch();
}

// An empty extension is never parsed and maps straight to kDataFileNone.
int TargetTreeFacts::DataKind() const {
    return extension.isEmpty() ? core::kDataFileNone : core::ParseDataKind(extension);
}

namespace {

// Any kind other than root, category, view or action, including CTLPDialog::kKind, becomes a
// dialog node; the root ignores `code`.
std::unique_ptr<CLParamObj> MakeNodeData(int kind, int code) {
    switch (kind) {
        case CTLPRoot::kKind:
            return std::make_unique<CTLPRoot>();
        case CTLPCategory::kKind:
            return std::make_unique<CTLPCategory>(code);
        case CTLPView::kKind:
            return std::make_unique<CTLPView>(code);
        case CTLPAction::kKind:
            return std::make_unique<CTLPAction>(code);
        default:
            return std::make_unique<CTLPDialog>(code);
    }
}

}  // namespace

// AddRootItem replaces any earlier tree, so this can run again on a filled model. Operation,
// System and Monitor appear only for live connections; Parameter comes from the virtual hook,
// which is empty in this class.
void CTargetTreeBuilder::RebuildTree() {
    AddRootItem(m_facts.name);
    if (m_facts.IsLive())
        AddOperationCategory();
    AddProgramCategory();
    AddCoordinateSystemCategory();
    AddParameterCategory();
    if (m_facts.IsLive()) {
        AddSystemCategory();
        AddMonitorCategory();
    }
}

// Logs, but still returns, a null root; the category methods then get no root from Root() and add
// nothing.
TreeItem* CTargetTreeBuilder::AddRootItem(const QString& name) {
    TreeItem* root =
        m_tree.InsertRoot(name, image::kRoot, image::kRoot, std::make_unique<CTLPRoot>());
    if (!root)
        util::LogUnexpected();
    return root;
}

// Each category method calls this first, so no category is added to a tree without a root.
TreeItem* CTargetTreeBuilder::Root() const {
    TreeItem* root = m_tree.Root();
    if (!root)
        util::LogUnexpected();
    return root;
}

// A null parent means the root, so top-level categories need no parent argument; the same image
// serves selected and unselected.
TreeItem* CTargetTreeBuilder::AddCategory(int caption, int code, TreeItem* parent, int image) {
    TreeItem* category =
        m_tree.InsertChild(WindowTreeCaption(caption), parent ? parent : m_tree.Root(), image,
                           image, std::make_unique<CTLPCategory>(code));
    if (!category)
        util::LogUnexpected();
    return category;
}

TreeItem* CTargetTreeBuilder::AddNode(TreeItem* parent, const NodeSpec& spec, TreeItem* after) {
    // A category that failed leaves its nodes at the top level.
    TreeItem* item =
        m_tree.InsertChild(WindowTreeCaption(spec.caption), parent ? parent : m_tree.Root(),
                           spec.image, spec.image, MakeNodeData(spec.kind, spec.code), after);
    if (!item)
        util::LogUnexpected();
    return item;
}

namespace {

constexpr int kView = CTLPView::kKind;
constexpr int kAction = CTLPAction::kKind;
constexpr int kDialog = CTLPDialog::kKind;
constexpr int kCategory = CTLPCategory::kKind;

}  // namespace

// RebuildTree calls this only for live connections; every node is a dialog except Jog, which is an
// action.
void CTargetTreeBuilder::AddOperationCategory() {
    if (!Root())
        return;
    TreeItem* category = AddCategory(cap::kOperation);
    for (const NodeSpec& spec : {
             NodeSpec{cap::kServo, kDialog, node::kDlgServo, image::kServo},
             NodeSpec{cap::kOriginAll, kDialog, node::kDlgOriginAll, image::kOrigin},
             NodeSpec{cap::kOriginSelected, kDialog, node::kDlgOrigin, image::kOrigin},
             NodeSpec{cap::kJog, kAction, node::kActJog, image::kJog},
             NodeSpec{cap::kPointTrace, kDialog, node::kDlgPointTrace, image::kPointTrace},
         })
        AddNode(category, spec);
}

void CTargetTreeBuilder::AddProgramCategory() {
    if (!Root())
        return;
    // These four specs are shared by the live and data-file layouts. Open Program is itself a
    // category; its code kOpenProgramList sets it apart, and the panel expands it after a rebuild.
    const NodeSpec newProgram{cap::kNewProgram, kAction, node::kActNewProgram, image::kPlain};
    const NodeSpec openProgram{cap::kOpenProgram, kCategory, node::kOpenProgramList,
                               image::kCategory};
    const NodeSpec syntaxCheck{cap::kSyntaxCheck, kAction, node::kActSyntaxCheck,
                               image::kSyntaxCheck};
    const NodeSpec findResult{cap::kFindResult, kAction, node::kActFindResult, image::kPlain};
    // A live controller gets all nine nodes: the four shared ones plus directory, task,
    // breakpoints, input/output and the sequence flag.
    if (m_facts.IsLive()) {
        TreeItem* category = AddCategory(cap::kProgram, node::kProgramCategory);
        for (const NodeSpec& spec : {
                 newProgram,
                 openProgram,
                 syntaxCheck,
                 NodeSpec{cap::kDirectory, kDialog, node::kDlgDirectory, image::kDirectory},
                 NodeSpec{cap::kTask, kAction, node::kActTask, image::kTask},
                 NodeSpec{cap::kBreakPoint, kAction, node::kActBreakpoint, image::kBreakPoint},
                 NodeSpec{cap::kInputOutput, kAction, node::kActInputOutput, image::kPlain},
                 findResult,
                 NodeSpec{cap::kSequenceExecutionFlag, kDialog, node::kDlgSequenceFlag,
                          image::kPlain},
             })
            AddNode(category, spec);
        return;
    }
    // A data file shows this category only for an all-data or program file, and then with the four
    // shared nodes alone.
    const int kind = m_facts.DataKind();
    if (kind != core::kDataFileAll && kind != core::kDataFilePgm)
        return;
    TreeItem* category = AddCategory(cap::kProgram, node::kProgramCategory);
    for (const NodeSpec& spec : {newProgram, openProgram, syntaxCheck, findResult})
        AddNode(category, spec);
}

void CTargetTreeBuilder::AddCoordinateSystemCategory() {
    if (!Root())
        return;
    const NodeSpec point{cap::kPoint, kView, node::kViewPoint, image::kPoint};
    const NodeSpec shift{cap::kShift, kView, node::kViewShift, image::kShift};
    const NodeSpec hand{cap::kHand, kView, node::kViewHand, image::kHand};
    const NodeSpec pallet{cap::kPallet, kView, node::kViewPallet, image::kPallet};
    const NodeSpec aco{cap::kAreaCheckOutput, kView, node::kViewAco, image::kPlain};
    const NodeSpec calibration{cap::kCalibration, kView, node::kViewClb, image::kPlain};
    // Only -1, meaning vision of any category, enables the calibration nodes; categories 9 or 10
    // alone do not.
    const bool vision = m_facts.vision.contains(-1);
    // The live layout has six nodes, including the standard-coordinate dialog that data files
    // never get, plus calibration and its wizard when vision is present.
    if (m_facts.IsLive()) {
        TreeItem* category = AddCategory(cap::kCoordinateSystem);
        for (const NodeSpec& spec : {
                 point,
                 NodeSpec{cap::kStandardCoordinate, kDialog, node::kDlgStdCoord, image::kStdCoord},
                 shift,
                 hand,
                 pallet,
                 aco,
             })
            AddNode(category, spec);
        if (vision) {
            AddNode(category, calibration);
            AddNode(category, NodeSpec{cap::kCalibrationWizard, kDialog,
                                       node::kDlgCalibrationWizard, image::kPlain});
        }
        return;
    }
    const int kind = m_facts.DataKind();
    // True when the data file's kind is among `kinds`; every check in this method reads the same
    // captured kind.
    const auto is = [kind](std::initializer_list<int> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    using namespace core;
    // Data files of any other kind get no coordinate category at all, rather than an empty one.
    if (!is({kDataFileAll, kDataFilePst, kDataFilePnt, kDataFilePcm, kDataFilePnm, kDataFileSft,
             kDataFileHnd, kDataFilePlt, kDataFileAco, kDataFileClb}))
        return;
    TreeItem* category = AddCategory(cap::kCoordinateSystem);
    // Each node appears for an all-data file or for its own file kinds; for example, a shift file
    // (kDataFileSft) yields the category with Shift alone, and any of the four point kinds yields
    // Point.
    if (is({kDataFileAll, kDataFilePst, kDataFilePnt, kDataFilePcm, kDataFilePnm}))
        AddNode(category, point);
    if (is({kDataFileAll, kDataFileSft}))
        AddNode(category, shift);
    if (is({kDataFileAll, kDataFileHnd}))
        AddNode(category, hand);
    if (is({kDataFileAll, kDataFilePlt}))
        AddNode(category, pallet);
    if (is({kDataFileAll, kDataFileAco}))
        AddNode(category, aco);
    // Calibration shows for a calibration file whatever the vision facts; for an all-data file it
    // shows only when vision of any category is available.
    if (kind == kDataFileClb || (kind == kDataFileAll && vision))
        AddNode(category, calibration);
}

// RebuildTree calls this only for live connections; it adds three dialog nodes.
void CTargetTreeBuilder::AddSystemCategory() {
    if (!Root())
        return;
    TreeItem* category = AddCategory(cap::kSystem);
    for (const NodeSpec& spec : {
             NodeSpec{cap::kProperty, kDialog, node::kDlgProperty, image::kProperty},
             NodeSpec{cap::kCheck, kDialog, node::kDlgCheck, image::kCheck},
             NodeSpec{cap::kAlarmHistory, kDialog, node::kDlgAlarmHistory, image::kAlarmHistory},
         })
        AddNode(category, spec);
}

// RebuildTree calls this only for live connections; all twelve nodes are actions.
void CTargetTreeBuilder::AddMonitorCategory() {
    if (!Root())
        return;
    TreeItem* category = AddCategory(cap::kMonitor);
    for (const NodeSpec& spec : {
             NodeSpec{cap::kController, kAction, node::kActMonitor, image::kMonitor},
             NodeSpec{cap::kCurrentPosition, kAction, node::kActCurrentPosition,
                      image::kCurrentPosition},
             NodeSpec{cap::kDI, kAction, node::kActDI, image::kDI},
             NodeSpec{cap::kDO, kAction, node::kActDO, image::kDO},
             NodeSpec{cap::kMO, kAction, node::kActMO, image::kMO},
             NodeSpec{cap::kLO, kAction, node::kActLO, image::kLO},
             NodeSpec{cap::kTO, kAction, node::kActTO, image::kTO},
             NodeSpec{cap::kSI, kAction, node::kActSI, image::kSI},
             NodeSpec{cap::kSO, kAction, node::kActSO, image::kSO},
             NodeSpec{cap::kSIW, kAction, node::kActSIW, image::kSIW},
             NodeSpec{cap::kSOW, kAction, node::kActSOW, image::kSOW},
             NodeSpec{cap::kVariable, kAction, node::kActVariable, image::kVariable},
         })
        AddNode(category, spec);
}

}  // namespace gui::common::tree
