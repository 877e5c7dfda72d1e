// The window tree's building rules without a widget: which categories and
// nodes a live controller and each kind of data file get, the gripper nodes,
// the program icon rule and the sibling-name test.

#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/tree/targettreemodel.h"
#include "gui/zan/tree/zantargettreemodel.h"

#include <gtest/gtest.h>

namespace {

using namespace gui::common::tree;
using gui::zan::tree::CZanTargetTreeBuilder;

// "Category: child, child (grandchild)" per category, in order.
QStringList Outline(const TreeItemModel& tree) {
    // Only two levels below each category appear. A child's own children are joined in
    // parentheses, as in "Option (Board Enable, Board Parameter)".
    QStringList lines;
    // Without a root the outline is empty. The unknown-extension cases also expect an empty
    // outline, but they do have a root and simply have no categories.
    if (!tree.Root())
        return lines;
    for (const auto& category : tree.Root()->Children()) {
        QStringList children;
        for (const auto& child : category->Children()) {
            QString text = child->text;
            QStringList grand;
            for (const auto& g : child->Children())
                grand << g->text;
            if (!grand.isEmpty())
                text += QStringLiteral(" (%1)").arg(grand.join(QStringLiteral(", ")));
            children << text;
        }
        lines << category->text + QStringLiteral(": ") + children.join(QStringLiteral(", "));
    }
    return lines;
}

// The default name "RCX1" is what the tree tests expect as the root text.
TargetTreeFacts Facts(int kind, const QString& extension, QSet<int> categories = {},
                      const QString& name = QStringLiteral("RCX1")) {
    TargetTreeFacts facts;
    facts.name = name;
    facts.connectionKind = kind;
    facts.extension = extension;
    facts.parameterCategories = std::move(categories);
    return facts;
}

// The full tree expected for the live connection kinds 1 and 2, one line per category in building
// order.
const QStringList kLiveTree = {
    "Operation: Servo, Origin(All), Origin(Selected Robot), Jog, Point Trace",
    "Program: New Program, Open Program, Syntax Check, Directory, Task, Break Point, "
    "Input/Output, Find Result, Sequence Execution Flag",
    "Coordinate System: Point, Standard Coordinate, Shift, Hand, Pallet, Area Check Output",
    "Parameter: Controller, Robot, Axis, Driver, IO, Option (Board Enable, Board Parameter), "
    "General Ethernet Port",
    "System: Property, Check, Alarm History",
    "Monitor: Controller, Current Position, DI, DO, MO, LO, TO, SI, SO, SIW, SOW, Variable",
};

struct TreeCase {
    const char* label;
    int connectionKind;
    const char* extension;
    QSet<int> categories;
    QStringList outline;
};

// Kinds 1 and 2 are live connections and always get the whole tree. With kind 3 the extension
// picks the categories, and "PRM" in capitals is still recognised as a parameter file.
TEST(WindowTreeModel, TreesByConnectionAndDataKind) {
    const QString reducedProgram = "Program: New Program, Open Program, Syntax Check, Find Result";
    const TreeCase cases[] = {
        {"serial", 1, "", {}, kLiveTree},
        {"ethernet", 2, "", {}, kLiveTree},
        {".pnt", 3, "pnt", {}, {"Coordinate System: Point"}},
        {".sft", 3, "sft", {}, {"Coordinate System: Shift"}},
        {".clb", 3, "clb", {}, {"Coordinate System: Calibration"}},
        {".pgm", 3, "pgm", {}, {reducedProgram}},
        {".all",
         3,
         "all",
         {},
         {reducedProgram, "Coordinate System: Point, Shift, Hand, Pallet, Area Check Output",
          "Parameter: General Ethernet Port"}},
        {".gep", 3, "gep", {}, {"Parameter: General Ethernet Port"}},
        {".prm",
         3,
         "PRM",
         {1, 2, 6},
         {"Parameter: Controller, Robot, Option (Board Enable, Board Parameter)"}},
        {"no extension", 3, "", {}, {}},
        {"unknown extension", 3, "xyz", {}, {}},
    };
    // SCOPED_TRACE labels each failure with its case, since all the cases share a single test.
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.label);
        TreeItemModel tree;
        // A fresh model for every case, so no case sees nodes left by the one before.
        CZanTargetTreeBuilder(tree, Facts(c.connectionKind, c.extension, c.categories))
            .RebuildTree();
        ASSERT_NE(tree.Root(), nullptr);
        EXPECT_EQ(tree.Root()->text, "RCX1");
        EXPECT_EQ(Outline(tree), c.outline);
    }
}

