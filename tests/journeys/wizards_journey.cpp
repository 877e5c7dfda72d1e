// The guided-procedure wizards driven to their end as the user does: every
// step's line the controller receives, the result each page shows, Back and
// Cancel sending nothing more, Finish and the data window's read back, and
// a result reply the program cannot read shown as a failure instead of the
// last run's values. Most journeys run a wizard from a script of the user's
// acts (ThreePoint, FourPoint, the hand methods, the pallet in 3D and 2D,
// the shift by method 2); they differ only in their script.

#include "gui/common/commandtable.h"
#include "gui/common/dlg/wizardsheet.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/journeywizard.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using namespace testsupport::wizard;
using testsupport::operation::OpenLine1;
namespace cmd = gui::common::frame::cmd;

using testsupport::Shown;

QString Button(const char* text) {
    return Shown("gui::common::dlg::WizardSheet", text);
}

// A wizard button by its text, clicked once it is enabled.
bool ClickButton(QWidget* wizard, const char* text) {
    QAbstractButton* button = testsupport::FindButton(wizard, Button(text));
    if (!button || !testsupport::WaitUntil([&] { return button->isEnabled(); })) {
        ADD_FAILURE() << "no enabled button " << text;
        return false;
    }
    testsupport::Click(button);
    return true;
}

using testsupport::TypeInto;

using testsupport::SentSince;

// Opens the standard-coordinate wizard from the controller window's menu
// and takes the simple method to the page of its calculation: arms straight
// and the two lengths typed. Every page passes the layout check.
QWidget* SimpleMethodToItsCalculation(gui::zan::frame::CZanTargetFrame* window,
                                      FakeController& fake) {
    if (!Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)))
        return nullptr;
    QPointer<QWidget> wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
    if (!wizard)
        return nullptr;
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    testsupport::ClickBox(testsupport::Find<QRadioButton>(wizard, QStringLiteral("method3")));
    fake.Expect("$crd_dpt[1] 0", "OK\r");
    if (!ClickButton(wizard, "&Next >") || !testsupport::WaitUntil([&] {
            return testsupport::Find<QLineEdit>(wizard, QStringLiteral("armLengthX"));
        }))
        return nullptr;
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    fake.Expect("$crd_dpt[1] 3", "OK\r");
    ClickButton(wizard, "&Next >");
    TypeInto(wizard, "armLengthX", QStringLiteral("200"));
    TypeInto(wizard, "armLengthY", QStringLiteral("150.5"));
    fake.Expect("$crd_dpt[1] 4,200.000", "OK\r");
    fake.Expect("$crd_dpt[1] 5,150.500", "OK\r");
    ClickButton(wizard, "&Next >");
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    return wizard;
}

const char kSimpleSteps[] =
    "$crd_dpt[1] 0|$crd_dpt[1] 3|$crd_dpt[1] 4,200.000|$crd_dpt[1] 5,150.500|$crd_dpt[1] 2";

// The standard-coordinate wizard by the simple method: arms straight, the
// two lengths, the calculation and its result, then Finish sets it.
TEST(StandardCoordinateWizard, SimpleMethodSendsEveryStepAndShowsTheCalculatedResult) {
    testsupport::operation::Line1 line1;
    ASSERT_TRUE(line1.Open());
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    auto* window = line1.window;
    const qsizetype opened = fake.lines().size();
    QPointer<QWidget> wizard = SimpleMethodToItsCalculation(window, fake);
    ASSERT_TRUE(wizard);

    fake.Expect("$crd_dpt[1] 2", "350.12345,249.9999,-120,45\rOK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FieldText(wizard, "offsetY") == "45"; }));
    EXPECT_EQ(FieldText(wizard, "armLengthX"), "350.123");
    EXPECT_EQ(FieldText(wizard, "armLengthY"), "249.999");
    EXPECT_EQ(FieldText(wizard, "offsetX"), "-120");
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});

    fake.Expect("$crd_dpt[1] 1", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "Finish"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, opened), (QByteArray(kSimpleSteps) + "|$crd_dpt[1] 1").toStdString());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// A second run whose calculation reply cannot be read: the failure shows,
// the wizard stays at the calculation and the first run's values are never
// shown as this run's; Cancel then sends nothing more.
TEST(StandardCoordinateWizard, AnUnreadableResultIsAFailureNotTheLastRunsValues) {
    testsupport::operation::Line1 line1;
    ASSERT_TRUE(line1.Open());
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    auto* window = line1.window;
    QPointer<QWidget> wizard = SimpleMethodToItsCalculation(window, fake);
    ASSERT_TRUE(wizard);
    fake.Expect("$crd_dpt[1] 2", "350.12345,249.9999,-120,45\rOK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FieldText(wizard, "offsetY") == "45"; }));
    fake.Expect("$crd_dpt[1] 1", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "Finish"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));

    const qsizetype second = fake.lines().size();
    wizard = SimpleMethodToItsCalculation(window, fake);
    ASSERT_TRUE(wizard);
    // Three values where four belong.
    fake.Expect("$crd_dpt[1] 2", "350.12345,249.9999,-120\rOK\r");
    journey.Boxes().Answer(QString(), QMessageBox::Ok);
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_EQ(journey.Boxes().All().size(), 1u);
    EXPECT_EQ(journey.Boxes().Texts().value(0).toStdString(), "Data Convert Error.");
    EXPECT_EQ(FieldText(wizard, "offsetY"), "<none>") << "the Finish page shows";
    EXPECT_TRUE(testsupport::Find<QLineEdit>(wizard, QStringLiteral("armLengthY")));

    ASSERT_TRUE(ClickButton(wizard, "Cancel"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, second), kSimpleSteps);
}

// Back and then Cancel at each page of the simple method: neither sends a
// line, and the wizard closes having sent only the steps before.
struct CancelCase {
    int nexts;  // Next clicks before Back and Cancel
    const char* sent;
};

std::string NameOf(const CancelCase& c) {
    return "AfterNext" + std::to_string(c.nexts);
}
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class StandardCoordinateCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(StandardCoordinateCancel, BackAndCancelSendNothingMore) {
    testsupport::operation::Line1 line1;
    ASSERT_TRUE(line1.Open());
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    auto* window = line1.window;
    const qsizetype opened = fake.lines().size();
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)));
    QPointer<QWidget> wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
    ASSERT_TRUE(wizard);
    testsupport::ClickBox(testsupport::Find<QRadioButton>(wizard, QStringLiteral("method3")));
    const QByteArray steps[] = {"$crd_dpt[1] 0", "$crd_dpt[1] 3"};
    for (int next = 0; next < GetParam().nexts; ++next) {
        fake.Expect(steps[next], "OK\r");
        ASSERT_TRUE(ClickButton(wizard, "&Next >"));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains(steps[next]); }));
    }
    const qsizetype before = fake.lines().size();
    if (GetParam().nexts > 0) {
        ASSERT_TRUE(ClickButton(wizard, "< &Back"));
        EXPECT_EQ(SentSince(fake, before), "");
    }
    ASSERT_TRUE(ClickButton(wizard, "Cancel"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, opened), GetParam().sent);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Pages, StandardCoordinateCancel,
                         ::testing::Values(CancelCase{0, ""}, CancelCase{1, "$crd_dpt[1] 0"},
                                           CancelCase{2, "$crd_dpt[1] 0|$crd_dpt[1] 3"}),
                         [](const auto& info) { return NameOf(info.param); });

