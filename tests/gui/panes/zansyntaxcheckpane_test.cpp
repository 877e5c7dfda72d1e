// The newer generation's syntax-check pane: row texts per finding kind, the
// summary and its colours, and the library's limit.

#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/common/list/colorref.h"
#include "gui/common/list/customlistctrl.h"
#include "tests/gui/harness/scripteduiservices.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace {

using gui::zan::pane::CZanSyntaxCheckPane;
using gui::zan::pane::MakeSyntaxCheckRow;
using gui::zan::pane::SyntaxCheckProgram;

// Each case feeds one finding through MakeSyntaxCheckRow and checks its three texts. The I/O name
// kinds write the number in octal, with its last octal digit in parentheses: 13 is octal 15 and
// shows as 1(5), 87 (8*10+7) is octal 127 and shows as 12(7), and 0 shows as 0(0). Point names and
// both line kinds show the number unchanged.
TEST(SyntaxCheckRows, PlaceAndNumberByKind) {
    // Only the two line kinds read this program. A program line shows programNumber and
    // programName, and a common line shows commonNumber with the fixed name COMMON.
    const SyntaxCheckProgram pallet{.commonNumber = 7, .programNumber = 3, .programName = "PALLET"};
    struct Case {
        GrammexResult result;
        bool withProgram;
        const char* place;
        const char* number;
        const char* error;
    };
    // The error text puts the finding's fourth value before the point and its third value after
    // it, so {.., 5, 34} reads NG=34.5 and {.., 219, 5} reads NG=5.219. The error is filled in
    // even when place and number stay empty.
    const Case cases[] = {
        {{kGrammexKindDINM, 13, 5, 34}, false, "DI Name", "1(5)", "NG=34.5"},
        {{kGrammexKindDONM, 8 * 10 + 7, 1, 2}, false, "DO Name", "12(7)", "NG=2.1"},
        {{kGrammexKindSONM, 0, 1, 2}, false, "SO Name", "0(0)", "NG=2.1"},
        {{kGrammexKindSINM, 9, 1, 2}, false, "SI Name", "1(1)", "NG=2.1"},
        {{kGrammexKindPointName, 120, 1, 2}, false, "Point Name", "120", "NG=2.1"},
        {{kGrammexKindProgramLine, 42, 219, 5}, true, "Program[3:PALLET]", "42", "NG=5.219"},
        {{kGrammexKindCommonLine, 4, 219, 5}, true, "Program[7:COMMON]", "4", "NG=5.219"},
        // Nothing to place: no program given, or a kind the pane does not know.
        {{kGrammexKindProgramLine, 42, 219, 5}, false, "", "", "NG=5.219"},
        {{kGrammexKindUnknownIOName, 3, 1, 2}, true, "", "", "NG=2.1"},
        {{9, 3, 1, 2}, true, "", "", "NG=2.1"},
    };
    for (const Case& c : cases) {
        const auto row = MakeSyntaxCheckRow(
            c.result, c.withProgram ? std::optional(pallet) : std::optional<SyntaxCheckProgram>());
        // The streamed kind and number identify the failing case in the output.
        EXPECT_EQ(row.place, c.place) << c.result.kind << " " << c.result.number;
        EXPECT_EQ(row.number, c.number) << c.result.kind << " " << c.result.number;
        EXPECT_EQ(row.error, c.error) << c.result.kind << " " << c.result.number;
    }
}

// Reads the summary colour from the first QLabel among the pane's children, which this helper
// takes to be the summary header.
QColor HeaderBackground(const CZanSyntaxCheckPane& pane) {
    const auto* header = pane.findChild<QLabel*>();
    return header->palette().color(QPalette::Window);
}

// One pane goes through several ShowResults calls. Each call replaces the list and the summary
// rather than adding to them, as the drop from 100 rows to 0 shows.
TEST(ZanSyntaxCheckPane, SummaryRowsAndTheLibrarysLimit) {
    testgui::ScopedUiServices ui;
    CZanSyntaxCheckPane pane(QStringLiteral("Syntax Check"));
    using gui::common::list::ColorFromRef;

    // A new pane already shows a zero count on the no-error colour before any results arrive.
    EXPECT_EQ(pane.HeaderText(), "Total Error : 0");
    EXPECT_EQ(HeaderBackground(pane), ColorFromRef(CZanSyntaxCheckPane::kNoErrorBackground));

    const std::vector<GrammexResult> three{{kGrammexKindDINM, 13, 5, 34},
                                           {kGrammexKindPointName, 2, 1, 2},
                                           {kGrammexKindProgramLine, 42, 219, 5}};
    // The program argument matters here only to the third finding, whose place reads
    // Program[3:PALLET].
    pane.ShowResults(three, SyntaxCheckProgram{0, 3, QStringLiteral("PALLET")});
    EXPECT_EQ(pane.HeaderText(), "Total Error : 3");
    EXPECT_EQ(HeaderBackground(pane), ColorFromRef(CZanSyntaxCheckPane::kErrorBackground));
    ASSERT_EQ(pane.List()->rowCount(), 3);
    EXPECT_EQ(pane.List()->GetItemText(0, 0), "DI Name");
    // Each row keeps its finding's kind as item data.
    EXPECT_EQ(pane.List()->GetItemData(2), kGrammexKindProgramLine);
    // The error column starts with the NG code built from the third and fourth values, followed by
    // a colon; only this prefix is checked.
    EXPECT_TRUE(pane.List()->GetItemText(2, 2).startsWith("5.219:"))
        << pane.List()->GetItemText(2, 2).toStdString();

    // A full list may hold every error: only a check that stopped with more
    // was interrupted.
    const std::vector<GrammexResult> full(100, GrammexResult{kGrammexKindPointName, 1, 1, 2});
    // Without the third argument the summary shows the count, even at exactly 100 rows.
    pane.ShowResults(full);
    EXPECT_EQ(pane.HeaderText(), "Total Error : 100");
    EXPECT_EQ(pane.List()->rowCount(), 100);
    // Passing true as the third argument marks the check as stopped early. The count is replaced
    // by the interrupted text, while the 100 rows stay.
    pane.ShowResults(full, std::nullopt, true);
    EXPECT_EQ(pane.HeaderText(),
              "Number of errors has exceeded 100. Syntax check has been interrupted.");
    EXPECT_EQ(HeaderBackground(pane), ColorFromRef(CZanSyntaxCheckPane::kErrorBackground));
    EXPECT_EQ(pane.List()->rowCount(), 100);

    // An empty list returns to the zero count and the no-error colour.
    pane.ShowResults({});
    EXPECT_EQ(pane.HeaderText(), "Total Error : 0");
    EXPECT_EQ(pane.List()->rowCount(), 0);
    EXPECT_EQ(HeaderBackground(pane), ColorFromRef(CZanSyntaxCheckPane::kNoErrorBackground));
}

}  // namespace
