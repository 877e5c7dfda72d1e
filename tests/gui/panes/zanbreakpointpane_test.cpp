// The breakpoint pane: row order and lookups as the editor uses them, the
// one-time read, ON and OFF requests, Delete and DeleteALL with and
// without the program's editor open.

#include "gui/zan/pane/zanbreakpointpane.h"
#include "core/idatamanager.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/list/breakpointlistctrl.h"
#include "gui/zan/pane/breakpointrows.h"
#include "gui/zan/pane/panehooks.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using Pane = common::panel::CBreakpointPane;
using Row = BreakpointRows::Row;
using testsupport::FakeDocument;

BreakpointRows Ordered(std::initializer_list<std::tuple<int, int, int>> rows) {
    BreakpointRows model;
    for (const auto& [state, program, line] : rows) {
        model.Insert(model.FindInsertRow(program, line),
                     {state, QString::number(program), QStringLiteral("P%1").arg(program),
                      QString::number(line), line});
    }
    return model;
}

TEST(BreakpointRows, HeldInProgramThenLineOrder) {
    const BreakpointRows model = Ordered({{1, 3, 10}, {1, 3, 5}, {1, 1, 7}});
    ASSERT_EQ(model.Count(), 3);
    EXPECT_EQ(model.At(0).line, "7");
    EXPECT_EQ(model.At(1).line, "5");
    EXPECT_EQ(model.At(2).line, "10");
    EXPECT_EQ(model.FindInsertRow(2, 1), 1);
    EXPECT_EQ(model.FindInsertRow(3, 7), 2);
    EXPECT_EQ(model.FindInsertRow(9, 1), 3);
    EXPECT_EQ(BreakpointRows().FindInsertRow(1, 1), 0);
}

TEST(BreakpointRows, StatesAndImages) {
    // Only the single states 1, 2, 4 and 8 have images, 0 to 3. A combination such as 3, or 0,
    // maps to -1, and the reverse lookup is checked only where an image exists.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {3, -1}, {0, -1}};
    for (const auto& [state, icon] : cases) {
        EXPECT_EQ(BreakpointRows::StateToIcon(state), icon) << state;
        if (icon >= 0) {
            EXPECT_EQ(BreakpointRows::IconToState(icon), state);
        }
    }
    EXPECT_EQ(BreakpointRows::IconToState(-1), -1);
}

TEST(BreakpointRows, Lookups) {
    const BreakpointRows model = Ordered({{1, 3, 12}, {2, 3, 3}, {8, 3, 3}, {4, 5, 1}});
    EXPECT_EQ(model.GetProgramLines("P3", -1), "3,3,12");
    EXPECT_EQ(model.GetProgramLines("P3", 1), "12");
    EXPECT_EQ(model.GetProgramLines("P9", -1), "");
    // Each row goes in at FindInsertRow(program, line), so the order of the arguments does not
    // matter. The row carries the state, the program number as text, the name "P<n>", the line as
    // text, and the line again as item data. For {3,10}, {3,5}, {1,7} the result is P1/7, P3/5,
    // P3/10.
    EXPECT_EQ(model.FindRow("P3", "3", -1, true), 0);
    EXPECT_EQ(model.FindRow("P3", "3", -1, false), 1);
    EXPECT_EQ(model.FindRow("P3", "3", 8, false), 0) << "state mask";
    EXPECT_EQ(model.FindRow("P3", "3", 2, true), 1);
    EXPECT_EQ(model.FindRow("P3", "03", -1, true), -1) << "texts compared exactly";
    EXPECT_EQ(model.FindRowByData("P3", "12"), 2);
    EXPECT_EQ(model.FindRowByData("P5", "2"), -1);
    EXPECT_EQ(model.GetBreakpointState("P5", 1), 4);
    EXPECT_EQ(model.GetBreakpointState("P5", -1), -1);
    EXPECT_EQ(model.GetRowState(4), -1);
    EXPECT_EQ(model.GetRowState(-1), -1);
}

// Thirty state-1 rows of A plus one state-8 row of B make 31, still under the limit. These rows
// are appended at Count rather than placed with FindInsertRow.
TEST(BreakpointRows, AtMostThirtyTwo) {
    BreakpointRows model;
    for (int line = 1; line <= 30; ++line)
        model.Insert(model.Count(), {1, "1", "A", QString::number(line), line});
    model.Insert(model.Count(), {8, "2", "B", "1", 0});
    EXPECT_TRUE(model.CanAddBreakpoint(0, "B"));
    EXPECT_TRUE(model.CanAddBreakpoint(1, "B"));
    model.Insert(model.Count(), {8, "2", "B", "2", 0});
    EXPECT_FALSE(model.CanAddBreakpoint(0, "B")) << "32 rows";
    // Here 32 - 2 = 30 stays under the limit. For A nothing is left out, because its rows are all
    // state 1, so 32 refuses it.
    EXPECT_TRUE(model.CanAddBreakpoint(1, "B")) << "the program's removed rows do not count";
    EXPECT_FALSE(model.CanAddBreakpoint(1, "A"));
}