// Every page of the standard-coordinate wizard laid out whole in each
// language: the start page, each method's page, and the Finish page.
class WizardPagesLayout : public ::testing::TestWithParam<int> {};

TEST_P(WizardPagesLayout, EveryStandardCoordinatePageShowsItsTextsWhole) {
    testsupport::operation::Line1 line1(GetParam());
    ASSERT_TRUE(line1.Open());
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    auto* window = line1.window;
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)));
    QPointer<QWidget> wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    const struct {
        const char* radio;
        const char* first;
    } methods[] = {
        {"method1", "$crd_3pt[1] 0"}, {"method2", "$crd_4pt[1] 0"}, {"method3", "$crd_dpt[1] 0"}};
    for (const auto& method : methods) {
        testsupport::ClickBox(testsupport::Find<QRadioButton>(wizard, QLatin1String(method.radio)));
        fake.Expect(method.first, "OK\r");
        ASSERT_TRUE(ClickButton(wizard, "&Next >"));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains(method.first); }));
        EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{}) << method.radio;
        if (QLatin1String(method.radio) != QLatin1String("method3")) {
            ASSERT_TRUE(ClickButton(wizard, "< &Back"));
        }
    }
    fake.Expect("$crd_dpt[1] 3", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    TypeInto(wizard, "armLengthX", QStringLiteral("200"));
    TypeInto(wizard, "armLengthY", QStringLiteral("150"));
    fake.Expect("$crd_dpt[1] 4,200.000", "OK\r");
    fake.Expect("$crd_dpt[1] 5,150.000", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    fake.Expect("$crd_dpt[1] 2", "-9999.999,-9999.999,-9999999,-9999999\rOK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FieldText(wizard, "offsetY") == "-9999999"; }));
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    ASSERT_TRUE(ClickButton(wizard, "Cancel"));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardPagesLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// The shift window's wizard button opens the shift wizard; method 1 taken
// to its end: the shift number, two taught points (each read back as the
// robot's position), the direction, the calculation and Finish, after which
// the shift window reads its data again.
TEST(ShiftWizard, MethodOneFromTheShiftWindowToFinishAndTheShiftsReadBack) {
    testsupport::operation::Line1 line1;
    ASSERT_TRUE(line1.Open());
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    auto* window = line1.window;
    const QByteArray shifts = "BEGIN\rS1=1.000 2.000 3.000 4.000\r\rEND\r";
    fake.Expect("@!READ SFT", shifts);
    auto* tree = testsupport::Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
    ASSERT_TRUE(tree);
    testsupport::DoubleClick(tree,
                             testsupport::FindItem(tree, gui::common::frame::WindowTreeCaption(
                                                             gui::common::frame::caption::kShift)));
    auto* area = testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    QMdiSubWindow* shiftWindow = area->subWindowList()[0];
    testsupport::Activate(window);
    const qsizetype opened = fake.lines().size();

    QAction* open = nullptr;
    for (QToolBar* bar : shiftWindow->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == Shown("DataWindow", "Shift Wizard"))
                open = action;
        }
    }
    ASSERT_TRUE(open);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return open->isEnabled(); }));
    QToolBar* bar = nullptr;
    for (QToolBar* candidate : shiftWindow->findChildren<QToolBar*>()) {
        if (candidate->actions().contains(open))
            bar = candidate;
    }
    ASSERT_TRUE(bar);
    testsupport::Click(bar->widgetForAction(open));
    QPointer<QWidget> wizard = testsupport::WaitForWindow(QStringLiteral("shiftWizard"));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});

    testsupport::ClickBox(
        testsupport::FindButton(wizard, Shown("gui::zan::dlg::CZanShiftWizardPage1", "Method1")));
    fake.Expect("$sft_mtd1[1] 0", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return testsupport::Find<QWidget>(wizard, QStringLiteral("shiftNumber")); }));
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    fake.Expect("$sft_mtd1[1] 3,0", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    fake.Expect("$sft_mtd1[1] 4", "OK\r");
    fake.Expect("$whrxy[1]", "100.5 200.25 10 0 0 0 1\rOK\r");
    testsupport::Click(testsupport::Find<QPushButton>(wizard, QStringLiteral("teach1")));
    fake.Expect("$sft_mtd1[1] 5", "OK\r");
    fake.Expect("$whrxy[1]", "300 200.25 10 0 0 0 1\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        auto* teach = testsupport::Find<QPushButton>(wizard, QStringLiteral("teach2"));
        return teach && teach->isEnabled();
    }));
    testsupport::Click(testsupport::Find<QPushButton>(wizard, QStringLiteral("teach2")));
    fake.Expect("$sft_mtd1[1] 6,0", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    fake.Expect("$sft_mtd1[1] 2", "0,1.5,-2.25,0,0.125\rOK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FieldText(wizard, "resultDX") == "1.500"; }))
        << SentSince(fake, opened) << " / " << journey.Boxes().Texts().join('|').toStdString();
    EXPECT_EQ(FieldText(wizard, "resultShift"), "0");
    EXPECT_EQ(FieldText(wizard, "resultDY"), "-2.250");
    EXPECT_EQ(FieldText(wizard, "resultDR"), "0.125");
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});

    fake.Expect("$sft_mtd1[1] 1", "OK\r");
    fake.Expect("@!READ SFT",
                "BEGIN\rS0=1.500 -2.250 0.000 0.125\rS1=1.000 2.000 3.000 4.000\r\rEND\r");
    ASSERT_TRUE(ClickButton(wizard, "Finish"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return fake.lines().mid(opened).contains("@!READ SFT"); }));
    EXPECT_EQ(SentSince(fake, opened),
              "$sft_mtd1[1] 0|$sft_mtd1[1] 3,0|$sft_mtd1[1] 4|$whrxy[1]|$sft_mtd1[1] 5|$whrxy[1]|"
              "$sft_mtd1[1] 6,0|$sft_mtd1[1] 2|$sft_mtd1[1] 1|@!READ SFT");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// ---------------------------------------------------------------------------
// Every wizard driven to its end from a script of the user's acts: each act,
// the lines it makes the controller receive (answered in order) and what the
// wizard shows after it. The journeys differ only in their script.

using gui::common::dlg::WizardSheet;
namespace caption = gui::common::frame::caption;

const QByteArray kOk = "OK\r";

// A teaching step: the step's line, then the robot's position read.
std::vector<Line> Teach(const QByteArray& step, const QByteArray& query,
                        const QByteArray& position) {
    return {{step, kOk}, {query, position + "\rOK\r"}};
}

const char kStdCoordContext[] = "CZanStdCoordWizMethod";
const char kMoveToP1[] =
    "Move the robot to P1. Click [Enter P1] to capture the robot pulse position, then click "
    "[Next] to continue.";
const char kMoveToP2[] =
    "Move the robot to P2. Click [Enter P2] to capture the robot pulse position, then click "
    "[Next] to continue.";
const char kMoveToP3[] =
    "Move the robot to P3. Click [Enter P3] to capture the robot pulse position, then click "
    "[Next] to continue.";
