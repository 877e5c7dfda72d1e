// The live views of a controller window as the user works them: the DO
// pane's names and their check, the jog pane's unit across a restart, a jog
// held while the link drops, and both panes in each language.

#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/list/customlistctrl.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaniopane.h"
#include "gui/zan/view/io/zanioformview.h"
#include "gui/zan/view/jog/zanjogformview.h"
#include "gui/zan/widget/button/zanjogbutton.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

using gui::zan::frame::CZanTargetFrame;
using gui::zan::view::CZanJogFormView;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;

// Robot 1 with four axes of its own, as a four-axis controller answers.
void ExpectRobotConfiguration(FakeController& fake) {
    fake.Expect("@!READ /RBTNUM/", "/RBTNUM/\rR1=5\rEND\r");
    fake.Expect("@!READ /AXSNUM/", "/AXSNUM/\rR1A=5,5,5,5\rEND\r");
}

// The opening of a controller window once more (a second connection).
void ExpectOpeningAgain(FakeController& fake) {
    fake.Expect("", "NG=0.1\r");
    ExpectRobotConfiguration(fake);
    testgui::ExpectOpening(fake);
}

using testsupport::operation::OpenNode;

CZanJogFormView* OpenJog(CZanTargetFrame* window) {
    if (!OpenNode(window, caption::kJog))
        return nullptr;
    CZanJogFormView* view = nullptr;
    testsupport::WaitUntil([&] {
        view = window->findChild<CZanJogFormView*>();
        return view && view->isVisible();
    });
    return view;
}

template <typename Widget>
Widget* Control(const QWidget* view, int id) {
    return testsupport::Find<Widget>(view, QString::number(id));
}

using testsupport::operation::Choose;

using testsupport::operation::OpenDOPane;

// The names of every I/O kind as the controller holds them, read as often
// as asked; the option boards as at the opening.
void ExpectIONames(FakeController& fake) {
    fake.Expect({.expect = "@!READ DONM()", .reply = "DONM2(0)=LAMP\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ DINM()", .reply = "DINM2(0)=SENSOR\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ SONM()", .reply = "SONM2(0)=BUZZER\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ SINM()", .reply = "SINM2(0)=DOOR1\r\rEND\r", .repeat = true});
    fake.Expect(
        {.expect = "@!READ /OPTENBL/", .reply = "/OPTENBL/\rC1O=1,0,0,0\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ OPT", .reply = "C1,DIO\r\rEND\r", .repeat = true});
}

TEST(DOPane, ANameRepeatedInTheDOPaneAloneIsFoundByTheNameCheck) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ExpectIONames(fake);
    ASSERT_TRUE(journey.Start());
    CZanTargetFrame* window = testsupport::operation::OpenLine1(journey);
    ASSERT_TRUE(window);
    gui::zan::pane::CZanIOPane* pane = OpenDOPane(window);
    ASSERT_TRUE(pane);
    gui::zan::view::CZanIOFormView* view = pane->FormView();
    ASSERT_EQ(view->NameEdit(16)->text(), "LAMP") << "DO2(0)";
    // The pane has read its option boards and polls its lamps.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains("@?DO0()"); }));

    // DO2(4) gets the name of DO2(0).
    QLineEdit* name = view->NameEdit(20);
    testsupport::Click(name);
    testsupport::Type(QStringLiteral("LAMP"));
    ASSERT_EQ(name->text(), "LAMP");
    // At the pane's width the toolbar keeps Name Check behind its
    // extension button.
    ASSERT_TRUE(testsupport::operation::ClickPaneTool(pane, QStringLiteral("Name Check")));

    auto* check = qobject_cast<gui::common::panel::CSyntaxCheckPane*>(
        window->PaneOf(gui::common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_TRUE(check);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return check->List()->rowCount() > 0; }))
        << check->HeaderText().toStdString();
    ASSERT_EQ(check->List()->rowCount(), 1) << check->HeaderText().toStdString();
    EXPECT_EQ(check->List()->GetItemText(0, 1), "2(4)");
    EXPECT_TRUE(check->List()->GetItemText(0, 2).contains("Identifier already exists"))
        << check->List()->GetItemText(0, 2).toStdString();
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The jog pane's journeys: the program with the controller Line1 of a
// four-axis robot.
class JogPane : public ::testing::Test {
protected:
    // Line1's jog view, as the user opens it once the program has started:
    // the controller window from the project tree, then the jog pane from
    // its window tree.
    CZanJogFormView* OpenLine1Jog() {
        CZanTargetFrame* window = testsupport::operation::OpenLine1(journey);
        return window ? OpenJog(window) : nullptr;
    }

