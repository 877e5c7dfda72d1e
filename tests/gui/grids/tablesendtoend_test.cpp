// Each table view reads and writes its table through the real core and the
// fake controller over loopback TCP: the command lines and the payload the
// controller receives.

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zantableviews.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gui::zan::view {
namespace {

// One table view's round trip: the read and its reply, the cell to edit, and the write command
// with the payload lines the fake must receive.
struct TableCase {
    const char* name;
    // A factory, so each test run gets a new view.
    std::function<std::unique_ptr<common::view::CCustomGridView>()> make;
    // The command line the view sends to read its table.
    QByteArray read;
    // The fake's whole answer to that read, as a single block.
    QByteArray readReply;
    // Row and column of the cell that is checked after the read and then edited.
    int row;
    int column;
    QString shown;  // the cell after the read
    QString typed;
    QByteArray write;
    // One entry per line the controller must receive after it answers READY. The test checks them
    // in order.
    QList<QByteArray> payload;
    QByteArray readBack = {};  // the reply of a read after the write
};

// Names a failing case by its name only.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

template <class View>
std::unique_ptr<common::view::CCustomGridView> Make() {
    return std::make_unique<View>();
}

class TablesEndToEnd : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        // Connects a document to the fake controller over loopback. SetUp fails if that connection
        // is not made.
        document = testsupport::ConnectZanOverTcp(fake);
        ASSERT_TRUE(document);
    }
    // Disconnects each test's connection before the fake goes away.
    void TearDown() override { document->Disconnect(); }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
};