const char kSelectDirection[] = "Select the direction from P1 to P3 and click [Next] to continue.";
const char kMoveToP4[] =
    "Move the robot to P4. Click [Enter P4] to capture the robot pulse position, then click "
    "[Next] to continue.";

WizardScript ThreePoint() {
    const QByteArray c = "$crd_3pt[1] ";
    return {
        "ThreePoint",
        "stdCoordWizard",
        kStdCoordContext,
        0,
        nullptr,
        {},
        {ClickOn("method1"), Next({{c + "0", kOk}}, {{"guidance", kMoveToP1}}),
         ClickOn("enterP1", Teach(c + "3", "$where[1]", "1200 -340 0 0"),
                 {{"p1X", "1200"}, {"p1Y", "-340"}, {"guidance", kMoveToP2}}),
         ClickOn("enterP2", Teach(c + "4", "$where[1]", "1500 -340 0 0"),
                 {{"p2X", "1500"}, {"p2Y", "-340"}, {"guidance", kMoveToP3}}),
         ClickOn("enterP3", Teach(c + "5", "$where[1]", "1200 60 0 0"),
                 {{"p3X", "1200"}, {"p3Y", "60"}, {"guidance", kSelectDirection}}),
         ClickOn("directionY-"),
         Next({{c + "6,3", kOk}},
              {{"guidance",
                "Enter the distance in mm between P1 and P3 and click [Next] to continue."}}),
         TypeIn("distance", "400.5"),
         Next({{c + "7,400.500", kOk}}, {{"guidance", "Click [Next] to continue."}}),
         Next({{c + "2", "400.4567,299.9991,-1500,2100\rOK\r"}}, {{"armLengthX", "400.456"},
                                                                  {"armLengthY", "299.999"},
                                                                  {"offsetX", "-1500"},
                                                                  {"offsetY", "2100"}})},
        {{c + "1", kOk}},
        {},
        true,
        7,  // Back returns to the distance
        {},
    };
}

WizardScript FourPoint() {
    const QByteArray c = "$crd_4pt[1] ";
    return {
        "FourPoint",
        "stdCoordWizard",
        kStdCoordContext,
        0,
        nullptr,
        {},
        {Next({{c + "0", kOk}}, {{"guidance", kMoveToP1}}),
         ClickOn("enterP1", Teach(c + "3", "$where[1]", "1000 -500 0 0"),
                 {{"p1X", "1000"}, {"p1Y", "-500"}, {"guidance", kMoveToP2}}),
         ClickOn("enterP2", Teach(c + "4", "$where[1]", "1400 -500 0 0"),
                 {{"p2X", "1400"},
                  {"guidance", "Enter the coordinate value of P2 and click [Next] to continue."}}),
         TypeIn("point2X", "400"), TypeIn("point2Y", "0"),
         Next({{c + "7,400.000,0.000", kOk}}, {{"guidance", kMoveToP3}}),
         ClickOn("enterP3", Teach(c + "5", "$where[1]", "1400 -100 0 0"),
                 {{"p3Y", "-100"},
                  {"guidance", "Enter the coordinate value of P3 and click [Next] to continue."}}),
         TypeIn("point3X", "400"), TypeIn("point3Y", "-300.25"),
         Next({{c + "8,400.000,-300.250", kOk}}, {{"guidance", kMoveToP4}}),
         ClickOn("enterP4", Teach(c + "6", "$where[1]", "1000 -100 0 0"),
                 {{"p4X", "1000"},
                  {"guidance", "Enter the coordinate value of P4 and click [Next] to continue."}}),
         TypeIn("point4X", "0"), TypeIn("point4Y", "-300.25"),
         Next({{c + "9,0.000,-300.250", kOk}}, {{"guidance", "Click [Next] to continue."}}),
         Next({{c + "2", "399.9999,300.0005,1000,-500\rOK\r"}}, {{"armLengthX", "399.999"},
                                                                 {"armLengthY", "300.000"},
                                                                 {"offsetX", "1000"},
                                                                 {"offsetY", "-500"}})},
        {{c + "1", kOk}},
        {},
        true,
        11,  // Back returns to the coordinates of P4
        {},
    };
}

// The standard-coordinate wizard by the simple method: arms straight, the
// two arm lengths (two lines on one Next), the calculation and Finish.
WizardScript Simple() {
    const QByteArray c = "$crd_dpt[1] ";
    return {
        "Simple",
        "stdCoordWizard",
        kStdCoordContext,
        0,
        nullptr,
        {},
        {ClickOn("method3"),
         Next({{c + "0", kOk}},
              {{"guidance", "Move X & Y arms straight before click [Next] to continue."}}),
         Next({{c + "3", kOk}},
              {{"guidance", "Enter the length of X & Y arms and click [Next] to continue."}}),
         TypeIn("armLengthX", "200"), TypeIn("armLengthY", "150.5"),
         Next({{c + "4,200.000", kOk}, {c + "5,150.500", kOk}},
              {{"guidance", "Click [Next] to continue."}}),
         Next({{c + "2", "350.12345,249.9999,-120,45\rOK\r"}}, {{"armLengthX", "350.123"},
                                                                {"armLengthY", "249.999"},
                                                                {"offsetX", "-120"},
                                                                {"offsetY", "45"}})},
        {{c + "1", kOk}},
        {},
        false,
        5,  // Back returns to the arm lengths
        {},
    };
}

// The hand wizard by one method: hand `hand` (H5 unless named), two taught
// positions, the calculation's result on the finish page, Finish and the
// hand window's read back. `result` and `stored`: the values after the hand
// number in the calculation's reply and in the hand window's data.
WizardScript HandMethod(int method, const char* name, const QByteArray& command,
                        const QByteArray& result, const ShownTexts& shown, const QByteArray& stored,
                        const char* firstGuidance, int hand = 5) {
    const QByteArray c = command + "[1] ";
    const QByteArray number = QByteArray::number(hand);
    const bool r = method == 3;
    ShownTexts teach1{{"teach1X", "100.500"}, {"teach1Y", "200.250"}, {"teach1Z", "10.125"}};
    ShownTexts teach2{{"teach2X", "101.500"}, {"teach2Y", "180.000"}, {"teach2Z", "-0.001"}};
    if (r) {
        teach1.emplace_back("teach1R", "45.000");
        teach2.emplace_back("teach2R", "-90.000");
    }
    teach1.emplace_back("guidance", "Move the robot and press [Next] to continue.");
    teach2.emplace_back("guidance", "Press [Next] to calculate.");
    ShownTexts calculated{{"resultHand", QString::number(hand)}};
    calculated.insert(calculated.end(), shown.begin(), shown.end());
    std::vector<Step> steps;
    steps.push_back(ClickOn(method == 1 ? "method1" : method == 2 ? "method2" : "method3"));
    steps.push_back(Next({{c + "0", kOk}}, {{"guidance", firstGuidance}}));
    steps.push_back(ChooseIn("handNumber", hand));
    steps.push_back(Next({{c + "3," + number, kOk}},
                         {{"guidance", "Move the robot and press [Next] to continue."}}));
    steps.push_back(Next(Teach(c + "4", "$whrxy[1]", "100.5 200.25 10.125 45 0 0"), teach1));
    steps.push_back(Next(Teach(c + "5", "$whrxy[1]", "101.5 180.0004 -0.0001 -90 0 0"), teach2));
    steps.push_back(Next({{c + "2", number + "," + result + "\rOK\r"}}, calculated));
    const QByteArray hands = "BEGIN\rH1=1,1500,2.000,3.000\r";
    return {
        name,
        "handWizard",
        "CZanHandWizard",
        caption::kHand,
        "Hand Wizard",
        {"@!READ HND", hands + "\rEND\r"},
        steps,
        {{c + "1", kOk}, {"@!READ HND", hands + "H" + number + "=" + stored + "\r\rEND\r"}},
        {},
        method == 1,
        0,
        QStringLiteral("Robot 1|%1|%2|%3|%4")
            .arg(shown[0].second, shown[1].second, shown[2].second,
                 method == 3 ? QStringLiteral("R") : QString()),
    };
}

