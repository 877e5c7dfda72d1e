// The variable pane: row kinds, what Auto Update polls, the changes Set
// writes, and the reads, writes and dialog of the pane against the
// recording document.

#include "gui/zan/pane/zanvariablepane.h"
#include "core/idatamanager.h"
#include "gui/common/commandtable.h"
#include "gui/common/list/variablelistctrl.h"
#include "gui/zan/pane/variablerows.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/panes/fakezanframe.h"

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using Pane = common::panel::CVariablePane;
using testsupport::FakeDocument;

// Builds a named variable holding the given value.
core::CVar Var(const QString& name, const QString& value) {
    core::CVar var;
    var.name = name;
    var.value = value;
    return var;
}

// SGI0 to SGI31 classify as kSgi and SGR5 as kSgr. Out-of-range SGI32, lowercase sgi1, the leading
// zero in SGI05, a sign, or letters after the prefix all fall back to kNamed.
TEST(VariableRows, Kinds) {
    const std::pair<const char*, VariableRows::Kind> cases[] = {
        {"SGI0", VariableRows::kSgi},    {"SGI31", VariableRows::kSgi},
        {"SGR5", VariableRows::kSgr},    {"SGI32", VariableRows::kNamed},
        {"sgi1", VariableRows::kNamed},  {"SGI05", VariableRows::kNamed},
        {"SGI-1", VariableRows::kNamed}, {"SGIX", VariableRows::kNamed},
        {"COUNT", VariableRows::kNamed},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(VariableRows::ClassifyName(name), kind) << name;
    // OneLine removes carriage returns, line feeds and tabs rather than replacing them, so
    // "1\r\n2\t3" becomes "123".
    EXPECT_EQ(VariableRows::OneLine("1\r\n2\t3"), "123");
}

// Refresh copies values for the rows from the given start for the given count, and rebuilds the
// poll options from those rows alone.
TEST(VariableRows, AutoUpdatePollsWhatIsOnScreen) {
    VariableRows rows;
    rows.Rows() = {{"A", ""}, {"SGR5", ""}, {"SGI2", ""}, {"GONE", ""}};
    VariableStoreCopy store;
    store.vars.Add(Var("A", "7"));
    store.sgrs.Add({5, "1.5"});
    VariableRows::PollOptions options;
    // Rows 0 to 2 are on screen. A is polled by name, SGR5 sets bit 5 (32) in the SGR mask and
    // SGI2 sets bit 2 (4) in the SGI mask, and the values come from the store.
    rows.Refresh(0, 3, true, true, false, store, options);
    EXPECT_EQ(rows.Rows()[0].value, "7");
    EXPECT_EQ(rows.Rows()[1].value, "1.5");
    EXPECT_EQ(options.sgrs[VariableRows::kSgrOption], "32");
    EXPECT_EQ(options.sgis[VariableRows::kSgiOption], "4");
    EXPECT_TRUE(options.vars.contains("A"));
    // GONE, missing from the store, is renamed with the invalid suffix and is not polled.
    EXPECT_EQ(rows.Rows()[3].name, "GONE (Invalid)");
    EXPECT_FALSE(options.vars.contains("GONE"));

    // SGR5 scrolls off screen, then back.
    options.sgrsChanged = false;
    // Rows 2 to 4 leave out A and SGR5, so the SGR mask falls to 0 and sgrsChanged is set for the
    // caller.
    rows.Refresh(2, 3, true, true, false, store, options);
    EXPECT_EQ(options.sgrs[VariableRows::kSgrOption], "0");
    EXPECT_FALSE(options.vars.contains("A"));
    EXPECT_TRUE(options.sgrsChanged);
    rows.Refresh(0, 3, true, true, false, store, options);
    EXPECT_EQ(options.sgrs[VariableRows::kSgrOption], "32");

    // Nothing is polled while Auto Update is off or the pane hidden.
    rows.Refresh(0, 3, true, false, false, store, options);
    // With the fourth argument false every mask reads 0 and no name is polled, though the same
    // rows are given.
    EXPECT_EQ(options.sgrs[VariableRows::kSgrOption], "0");
    EXPECT_EQ(options.sgis[VariableRows::kSgiOption], "0");
    EXPECT_TRUE(options.vars.empty());
}

// Changes compares each row with the store and keeps only the differing values, B and SGR1. The
// matching A and SGI3 and the invalid C are left out.
TEST(VariableRows, SetWritesChangedRowsButNoInvalidOnes) {
    VariableRows rows;
    rows.Rows() = {{"A", "1"}, {"B", "2"}, {"SGI3", "9"}, {"SGR1", "0.5"}, {"C (Invalid)", "x"}};
    VariableStoreCopy store;
    store.vars.Add(Var("A", "1"));
    store.vars.Add(Var("B", "0"));
    store.sgis.Add({3, "9"});
    store.sgrs.Add({1, "0.25"});
    const VariableChanges changes = rows.Changes(store);
    ASSERT_EQ(changes.vars.size(), 1u);
    EXPECT_EQ(changes.vars.Find("B")->value, "2");
    EXPECT_TRUE(changes.sgis.empty());
    ASSERT_EQ(changes.sgrs.size(), 1u);
    EXPECT_EQ(changes.sgrs.Find(1)->value, "0.5");
}

class VariablePaneTest : public ::testing::Test {
protected:
    // Each default action clears and refills its whole collection, so every read yields the same
    // set whatever the store held before.
    VariablePaneTest() {
        document().SetConnected(true);
        // Each read fills its collection as the controller's reply would.
        document().SetDefault(0x4027, {.action = [](core::IFCommand&, core::IFDataManager& data) {
                                  data.ModifyVars([](core::CVars& vars) {
                                      vars.clear();
                                      vars.Add(Var("COUNT", "3"));
                                      vars.Add(Var("NAME", "abc"));
                                  });
                              }});
        document().SetDefault(0x4025, {.action = [](core::IFCommand&, core::IFDataManager& data) {
                                  data.ModifySgis([](core::CSgis& sgis) {
                                      sgis.clear();
                                      sgis.Add({0, "10"});
                                  });
                              }});
        document().SetDefault(0x4026, {.action = [](core::IFCommand&, core::IFDataManager& data) {
                                  data.ModifySgrs([](core::CSgrs& sgrs) {
                                      sgrs.clear();
                                      sgrs.Add({0, "1.5"});
                                  });
                              }});
        pane = new CZanVariablePane("Variable", &frame);
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        frame.show();
        Dialogs() = {};
    }
    ~VariablePaneTest() override { Dialogs() = {}; }

    FakeDocument& document() { return *frame.Document(); }
    QString Cell(int row, int column) const { return pane->List()->GetItemText(row, column); }
    // Collects the kind of each WriteData operation the document recorded, in recording order.
    std::vector<int> WrittenKinds() const {
        std::vector<int> kinds;
        for (const auto& operation : frame.Document()->Operations()) {
            if (operation.name == "WriteData")
                kinds.push_back(operation.kind);
        }
        return kinds;
    }

    testgui::ScopedUiServices ui;
    testgui::FakeZanFrame frame;
    CZanVariablePane* pane = nullptr;
};

// From construction the pane holds one subscriber on each of 20 and 22. Two UpdateContents calls
// read the variables only once, and the rows list the variables, then the SGI, then the SGR, each
// from its own read.
TEST_F(VariablePaneTest, LoadsOnceWhenShownAndConnected) {
    EXPECT_EQ(document().Subscribers(20), 1);
    EXPECT_EQ(document().Subscribers(22), 1);
    pane->UpdateContents();
    pane->UpdateContents();
    EXPECT_EQ(document().CommandsWithId(0x4027).size(), 1u);
    ASSERT_EQ(pane->List()->rowCount(), 4);
    EXPECT_EQ(Cell(0, 0), "COUNT");
    EXPECT_EQ(Cell(1, 1), "abc");
    EXPECT_EQ(Cell(2, 0), "SGI0");
    EXPECT_EQ(Cell(3, 0), "SGR0");
    EXPECT_EQ(Cell(3, 1), "1.5");
    EXPECT_FALSE(document().CyclicPaused());
}

// A timed-out SGI read leaves only the two variable rows, skips the SGR read and shows one box.
// The cyclic read is not left paused.
TEST_F(VariablePaneTest, AFailedSgiReadSkipsSgr) {
    document().Script(0x4025, {.result = rc::kTimeout});
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->rowCount(), 2);
    EXPECT_TRUE(document().CommandsWithId(0x4026).empty());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_FALSE(document().CyclicPaused());
}

