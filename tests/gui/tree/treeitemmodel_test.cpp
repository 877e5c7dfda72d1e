/*
 * Drives TreeItemModel through a real CQvTreeCtrl while QAbstractItemModelTester checks every
 * change. Together the tests pin down five behaviours: inserts, removals and renames are announced
 * row by row and never as a model reset; insertion refuses parents or anchors that are not in the
 * tree and destroys the refused data; item data is destroyed children first, only after the views
 * have let go of the rows; the view keeps selection, expansion and scroll position across
 * unrelated changes; and label edits are only offered through a signal. Each test builds its own
 * tree from an empty model.
 */
#include "gui/common/tree/treeitemmodel.h"
#include "gui/common/tree/qvtreectrl.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QSignalSpy>

#include <vector>

namespace {

using gui::common::tree::CLParamObj;
using gui::common::tree::CQvTreeCtrl;
using gui::common::tree::TreeItem;
using gui::common::tree::TreeItemModel;

// Item data that records its destruction.
class Recorded : public CLParamObj {
public:
    // Keeps a reference to the caller's log, so the log must outlive the object; in these tests
    // every Recorded is destroyed before its test body ends.
    Recorded(std::vector<int>& log, int id) : m_log(log), m_id(id) {}
    // Appending the id on destruction makes the log's order the destruction order, which is what
    // the children-first checks compare.
    ~Recorded() override { m_log.push_back(m_id); }

private:
    std::vector<int>& m_log;
    int m_id;
};

// The rows as the view reads them: "text(children...)" through the model.
QString Rows(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
    // Recurses depth first: an item's children are rendered before deciding whether it gets
    // brackets, so a childless row shows only its text and an empty model yields "".
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString children = Rows(model, index);
        // Siblings are later joined with single spaces, e.g. root with a, c and b holding b1 gives
        // "root(a c b(b1))".
        rows << index.data().toString() + (children.isEmpty() ? QString() : "(" + children + ")");
    }
    return rows.join(u' ');
}

// Member order matters: the model is built before the tester and the view, and destroyed after
// both, so neither outlives the model it watches.
class TreeItemModelTest : public ::testing::Test {
protected:
    TreeItemModel model;
    // Checks every structural change the model announces against its rows.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    CQvTreeCtrl view;

    // The view is attached here, once every member exists, so it sees every row the test inserts.
    void SetUp() override { view.SetModel(&model); }
};

TEST_F(TreeItemModelTest, InsertsRemovalsAndRenamesReachTheViewRowByRow) {
    // The spies are connected before the first insert so their counts cover every signal the test
    // causes.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    TreeItem* root = model.InsertRoot("root", 0, 0, nullptr);
    TreeItem* b = model.InsertChild("b", root, 1, 1, nullptr);
    // kFirst puts a before the already inserted b; c is then placed after a, giving the order a,
    // c, b.
    TreeItem* a =
        model.InsertChild("a", root, 1, 1, nullptr, nullptr, TreeItemModel::Position::kFirst);
    model.InsertChild("c", root, 1, 1, nullptr, a);
    model.InsertChild("b1", b, 2, 2, nullptr);
    EXPECT_EQ(Rows(*view.model()), "root(a c b(b1))");
    // One rowsInserted per call: the root plus four children.
    EXPECT_EQ(inserted.size(), 5);
    // Only the one new row was announced, under its parent.
    EXPECT_EQ(inserted.last().at(0).value<QModelIndex>(), model.IndexOf(b));
    // b1 is b's only child, so it is announced at row 0.
    EXPECT_EQ(inserted.last().at(1).toInt(), 0);

    model.SetText(b, "B");
    model.SetImage(a, 3, 4);
    model.SetText(b, "B");  // unchanged: nothing announced
    // Only the rename of b and the image change of a count; the repeated identical text adds
    // nothing.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>(), model.IndexOf(b));
    // The third argument of SetImage is read back through SelectedImageRole.
    EXPECT_EQ(model.IndexOf(a).data(TreeItemModel::SelectedImageRole).toInt(), 4);

    EXPECT_TRUE(model.DeleteItemTree(b));
    EXPECT_EQ(Rows(*view.model()), "root(a c)");
    // b and its child b1 leave in a single rowsRemoved, as one block under root.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_FALSE(model.Contains(b));

    model.ClearTree();
    EXPECT_EQ(Rows(*view.model()), "");
    // ClearTree empties the tree through row removals, not through a reset.
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(TreeItemModelTest, InsertionRefusesItemsOutsideTheTree) {
    TreeItem* root = model.InsertRoot("root", 0, 0, nullptr);
    TreeItem* a = model.InsertChild("a", root, 0, 0, nullptr);
    TreeItem* a1 = model.InsertChild("a1", a, 0, 0, nullptr);
    std::vector<int> log;
    // `after` must be a child of the parent; the refused data is destroyed.
    EXPECT_EQ(model.InsertChild("x", root, 0, 0, std::make_unique<Recorded>(log, 1), a1), nullptr);
    // The refused insert's data was destroyed at once, before the call returned.
    EXPECT_EQ(log, std::vector<int>{1});
    model.DeleteItemTree(a);
    // A deleted item can no longer serve as a parent.
    EXPECT_EQ(model.InsertChild("x", a, 0, 0, nullptr), nullptr);
    EXPECT_FALSE(model.DeleteItemTree(a));  // gone: refused without reading it
    EXPECT_FALSE(model.DeleteItemTree(nullptr));
    EXPECT_EQ(Rows(model), "root");
}

TEST_F(TreeItemModelTest, ItemDataGoesChildrenFirstAfterTheRowsLeftTheView) {
    std::vector<int> log;
    TreeItem* root = model.InsertRoot("root", 0, 0, std::make_unique<Recorded>(log, 0));
    TreeItem* a = model.InsertChild("a", root, 0, 0, std::make_unique<Recorded>(log, 1));
    TreeItem* a1 = model.InsertChild("a1", a, 0, 0, std::make_unique<Recorded>(log, 2));
    model.InsertChild("a11", a1, 0, 0, std::make_unique<Recorded>(log, 3));
    model.InsertChild("a2", a, 0, 0, std::make_unique<Recorded>(log, 4));
    // Putting the view's current row inside the doomed subtree lets the removal hook check that
    // the view still holds it.
    view.SelectItem(a1);

    // While the views let go of the rows, nothing is destroyed yet.
    bool dataAliveWhileRemoving = false;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, [&] {
        // Runs in the middle of DeleteItemTree: both conditions must hold before any data is
        // destroyed.
        dataAliveWhileRemoving = log.empty() && view.SelectedItem() != nullptr;
    });
    EXPECT_TRUE(model.DeleteItemTree(a));
    EXPECT_TRUE(dataAliveWhileRemoving);
    // Children go first and a sibling's whole subtree before the next one: a11 (3), a1 (2), a2
    // (4), then a itself (1).
    EXPECT_EQ(log, (std::vector<int>{3, 2, 4, 1}));
    // The view's current row left with the subtree.
    EXPECT_TRUE(view.SelectedItem() == nullptr || view.SelectedItem() == root);

    // InsertRoot clears what was there.
    model.InsertRoot("new", 0, 0, nullptr);
    // The old root's data (0) is destroyed by the new InsertRoot.
    EXPECT_EQ(log, (std::vector<int>{3, 2, 4, 1, 0}));
    EXPECT_EQ(Rows(model), "new");
}