// A program view that records what the pane asks of it and, as the editor
// does, takes its row out of the pane when its marker goes.
class FakeProgramView : public QWidget, public IFBreakpointProgramView {
public:
    FakeProgramView(QString name, CZanBreakpointPane* pane)
        : m_name(std::move(name)), m_pane(pane) {}
    QString ProgramName() const override { return m_name; }
    void ToggleBreakpointMarker(int line) override {
        toggled.push_back(line);
        m_pane->RemoveBreakpoint(m_name, QString::number(line + 1), true);
    }
    // Counts calls so that DeleteAll's single clearing of the open editor can be checked.
    void RemoveAllBreakpointMarkers() override { ++removedAll; }

    std::vector<int> toggled;
    int removedAll = 0;

private:
    QString m_name;
    CZanBreakpointPane* m_pane;
};

class BreakpointPaneTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so ui exists before the frame, and document is set
    // before frame(document) uses it. The frame is shown so that the docked pane is visible when
    // UpdateContents runs.
    BreakpointPaneTest()
        : document(FakeDocument::Create()),
          frame(document),
          pane(new CZanBreakpointPane("Breakpoint", &frame)) {
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        frame.show();
    }

    // Each call wraps a new FakeProgramView in an edit frame and replaces view, so only the last
    // opened editor's records are reachable.
    void OpenEditor(const QString& name) {
        auto* edit = new common::frame::CTargetPgmEditFrame(&frame);
        view = new FakeProgramView(name, pane);
        edit->SetView(view);
        frame.AddChildFrame(edit);
    }
    QString Cell(int row, int column) const { return pane->List()->GetItemText(row, column); }
    void Add(int state, int program, int line) {
        ASSERT_TRUE(pane->AddBreakpoint(state, QString::number(program),
                                        QStringLiteral("P%1").arg(program), QString::number(line)));
    }
    // Collects the arguments of every recorded 0x100B command, in the order sent. ClearRecords
    // empties these, which is why tests clear after their setup Adds.
    std::vector<core::IFCommand::Arguments> Sent() const {
        std::vector<core::IFCommand::Arguments> sent;
        for (const auto& command : document->CommandsWithId(0x100B))
            sent.push_back(command.arguments);
        return sent;
    }
    static core::IFCommand::Arguments Off(const QString& name, const QString& line) {
        return {{"type", "OFF"}, {"pgmname", name}, {"bps", line}};
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document;
    common::frame::CTargetFrame frame;
    CZanBreakpointPane* pane;
    FakeProgramView* view = nullptr;
};

TEST_F(BreakpointPaneTest, ReadsTheControllerTableOnceWhenVisibleAndConnected) {
    document->Script(0x400F, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         store.ModifyDbps([](core::CDbps& table) {
                             table.Add({0, 3, 10});
                             table.Add({1, 1, 7});
                         });
                     }});
    int queried = 0;
    document->SetDefault(
        0x000A, {.action = [&](core::IFCommand& command, core::IFDataManager& store) {
            ++queried;
            const QString name = "PGM" + command.arguments["pgmno"];
            store.ModifyQueryPgms([&](core::CQueryPgms& names) { names.Add({0, name}); });
        }});
    pane->UpdateContents();
    EXPECT_TRUE(document->Commands().empty()) << "not connected";
    document->SetConnected(true);
    // The second update while connected sends no second read and no further name queries, so
    // queried stays at one per table entry.
    pane->UpdateContents();
    pane->UpdateContents();
    EXPECT_EQ(document->CommandsWithId(0x400F).size(), 1u);
    EXPECT_EQ(queried, 2);
    ASSERT_EQ(pane->List()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_EQ(Cell(0, 2), "PGM1");
    EXPECT_EQ(Cell(0, 3), "7");
    EXPECT_EQ(pane->List()->GetItemImage(0), 0);
    EXPECT_EQ(pane->List()->GetItemData(1), 10);
    EXPECT_TRUE(pane->IsRead());
}

TEST_F(BreakpointPaneTest, AFailedReadOrNameQueryLosesNothing) {
    document->SetConnected(true);
    Add(4, 2, 1);
    document->Script(0x400F, {.result = rc::kTimeout});
    pane->UpdateContents();
    // The timed-out read still leaves IsRead true. The row added before it, a state-4 one that
    // sends nothing, survives.
    EXPECT_TRUE(pane->IsRead());
    EXPECT_EQ(pane->RowCount(), 1);
    EXPECT_TRUE(ui->Boxes().empty()) << "a failed read is silent";
}