// Set reads the variables again before comparing, then writes the changed variables, SGI and SGR
// as three writes in that order.
TEST_F(VariablePaneTest, SetWritesVariablesThenSgiThenSgr) {
    pane->UpdateContents();
    pane->List()->SetItemText(0, 1, "4");
    pane->List()->SetItemText(2, 1, "11");
    pane->List()->SetItemText(3, 1, "2.5");
    document().ClearRecords();
    ASSERT_TRUE(pane->Commands().Execute(Pane::kSetCommand));
    EXPECT_EQ(document().CommandsWithId(0x4027).size(), 1u) << "read before comparing";
    EXPECT_EQ(WrittenKinds(), (std::vector<int>{36, 37, 38}));
}

// A value the code page cannot hold is not sent at all, the other changed
// values neither; the typed value stays.
TEST_F(VariablePaneTest, AValueTheCodePageCannotHoldSendsNothing) {
    // Row 1's new two-character value cannot be converted, so Set writes neither it nor SGI0's
    // change. The message quotes the first character that failed, and the typed text stays in the
    // cell.
    pane->UpdateContents();
    pane->List()->SetItemText(1, 1, QString::fromUtf16(u"\u30ed\u30dc"));
    pane->List()->SetItemText(2, 1, "11");
    document().ClearRecords();
    ASSERT_TRUE(pane->Commands().Execute(Pane::kSetCommand));
    EXPECT_TRUE(WrittenKinds().empty());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].contains(QString::fromUtf16(u"\"\u30ed\"")))
        << ui->Texts()[0].toStdString();
    EXPECT_EQ(Cell(1, 1), QString::fromUtf16(u"\u30ed\u30dc"));
}

