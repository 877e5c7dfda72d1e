// The live panes through the real core to the fake controller over
// loopback TCP: the exact command lines the task, breakpoint and variable
// panes send, and what they show of the replies.

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/list/breakpointlistctrl.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/list/variablelistctrl.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/pane/zancurrentpositionpane.h"
#include "gui/zan/pane/zantaskpane.h"
#include "gui/zan/pane/zanvariablepane.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

class PanesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        document = testsupport::ConnectZanOverTcp(fake, "Line1");
        ASSERT_TRUE(document);
        // Counts the lines the connection itself exchanged, so Sent returns only the lines the
        // test caused.
        probeLines = fake.lines().size();
        window = std::make_unique<frame::CZanTargetFrame>(document);
    }
    void TearDown() override {
        // The window and its panes go first, while the document is still connected, and then the
        // connection is closed.
        window.reset();
        document->Disconnect();
    }
    QList<QByteArray> Sent() const { return fake.lines().mid(probeLines); }
    template <typename PaneClass>
    PaneClass* Add(const QString& title, bool show = true) {
        auto* pane = new PaneClass(title, window.get());
        window->addDockWidget(Qt::BottomDockWidgetArea, pane);
        // With show false the window is never shown, which keeps the pane invisible.
        if (show)
            window->show();
        return pane;
    }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<frame::CZanTargetFrame> window;
    int probeLines = 0;
};

TEST_F(PanesEndToEnd, StartRunsTheProgramAndQueriesItsTask) {
    // The store is filled directly, so the task pane lists task 1 with program 3 without any
    // controller read.
    document->DataManager()->ModifyTsks([](core::CTsks& tasks) { tasks.Add({1, 1}); });
    document->DataManager()->ModifyTskMons([](core::CTskMons& monitors) {
        monitors.Add({1, 3, "12", "S", 32});
    });
    document->DataManager()->ModifyTskEcds([](core::CTskEcds& errors) { errors.Add({1, "0.0"}); });
    // Hidden, so that the task monitor's own queries stay out of the lines.
    auto* pane = Add<CZanTaskPane>("Task", false);
    pane->UpdateContents();
    ASSERT_EQ(pane->List()->GetItemText(0, 2), "3");
    pane->List()->selectRow(0);

    // Start sends RUN for the selected row's program, then re-queries that task's monitor and
    // error lines in that order. The monitor reply's R status shows as RUNNING after the next
    // update.
    fake.Expect("@RUN PG3", "OK\r");
    fake.Expect("@?TSKMON T1", "3,12,R,32\rOK\r");
    fake.Expect("@?TSKECD T1", "0.0\rOK\r");
    ASSERT_TRUE(pane->Commands().Execute(common::panel::CTaskPane::kStartCommand));
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@RUN PG3", "@?TSKMON T1", "@?TSKECD T1"}));
    EXPECT_TRUE(ui->Boxes().empty());
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->GetItemText(0, 1), "RUNNING");
}

TEST_F(PanesEndToEnd, BreakpointsAreReadNamedAndRefused) {
    fake.Expect("@!READ DBP", "0,PG3,10\r1,PG1,7\r\rEND\r");
    fake.Expect("@?PGM$(3)", "MAIN\rOK\r");
    fake.Expect("@?PGM$(1)", "SUB\rOK\r");
    auto* pane = Add<CZanBreakpointPane>("Breakpoint");
    pane->UpdateContents();
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ DBP", "@?PGM$(3)", "@?PGM$(1)"}));
    ASSERT_EQ(pane->RowCount(), 2);
    EXPECT_EQ(pane->List()->GetItemText(0, 2), "SUB");
    EXPECT_EQ(pane->List()->GetItemText(1, 2), "MAIN");
    EXPECT_EQ(pane->List()->GetItemText(1, 3), "10");

    // An NG reply refuses the add: the box text starts with the number after NG= followed by a
    // colon, and no row is added.
    fake.Expect("@BREAK <MAIN>(12),1", "NG=3.201\r");
    EXPECT_FALSE(pane->AddBreakpoint(1, "3", "MAIN", "12"));
    EXPECT_EQ(Sent().back(), "@BREAK <MAIN>(12),1");
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.startsWith("3.201:")) << ui->Boxes()[0].text.toStdString();
    EXPECT_EQ(pane->RowCount(), 2);
}

