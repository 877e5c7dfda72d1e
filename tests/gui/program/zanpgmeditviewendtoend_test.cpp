// The program view through the real core to the fake controller over
// a pseudo-terminal: the exact lines of opening, saving with changed breakpoints,
// starting a program in no task and the sequence compile.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/view/program/zanpgmeditview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

class ZanPgmEditViewEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake, "Line1");
        ASSERT_TRUE(document);
        probeLines = fake.lines().size();
        RegisterProgramView();
    }
    void TearDown() override {
        common::tree::TreeViewFactoryOf(common::tree::TreeView::kProgram) = nullptr;
        window.reset();
        if (document)
            document->Disconnect();
    }
    QList<QByteArray> Sent() { return fake.lines().mid(probeLines); }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<testgui::TreeWindow> window;
    int probeLines = 0;
};

TEST_F(ZanPgmEditViewEndToEnd, OpenSaveWithBreakpointsStartAndSequenceCompile) {
    fake.Expect("@!READ DIR", "3,,,100,10,,,MAIN\r\rEND\r");
    window = std::make_unique<testgui::TreeWindow>(document);
    auto* tree = window->Install()->ZanTree();
    auto* pane = new pane::CZanBreakpointPane(QStringLiteral("Breakpoint"));
    pane->SetRead();
    window->InstallPane(common::frame::CTargetFrame::kBreakpointPane, pane);

    // Opening reads the program; the view takes it from the store.
    QByteArray program = "NAME=MAIN\rPGN=3\r";
    for (int line = 1; line <= 12; ++line)
        program += "A=" + QByteArray::number(line) + "\r";
    fake.Expect("@!READ <MAIN>", program + "\rEND\r");
    ASSERT_TRUE(tree->OpenItem(common::tree::FindTreeItemByText(tree->Model(), "MAIN")))
        << Sent().join(" | ").toStdString() << " " << ui->Texts().size();
    ASSERT_EQ(window->MdiArea().subWindowList().size(), 1);
    auto* child =
        qobject_cast<common::frame::CTargetPgmEditFrame*>(window->MdiArea().subWindowList()[0]);
    ASSERT_TRUE(child);
    auto* view = dynamic_cast<CZanPgmEditView*>(child->ActiveView());
    ASSERT_TRUE(view && view->IsOpened());
    EXPECT_EQ(view->ProgramNumber(), 3);
    EXPECT_TRUE(view->GetEditCtrl()->text().startsWith("A=1\nA=2\n"));
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ DIR", "@!READ <MAIN>"}));

    // An edit, then a breakpoint on line 12 while the text is changed: the
    // save sends the program, reads the directory and sends the breakpoints.
    common::edit::CQvnPgmEditCtrl* edit = view->GetEditCtrl();
    edit->ReplaceRange(0, 0, "' top\n");
    ASSERT_TRUE(edit->ToggleBreakpoint(11));
    EXPECT_TRUE(edit->IsBreakpointsStale());
    fake.Expect("@WRITE PGM", "READY\r");
    fake.Expect({.expect = "", .reply = "OK\r"});
    fake.Expect("@!READ DIR", "3,,,100,13,,,MAIN\r\rEND\r");
    fake.Expect("@BREAK <MAIN>(0),0", "OK\r");
    fake.Expect("@BREAK <MAIN>(12),1", "OK\r");
    const int before = int(Sent().size());
    ASSERT_TRUE(view->Save());
    const QList<QByteArray> saved = Sent().mid(before);
    ASSERT_GE(saved.size(), 4);
    EXPECT_EQ(saved[0], "@WRITE PGM");
    EXPECT_EQ(saved[1], "NAME=MAIN");
    EXPECT_TRUE(saved.contains("' top"));
    EXPECT_EQ(saved.mid(saved.size() - 3),
              (QList<QByteArray>{"@!READ DIR", "@BREAK <MAIN>(0),0", "@BREAK <MAIN>(12),1"}));
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(pane->GetProgramLines("MAIN", 1), "12");
    EXPECT_TRUE(ui->Boxes().empty());

    // Start on a program in no task: query refused, load, run.
    fake.Expect("@?PGMTSK(3)", "NG=3.230\r");
    fake.Expect("@LOAD <MAIN>", "OK\r");
    fake.Expect("@RUN <MAIN>", "OK\r");
    const int beforeStart = int(Sent().size());
    view->OnStart();
    EXPECT_EQ(Sent().mid(beforeStart),
              (QList<QByteArray>{"@?PGMTSK(3)", "@LOAD <MAIN>", "@RUN <MAIN>"}));
    EXPECT_TRUE(ui->Boxes().empty());

    // The sequence compile returns on RUN; its end arrives later, and only
    // a refused end is shown.
    fake.Expect({.expect = "@!SEQCMPL", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    view->OnSequenceCompile();
    EXPECT_EQ(Sent().back(), "@!SEQCMPL");
    EXPECT_FALSE(view->IsBusy());
    fake.Expect({.expect = "@!SEQCMPL", .reply = "RUN\r", .later = "!NG=5.219\r", .laterMs = 20});
    // The document refuses a second compile until the first has ended.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        ui->Clear();
        view->OnSequenceCompile();
        return ui->Boxes().empty();
    }));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !ui->Boxes().empty(); }));
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("5.219:")) << ui->Texts()[0].toStdString();
}

}  // namespace
}  // namespace gui::zan::view
