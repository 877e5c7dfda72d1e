// The maintenance dialogs of the controller window as the user opens them
// from its System and Program menus: what each reads from the controller,
// and what it lists compared with the lines the controller sent back (the
// controller's messages compared in English), each laid out whole in every
// language.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeypolling.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;

gui::zan::frame::CZanTargetFrame* OpenLine1(Journey& journey) {
    return qobject_cast<gui::zan::frame::CZanTargetFrame*>(
        journey.OpenController(QStringLiteral("Line1")));
}

// The lines sent since `from` but for the polling, "|" between.
std::string SentSince(const FakeController& fake, qsizetype from) {
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        if (!line.startsWith("@?"))
            sent << line;
    }
    return sent.join('|').toStdString();
}

// The texts of a list's column, row by row, "|" between.
std::string Column(const QWidget* dialog, const char* list, int column = 0) {
    auto* view = testsupport::Find<QAbstractItemView>(dialog, QLatin1String(list));
    if (!view)
        return "<no list>";
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, column).data().toString();
    return rows.join(u'|').toStdString();
}

// The controller's texts of the property dialog.
void ExpectPropertyReads(FakeController& fake) {
    fake.Expect("@!READ VER", "BEGIN\rHOST=V2.10\rSERVO=V1.05\r\rEND\r");
    fake.Expect("@!READ CFG", "BEGIN\rC0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r");
    fake.Expect("@!READ OPT", "BEGIN\rC1,DIO\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rR1=XY-X\r\rEND\r");
    fake.Expect("@!READ GRP", "BEGIN\rG1=GRIP-A\r\rEND\r");
}

class Maintenance : public ::testing::TestWithParam<int> {};

TEST_P(Maintenance, SystemCheckListsTheControllersFindingsWithTheirMessages) {
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    fake.Expect("@!READ SCK", "BEGIN\r5.999:MAIN\r\rBattery\r\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kCheck)));
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("systemCheckDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    // The empty line is no finding; a numbered one gets the controller's
    // message.
    if (GetParam() == testsupport::kEnglish)
        EXPECT_EQ(Column(dialog, "checkList"), "5.999:MAIN,Undefined Error|Battery");
    EXPECT_EQ(SentSince(fake, before), "@!READ SCK");
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, SystemPropertyListsTheFiveTextsAsSent) {
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    ExpectPropertyReads(fake);
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kProperty)));
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("systemPropertyDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    EXPECT_EQ(Column(dialog, "versionList"), "HOST=V2.10|SERVO=V1.05");
    EXPECT_EQ(Column(dialog, "configureList"), "C0:1,A|C1:2,00-11-22-33-44-55");
    EXPECT_EQ(Column(dialog, "optionList"), "C1,DIO");
    EXPECT_EQ(Column(dialog, "robotList"), "R1=XY-X");
    // Read, but without a gripper board its list stays hidden.
    EXPECT_EQ(Column(dialog, "gripperList"), "<no list>");
    EXPECT_EQ(SentSince(fake, before), "@!READ VER|@!READ CFG|@!READ OPT|@!READ RBT|@!READ GRP");
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, AlarmHistoryListsTheLogAsSent) {
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    // The configuration and the options are known from the opening.
    fake.Expect("@!READ VER", "BEGIN\rHOST=V2.10\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rR1=XY-X\r\rEND\r");
    fake.Expect("@!READ LOG",
                "BEGIN\r"
                "1:24/01/02,12:34:56,12.34:MAIN,A,3:17,5,1,0,2,4,100,200,300,400,500,600,1\r"
                "2:2024/05/01,09:12:40,12.600:SYS,Emergency stop on\r"
                "\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kAlarmHistory)));
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    const char* const columns[] = {"1|2", "24/01/02|2024/05/01", "12:34:56|09:12:40",
                                   "12.34|12.600",
                                   "12.34:MAIN:Undefined Error|12.600:SYS:Emergency stop on"};
    // The messages are the language's.
    const int checked = GetParam() == testsupport::kEnglish ? 5 : 4;
    for (int column = 0; column < checked; ++column)
        EXPECT_EQ(Column(dialog, "alarmList", column), columns[column]) << column;
    EXPECT_EQ(SentSince(fake, before), "@!READ VER|@!READ RBT|@!READ LOG");
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, ProgramDirectoryListsTheProgramsAsSent) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r2,,,2048,64,,,PALLET\r",
        testsupport::AnswerPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    std::string shown;
    QStringList faults{QStringLiteral("<not driven>")};
    journey.Boxes().Drive(QStringLiteral("programDirectoryDialog"), [&](QDialog& dialog) {
        shown = Column(&dialog, "programList", 0) + " / " + Column(&dialog, "programList", 1) +
                " / " + Column(&dialog, "programList", 2);
        faults = testsupport::LayoutFaults(&dialog);
        testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
    });
    // Read when the dialog opens, and again when it closes for the window
    // tree.
    for (int read = 0; read < 2; ++read)
        fake.Expect("@!READ DIR", "1,,,100,10,m,,MAIN\r2,,,2048,64,,,PALLET\r\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kDirectory)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));
    EXPECT_EQ(shown, "1|2 / MAIN|PALLET / 10|64");
    EXPECT_EQ(faults, QStringList{});
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return fake.lines().mid(before).count("@!READ DIR") == 2; }));
    EXPECT_EQ(SentSince(fake, before), "@!READ DIR|@!READ DIR");
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, Maintenance, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
