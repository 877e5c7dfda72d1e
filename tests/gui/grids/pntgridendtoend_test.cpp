// The point window through the real core to the fake controller over
// loopback TCP: the three reads, a teach in pulses, the name check with the
// built library and the write of a changed point.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/frame/zantargetpntgridframe.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

class PointsEndToEnd : public ::testing::Test {
protected:
    // Opening traffic is expected before LoadFrame, so the lines the window sends while loading
    // get answers. The library folder is set for the name check.
    void SetUp() override {
        document = testsupport::ConnectZanOverTcp(fake);
        ASSERT_TRUE(document);
        window = std::make_unique<frame::CZanTargetFrame>(document);
        testgui::ExpectOpening(fake);
        ASSERT_TRUE(window->LoadFrame());
        common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    }
    // Teardown undoes setup in reverse: the library folder is cleared and the window is destroyed
    // before the document disconnects.
    void TearDown() override {
        common::SetGrammexLibraryFolder(QString());
        window.reset();
        document->Disconnect();
    }
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<frame::CZanTargetFrame> window;
};

TEST_F(PointsEndToEnd, ReadTeachCheckAndWrite) {
    // The three reads must come in this order: names, points, comments. Each reply is BEGIN, lines
    // ending in "\r", an empty line and END. PN1 and PN2 share the name ABC, which gives the name
    // check its one finding.
    fake.Expect("@!READ PNM", "BEGIN\rPN1=ABC\rPN2=ABC\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2 3 4 0 0\r\rEND\r");
    fake.Expect("@!READ PCM", "BEGIN\rPC1=first\r\rEND\r");
    auto* view = testgui::OpenTableView<CZanPntGridView, frame::CZanTargetPntGridFrame>(
        *window, common::frame::WindowTreeCaption(common::frame::caption::kPoint));
    // Opening must raise no message box. On a failure, the first box's text is printed.
    ASSERT_TRUE(ui->Boxes().empty()) << ui->Texts().front().toStdString();
    const auto& grid = view->PointGrid();
    EXPECT_EQ(grid.GetCellText(1, 0), "ABC");
    // P1's third value, 3, has no point and is shown as the integer "3".
    EXPECT_EQ(grid.GetCellText(1, 3), "3");
    EXPECT_EQ(grid.GetCellText(1, 10), "first");

    // The name check: the duplicate name is the one finding.
    view->OnPointNameCheck();
    auto* pane = qobject_cast<pane::CZanSyntaxCheckPane*>(
        window->PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->HeaderText(), "Total Error : 1");

    // Teach in pulses into P4 for robot 1.
    view->Table().setCurrentIndex(view->Grid().index(4, 1));
    fake.Expect("@?ORIGIN 1,0", "1\rOK\r");
    fake.Expect("$where[1]", "100 200 300 400 0 0\rOK\r");
    // The count of lines already sent is taken so that only the teach's own lines are compared.
    qsizetype before = fake.lines().size();
    view->OnTeachPosition(false);
    // At most one box is allowed, since the teach may ask before it acts.
    ASSERT_TRUE(ui->Boxes().size() <= 1u);
    EXPECT_EQ(fake.lines().mid(before), (QList<QByteArray>{"@?ORIGIN 1,0", "$where[1]"}));
    EXPECT_EQ(grid.GetCellText(4, 1), "100");
    EXPECT_EQ(grid.GetCellText(4, 4), "400");

    // Only the points are written, then read back.
    const QByteArray kWritten = "P4   =100      200      300      400        0        0";
    fake.Expect("@WRITE PNT", "READY\r");
    fake.Expect(kWritten, "");
    // The empty line that follows the data is answered with OK.
    fake.Expect("", "OK\r");
    // After the write the window reads all three kinds back, so all three reads are expected
    // again.
    fake.Expect("@!READ PNM", "BEGIN\rPN1=ABC\rPN2=ABC\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2 3 4 0 0\rP4=100 200 300 400 0 0\r\rEND\r");
    fake.Expect("@!READ PCM", "BEGIN\rPC1=first\r\rEND\r");
    before = fake.lines().size();
    const auto boxes = ui->Boxes().size();
    EXPECT_TRUE(view->WriteData(false));
    EXPECT_EQ(ui->Boxes().size(), boxes);
    const QList<QByteArray> sent = fake.lines().mid(before);
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[0], "@WRITE PNT");
    EXPECT_EQ(sent[1], kWritten);
    // The names were not changed, so no name write is sent.
    EXPECT_FALSE(sent.contains("@WRITE PNM"));
    EXPECT_FALSE(view->IsModified());
}

}  // namespace
}  // namespace gui::zan::view