// The hand wizard by method `method` (1 a Cartesian arm, 2 a SCARA arm, 3
// the R axis) with hand `hand`.
WizardScript HandScript(int method, int hand = 5) {
    static const struct {
        const char* name;
        const char* command;
        const char* result;
        ShownTexts shown;
        const char* stored;
        const char* firstGuidance;
    } kMethods[] = {
        {"HandOnACartesianArm",
         "$hnd_arm2_xy",
         "1.5,-2.25,30.0001",
         {{"result1", "1.500"}, {"result2", "-2.250"}, {"result3", "30.000"}},
         "0,1.500,-2.250,30.000",
         "Set hand definition data by teaching the same point to the robot manipulator tip and "
         "tool tip.\nSelect the hand number and press [Next] to continue."},
        {"HandOnAScaraArm",
         "$hnd_arm2_scr",
         "1500,2.5,3.25",
         {{"result1", "1500"}, {"result2", "2.500"}, {"result3", "3.250"}},
         "1,1500,2.500,3.250",
         "Set hand definition data by teaching the same point to the tool tip in both right-hand "
         "system and left-hand system.\nSelect the hand number and press [Next] to continue."},
        {"HandOnTheRAxis",
         "$hnd_r_axis",
         "90.5,150.25,-10,R",
         {{"result1", "90.500"}, {"result2", "150.250"}, {"result3", "-10.000"}},
         "1,90.500,150.250,-10.000,R",
         "Select the hand number and press [Next] to continue."},
    };
    const auto& m = kMethods[method - 1];
    return HandMethod(method, m.name, m.command, m.result, m.shown, m.stored, m.firstGuidance,
                      hand);
}

// The pallet wizard: pallet PL3, its counts, start point 100, the points
// taught or typed (P[5] only in 3D), the calculation, Finish and the pallet
// window's read back.
WizardScript Pallet(bool twoD) {
    const QByteArray c = "$plt_def[1] ";
    const QByteArray zeros = "0.000,0.000,0.000,0.000,0.000";
    std::vector<Step> steps{ChooseIn("palletNumber", 3)};
    if (twoD)
        steps.push_back(ChooseIn("dimension", 0));
    steps.push_back(Next({{c + "0", kOk}, {c + "3,3", kOk}},
                         {{"guidance",
                           "Enter the NX(Number of points in the X-axis direction) and NY and NZ "
                           "and press [Next] to continue."}}));
    steps.push_back(TypeIn("nx", "3"));
    steps.push_back(TypeIn("ny", "4"));
    steps.push_back(Next(
        {{c + "5,3,4,1", kOk}},
        {{"nz", "1"},
         {"guidance", "Enter the start point number to be used and press [Next] to continue."}}));
    steps.push_back(TypeIn("startPoint", "100"));
    steps.push_back(
        Next({{c + "6,100", kOk}}, {{"label", "P[1] : (P100)"}, {"label", "P[5] : (P104)"}}));
    steps.push_back(ClickOn("teach1", Teach(c + "7", "$whrxy[1]", "12.3459 -20 5 0 0 0"),
                            {{"p1a1", "12.345"}, {"p1a2", "-20.000"}, {"p1a6", "0.000"}}));
    steps.push_back(TypeIn("p2a1", "5.5"));
    steps.push_back(Next({{c + "13,5.5," + zeros, kOk}}, {{"p2a1", "5.5"}, {"p2a6", "0.000"}}));
    steps.push_back(ClickOn("teach3", Teach(c + "9", "$whrxy[1]", "30 40 5 0 0 0"),
                            {{"p3a1", "30.000"}, {"p3a2", "40.000"}}));
    if (twoD) {
        steps.push_back(Next({{c + "15,0.000," + zeros, kOk}},
                             {{"p4a1", "0.000"}, {"guidance", "Press [Next] to calculate."}}));
    } else {
        steps.push_back(Next({{c + "15,0.000," + zeros, kOk}}, {{"p4a1", "0.000"}}));
        steps.push_back(ClickOn("teach5", Teach(c + "11", "$whrxy[1]", "15 25 80 0 0 0"),
                                {{"p5a3", "80.000"}, {"guidance", "Press [Next] to calculate."}}));
    }
    steps.push_back(Next({{c + "2", "3,3,4,1,100,0\r12.345,-20,5,0,0,0\r\rEND\r"}},
                         {{"guidance", "Press [Finish] to set."}}));
    const QByteArray head = "BEGIN\rPL0\rPLN=XY\rNX=2\rNY=2\rNZ=1\rPLP=0\r";
    return {
        twoD ? "Pallet2D" : "Pallet3D",
        "palletWizard",
        "gui::zan::dlg::CZanPalletWizardPage1",
        caption::kPallet,
        "Pallet Wizard",
        {"@!READ PLT", head + "\rEND\r"},
        steps,
        {{c + "1", kOk},
         {"@!READ PLT",
          head + "PL3\rPLN=XY\rNX=3\rNY=4\rNZ=" + (twoD ? "1" : "2") + "\rPLP=100\r\rEND\r"}},
        {},
        true,  // 2D: Back from the calculation returns to P[4]
        0,
        QStringLiteral("XY|3|4|%1|100").arg(twoD ? 1 : 2),
    };
}

// A shift wizard's script by method `method` for shift S3: the method and
// the shift number, then `teaching` (the points), then the calculation,
// Finish and the shift window's read back. `axes`: robot 1's axis list.
WizardScript ShiftScript(const char* name, int method, const QByteArray& axes,
                         const char* point1Guidance, const std::vector<Step>& teaching) {
    const QByteArray c = "$sft_mtd" + QByteArray::number(method) + "[1] ";
    const QByteArray shifts = "BEGIN\rS1=1.000 2.000 3.000 4.000\r";
    std::vector<Step> steps;
    if (method == 2)
        steps.push_back(ClickOn("method2"));
    steps.push_back(Next({{c + "0", kOk}},
                         {{"guidance", "Select the shift number and press [Next] to continue."}}));
    steps.push_back(ChooseIn("shiftNumber", 3));
    steps.push_back(Next({{c + "3,3", kOk}}, {{"guidance", point1Guidance}}));
    steps.insert(steps.end(), teaching.begin(), teaching.end());
    steps.push_back(Next({{c + "2", "3,1.5,-2.25,0,0.125\rOK\r"}}, {{"resultShift", "3"},
                                                                    {"resultDX", "1.500"},
                                                                    {"resultDY", "-2.250"},
                                                                    {"resultDZ", "0.000"},
                                                                    {"resultDR", "0.125"}}));
    return {
        name,
        "shiftWizard",
        "gui::zan::dlg::CZanShiftWizardMethod",
        caption::kShift,
        "Shift Wizard",
        {"@!READ SFT", shifts + "\rEND\r"},
        steps,
        {{c + "1", kOk}, {"@!READ SFT", shifts + "S3=1.500 -2.250 0.000 0.125\r\rEND\r"}},
        axes,
        axes.isEmpty(),
        0,
        QStringLiteral("1.500|-2.250|0.000|0.125"),
    };
}