TEST_F(PanesEndToEnd, VariablesAreReadAndWrittenBack) {
    fake.Expect("@!READ VAR", "COUNT=3\rNAME$=\"abc\"\r\rEND\r");
    fake.Expect("@!READ SGI", "SGI0 =10\r\rEND\r");
    fake.Expect("@!READ SGR", "SGR0 =1.5\r\rEND\r");
    auto* pane = Add<CZanVariablePane>("Variable");
    pane->UpdateContents();
    // Four rows result: COUNT, NAME$ without its quotes, SGI0 and SGR0.
    ASSERT_EQ(pane->List()->rowCount(), 4);
    EXPECT_EQ(pane->List()->GetItemText(1, 0), "NAME$");
    EXPECT_EQ(pane->List()->GetItemText(1, 1), "abc");
    EXPECT_EQ(pane->List()->GetItemText(2, 1), "10");

    // Two values are edited. Set first re-reads all three tables, which is why the three reads are
    // queued again before the writes.
    pane->List()->SetItemText(0, 1, "4");
    pane->List()->SetItemText(2, 1, "11");
    fake.Expect("@!READ VAR", "COUNT=3\rNAME$=\"abc\"\r\rEND\r");
    fake.Expect("@!READ SGI", "SGI0 =10\r\rEND\r");
    fake.Expect("@!READ SGR", "SGR0 =1.5\r\rEND\r");
    // Each write: READY, the data lines, and OK after the empty end line.
    for (const auto& [command, line] :
         {std::pair{"@WRITE VAR", "COUNT=4"}, {"@WRITE SGI", "SGI0 =11"}}) {
        fake.Expect(command, "READY\r");
        fake.Expect(line, "");
        fake.Expect("", "OK\r");
    }
    const int before = Sent().size();
    ASSERT_TRUE(pane->Commands().Execute(common::panel::CVariablePane::kSetCommand));
    // The streamed text is built only when the expectation fails, so Boxes()[0] is read only if a
    // box exists.
    EXPECT_TRUE(ui->Boxes().empty()) << ui->Boxes()[0].text.toStdString();
    const QList<QByteArray> written = Sent().mid(before);
    ASSERT_GE(written.size(), 5);
    EXPECT_EQ(written.mid(0, 3), (QList<QByteArray>{"@!READ VAR", "@!READ SGI", "@!READ SGR"}));
    // The VAR write and its changed line are checked by position, and the SGI write and its line
    // only by presence.
    EXPECT_EQ(written[3], "@WRITE VAR");
    EXPECT_EQ(written[4], "COUNT=4");
    EXPECT_TRUE(written.contains("@WRITE SGI"));
    EXPECT_TRUE(written.contains("SGI0 =11")) << written.join('|').toStdString();
}

TEST_F(PanesEndToEnd, TheWindowMakesTheLivePanesAndKeepsTheirTaskErrors) {
    // The queued opening exchange lets LoadFrame finish. Afterwards each of the four live panes is
    // found by its id, the task pane resolves the window as its error host, and the window already
    // holds "#INIT#" as task 1's last error.
    testgui::ExpectOpening(fake);
    ASSERT_TRUE(window->LoadFrame());
    using F = frame::CZanTargetFrame;
    auto* tasks = dynamic_cast<CZanTaskPane*>(window->PaneOf(F::kTaskPane));
    ASSERT_NE(tasks, nullptr);
    EXPECT_NE(dynamic_cast<CZanBreakpointPane*>(window->PaneOf(F::kBreakpointPane)), nullptr);
    EXPECT_NE(dynamic_cast<CZanVariablePane*>(window->PaneOf(F::kVariablePane)), nullptr);
    EXPECT_NE(dynamic_cast<CZanCurrentPositionPane*>(window->PaneOf(F::kCurrentPositionPane)),
              nullptr);
    EXPECT_EQ(FindTaskErrorHost(tasks), static_cast<IFTaskErrorHost*>(window.get()));
    EXPECT_EQ(window->LastTaskError(1), "#INIT#");
}

}  // namespace
}  // namespace gui::zan::pane