// A reload that no longer returns NAME updates COUNT and marks NAME with InvalidMark. A change
// typed into that row is then not written.
TEST_F(VariablePaneTest, ReloadMarksDeletedVariablesInvalidAndSetSkipsThem) {
    pane->UpdateContents();
    document().SetDefault(0x4027, {.action = [](core::IFCommand&, core::IFDataManager& data) {
                              data.ModifyVars([](core::CVars& vars) {
                                  vars.clear();
                                  vars.Add(Var("COUNT", "5"));
                              });
                          }});
    ASSERT_TRUE(pane->Commands().Execute(Pane::kReloadCommand));
    EXPECT_EQ(Cell(0, 1), "5");
    EXPECT_EQ(Cell(1, 0), "NAME" + common::list::CVariableListCtrl::InvalidMark());
    pane->List()->SetItemText(1, 1, "changed");
    document().ClearRecords();
    ASSERT_TRUE(pane->Commands().Execute(Pane::kSetCommand));
    EXPECT_TRUE(WrittenKinds().empty());
}

// Auto Update makes the cells read-only and disables Reload and Set, whose Execute calls return
// false.
TEST_F(VariablePaneTest, AutoUpdateLocksValuesAndDisablesReloadAndSet) {
    pane->UpdateContents();
    ASSERT_TRUE(pane->Commands().Execute(Pane::kAutoUpdateCommand));
    EXPECT_TRUE(pane->IsAutoUpdate());
    EXPECT_TRUE(pane->List()->IsCellReadOnly(1, 0));
    EXPECT_FALSE(pane->Commands().Execute(Pane::kReloadCommand));
    EXPECT_FALSE(pane->Commands().Execute(Pane::kSetCommand));
    pane->UpdateContents();
    QString mask;
    // Polling goes through cyclic option 21. Of the registers only SGI0 is on screen, so the SGI
    // mask is bit 0, "1".
    ASSERT_TRUE(document().GetCyclicOption(21));
    document().GetCyclicOption(21)->GetString(VariableRows::kSgiOption, mask);
    EXPECT_EQ(mask, "1");
    // Turning Auto Update off unlocks the cells again.
    ASSERT_TRUE(pane->Commands().Execute(Pane::kAutoUpdateCommand));
    EXPECT_FALSE(pane->List()->IsCellReadOnly(1, 0));
}

TEST_F(VariablePaneTest, AvailableReplacesTheRowsAndReadsTheirValues) {
    pane->UpdateContents();
    // Without an availableVariables hook the command still succeeds and the four rows stay.
    ASSERT_TRUE(pane->Commands().Execute(Pane::kAvailableCommand)) << "no dialog: nothing";
    EXPECT_EQ(pane->List()->rowCount(), 4);

    // The hook receives the names currently listed and returns the ones to keep.
    Dialogs().availableVariables = [](QWidget*, QStringList& names) {
        EXPECT_EQ(names, QStringList({"COUNT", "NAME", "SGI0", "SGR0"}));
        names = {"NAME", "SGR0"};
        return true;
    };
    ASSERT_TRUE(pane->Commands().Execute(Pane::kAutoUpdateCommand));
    pane->UpdateContents();
    document().ClearRecords();
    ASSERT_TRUE(pane->Commands().Execute(Pane::kAvailableCommand));
    // The kept rows are read at once even though Auto Update is on. With SGI0 gone the SGI mask
    // drops to 0, and the update timer keeps running.
    ASSERT_EQ(pane->List()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 1), "abc") << "read also while Auto Update is on";
    EXPECT_EQ(Cell(1, 1), "1.5");
    QString mask;
    document().GetCyclicOption(21)->GetString(VariableRows::kSgiOption, mask);
    EXPECT_EQ(mask, "0");
    EXPECT_NE(pane->UpdateTimerId(), 0);
}

TEST_F(VariablePaneTest, AnEditedValueStaysOneLine) {
    pane->UpdateContents();
    // The record mimics a finished cell edit. Sending kCellEdited with it makes the pane drop the
    // line break from the stored text, turning "1\n2" into "12".
    common::list::ListEditRecord record{pane->List(), 0, 1, "1\n2"};
    pane->List()->SetItemText(0, 1, record.text);
    platform::SendMessage(pane, common::list::msg::kCellEdited, 1,
                          reinterpret_cast<platform::LPARAM>(&record));
    EXPECT_EQ(Cell(0, 1), "12");
}

}  // namespace
}  // namespace gui::zan::pane