// The shift wizard by method 1: point 1 and point 2 taught by their
// buttons and the direction "Y-".
WizardScript ShiftMethod1() {
    const QByteArray c = "$sft_mtd1[1] ";
    return ShiftScript(
        "ShiftByMethod1", 1, {},
        "Move the robot to Point1(shift coordinate origin) and press [Next] to continue.",
        {ClickOn("teach1", Teach(c + "4", "$whrxy[1]", "100.5 200.25 10.125 0 0 0"),
                 {{"point1X", "100.500"},
                  {"point1Y", "200.250"},
                  {"point1Z", "10.125"},
                  {"guidance", "Move the robot to Point2 and press [Next] to continue."}}),
         ClickOn("teach2", Teach(c + "5", "$whrxy[1]", "300 200.25 10 0 0 0"),
                 {{"point2X", "300.000"},
                  {"point2Y", "200.250"},
                  {"guidance", "Select Coordinate Direction and press [Next] to continue."}}),
         ClickOn("directionY-"),
         Next({{c + "6,3", kOk}}, {{"guidance", "Press [Next] to calculate."}})});
}

// The shift wizard by method 2: point 1 taught and given its values (Z left
// empty), point 2 taught by Next and given its values. `z`: what point 1's
// Z shows by robot 1's axis list `axes`.
WizardScript ShiftMethod2(const char* name, const QByteArray& axes, const char* z) {
    const QByteArray c = "$sft_mtd2[1] ";
    return ShiftScript(
        name, 2, axes, "Move the robot to Point1 and press [Next] to continue.",
        {ClickOn("teach1", Teach(c + "4", "$whrxy[1]", "100.5 200.25 10.125 0 0 0"),
                 {{"point1X", "100.500"},
                  {"point1Y", "200.250"},
                  {"point1Z", z},
                  {"guidance", "Enter the value of Point1 and press [Next] to continue."}}),
         TypeIn("value1X", "10"), TypeIn("value1Y", "20"),
         Next({{c + "5,10,20,0.000", kOk}},
              {{"value1Z", "0.000"},
               {"guidance", "Move the robot to Point2 and press [Next] to continue."}}),
         Next(Teach(c + "6", "$whrxy[1]", "300 200.25 10 0 0 0"),
              {{"point2X", "300.000"},
               {"point2Y", "200.250"},
               {"guidance", "Enter the value of Point2 and press [Next] to continue."}}),
         TypeIn("value2X", "210"), TypeIn("value2Y", "20"),
         Next({{c + "7,210,20", kOk}}, {{"guidance", "Press [Next] to calculate."}})});
}

const std::vector<WizardScript>& Scripts() {
    static const std::vector<WizardScript> scripts{
        ThreePoint(),
        FourPoint(),
        Simple(),
        HandScript(1),
        HandScript(2),
        HandScript(3),
        Pallet(false),
        Pallet(true),
        ShiftMethod1(),
        ShiftMethod2("ShiftByMethod2", {}, "10.125"),
        ShiftMethod2("ShiftByMethod2WithoutAZAxis", "1,2,4", "0.000"),
    };
    return scripts;
}

// Each wizard taken to its end in each language: every step's lines, what
// each page shows and its layout; Finish sends the set and the data window
// the wizard was opened from reads its data again.
struct LanguageCase {
    std::size_t script;
    int language;
};

std::string NameOf(const LanguageCase& c) {
    return Scripts()[c.script].name + "_" +
           testsupport::LanguageName(::testing::TestParamInfo<int>(c.language, 0));
}
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class WizardToItsEnd : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WizardToItsEnd, EveryStepSendsItsLineAndFinishSetsTheResult) {
    const WizardScript& script = Scripts()[GetParam().script];
    ScriptJourney started(script, GetParam().language);
    auto& journey = started.journey;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(script.steps.size()));

    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())), run.AllLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

std::vector<LanguageCase> LanguageCases() {
    std::vector<LanguageCase> cases;
    for (std::size_t script = 0; script < Scripts().size(); ++script) {
        for (int language : {testsupport::kEnglish, testsupport::kJapanese, testsupport::kChinese})
            cases.push_back({script, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scripts, WizardToItsEnd, ::testing::ValuesIn(LanguageCases()),
                         [](const auto& info) { return NameOf(info.param); });

// Back and then Cancel at each page of each wizard (each step of a page that
// steps within itself): neither sends a line, Cancel closes the wizard, and
// the controller received only the steps before.
struct PageCase {
    std::size_t script;
    std::size_t steps;  // the steps run before Back and Cancel
};

std::string NameOf(const PageCase& c) {
    return Scripts()[c.script].name + "_AfterStep" + std::to_string(c.steps);
}
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class WizardBackAndCancel : public ::testing::TestWithParam<PageCase> {};

TEST_P(WizardBackAndCancel, SendNothingMore) {
    const WizardScript& script = Scripts()[GetParam().script];
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(GetParam().steps));

    qsizetype before = fake.lines().size();
    QWidget* back = WizardButton(run.Wizard(), WizardSheet::kBackName);
    ASSERT_TRUE(back);
    if (GetParam().steps > 0) {
        ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kBackName));
        EXPECT_FALSE(run.Closed());
        EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "") << "Back";
        // The page before, or from the result page, the step the script
        // names.
        const std::size_t moves = run.MovesBefore(GetParam().steps);
        const bool fromResult = GetParam().steps == script.steps.size();
        const std::size_t back =
            fromResult && script.backTo ? run.MovesBefore(script.backTo) : moves - 1;
        EXPECT_TRUE(testsupport::WaitUntil([&] { return run.Guidance() == run.PageShown(back); }))
            << run.Guidance().toStdString() << " / " << run.PageShown(back).toStdString();
    } else {
        EXPECT_FALSE(back->isEnabled()) << "Back on the first page";
    }
    before = fake.lines().size();
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kCancelName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Closed(); }));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "") << "Cancel";
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())), run.LinesBefore(GetParam().steps));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// At the first page and after each step that moved on.
std::vector<PageCase> PageCases() {
    std::vector<PageCase> cases;
    for (std::size_t script = 0; script < Scripts().size(); ++script) {
        if (!Scripts()[script].cancelTable)
            continue;
        cases.push_back({script, 0});
        const auto& steps = Scripts()[script].steps;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].Moves())
                cases.push_back({script, i + 1});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, WizardBackAndCancel, ::testing::ValuesIn(PageCases()),
                         [](const auto& info) { return NameOf(info.param); });

const WizardScript& ScriptNamed(const std::string& name) {
    for (const WizardScript& script : Scripts()) {
        if (script.name == name)
            return script;
    }
    ADD_FAILURE() << "no script " << name;
    return Scripts().front();
}

