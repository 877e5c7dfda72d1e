#pragma once

// The window tree of a controller window without its widget: the item data
// of its nodes, the images of the node icons, the facts about the window
// that decide which nodes appear, and the builders of the root and of the
// categories. Node texts come from the window tree's caption table, so a node
// is found by the same text in every language.

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/tree/treeitemmodel.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

namespace gui::common::tree {

// The item data of every window-tree node: its kind and, but for the root,
// a code within the kind.
class CTLParam : public CLParamObj {
public:
    int code = 0;

protected:
    CTLParam(int nodeKind, int nodeCode) : code(nodeCode) { kind = nodeKind; }
};

class CTLPRoot : public CTLParam {
public:
    static constexpr int kKind = 1;
    CTLPRoot() : CTLParam(kKind, 0) {}
};

class CTLPCategory : public CTLParam {
public:
    static constexpr int kKind = 2;
    explicit CTLPCategory(int categoryCode) : CTLParam(kKind, categoryCode) {}
};

// A node that opens a data window; `window` is the one it shows now (not
// owned; it clears itself when the window is destroyed).
class CTLPView : public CTLParam {
public:
    static constexpr int kKind = 3;
    explicit CTLPView(int viewCode) : CTLParam(kKind, viewCode) {}
    QPointer<frame::CTargetChildFrame> window;
};

class CTLPAction : public CTLParam {
public:
    static constexpr int kKind = 4;
    explicit CTLPAction(int actionCode) : CTLParam(kKind, actionCode) {}
};

class CTLPDialog : public CTLParam {
public:
    static constexpr int kKind = 5;
    explicit CTLPDialog(int dialogCode) : CTLParam(kKind, dialogCode) {}
};

namespace node {
// Codes of category nodes.
enum : int { kPlainCategory = 0, kProgramCategory = 1, kOpenProgramList = 2 };
// Codes of view nodes: which data window they open.
enum : int {
    kViewProgram = 1,
    kViewParameter = 2,
    kViewOptEnable = 3,
    kViewAco = 4,
    kViewGep = 5,
    kViewPoint = 6,
    kViewShift = 7,
    kViewHand = 8,
    kViewPallet = 9,
    kViewClb = 11,
};
// Codes of action nodes: a program action or a pane to show.
enum : int {
    kActNewProgram = 1,
    kActJog,
    kActGripperJog,
    kActMonitor,
    kActGripperStatus,
    kActCurrentPosition,
    kActDI,
    kActDO,
    kActMO,
    kActLO,
    kActTO,
    kActSI,
    kActSO,
    kActSIW,
    kActSOW,
    kActVariable,
    kActTask,
    kActBreakpoint,
    kActInputOutput,
    kActSyntaxCheck,
    kActFindResult,
};
// Codes of dialog nodes.
enum : int {
    kDlgServo = 1,
    kDlgOriginAll,
    kDlgOrigin,
    kDlgPointTrace,
    kDlgGripperOrigin,
    kDlgGripperTrace,
    kDlgAlarmHistory,
    kDlgCheck,
    kDlgProperty,
    kDlgStdCoord,
    kDlgDirectory,
    kDlgSequenceFlag,
    kDlgCalibrationWizard,
};
}  // namespace node

// Indexes in the window tree's image list: eight base images (0 category,
// 2 plain node and ordinary program, 4 to 7 the special programs), then the
// node icons.
namespace image {
enum : int {
    kCategory = 0,
    kPlain = 2,
    kMainProgram = 4,
    kCurrentProgram = 5,
    kCommonProgram = 6,
    kSequenceProgram = 7,
    kBaseCount = 8,
    kRoot = kBaseCount,
    kServo,
    kOrigin,
    kJog,
    kPointTrace,
    kSyntaxCheck,
    kDirectory,
    kTask,
    kBreakPoint,
    kPoint,
    kStdCoord,
    kShift,
    kHand,
    kPallet,
    kPrmController,
    kPrmRobot,
    kPrmAxis,
    kPrmIO,
    kPrmOption,
    kProperty,
    kCheck,
    kAlarmHistory,
    kMonitor,
    kCurrentPosition,
    kDI,
    kDO,
    kMO,
    kLO,
    kTO,
    kSI,
    kSO,
    kSIW,
    kSOW,
    kVariable,
    kCount,
};
}  // namespace image

// The resource path of an image of the list (empty for the unused base
// images 1 and 3 and outside the list).
QString TreeImagePath(int image);

// The item data of a node, or null (no node, or no data).
CTLParam* NodeData(const TreeItem* item);
// The node is of `kind` (and `code`, when given).
bool IsNode(const TreeItem* item, int kind, int code = -1);
inline bool IsProgramNode(const TreeItem* item) {
    return IsNode(item, CTLPView::kKind, node::kViewProgram);
}
// The view data of a view node, else null.
CTLPView* ViewData(const TreeItem* item);

// The first node captioned with string `captionId`, in a pre-order walk from
// `start` (the root when null).
TreeItem* FindByCaption(const TreeItemModel& tree, int captionId, TreeItem* start = nullptr);
// The first child of `parent` captioned with string `captionId`.
TreeItem* FindChildByCaption(const TreeItem* parent, int captionId);

// The image of a program node by its directory attribute ("m" main, "c"
// current) and name.
int ProgramImageByAttribute(const QString& name, const QString& attribute);
// The image of a program node by the names of the main and current programs.
int ProgramImage(const QString& name, const QString& mainProgram, const QString& currentProgram);
// Sets every sibling of `item` (itself included) to its program image.
void UpdateProgramIcons(TreeItemModel& tree, const TreeItem* item, const QString& mainProgram,
                        const QString& currentProgram);
// Some child of `item`'s parent (the item included) is captioned exactly
// `text`.
bool IsSiblingNameUsed(const TreeItem* item, const QString& text);

// Program names: 1 to 32 of A to Z, 0 to 9 and "_".
constexpr int kMaxProgramName = 32;
bool IsValidProgramName(const QString& name);

// What the tree of one controller window shows.
struct TargetTreeFacts {
    QString name;                   // the controller's name (the root's text)
    int connectionKind = 0;         // 1 serial, 2 Ethernet, 3 data file
    QString extension;              // a data file's extension
    QSet<int> vision;               // the vision categories available (-1: any)
    QSet<int> parameterCategories;  // stored in a data file

