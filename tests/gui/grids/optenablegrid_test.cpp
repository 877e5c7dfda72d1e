// The option-board window on the recording document: the unit list gives
// the blocks and their labels, board lines and enables land in their
// unit's rows only, and a write sends the changed units' four enables
// under their own unit numbers.

#include "core/storeaccess.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zanoptenablegridview.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

// Placing PrintTo in Qt's namespace lets gtest find it by argument-dependent lookup, so failing
// QString values print as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace gui::zan::view {
namespace {

using testsupport::FakeDocument;

// ui is constructed first, then document, then window, which needs document. Destruction runs in
// reverse, so the window goes before the document.
class OptEnableView : public ::testing::Test {
protected:
    // The controller's answers: the unit list, the board lines, the enables.
    void Answer(const ::core::PrmValues& units, const QStringList& boards,
                const ::core::PrmValues& enables) {
        FakeDocument::Step read;
        // The unit list answers a read named "/CNTTYP/", and any other name gets the enables. The
        // answer is stored as the only item of category -1.
        read.action = [units, enables](::core::IFCommand& command, ::core::IFDataManager& store) {
            const QString name = command.arguments.at("name");
            ::core::zan::CPrmsItem item;
            item.SetName(name);
            item.values = name == "/CNTTYP/" ? units : enables;
            ::core::zan::CPrms parameters;
            ::core::GetStoredCollection(store, parameters);
            auto& byName = parameters[-1];
            byName.category = -1;
            byName.items = {item};
            ::core::SetStoredCollection(store, parameters);
        };
        document->SetDefault(0x4004, read);
        FakeDocument::Step options;
        options.action = [boards](::core::IFCommand&, ::core::IFDataManager& store) {
            ::core::zan::COpts lines;
            // Board lines are numbered from 1 in list order.
            for (int i = 0; i < boards.size(); ++i)
                lines.Add({i + 1, boards[i]});
            ::core::SetStoredCollection(store, lines);
        };
        document->SetDefault(0x4021, options);
    }
    CZanOptEnableGridView* Open() {
        return testgui::OpenTableView<CZanOptEnableGridView, common::frame::CTargetPrmFrame>(
            window, "Parameter - Option Board Enable");
    }
    QStringList Headers(const CZanOptEnableGridView& view) {
        QStringList headers;
        for (int row = 0; row < view.Grid().rowCount(); ++row)
            headers << view.Grid().GetRowHeaderText(row);
        return headers;
    }
    ::core::PrmValues WrittenEnables() {
        ::core::zan::CPrms parameters;
        ::core::GetStoredCollection(*document->DataManager(), parameters);
        // The write stores the enables under category 6. An empty result means nothing was written
        // there.
        const auto* boards = parameters.Find(6);
        return boards && !boards->items.isEmpty() ? boards->items[0].values : ::core::PrmValues();
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(::core::kZanController, ::core::kConnectionEthernet);
    frame::CZanTargetFrame window{document};
};

TEST_F(OptEnableView, TwoUnitsGiveEightRowsAndAChangeWritesItsUnit) {
    // Two units give eight rows, four per unit. "C1O1:DIO001,V1.02" fills row C1O1 with DIO001 and
    // V1.02. C5O1 and the C3O enables name unlisted units and land nowhere.
    Answer({{"U1", "1"}, {"U2", "1"}},
           {"C1O1:DIO001,V1.02", "C2O3:CCL002,V2.00", "C5O1:DIO001,V1.00"},
           {{"C1O", "1,0,0,0"}, {"C2O", "0,0,1,5,1"}, {"C3O", "1,1,1,1"}});
    auto* view = Open();
    EXPECT_EQ(Headers(*view),
              QStringList({"C1O1", "C1O2", "C1O3", "C1O4", "C2O1", "C2O2", "C2O3", "C2O4"}));
    auto& grid = view->Grid();
    EXPECT_EQ(grid.GetCellText(0, 0), "DIO001");
    EXPECT_EQ(grid.GetCellText(0, 1), "V1.02");
    EXPECT_EQ(grid.GetCellText(0, 2), "VALID");
    EXPECT_EQ(grid.GetCellText(6, 0), "CCL002");
    EXPECT_EQ(grid.GetCellText(6, 2), "VALID");
    // Value 5 has no label: the slot keeps its cleared value.
    EXPECT_EQ(grid.GetCellText(7, 2), "INVALID");
    EXPECT_FALSE(grid.IsCellEditable(0, 0));
    EXPECT_FALSE(view->IsModified());

    // The third value of C2O was 1, so row 6 was VALID. Clearing it gives "0,0,0,0", and the
    // unlabelled 5 is written back as 0.
    view->Table().setCurrentIndex(grid.index(6, 2));
    ASSERT_TRUE(grid.setData(grid.index(6, 2), "INVALID", Qt::EditRole));
    ASSERT_TRUE(view->WriteData(true));
    EXPECT_EQ(WrittenEnables(), (::core::PrmValues{{"C2O", "0,0,0,0"}}));
}

TEST_F(OptEnableView, UnitsOneAndThreeLabelAndWriteTheirOwnNumbers) {
    // Units 1 and 3 take rows 0 to 3 and 4 to 7, so "C3O1" heads row 4, not row 8.
    Answer({{"U1", "1"}, {"U3", "1"}}, {"C3O1:DIO001,V1.00", "C2O1:DIO009,V9.00"},
           {{"C3O", "1,0,0,0"}, {"C2O", "1,1,1,1"}});
    auto* view = Open();
    auto& grid = view->Grid();
    ASSERT_EQ(grid.rowCount(), 8);
    EXPECT_EQ(grid.GetRowHeaderText(4), "C3O1");
    EXPECT_EQ(grid.GetCellText(4, 0), "DIO001");
    EXPECT_EQ(grid.GetCellText(4, 2), "VALID");
    // Unit 2 is not listed: its board and enables land nowhere.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid.GetCellText(row, 0), "");
        EXPECT_EQ(grid.GetCellText(row, 2), "INVALID");
    }
    // Row 5 is the second enable of unit 3. Setting it on top of "1,0,0,0" gives "1,1,0,0".
    ASSERT_TRUE(grid.setData(grid.index(5, 2), "VALID", Qt::EditRole));
    ASSERT_TRUE(view->WriteData(true));
    EXPECT_EQ(WrittenEnables(), (::core::PrmValues{{"C3O", "1,1,0,0"}}));
}

TEST_F(OptEnableView, AFailedUnitReadGivesFourUnitsAndAFailedEnableReadFails) {
    // With empty answers, the view falls back to four units, giving 16 rows from C1O1 to C4O4.
    Answer({}, {}, {});
    auto* view = Open();
    EXPECT_EQ(view->Grid().rowCount(), 16);
    EXPECT_EQ(view->Grid().GetRowHeaderText(15), "C4O4");
    // Replacing the default step with an error answer makes ReadTable fail and show exactly one
    // message box.
    document->SetDefault(0x4004, {0xF0010002, ""});
    EXPECT_FALSE(view->ReadTable(false));
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

}  // namespace
}  // namespace gui::zan::view