std::string ScriptName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// A set the controller refuses: its message shows, the wizard stays open
// with the result; Back sends nothing, Next from there sends the steps
// again up to a new calculation, and Finish then sets it.
class WizardRefusedSet : public ::testing::TestWithParam<std::string> {};

TEST_P(WizardRefusedSet, KeepsTheResultAndBackThenNextCalculatesAgain) {
    const WizardScript& script = ScriptNamed(GetParam());
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(script.steps.size()));

    qsizetype before = fake.lines().size();
    fake.Expect(script.finish.front().sent, "NG=3.11\r");
    journey.Boxes().Answer(QStringLiteral("3.11"), QMessageBox::Ok);
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kFinishName));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"3.11:Undefined Error"});
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), script.finish.front().sent.toStdString());
    ASSERT_FALSE(run.Closed());
    for (const auto& [name, text] : script.steps.back().shown)
        run.CheckShown(script.steps.size(), name, text);

    before = fake.lines().size();
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kBackName));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "") << "Back";
    ASSERT_TRUE(run.Drive(script.StepsAgainFrom(), script.steps.size()));
    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"3.11:Undefined Error"});
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardRefusedSet,
                         ::testing::Values("ThreePoint", "FourPoint", "Simple",
                                           "HandOnACartesianArm", "Pallet3D", "ShiftByMethod2"),
                         ScriptName);

// A second run whose calculation the controller answers without a result:
// the page of the result shows none, never the first run's values as this
// run's.
class WizardWithoutAResult : public ::testing::TestWithParam<std::string> {};

TEST_P(WizardWithoutAResult, ShowsNoneOfTheLastRunsValues) {
    const WizardScript& script = ScriptNamed(GetParam());
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(script.steps.size()));
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kCancelName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Closed(); }));

    WizardScript again = script;
    Step& calculate = again.steps.back();
    calculate.lines.front().reply = kOk;
    for (auto& [name, text] : calculate.shown)
        text.clear();
    ScriptRun second(journey, fake, again);
    ASSERT_TRUE(run.OpenWizard());
    second.Adopt(run);
    ASSERT_TRUE(second.Drive(again.steps.size()));
    ASSERT_TRUE(Press(second.Wizard(), WizardSheet::kCancelName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return second.Closed(); }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardWithoutAResult,
                         ::testing::Values("ThreePoint", "FourPoint", "HandOnACartesianArm",
                                           "HandOnAScaraArm", "HandOnTheRAxis", "ShiftByMethod2"),
                         ScriptName);

// A position read the controller refuses, or answers without a position,
// is not taken for the point: the point shows "N/A" and the page stays at
// it, not the point taught before; the menu command then brings the open
// wizard to the front as it is.
class StandardCoordinatePositionRead : public ::testing::TestWithParam<std::string> {};

TEST_P(StandardCoordinatePositionRead, WithoutAPositionIsNotTakenForThePoint) {
    const WizardScript& script = ScriptNamed("ThreePoint");
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(3));  // P1 taught

    const qsizetype before = fake.lines().size();
    fake.Expect("$crd_3pt[1] 4", kOk);
    fake.Expect("$where[1]", QByteArray::fromStdString(GetParam()));
    auto* enter = testsupport::Find<QPushButton>(run.Wizard(), QStringLiteral("enterP2"));
    ASSERT_TRUE(enter);
    testsupport::Click(enter);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Sent(before).size() >= 2; }));
    run.CheckShown(3, "p2X", QStringLiteral("N/A"));
    run.CheckShown(3, "p2Y", QStringLiteral("N/A"));
    run.CheckShown(3, "p1X", QStringLiteral("1200"));
    run.CheckShown(3, "guidance", QLatin1String(kMoveToP2));

    QPointer<QWidget> wizard = run.Wizard();
    ASSERT_TRUE(run.OpenWizard());
    EXPECT_EQ(run.Wizard(), wizard) << "one wizard";
    run.CheckShown(3, "p2X", QStringLiteral("N/A"));
    run.CheckShown(3, "guidance", QLatin1String(kMoveToP2));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "$crd_3pt[1] 4|$where[1]");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Replies, StandardCoordinatePositionRead,
                         ::testing::Values("NG=3.11\r", "OK\r"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.starts_with("NG") ? "Refused" : "Empty";
                         });

// The 3-point page entered again from the start page starts afresh: Back
// to the start page keeps and sends nothing, Next there sends the start
// again and the page shows no point taught and "X+" checked, whatever was
// chosen before; Next at the direction without a choice then sends
// direction 0, and Finish sets the result calculated from it.
TEST(StandardCoordinateWizard, EnteredAgainThePageChecksXPlusAndNextSendsDirectionZero) {
    WizardScript script = ScriptNamed("ThreePoint");
    const std::size_t chooseYMinus = 5;
    ASSERT_EQ(script.steps[chooseYMinus].target, std::string("directionY-"));
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(chooseYMinus + 2));  // "Y-" sent, at the distance
    auto checked = [&](const char* name) {
        auto* radio = testsupport::Find<QRadioButton>(run.Wizard(), QLatin1String(name));
        return radio && radio->isChecked();
    };

    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kBackName));
    run.CheckShown(chooseYMinus, "guidance", QLatin1String(kSelectDirection));
    EXPECT_TRUE(checked("directionY-"));
    EXPECT_FALSE(checked("directionX+"));
    for (int back = 0; back < 4; ++back)
        ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kBackName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return checked("method1"); }))
        << "the start page shows";
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "") << "Back";

    ASSERT_TRUE(run.Drive(1, 2));  // the start sent again
    for (const char* point : {"p1X", "p1Y", "p2X", "p2Y", "p3X", "p3Y"})
        run.CheckShown(1, point, QString());
    EXPECT_TRUE(checked("directionX+"));
    EXPECT_FALSE(checked("directionY-"));
    ASSERT_TRUE(run.Drive(2, chooseYMinus));  // P1 to P3 taught again

    // Next at the direction as it stands: "X+", direction 0.
    WizardScript xPlus = script;
    xPlus.steps.erase(xPlus.steps.begin() + chooseYMinus);
    Line& direction = xPlus.steps[chooseYMinus].lines.front();
    ASSERT_EQ(direction.sent, "$crd_3pt[1] 6,3");
    direction.sent = "$crd_3pt[1] 6,0";
    ScriptRun again(journey, fake, xPlus);
    again.Adopt(run);
    ASSERT_TRUE(again.Drive(chooseYMinus, xPlus.steps.size()));
    ASSERT_TRUE(again.Finish());
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())),
              run.LinesBefore(chooseYMinus + 2) + "|" + again.AllLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// While the standard-coordinate wizard is open, the controller window's
// Robot box taking the focus says that the robot cannot change, once for
// each time the user puts the focus there.
TEST(StandardCoordinateWizard, TheRobotBoxTakingTheFocusSaysTheRobotCannotChange) {
    ScriptJourney started(ScriptNamed("ThreePoint"));
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(0));
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype opened = fake.lines().size();

    auto* robot = testsupport::Find<QComboBox>(window, QStringLiteral("Selector32775"));
    ASSERT_TRUE(robot);
    testsupport::Activate(window);
    journey.Boxes().Answer(QStringLiteral("you can't change the robot"), QMessageBox::Ok);
    testsupport::Click(robot);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_FALSE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() > 1; }, 1000))
        << journey.Boxes().Texts().join('|').toStdString();
    EXPECT_EQ(journey.Boxes().Texts(),
              QStringList{"Displaying Standard Coordinate wizard, you can't change the robot."});
    EXPECT_EQ(ScriptRun::Joined(run.Sent(opened)), "");
}