TEST(WindowTreeModel, EmptyNameStillBuildsTheWholeTree) {
    TreeItemModel tree;
    // An empty name only empties the root text; the categories are the same as with a name.
    CZanTargetTreeBuilder(tree, Facts(2, "", {}, QString())).RebuildTree();
    EXPECT_EQ(tree.Root()->text, QString());
    EXPECT_EQ(Outline(tree), kLiveTree);
}

TEST(WindowTreeModel, VisionAddsCalibrationAndParameterGroups) {
    TreeItemModel tree;
    TargetTreeFacts facts = Facts(2, "");
    // With these vision values, Coordinate System (outline[2]) gains Calibration and Calibration
    // Wizard, and Parameter (outline[3]) gains Camera and Light. The indexes follow the category
    // order of kLiveTree.
    facts.vision = {-1, 9, 10};
    CZanTargetTreeBuilder(tree, facts).RebuildTree();
    const QStringList outline = Outline(tree);
    EXPECT_TRUE(outline[2].endsWith("Area Check Output, Calibration, Calibration Wizard"));
    EXPECT_TRUE(outline[3].endsWith("General Ethernet Port, Camera, Light"));
}

// Checks the kind, node code and image for a sample of captions found anywhere in the live tree,
// and then the root's own kind and image.
TEST(WindowTreeModel, NodesCarryTheirKindCodeAndImage) {
    TreeItemModel tree;
    CZanTargetTreeBuilder(tree, Facts(2, "")).RebuildTree();
    const struct {
        int caption;
        int kind;
        int code;
        int image;
    } nodes[] = {
        {gui::common::frame::caption::kOpenProgram, CTLPCategory::kKind, node::kOpenProgramList,
         image::kCategory},
        {gui::common::frame::caption::kProgram, CTLPCategory::kKind, node::kProgramCategory,
         image::kCategory},
        {gui::common::frame::caption::kNewProgram, CTLPAction::kKind, node::kActNewProgram,
         image::kPlain},
        {gui::common::frame::caption::kPoint, CTLPView::kKind, node::kViewPoint, image::kPoint},
        {gui::common::frame::caption::kSOW, CTLPAction::kKind, node::kActSOW, image::kSOW},
        {gui::common::frame::caption::kBoardEnable, CTLPView::kKind, node::kViewOptEnable,
         image::kPlain},
        {gui::common::frame::caption::kStandardCoordinate, CTLPDialog::kKind, node::kDlgStdCoord,
         image::kStdCoord},
    };
    for (const auto& n : nodes) {
        TreeItem* item = FindByCaption(tree, n.caption);
        ASSERT_NE(item, nullptr) << n.caption;
        EXPECT_TRUE(IsNode(item, n.kind, n.code)) << n.caption;
        EXPECT_EQ(item->image, n.image) << n.caption;
    }
    EXPECT_TRUE(IsNode(tree.Root(), CTLPRoot::kKind));
    EXPECT_EQ(tree.Root()->image, image::kRoot);
    // Every icon of the list exists as a resource path.
    for (int i = image::kBaseCount; i < image::kCount; ++i)
        EXPECT_FALSE(TreeImagePath(i).isEmpty()) << i;
}

// Calling AddGripperItems twice still leaves each gripper node once, beside the item of the same
// kind. RemoveGripperItems then restores the live tree exactly.
TEST(WindowTreeModel, GripperItemsAddOnceInPlace) {
    TreeItemModel tree;
    CZanTargetTreeBuilder builder(tree, Facts(2, ""));
    builder.RebuildTree();
    builder.AddGripperItems();
    builder.AddGripperItems();
    const QStringList outline = Outline(tree);
    EXPECT_EQ(outline[0],
              "Operation: Servo, Origin(All), Origin(Selected Robot), Origin(Gripper), Jog, "
              "Jog(Gripper), Point Trace, Point Trace(Gripper)");
    EXPECT_TRUE(
        outline[3].endsWith("Option (Board Enable, Board Parameter), Gripper, General "
                            "Ethernet Port"));
    EXPECT_TRUE(outline[5].startsWith("Monitor: Controller, Gripper Status, Current Position"));

    int closed = 0;
    // The callback runs for each open gripper view being closed; with no view open it never runs.
    builder.RemoveGripperItems([&](CTLPView&) { ++closed; });
    EXPECT_EQ(Outline(tree), kLiveTree);
    EXPECT_EQ(closed, 0);  // no window was open
}