TEST_F(TreeItemModelTest, TheViewKeepsSelectionExpansionAndScrollAcrossChanges) {
    // A small, shown view makes twenty expanded groups overflow, so the scroll bar has a range to
    // keep.
    view.resize(200, 120);
    view.show();
    TreeItem* root = model.InsertRoot("root", 0, 0, nullptr);
    std::vector<TreeItem*> groups;
    for (int g = 0; g < 20; ++g) {
        groups.push_back(model.InsertChild(QString("g%1").arg(g), root, 0, 0, nullptr));
        model.InsertChild("leaf", groups.back(), 0, 0, nullptr);
    }
    EXPECT_TRUE(view.isExpanded(model.IndexOf(groups[3])));  // new rows come expanded
    view.collapse(model.IndexOf(groups[1]));
    view.SelectItem(groups[15]);
    view.scrollTo(model.IndexOf(groups[15]));
    const int scrolled = view.verticalScrollBar()->value();
    // Without a real scroll offset the equality checked at the end would prove nothing.
    ASSERT_GT(scrolled, 0);

    // Each change touches a row other than the selected or collapsed ones: an insert under g18, a
    // rename of g2 and the removal of g19.
    model.InsertChild("more", groups[18], 0, 0, nullptr);
    model.SetText(groups[2], "renamed");
    model.DeleteItemTree(groups[19]);
    EXPECT_EQ(view.SelectedItem(), groups[15]);
    EXPECT_FALSE(view.isExpanded(model.IndexOf(groups[1])));
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
}

TEST_F(TreeItemModelTest, TheDropHighlightIsARoleOfOneRow) {
    TreeItem* root = model.InsertRoot("root", 0, 0, nullptr);
    TreeItem* a = model.InsertChild("a", root, 0, 0, nullptr);
    TreeItem* b = model.InsertChild("b", root, 0, 0, nullptr);
    const auto lit = [&](TreeItem* item) {
        return model.IndexOf(item).data(TreeItemModel::DropHighlightRole).toBool();
    };
    // Setting a new highlight clears the old one, so only one row holds the role at a time.
    model.SetDropHighlight(a);
    EXPECT_TRUE(lit(a));
    model.SetDropHighlight(b);
    EXPECT_FALSE(lit(a));
    EXPECT_TRUE(lit(b));
    model.DeleteItemTree(b);  // the highlight goes with its row
    // Deleting the highlighted row also clears the model's highlight pointer, so nothing keeps
    // pointing at a destroyed item.
    EXPECT_EQ(model.DropHighlight(), nullptr);
}

TEST_F(TreeItemModelTest, AnEditedLabelIsOfferedNotTaken) {
    TreeItem* root = model.InsertRoot("root", 0, 0, nullptr);
    TreeItem* a = model.InsertChild("a", root, 0, 0, nullptr);
    QSignalSpy edited(&model, &TreeItemModel::labelEdited);
    // setData reports success and emits labelEdited with the item and the new text, but leaves the
    // label as it was.
    EXPECT_TRUE(model.setData(model.IndexOf(a), "b"));
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first().at(0).value<TreeItem*>(), a);
    EXPECT_EQ(edited.first().at(1).toString(), "b");
    EXPECT_EQ(a->text, "a");  // the receiver decides
}

}  // namespace