// A step the controller refuses: its message shows, nothing after the
// refused line is sent and the page stays at the step; Next then sends the
// step again and the wizard goes on.
struct RefusedStep {
    const char* script;
    std::size_t step;
};

std::string NameOf(const RefusedStep& c) {
    return std::string(c.script) + "_Step" + std::to_string(c.step);
}
void PrintTo(const RefusedStep& c, std::ostream* os) {
    *os << NameOf(c);
}

class WizardRefusedStep : public ::testing::TestWithParam<RefusedStep> {};

TEST_P(WizardRefusedStep, StaysAtTheStepUntilItIsSentAgain) {
    const WizardScript& script = ScriptNamed(GetParam().script);
    const std::size_t index = GetParam().step;
    const Step& step = script.steps[index];
    ASSERT_EQ(step.act, Act::kNext);
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(index));

    auto* guidance = testsupport::Find<QPlainTextEdit>(run.Wizard(), QStringLiteral("guidance"));
    ASSERT_TRUE(guidance);
    const QString before = guidance->toPlainText();
    const qsizetype from = fake.lines().size();
    fake.Expect(step.lines.front().sent, "NG=3.11\r");
    journey.Boxes().Answer(QStringLiteral("3.11"), QMessageBox::Ok);
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kNextName));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"3.11:Undefined Error"});
    EXPECT_EQ(ScriptRun::Joined(run.Sent(from)), step.lines.front().sent.toStdString());
    EXPECT_EQ(testsupport::Find<QPlainTextEdit>(run.Wizard(), QStringLiteral("guidance"))
                  ->toPlainText()
                  .toStdString(),
              before.toStdString());

    ASSERT_TRUE(run.Drive(index, index + 1));
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kCancelName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Closed(); }));
    QList<QByteArray> again{step.lines.front().sent};
    for (const Line& line : step.lines)
        again << line.sent;
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())),
              (run.LinesBefore(index).empty() ? "" : run.LinesBefore(index) + "|") +
                  ScriptRun::Joined(again));
}

INSTANTIATE_TEST_SUITE_P(
    Wizards, WizardRefusedStep,
    ::testing::Values(RefusedStep{"ThreePoint", 1}, RefusedStep{"ThreePoint", 6},
                      RefusedStep{"FourPoint", 5}, RefusedStep{"Simple", 2},
                      RefusedStep{"Simple", 5}, RefusedStep{"HandOnACartesianArm", 3},
                      RefusedStep{"HandOnACartesianArm", 4}, RefusedStep{"Pallet3D", 1},
                      RefusedStep{"Pallet3D", 4}, RefusedStep{"Pallet3D", 9},
                      RefusedStep{"ShiftByMethod2", 7}, RefusedStep{"ShiftByMethod2", 12}),
    [](const auto& info) { return NameOf(info.param); });

// The robot chosen in the controller window while the hand wizard is at its
// teaching steps: the later steps, their position reads and the set go to
// that robot.
TEST(HandWizard, TheStepsAfterARobotChangeGoToTheRobotChosen) {
    WizardScript script = ScriptNamed("HandOnACartesianArm");
    const std::size_t changeAt = 4;  // after the hand number
    auto toRobot2 = [](QByteArray& line) { line.replace("[1]", "[2]"); };
    for (std::size_t i = changeAt; i < script.steps.size(); ++i) {
        for (Line& line : script.steps[i].lines)
            toRobot2(line.sent);
    }
    for (Line& line : script.finish)
        toRobot2(line.sent);
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, [](FakeController& f) {
            testsupport::operation::ExpectWindowPolling(f);
            f.Expect("$getrbttyp[2]", "1\rOK\r");
            f.Expect("@!READ /CORDAT/", "/CORDAT/\rR1A=1,2,3,4\rR2A=1,2,3,4\rEND\r");
        });
    for (const char* query : {"@?SHIFT[2]", "@?HAND[2]"})
        fake.Expect({.expect = query, .reply = "0\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?ASPEED[2]", .reply = "50\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    ScriptRun run(journey, fake, script);
    ASSERT_TRUE(run.Open());
    ASSERT_TRUE(run.Drive(changeAt));

    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* robot = testsupport::Find<QComboBox>(window, QStringLiteral("Selector32775"));
    ASSERT_TRUE(robot);
    const qsizetype before = fake.lines().size();
    testsupport::Activate(window);
    testsupport::operation::Choose(robot, 1);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return fake.lines().mid(before).contains("@?ASPEED[2]"); }));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "");
    EXPECT_EQ(robot->currentIndex(), 1);

    testsupport::Activate(run.Wizard());
    ASSERT_TRUE(run.Drive(changeAt, script.steps.size()));
    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())), run.AllLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The hand number list of each method's page as the user opens it, by a
// click on its box: the list shows the 32 entries H0 to H31, whole, in each
// language; the entry picked with the pointer, or with the keys in the open
// list, is the hand number the step sends (after which the box is greyed)
// and the one whose result the finish page shows.
struct HandListCase {
    int language;
    int method;
    std::vector<int> keys;  // struck in the open list; none: the entry clicked
    int hand;               // the entry picked
};

std::string NameOf(const HandListCase& c) {
    return HandScript(c.method).name + "_" +
           testsupport::LanguageName(::testing::TestParamInfo<int>(c.language, 0)) +
           (c.keys.empty() ? "_Pointer_H" : "_Keys_H") + std::to_string(c.hand);
}
void PrintTo(const HandListCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class HandNumberList : public ::testing::TestWithParam<HandListCase> {};

TEST_P(HandNumberList, OffersH0ToH31AndTheHandPickedIsSentAndShown) {
    const int hand = GetParam().hand;
    const WizardScript script = HandScript(GetParam().method, hand);
    const std::size_t choose = 2;
    ASSERT_EQ(script.steps[choose].act, Act::kChoose);
    ScriptJourney started(script, GetParam().language);
    auto& journey = started.journey;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(choose));
    auto* box = testsupport::Find<QComboBox>(run.Wizard(), QStringLiteral("handNumber"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentText(), "H0");

    ASSERT_TRUE(testsupport::Click(box));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->isVisible(); }));
    QStringList entries;
    QStringList wanted;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        entries << list->model()->index(row, 0).data().toString();
    for (int number = 0; number < 32; ++number)
        wanted << QStringLiteral("H%1").arg(number);
    EXPECT_EQ(entries.join(u' ').toStdString(), wanted.join(u' ').toStdString());
    EXPECT_EQ(testsupport::LayoutFaults(list->window()).join(u'\n').toStdString(), "")
        << "the open list";
    if (GetParam().keys.empty()) {
        ASSERT_TRUE(testsupport::Click(list, list->model()->index(hand, 0)));
    } else {
        for (int key : GetParam().keys)
            testsupport::Key(key, Qt::NoModifier, list);
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, list);
    }
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !list->isVisible(); }));
    EXPECT_EQ(box->currentText(), QStringLiteral("H%1").arg(hand));
    EXPECT_EQ(testsupport::LayoutFaults(run.Wizard()), QStringList{});

    ASSERT_TRUE(run.Drive(choose + 1, choose + 2));  // the hand sent
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("H%1").arg(hand));
    ASSERT_TRUE(run.Drive(choose + 2, script.steps.size()));
    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())), run.AllLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Wizards, HandNumberList,
    ::testing::Values(HandListCase{testsupport::kEnglish, 1, {}, 7},
                      HandListCase{testsupport::kEnglish, 1, {Qt::Key_End}, 31},
                      HandListCase{testsupport::kJapanese, 2, {}, 4},
                      HandListCase{testsupport::kJapanese, 2, {Qt::Key_Down, Qt::Key_Down}, 2},
                      HandListCase{testsupport::kChinese, 3, {}, 9},
                      HandListCase{testsupport::kChinese, 3, {Qt::Key_End, Qt::Key_Up}, 30}),
    [](const auto& info) { return NameOf(info.param); });