TEST_P(TablesEndToEnd, ReadEditAndWrite) {
    const TableCase& c = GetParam();
    auto view = c.make();
    view->SetDocument(document);
    // OnInitialUpdate sends the read, and the fake answers it with readReply.
    fake.Expect(c.read, c.readReply);
    view->OnInitialUpdate();
    // If a message box appeared, its first text is printed.
    ASSERT_TRUE(ui->Boxes().empty()) << ui->Texts().front().toStdString();
    EXPECT_EQ(view->Grid().GetCellText(c.row, c.column), c.shown);

    view->Table().setCurrentIndex(view->Grid().index(c.row, c.column));
    ASSERT_TRUE(view->Grid().setData(view->Grid().index(c.row, c.column), c.typed, Qt::EditRole));
    // The write command gets "READY\r". Every payload line gets an empty answer except the last,
    // which gets "OK\r". For Aco, the typed "MO" has to arrive as field value 3 in "AC0
    // =1,5,6,3,21,1".
    fake.Expect(c.write, "READY\r");
    for (qsizetype i = 0; i < c.payload.size(); ++i)
        fake.Expect(c.payload[i], i + 1 == c.payload.size() ? "OK\r" : "");
    // Only Hand sets readBack: the read after its write gets the values in their saved format.
    if (!c.readBack.isEmpty())
        fake.Expect(c.read, c.readBack);
    EXPECT_TRUE(view->WriteData(false));
    EXPECT_TRUE(ui->Boxes().empty());
    // The payload's closing empty line needs no answer.
    QList<QByteArray> unexpected = fake.unexpected();
    // Empty lines are dropped before the check, so only lines the fake did not expect make it
    // fail.
    unexpected.removeAll(QByteArray());
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('|').toStdString();
    EXPECT_FALSE(view->IsModified());
    // The cell must show the typed text after normalisation, not the raw input: for example
    // "1500.0" in the Hand case.
    EXPECT_EQ(view->Grid().GetCellText(c.row, c.column),
              view->Grid().NormalizeText(c.row, c.column, c.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TablesEndToEnd,
    ::testing::Values(TableCase{"Aco",
                                Make<CZanACOGridView>,
                                "@!READ ACO",
                                "BEGIN\rAC0=1,5,6,2,21,1\r\rEND\r",
                                0,
                                3,
                                "SO",
                                "MO",
                                "@WRITE ACO",
                                {"AC0   =1,5,6,3,21,1"}},
                      TableCase{"Clb",
                                Make<CZanClbGridView>,
                                "@!READ CLB",
                                "BEGIN\rCL1=2,0,1,1.5000,90.000,3.000,4.000,640,480\r\rEND\r",
                                1,
                                3,
                                "1.5000",
                                "2",
                                "@WRITE CLB",
                                {"CL1   =2,0,1,2.0000,90.000,3.000,4.000,640,480"}},
                      TableCase{
                          "Gep",
                          Make<CZanGepGridView>,
                          "@!READ GEP",
                          "BEGIN\rGP2\rMODE=1\rIPADRS=10.0.0.9\rPORT=5000\rEOL=0\rTYPE=1\r\rEND\r",
                          2,
                          2,
                          "5000",
                          "5001",
                          "@WRITE GEP",
                          {"GP2 ", "MODE=1", "IPADRS=10.0.0.9", "PORT=5001", "EOL=0", "TYPE=1"}},
                      TableCase{"Hand",
                                Make<CZanHandGridView>,
                                "@!READ HND",
                                "BEGIN\rH4=1,1500,2.000,3.000\r\rEND\r",
                                4,
                                1,
                                "1500",
                                "1500.0",
                                "@WRITE HND",
                                {"H4   =1,1500.000,   2.000,   3.000"},
                                "BEGIN\rH4=1,1500.000,2.000,3.000\r\rEND\r"},
                      TableCase{"Pallet",
                                Make<CZanPalletGridView>,
                                "@!READ PLT",
                                "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r",
                                5,
                                1,
                                "2",
                                "4",
                                "@WRITE PLT",
                                {"PL5 ", "PLN=XY", "NX=4  ", "NY=3  ", "NZ=1  ", "PLP=     100"}},
                      TableCase{"Shift",
                                Make<CZanShiftGridView>,
                                "@!READ SFT",
                                "BEGIN\rS1=1.000 2.000 3.000 4.000\rSP1=5.000 6.000 7.000 8.000\r"
                                "SM1=0.000 0.000 0.000 0.000\r\rEND\r",
                                4,
                                1,
                                "6.000",
                                "9",
                                "@WRITE SFT",
                                {"S1   =1.000 2.000 3.000 4.000", "SP1  =5.000 9.000 7.000 8.000",
                                 "SM1  =0.000 0.000 0.000 0.000"}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Cancel in the wait dialog during the opening read: no message, and the
// data window closes.
TEST(TableCancel, CancelledOpeningReadClosesTheWindowSilently) {
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    auto document = testsupport::ConnectZanOverTcp(fake);
    ASSERT_TRUE(document);

    // The controller takes its time; the user cancels meanwhile.
    fake.Expect({.expect = "@!READ ACO", .reply = "BEGIN\rEND\r", .delayMs = 500});
    frame::CZanTargetFrame window(document);
    // After 100 ms, cancels the wait dialog if one is open.
    QTimer::singleShot(100, &window, [&window] {
        if (auto* wait = window.findChild<common::dlg::CommandWaitDlg*>())
            wait->OnCancel();
    });
    auto* view = testgui::OpenTableView<CZanACOGridView, common::frame::CTargetAcoFrame>(window);
    // Climbs from the view to its child frame, held in a QPointer, which becomes null once the
    // frame is deleted.
    QPointer<QWidget> child = view->parentWidget();
    while (child && !qobject_cast<common::frame::CTargetChildFrame*>(child.data()))
        child = child->parentWidget();
    EXPECT_TRUE(ui->Boxes().empty());
    // WaitUntil polls until the frame is gone.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return child.isNull(); }));
    // The fake must have received the single byte 0x18 as one of its lines.
    EXPECT_TRUE(fake.lines().contains(QByteArray("\x18")));
    document->Disconnect();
}

}  // namespace
}  // namespace gui::zan::view
