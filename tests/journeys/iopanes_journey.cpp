// The I/O panes' tools as the user works them: the name commands while the
// pane reads its names, a DO bit switched by a click on its lamp, names
// typed, saved and reloaded; no DI/DO name panel in the window's list of
// panes.

#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaniopane.h"
#include "gui/zan/view/io/zanioformview.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

using gui::zan::pane::CZanIOPane;
using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;
namespace caption = gui::common::frame::caption;

constexpr char kDONames[] = "DONM2(0)=LAMP\r\rEND\r";

// What the DO pane reads once it shows, and its polling; the names are
// answered at once unless `namesLater`, then only when the journey sends
// them.
void ExpectDOPane(FakeController& fake, bool namesLater = false) {
    fake.Expect("@!READ DONM()", namesLater ? QByteArray() : QByteArray(kDONames));
    fake.Expect(
        {.expect = "@!READ /OPTENBL/", .reply = "/OPTENBL/\rC1O=1,0,0,0\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ OPT", .reply = "C1,DIO\r\rEND\r", .repeat = true});
    // The ports whose lamps are on screen, all bits off.
    for (const char* port : {"0", "1", "2", "3", "4", "5", "6", "7"})
        fake.Expect(
            {.expect = QByteArray("@?DO") + port + "()", .reply = "0\rOK\r", .repeat = true});
}

using op::OpenDOPane;

TEST(IOPane, TheNameCommandsAreDisabledWhileThePaneReadsItsNames) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    op::ExpectWindowPolling(fake);
    ExpectDOPane(fake, true);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);

    // While the controller takes its time over the names, the user clicks
    // each name command; the controller answers once the user is done, not
    // after a time that a busy machine may take to show the pane.
    QStringList clicked;
    QStringList shownEnabled;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!fake.lines().contains("@!READ DONM()"))
            return;
        poll.stop();
        auto* pane = window->PaneOf(gui::common::frame::CTargetFrame::kDOPane);
        for (const QString& text : {QStringLiteral("Save ION"), QStringLiteral("Reload ION"),
                                    QStringLiteral("Name Check")}) {
            if (QAction* action = op::PaneTool(pane, text); action && action->isEnabled())
                shownEnabled << text;
            if (op::ClickPaneTool(pane, text))
                clicked << text;
        }
        fake.Send(kDONames);
    });
    poll.start(10);
    CZanIOPane* pane = OpenDOPane(window);
    ASSERT_TRUE(pane);
    EXPECT_EQ(shownEnabled.join(u',').toStdString(), "") << "shown enabled during the read";
    EXPECT_EQ(clicked.join(u',').toStdString(), "");
    EXPECT_EQ(pane->FormView()->NameEdit(16)->text(), "LAMP");
    // Once the names are in, the commands are there again.
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return op::PaneTool(pane, QStringLiteral("Save ION"))->isEnabled(); }));
    EXPECT_TRUE(op::PaneTool(pane, QStringLiteral("Reload ION"))->isEnabled());

    // Reload reads the names again.
    const qsizetype before = fake.lines().size();
    fake.Expect("@!READ DONM()", "DONM2(0)=LAMP2\r\rEND\r");
    ASSERT_TRUE(op::ClickPaneTool(pane, QStringLiteral("Reload ION")));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return pane->FormView()->NameEdit(16)->text() == "LAMP2"; }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!READ DONM()");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(IOPane, ALampClickSwitchesItsDOAndTypedNamesAreSavedAndReadBack) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    op::ExpectWindowPolling(fake);
    ExpectDOPane(fake);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanIOPane* pane = OpenDOPane(window);
    ASSERT_TRUE(pane);
    gui::zan::view::CZanIOFormView* view = pane->FormView();
    ASSERT_TRUE(op::WaitForLine(fake, "@?DO2()"));

    // DO2(0) switched on by a click on its lamp; the lamp lights once the
    // controller's state says so; a second click switches it off.
    qsizetype before = fake.lines().size();
    fake.Expect("@DO2(0)=1", "OK\r");
    testsupport::Click(view->Lamp(16));
    ASSERT_TRUE(op::WaitForLine(fake, "@DO2(0)=1", before));
    op::Polled(fake, "@?DO2()", "1\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return testsupport::PaintedLit(view->Lamp(16)); }));
    fake.Expect("@DO2(0)=0", "OK\r");
    testsupport::Click(view->Lamp(16));
    ASSERT_TRUE(op::WaitForLine(fake, "@DO2(0)=0", before));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@DO2(0)=1|@DO2(0)=0");

    // A name typed for DO2(1), saved without a name check (the question
    // says so), then read back.
    QLineEdit* name = view->NameEdit(17);
    testsupport::Click(name);
    testsupport::Type(QStringLiteral("VALVE"));
    before = fake.lines().size();
    journey.Boxes().Answer(QStringLiteral("Name check is not executed"), QMessageBox::Yes);
    fake.Expect("@WRITE DONM()", "READY\r");
    fake.Expect("DONM2(1)=VALVE", "");
    fake.Expect("", "OK\r");
    fake.Expect("@!READ DONM()", "DONM2(0)=LAMP\rDONM2(1)=VALVE\r\rEND\r");
    ASSERT_TRUE(op::ClickPaneTool(pane, QStringLiteral("Save ION")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !view->IsNameChanged(17); }));
    ASSERT_TRUE(op::WaitForLine(fake, "@!READ DONM()", before));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})),
              "@WRITE DONM()|DONM2(1)=VALVE||@!READ DONM()");
    EXPECT_EQ(name->text(), "VALVE");
    EXPECT_EQ(journey.Boxes().All().size(), 1u);
}

// The window's list of panes (the right button on a tool bar) holds its
// I/O panes and no DI/DO name panel, and no dock of the window is one.
TEST(DIOPane, TheControllerWindowListsNoDIOPane) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    op::ExpectWindowPolling(fake);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    const QStringList entries = op::PaneListEntries(window);
    EXPECT_TRUE(entries.contains(QStringLiteral("DI"))) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("DO"))) << entries.join(u',').toStdString();
    EXPECT_FALSE(entries.contains(QStringLiteral("DIO"))) << entries.join(u',').toStdString();
    for (const QDockWidget* dock : window->findChildren<QDockWidget*>())
        EXPECT_NE(dock->windowTitle(), "DIO");
    EXPECT_EQ(window->PaneOf(gui::common::frame::CTargetFrame::kDIOPane), nullptr);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