// Next at a teaching step before the point is captured asks for the value,
// in the box's language and laid out whole (the box watcher checks each
// box's layout), and sends nothing; the page stays at the point.
class StandardCoordinateValueBox : public ::testing::TestWithParam<int> {};

TEST_P(StandardCoordinateValueBox, NextBeforeThePointIsCapturedAsksForTheValue) {
    const WizardScript& script = ScriptNamed("FourPoint");
    ScriptJourney started(script, GetParam());
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(1));  // at P1

    const qsizetype before = fake.lines().size();
    journey.Boxes().Answer(QString(), QMessageBox::Ok);
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kNextName));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    const QString asked = Shown("gui::zan::dlg::CZanStdCoordWizMethod", "Please enter the value.");
    EXPECT_EQ(journey.Boxes().Texts().join(u'|').toStdString(), asked.toStdString());
    if (GetParam() != testsupport::kEnglish) {
        EXPECT_NE(asked, QStringLiteral("Please enter the value.")) << "not translated";
    }
    EXPECT_EQ(journey.Boxes().All().front().title.toStdString(), "Armdeck");
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "");
    run.CheckShown(1, "guidance", QLatin1String(kMoveToP1));
    ASSERT_TRUE(run.Drive(1, 2));  // P1 captured then
}

INSTANTIATE_TEST_SUITE_P(Languages, StandardCoordinateValueBox, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// What a user types into a number field beyond a number (a comma, a space,
// letters, a second point) stays out of the field, and so out of the line
// the controller receives: the script's line goes out as it is.
struct TypedCase {
    const char* script;
    std::size_t step;  // a step of the script that types into a field
    const char* typed;
};

std::string NameOf(const TypedCase& c) {
    return std::string(c.script) + "_Step" + std::to_string(c.step);
}
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class WizardTypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(WizardTypedText, OnlyTheNumberReachesTheController) {
    const WizardScript& script = ScriptNamed(GetParam().script);
    const std::size_t index = GetParam().step;
    const Step& step = script.steps[index];
    ASSERT_EQ(step.act, Act::kType);
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(index));
    ASSERT_TRUE(run.Do(TypeIn(step.target, GetParam().typed)));
    run.CheckShown(index, step.target, step.text);
    std::size_t next = index + 1;
    while (next < script.steps.size() && !script.steps[next].Moves())
        ++next;
    ASSERT_TRUE(run.Drive(index + 1, next + 1));
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kCancelName));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Closed(); }));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(run.Opened())), run.LinesBefore(next + 1));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WizardTypedText,
    ::testing::Values(TypedCase{"ThreePoint", 7, "400.5 mm"}, TypedCase{"FourPoint", 8, "-300.2.5"},
                      TypedCase{"Pallet3D", 2, "3 x"}, TypedCase{"Pallet3D", 5, "1,00"},
                      TypedCase{"Pallet3D", 8, "5.5 mm"}, TypedCase{"ShiftByMethod2", 5, "1,0"},
                      TypedCase{"ShiftByMethod2", 9, "2 1 0"}),
    [](const auto& info) { return NameOf(info.param); });

// A point taught again whose position read the controller refuses, or
// answers without a position: the point's fields empty rather than show the
// position taught before as this one's. The taught step itself went
// through, so the wizard goes on.
struct RetaughtCase {
    const char* script;
    std::size_t step;                 // a teaching step: the step's line, then the position read
    const char* reply = "NG=3.11\r";  // the position read's
};

std::string NameOf(const RetaughtCase& c) {
    return std::string(c.script) + "_Step" + std::to_string(c.step) +
           (QByteArray(c.reply).startsWith("NG") ? "" : "_Empty");
}
void PrintTo(const RetaughtCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class WizardRetaughtPoint : public ::testing::TestWithParam<RetaughtCase> {};

TEST_P(WizardRetaughtPoint, ShowsNoOldPositionWhenItsReadGivesNone) {
    const WizardScript& script = ScriptNamed(GetParam().script);
    const std::size_t index = GetParam().step;
    const Step& step = script.steps[index];
    ASSERT_EQ(step.lines.size(), 2u);
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(index + 1));
    ASSERT_TRUE(Press(run.Wizard(), WizardSheet::kBackName));

    const qsizetype before = fake.lines().size();
    Step again = step;
    again.lines[1].reply = GetParam().reply;
    for (auto& [name, text] : again.shown) {
        if (QLatin1String(name) != QLatin1String("guidance"))
            text.clear();
    }
    for (const Line& line : again.lines)
        fake.Expect(line.sent, line.reply);
    ASSERT_TRUE(run.Do(again));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Sent(before).size() >= 2; }));
    for (const auto& [name, text] : again.shown)
        run.CheckShown(index, name, text);
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)),
              (step.lines[0].sent + "|" + step.lines[1].sent).toStdString());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardRetaughtPoint,
                         ::testing::Values(RetaughtCase{"HandOnACartesianArm", 4},
                                           RetaughtCase{"HandOnTheRAxis", 5},
                                           RetaughtCase{"Pallet3D", 7},
                                           RetaughtCase{"ShiftByMethod2", 4},
                                           RetaughtCase{"ShiftByMethod2", 8},
                                           RetaughtCase{"HandOnACartesianArm", 4, "OK\r"},
                                           RetaughtCase{"Pallet3D", 7, "OK\r"},
                                           RetaughtCase{"ShiftByMethod2", 8, "OK\r"}),
                         [](const auto& info) { return NameOf(info.param); });

// The title bar's close box on the page of the result closes the wizard as
// Cancel does: no set, no line at all.
class WizardCloseBox : public ::testing::TestWithParam<std::string> {};

TEST_P(WizardCloseBox, ClosesTheWizardAndSendsNothing) {
    const WizardScript& script = ScriptNamed(GetParam());
    ScriptJourney started(script);
    auto& journey = started.journey;
    auto& fake = started.fake;
    auto& run = started.run;
    ASSERT_TRUE(started.Start(script.steps.size()));
    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(testsupport::CloseWindow(run.Wizard()));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return run.Closed(); }));
    EXPECT_EQ(ScriptRun::Joined(run.Sent(before)), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardCloseBox,
                         ::testing::Values("ThreePoint", "FourPoint", "HandOnACartesianArm",
                                           "Pallet3D", "ShiftByMethod2"),
                         ScriptName);

}  // namespace
