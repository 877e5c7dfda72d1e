// The guided-procedure wizards driven to their end as the user does: every
// step's line the controller receives, the result each page shows, Back and
// Cancel sending nothing more, and a result reply the program cannot read
// shown as a failure instead of the last run's values.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeypolling.h"
#include "tests/support/journeyspots.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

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
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        if (!line.startsWith("@?"))
            sent << line;
    }
    return sent.join('|').toStdString();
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
    QWidget* wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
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
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype opened = fake.lines().size();
    QWidget* wizard = SimpleMethodToItsCalculation(window, fake);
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
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, opened), (QByteArray(kSimpleSteps) + "|$crd_dpt[1] 1").toStdString());
    EXPECT_EQ(Unexpected(fake), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// A second run whose calculation reply cannot be read: the failure shows,
// the wizard stays at the calculation and the first run's values are never
// shown as this run's; Cancel then sends nothing more.
TEST(StandardCoordinateWizard, AnUnreadableResultIsAFailureNotTheLastRunsValues) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    QWidget* wizard = SimpleMethodToItsCalculation(window, fake);
    ASSERT_TRUE(wizard);
    fake.Expect("$crd_dpt[1] 2", "350.12345,249.9999,-120,45\rOK\r");
    ASSERT_TRUE(ClickButton(wizard, "&Next >"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FieldText(wizard, "offsetY") == "45"; }));
    fake.Expect("$crd_dpt[1] 1", "OK\r");
    ASSERT_TRUE(ClickButton(wizard, "Finish"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard->isVisible(); }));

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
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !wizard->isVisible(); }));
    EXPECT_EQ(SentSince(fake, second), kSimpleSteps);
    EXPECT_EQ(Unexpected(fake), "");
}

}  // namespace
