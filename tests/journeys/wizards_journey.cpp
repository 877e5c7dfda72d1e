// The guided-procedure wizards driven to their end as the user does: every
// step's line the controller receives, the result each page shows, Back and
// Cancel sending nothing more, and a result reply the program cannot read
// shown as a failure instead of the last run's values.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyspots.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;

QString Shown(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

QString Button(const char* text) {
    return Shown("gui::common::dlg::WizardSheet", text);
}

gui::zan::frame::CZanTargetFrame* OpenLine1(Journey& journey) {
    return qobject_cast<gui::zan::frame::CZanTargetFrame*>(
        journey.OpenController(QStringLiteral("Line1")));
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

// Types `text` into the field named `name` after a click on it.
void TypeInto(QWidget* wizard, const char* name, const QString& text) {
    auto* field = testsupport::Find<QLineEdit>(wizard, QLatin1String(name));
    ASSERT_TRUE(field) << name;
    testsupport::Click(field);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(text);
}

QString FieldText(QWidget* wizard, const char* name) {
    auto* field = testsupport::Find<QLineEdit>(wizard, QLatin1String(name));
    return field ? field->text() : QStringLiteral("<none>");
}

// The lines sent since `from` but for the lamps' polling, "|" between.
std::string SentSince(const FakeController& fake, qsizetype from) {
    return testsupport::operation::Joined(
        testsupport::operation::CommandsSince(fake, from, {"@?"}));
}

std::string Unexpected(const FakeController& fake) {
    return fake.unexpected().join('|').toStdString();
}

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
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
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
    EXPECT_EQ(Unexpected(fake), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// A second run whose calculation reply cannot be read: the failure shows,
// the wizard stays at the calculation and the first run's values are never
// shown as this run's; Cancel then sends nothing more.
TEST(StandardCoordinateWizard, AnUnreadableResultIsAFailureNotTheLastRunsValues) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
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
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));
    ASSERT_EQ(journey.Boxes().All().size(), 1u);
    EXPECT_EQ(journey.Boxes().Texts().value(0).toStdString(), "Data Convert Error.");
    EXPECT_EQ(FieldText(wizard, "offsetY"), "<none>") << "the Finish page shows";
    EXPECT_TRUE(testsupport::Find<QLineEdit>(wizard, QStringLiteral("armLengthY")));

    ASSERT_TRUE(ClickButton(wizard, "Cancel"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard || !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, second), kSimpleSteps);
    EXPECT_EQ(Unexpected(fake), "");
}

// Back and then Cancel at each page of the simple method: neither sends a
// line, and the wizard closes having sent only the steps before.
struct CancelCase {
    int nexts;  // Next clicks before Back and Cancel
    const char* sent;
};

class StandardCoordinateCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(StandardCoordinateCancel, BackAndCancelSendNothingMore) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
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
    EXPECT_EQ(Unexpected(fake), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Pages, StandardCoordinateCancel,
                         ::testing::Values(CancelCase{0, ""}, CancelCase{1, "$crd_dpt[1] 0"},
                                           CancelCase{2, "$crd_dpt[1] 0|$crd_dpt[1] 3"}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                             return "AfterNext" + std::to_string(info.param.nexts);
                         });

// Every page of the standard-coordinate wizard laid out whole in each
// language: the start page, each method's page, and the Finish page.
class WizardPagesLayout : public ::testing::TestWithParam<int> {};

TEST_P(WizardPagesLayout, EveryStandardCoordinatePageShowsItsTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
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
    EXPECT_EQ(Unexpected(fake), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardPagesLayout, testsupport::BothLanguages(),
                         testsupport::LanguageName);

// The shift window's wizard button opens the shift wizard; method 1 taken
// to its end: the shift number, two taught points (each read back as the
// robot's position), the direction, the calculation and Finish, after which
// the shift window reads its data again.
TEST(ShiftWizard, MethodOneFromTheShiftWindowToFinishAndTheShiftsReadBack) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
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
    EXPECT_EQ(Unexpected(fake), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