    Journey journey;
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, ExpectRobotConfiguration);
};

TEST_F(JogPane, TheUnitChosenIsTheUnitAfterTheNextStart) {
    ASSERT_TRUE(journey.Start());
    CZanJogFormView* view = OpenLine1Jog();
    ASSERT_TRUE(view);
    auto* unit = Control<QComboBox>(view, CZanJogFormView::kUnitId);
    ASSERT_TRUE(unit && unit->isEnabled());
    ASSERT_EQ(unit->currentText(), "pulse");
    Choose(unit, gui::zan::view::kUnitMm);
    ASSERT_EQ(unit->currentText(), "mm");

    ASSERT_TRUE(journey.Exit());
    ExpectOpeningAgain(fake);
    ASSERT_TRUE(journey.Restart());
    view = OpenLine1Jog();
    ASSERT_TRUE(view);
    EXPECT_EQ(Control<QComboBox>(view, CZanJogFormView::kUnitId)->currentText(), "mm");
    EXPECT_EQ(Control<QWidget>(view, CZanJogFormView::kDistanceUnitId)->property("text").toString(),
              "mm");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_F(JogPane, ALinkLostDuringAJogIsToldOnceAndLeavesEveryControlDisabled) {
    ASSERT_TRUE(journey.Start());
    CZanJogFormView* view = OpenLine1Jog();
    ASSERT_TRUE(view);
    QList<QWidget*> controls;
    for (auto* button : view->MinusButtons())
        controls << button;
    for (auto* button : view->PlusButtons())
        controls << button;
    const int axes = int(
        std::count_if(controls.begin(), controls.end(), [](QWidget* c) { return c->isEnabled(); }));
    ASSERT_EQ(axes, 8) << "four axes, two directions";
    for (int id : {CZanJogFormView::kSetSpeedId, CZanJogFormView::kSetDistanceId,
                   CZanJogFormView::kReloadId, CZanJogFormView::kUnitId})
        controls << Control<QWidget>(view, id);
    ASSERT_TRUE(Control<QWidget>(view, CZanJogFormView::kSetSpeedId)->isEnabled());

    // X- held: the controller takes the step and is still moving when its
    // link goes.
    gui::zan::widget::button::CZanJogButton* held = view->MinusButtons()[0];
    fake.Expect("@!INCH[1] 1-", "RUN\r");
    journey.Boxes().Answer(QStringLiteral("Connection Error."), QMessageBox::Ok);
    testsupport::Press(held);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains("@!INCH[1] 1-"); }));
    fake.Disconnect();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 1; }));
    // Whatever the ended step and the release still do.
    testsupport::Release(held);
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return !held->IsHeld() && held->Protocol().State().motionEnded; }));
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"Connection Error."});
}

// Both panes whole in each language.
class LiveViewLayout : public ::testing::TestWithParam<int> {};

TEST_P(LiveViewLayout, TheDOAndJogPanesShowTheirTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, ExpectRobotConfiguration);
    ExpectIONames(fake);
    ASSERT_TRUE(journey.Start());
    CZanTargetFrame* window = testsupport::operation::OpenLine1(journey);
    ASSERT_TRUE(window);
    gui::zan::pane::CZanIOPane* pane = OpenDOPane(window);
    ASSERT_TRUE(pane);
    EXPECT_EQ(testsupport::LayoutFaults(pane).join(u'\n').toStdString(), "");
    CZanJogFormView* view = OpenJog(window);
    ASSERT_TRUE(view);
    QWidget* jog = view;
    while (jog && !qobject_cast<QDockWidget*>(jog))
        jog = jog->parentWidget();
    ASSERT_TRUE(jog);
    EXPECT_EQ(testsupport::LayoutFaults(jog).join(u'\n').toStdString(), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, LiveViewLayout, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