    bool IsLive() const { return connectionKind == 1 || connectionKind == 2; }
    // The data-file kind of the extension (0: none or unknown).
    int DataKind() const;
};

// The builders of the common window tree over a model (its view shows new
// rows expanded). A generation derives to build its "Parameter" category.
class CTargetTreeBuilder {
public:
    CTargetTreeBuilder(TreeItemModel& tree, TargetTreeFacts facts)
        : m_tree(tree), m_facts(std::move(facts)) {}
    virtual ~CTargetTreeBuilder() = default;
    CTargetTreeBuilder(const CTargetTreeBuilder&) = delete;
    CTargetTreeBuilder& operator=(const CTargetTreeBuilder&) = delete;

    // The whole tree, from an empty one: root, then the categories the facts
    // allow in their fixed order.
    void RebuildTree();
    TreeItem* AddRootItem(const QString& name);
    void AddOperationCategory();
    void AddProgramCategory();
    void AddCoordinateSystemCategory();
    virtual void AddParameterCategory() {}
    void AddSystemCategory();
    void AddMonitorCategory();

    const TargetTreeFacts& Facts() const { return m_facts; }

protected:
    struct NodeSpec {
        int caption;
        int kind;
        int code;
        int image;
    };
    // The root, or null after logging.
    TreeItem* Root() const;
    // Appends a category under `parent` (the root when null).
    TreeItem* AddCategory(int caption, int code = node::kPlainCategory, TreeItem* parent = nullptr,
                          int image = image::kCategory);
    // Inserts a node under `parent` after `after` (last when null).
    TreeItem* AddNode(TreeItem* parent, const NodeSpec& spec, TreeItem* after = nullptr);

    TreeItemModel& m_tree;
    TargetTreeFacts m_facts;
};

}  // namespace gui::common::tree