TEST(WindowTreeModel, GripperOfADataFile) {
    // Only "Gripper" under "Parameter", first when there is nothing before
    // "General Ethernet Port".
    TreeItemModel tree;
    // A ".gep" file has only Parameter, so Gripper goes before General Ethernet Port.
    CZanTargetTreeBuilder builder(tree, Facts(3, "gep"));
    builder.RebuildTree();
    builder.AddGripperItems();
    EXPECT_EQ(Outline(tree), QStringList{"Parameter: Gripper, General Ethernet Port"});
    // A ".pnt" file has no "Parameter": no gripper node.
    TreeItemModel points;
    CZanTargetTreeBuilder pointBuilder(points, Facts(3, "pnt"));
    pointBuilder.RebuildTree();
    pointBuilder.AddGripperItems();
    EXPECT_EQ(Outline(points), QStringList{"Coordinate System: Point"});
}

// The "m" attribute wins over the name and over "c" ("mc" is still main). Without an attribute,
// only the exact names COMMON and SEQUENCE get their own icons, so "common" in lowercase is plain.
TEST(WindowTreeModel, ProgramIconRule) {
    const struct {
        const char* name;
        const char* attribute;
        int image;
    } byAttribute[] = {
        {"COMMON", "m", image::kMainProgram},      {"FOO", "c", image::kCurrentProgram},
        {"FOO", "mc", image::kMainProgram},        {"COMMON", "", image::kCommonProgram},
        {"SEQUENCE", "", image::kSequenceProgram}, {"FOO", "", image::kPlain},
    };
    for (const auto& c : byAttribute)
        EXPECT_EQ(ProgramImageByAttribute(c.name, c.attribute), c.image) << c.name << c.attribute;

    // The arguments are the name, the main program and the current program. "COMMON" is both the
    // name and the main program here, so it is main; X matches the current program.
    EXPECT_EQ(ProgramImage("COMMON", "COMMON", "X"), image::kMainProgram);
    EXPECT_EQ(ProgramImage("X", "COMMON", "X"), image::kCurrentProgram);
    EXPECT_EQ(ProgramImage("SEQUENCE", "", ""), image::kSequenceProgram);
    EXPECT_EQ(ProgramImage("common", "", ""), image::kPlain);

    TreeItemModel tree;
    TreeItem* root = tree.InsertRoot("r", 0, 0, std::make_unique<CTLPRoot>());
    for (const char* name : {"FOO", "BAR", "COMMON", "SEQUENCE"})
        tree.InsertChild(name, root, 2, 2, std::make_unique<CTLPView>(node::kViewProgram));
    // Only the first child is passed in, yet every sibling is updated: FOO main (4), BAR current
    // (5), COMMON (6), SEQUENCE (7).
    UpdateProgramIcons(tree, root->Children()[0].get(), "FOO", "BAR");
    std::vector<int> images;
    for (const auto& child : root->Children())
        images.push_back(child->image);
    EXPECT_EQ(images, (std::vector<int>{4, 5, 6, 7}));
}

TEST(WindowTreeModel, SiblingNamesAndValidNames) {
    TreeItemModel tree;
    TreeItem* root = tree.InsertRoot("r", 0, 0, std::make_unique<CTLPRoot>());
    TreeItem* test = tree.InsertChild("TEST", root, 2, 2, nullptr);
    tree.InsertChild("OTHER", root, 2, 2, nullptr);
    // The item itself counts, comparison is case-sensitive, and the root has no siblings, so "r"
    // is not found.
    EXPECT_TRUE(IsSiblingNameUsed(test, "TEST"));  // itself included
    EXPECT_TRUE(IsSiblingNameUsed(test, "OTHER"));
    EXPECT_FALSE(IsSiblingNameUsed(test, "test"));
    EXPECT_FALSE(IsSiblingNameUsed(root, "r"));

    const struct {
        const char* name;
        bool valid;
    } names[] = {{"A1", true},   {"_X_9", true}, {"", false},     {"a1", false}, {"A-1", false},
                 {"A B", false}, {"A>B", false}, {"A\rB", false}, {"ÄB", false}};
    for (const auto& n : names)
        EXPECT_EQ(IsValidProgramName(QString::fromUtf8(n.name)), n.valid) << n.name;
    // The limit is 32 characters; 33 fails.
    EXPECT_TRUE(IsValidProgramName(QString(32, 'A')));
    EXPECT_FALSE(IsValidProgramName(QString(33, 'A')));
}

}  // namespace