TEST_F(BreakpointPaneTest, StateOneIsSentOthersOnlyListed) {
    Add(1, 3, 10);
    Add(4, 3, 5);
    Add(1, 1, 7);
    // Only the two state-1 adds produce ON requests, in the order added. The state-4 row is only
    // listed, with image 2, and all three sit in program-then-line order: P1/7, P3/5, P3/10.
    EXPECT_EQ(Sent(), (std::vector<core::IFCommand::Arguments>{
                          {{"type", "ON"}, {"pgmname", "P3"}, {"bps", "10"}},
                          {{"type", "ON"}, {"pgmname", "P1"}, {"bps", "7"}}}));
    ASSERT_EQ(pane->RowCount(), 3);
    EXPECT_EQ(Cell(0, 3), "7");
    EXPECT_EQ(Cell(1, 3), "5");
    EXPECT_EQ(pane->List()->GetItemImage(1), 2);
    EXPECT_EQ(Cell(2, 3), "10");

    // When the ON request times out, AddBreakpoint returns false, adds no row and shows one
    // message box.
    document->Script(0x100B, {.result = rc::kTimeout});
    EXPECT_FALSE(pane->AddBreakpoint(1, "3", "P3", "20"));
    EXPECT_EQ(pane->RowCount(), 3);
    EXPECT_EQ(ui->Boxes().size(), 1u);

    // SetProgramRowsState turns P3's state-4 row at 1 into state 1, and both P3 lines come back in
    // row order.
    pane->SetProgramRowsState("P3");
    EXPECT_EQ(pane->GetRowState(1), 1);
    EXPECT_EQ(pane->GetProgramLines("P3"), "5,10");
}

TEST_F(BreakpointPaneTest, RemoveSendsOffUnlessTold) {
    Add(4, 3, 5);
    Add(4, 3, 6);
    document->ClearRecords();
    // With false the row goes without any request. With true, a timed-out OFF returns false and
    // keeps the row, so one of the two remains.
    EXPECT_TRUE(pane->RemoveBreakpoint("P3", "5", false));
    EXPECT_TRUE(Sent().empty());
    document->Script(0x100B, {.result = rc::kTimeout});
    EXPECT_FALSE(pane->RemoveBreakpoint("P3", "6", true));
    EXPECT_EQ(pane->RowCount(), 1);
    pane->RemoveBreakpoint("P3", 6, true);  // the window tree's form
    EXPECT_EQ(pane->RowCount(), 0);
    // A removal of a row no longer listed returns false.
    EXPECT_FALSE(pane->RemoveBreakpoint("P3", "6", true));
}

TEST_F(BreakpointPaneTest, DeleteGoesThroughTheOpenEditorUnlessTheRowIsRemoved) {
    Add(1, 3, 10);
    Add(8, 3, 12);
    OpenEditor("P3");
    document->ClearRecords();

    pane->List()->selectRow(0);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kDeleteCommand));
    EXPECT_EQ(view->toggled, (std::vector<int>{9}));
    EXPECT_EQ(Sent(), (std::vector<core::IFCommand::Arguments>{Off("P3", "10")}));
    ASSERT_EQ(pane->RowCount(), 1);

    // After the first delete, the state-8 row has moved up to row 0.
    pane->List()->selectRow(0);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kDeleteCommand));
    EXPECT_EQ(view->toggled.size(), 1u) << "state 8 goes straight to the controller";
    EXPECT_EQ(Sent().back(), Off("P3", "12"));
    EXPECT_EQ(pane->RowCount(), 0);
}

TEST_F(BreakpointPaneTest, DeleteAllStopsAtARefusedRow) {
    Add(1, 1, 1);
    Add(1, 2, 2);
    Add(1, 3, 3);
    // None of the three state-1 rows belongs to the open editor, P9. Answering No to the
    // confirmation sends nothing.
    OpenEditor("P9");
    document->ClearRecords();
    ui->QueueAnswer(QMessageBox::No);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kDeleteAllCommand));
    EXPECT_TRUE(Sent().empty());

    // The first OFF is scripted to succeed and the second to time out. After Yes, the open editor
    // is cleared once and P1's row goes. P2's refusal stops the loop before P3 is tried, so P2 and
    // P3 stay.
    document->Script(0x100B, {});
    document->Script(0x100B, {.result = rc::kTimeout});
    ui->QueueAnswer(QMessageBox::Yes);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kDeleteAllCommand));
    EXPECT_EQ(view->removedAll, 1);
    EXPECT_EQ(Sent().size(), 2u);
    ASSERT_EQ(pane->RowCount(), 2);
    EXPECT_EQ(Cell(0, 2), "P2");
    EXPECT_EQ(Cell(1, 2), "P3");
}

}  // namespace
}  // namespace gui::zan::pane
