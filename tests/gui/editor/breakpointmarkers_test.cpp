// The breakpoint marker model and its pane rules, without a widget.

#include "gui/common/edit/breakpointmarkers.h"
#include "tests/gui/editor/fakeeditorhost.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

namespace {

using gui::common::edit::BreakpointMarkers;
using testgui::FakeBreakpointPane;
using Row = FakeBreakpointPane::Row;

struct Fixture : ::testing::Test {
    FakeBreakpointPane pane;
    testgui::FakeEditorHost host;
    std::shared_ptr<BreakpointMarkers> model = std::make_shared<BreakpointMarkers>(&host);
    int limitMessages = 0;

    Fixture() {
        host.pane = &pane;
        model->SetLimitMessage([this] { ++limitMessages; });
    }
    std::vector<int> Lines() const {
        std::vector<int> lines;
        for (const auto& m : model->Markers()) {
            lines.push_back(m.line);
        }
        return lines;
    }
};

using BreakpointModel = Fixture;

TEST_F(BreakpointModel, InsertedLinesMoveMarkerAndRow) {
    // Breakpoint on the tenth line (0-based 9), set on the controller.
    ASSERT_TRUE(model->Toggle(9, false));
    ASSERT_EQ(pane.rows, (std::vector<Row>{{1, "3", "MAIN", "10", 10}}));
    EXPECT_FALSE(model->Markers()[0].stale);

    // Two lines inserted above it.
    model->UpdateLineRelatedData(5, 2);
    EXPECT_EQ(Lines(), std::vector<int>{11});
    EXPECT_TRUE(model->Markers()[0].stale);
    EXPECT_EQ(pane.rows, (std::vector<Row>{{2, "3", "MAIN", "12", 10}}));

    // Toggled off in edited text: the row shows the controller's line, state 8.
    EXPECT_FALSE(model->Toggle(11, true));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pane.rows, (std::vector<Row>{{8, "3", "MAIN", "10", 10}}));
    // Toggled on again at the controller's line: back to state 2.
    EXPECT_TRUE(model->Toggle(9, true));
    EXPECT_EQ(pane.rows, (std::vector<Row>{{2, "3", "MAIN", "10", 10}}));
    EXPECT_TRUE(model->Markers()[0].stale);
}

TEST_F(BreakpointModel, MarkersMovingDownDoNotTakeEachOthersRows) {
    model->Toggle(3, false);
    model->Toggle(5, false);
    model->UpdateLineRelatedData(0, 2);
    EXPECT_EQ(Lines(), (std::vector<int>{5, 7}));
    EXPECT_EQ(pane.rows, (std::vector<Row>{{2, "3", "MAIN", "6", 4}, {2, "3", "MAIN", "8", 6}}));
}

TEST_F(BreakpointModel, DeletedLinesGoThroughRemoveBreakpointAt) {
    model->Toggle(2, false);  // state 1 on the controller
    model->Toggle(4, false);
    model->Toggle(8, false);
    model->SyncRows(true);  // the first edit made them stale
    ASSERT_EQ(pane.rows[0].state, 2);

    // Lines 2 to 4 joined into line 2, line 2 itself deleted from its start:
    // lines 2 and 3 go, 4 joins 2, 8 moves to 6.
    model->LinesDeleted(2, 4, true, false);
    EXPECT_EQ(Lines(), (std::vector<int>{2, 6}));
    // The deleted breakpoint in state 2 turned to 8 (the controller still
    // has it there); the breakpoint joining that line takes it back (state
    // 2, its own row dropped); the last one shows its new line.
    EXPECT_EQ(pane.rows, (std::vector<Row>{{2, "3", "MAIN", "3", 3}, {2, "3", "MAIN", "7", 9}}));

    // A deleted line whose row is fresh (state 1) is removed on the controller.
    model->SyncRows(false);
    pane.rows.erase(pane.rows.begin());
    model->LinesDeleted(5, 6, false, true);
    EXPECT_EQ(Lines(), std::vector<int>{2});
    EXPECT_TRUE(pane.rows.empty());
}

TEST_F(BreakpointModel, LimitOf32) {
    for (int i = 0; i < 32; ++i) {
        pane.rows.push_back({1, "1", "OTHER", QString::number(i + 1), i + 1});
    }
    EXPECT_FALSE(model->Toggle(0, false));
    EXPECT_EQ(limitMessages, 1);
    EXPECT_TRUE(model->Markers().empty());

    // After an edit, this program's rows in state 8 no longer count.
    pane.rows.pop_back();
    pane.rows.push_back({8, "3", "MAIN", "40", 40});
    EXPECT_FALSE(model->Toggle(0, false));  // unedited: 32 rows are 32 rows
    EXPECT_EQ(limitMessages, 2);
    EXPECT_TRUE(model->Toggle(0, true));
    EXPECT_EQ(pane.rows.back(), (Row{4, "3", "MAIN", "1", 0}));
    EXPECT_EQ(limitMessages, 2);
}

TEST_F(BreakpointModel, SyncRowsAndRemoveAll) {
    model->Toggle(1, false);
    model->Toggle(6, true);  // added while modified: state 4
    EXPECT_TRUE(model->IsStale());
    EXPECT_EQ(pane.rows[1].state, 4);
    model->SyncRows(false);
    host.number = 7;
    model->SyncRows(true);
    EXPECT_EQ(pane.rows[0].state, 2);
    model->SyncRows(false);
    EXPECT_EQ(pane.rows[0].state, 1);
    EXPECT_EQ(pane.rows[0].number, "7");
    EXPECT_TRUE(model->RemoveAll());
    EXPECT_TRUE(model->Markers().empty());
    EXPECT_TRUE(pane.rows.empty());
}

TEST_F(BreakpointModel, DetachedDuringAPaneCallStops) {
    model->Toggle(1, false);
    model->Toggle(2, false);
    // The first removal pumps and the editor goes meanwhile.
    pane.afterCommand = [this] { model->Detach(); };
    auto document = testsupport::FakeDocument::Create();
    FakeBreakpointPane sending(document);
    sending.rows = pane.rows;
    sending.afterCommand = pane.afterCommand;
    host.pane = &sending;
    EXPECT_FALSE(model->RemoveAll());
    EXPECT_EQ(document->CommandsWithId(FakeBreakpointPane::kBreakpointCommand).size(), 1u);
}

}  // namespace
