// The maintenance dialogs of the controller window as the user opens them
// from its System and Program menus: what each reads from the controller,
// and what it lists compared with the lines the controller sent back (the
// controller's messages compared in English), each laid out whole in every
// language.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;

using testsupport::SentSince;
using testsupport::operation::OpenLine1;

// The texts of a list's column, row by row, "|" between.
std::string Column(const QWidget* dialog, const char* list, int column = 0) {
    // A missing list gives "<no list>", which tells it apart from an empty list. An empty list
    // joins to "".
    auto* view = testsupport::Find<QAbstractItemView>(dialog, QLatin1String(list));
    if (!view)
        return "<no list>";
    QStringList rows;
    // Rows are joined with "|". For example, rows "1" and "2" give "1|2".
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, column).data().toString();
    return rows.join(u'|').toStdString();
}

// The controller's texts of the property dialog.
void ExpectPropertyReads(FakeController& fake) {
    // One-shot answers in the order the property dialog sends its five reads. Each reply wraps its
    // lines in BEGIN and an empty line before END.
    fake.Expect("@!READ VER", "BEGIN\rHOST=V2.10\rSERVO=V1.05\r\rEND\r");
    fake.Expect("@!READ CFG", "BEGIN\rC0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r");
    fake.Expect("@!READ OPT", "BEGIN\rC1,DIO\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rR1=XY-X\r\rEND\r");
    fake.Expect("@!READ GRP", "BEGIN\rG1=GRIP-A\r\rEND\r");
}

// Each test runs once per language from BothLanguages.
class Maintenance : public ::testing::TestWithParam<int> {};

TEST_P(Maintenance, SystemCheckListsTheControllersFindingsWithTheirMessages) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    // Lines the window sent while it opened are left out of the SentSince check.
    const qsizetype before = fake.lines().size();
    // The reply holds one numbered finding, one empty line and the unnumbered "Battery".
    fake.Expect("@!READ SCK", "BEGIN\r5.999:MAIN\r\rBattery\r\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kCheck)));
    // The dialog is found by its object name once the menu command has opened it.
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("systemCheckDialog"));
    ASSERT_TRUE(dialog);
    // The dialog is enabled once its reads have finished, so the lists are complete after this
    // wait.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    // The empty line is no finding; a numbered one gets the controller's
    // message.
    if (GetParam() == testsupport::kEnglish) {
        // The numbered finding gets ",Undefined Error" appended. "Battery" stays as sent, and the
        // empty line is dropped.
        EXPECT_EQ(Column(dialog, "checkList"), "5.999:MAIN,Undefined Error|Battery");
    }
    // The dialog sends nothing but its one read.
    EXPECT_EQ(SentSince(fake, before), "@!READ SCK");
    // No text in the dialog is cut off in this language.
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, SystemPropertyListsTheFiveTextsAsSent) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    ExpectPropertyReads(fake);
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kProperty)));
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("systemPropertyDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    // Each list holds the reply's lines between BEGIN and the empty line, unchanged.
    EXPECT_EQ(Column(dialog, "versionList"), "HOST=V2.10|SERVO=V1.05");
    EXPECT_EQ(Column(dialog, "configureList"), "C0:1,A|C1:2,00-11-22-33-44-55");
    EXPECT_EQ(Column(dialog, "optionList"), "C1,DIO");
    EXPECT_EQ(Column(dialog, "robotList"), "R1=XY-X");
    // Read, but without a gripper board its list stays hidden.
    EXPECT_EQ(Column(dialog, "gripperList"), "<no list>");
    // The five reads go out in this order, one each.
    EXPECT_EQ(SentSince(fake, before), "@!READ VER|@!READ CFG|@!READ OPT|@!READ RBT|@!READ GRP");
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, AlarmHistoryListsTheLogAsSent) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    // The configuration and the options are known from the opening.
    fake.Expect("@!READ VER", "BEGIN\rHOST=V2.10\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rR1=XY-X\r\rEND\r");
    // Two entries: one with a short-form date and extra fields after its message, and one with a
    // four-digit year.
    fake.Expect("@!READ LOG",
                "BEGIN\r"
                "1:24/01/02,12:34:56,12.34:MAIN,A,3:17,5,1,0,2,4,100,200,300,400,500,600,1\r"
                "2:2024/05/01,09:12:40,12.600:SYS,Emergency stop on\r"
                "\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kAlarmHistory)));
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    // Expected columns: number, date, time, code, message. The first entry's message becomes
    // "Undefined Error", joined to the code and the source with ":".
    const char* const columns[] = {"1|2", "24/01/02|2024/05/01", "12:34:56|09:12:40",
                                   "12.34|12.600",
                                   "12.34:MAIN:Undefined Error|12.600:SYS:Emergency stop on"};
    // The messages are the language's.
    const int checked = GetParam() == testsupport::kEnglish ? 5 : 4;
    // The message column is compared only in English.
    for (int column = 0; column < checked; ++column)
        EXPECT_EQ(Column(dialog, "alarmList", column), columns[column]) << column;
    // The log is read after the version and the robot, and nothing else is sent.
    EXPECT_EQ(SentSince(fake, before), "@!READ VER|@!READ RBT|@!READ LOG");
    EXPECT_EQ(testsupport::LayoutFaults(dialog), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Maintenance, ProgramDirectoryListsTheProgramsAsSent) {
    Journey journey(GetParam());
    // The directory text given here serves the window's own opening.
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r2,,,2048,64,,,PALLET\r",
        testsupport::operation::ExpectWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    const qsizetype before = fake.lines().size();
    std::string shown;
    // The callback fills these when the dialog appears. "<not driven>" makes the comparison fail
    // if it never does.
    QStringList faults{QStringLiteral("<not driven>")};
    // The handler is registered before the menu command, so it is waiting when the dialog opens.
    journey.Boxes().Drive(QStringLiteral("programDirectoryDialog"), [&](QDialog& dialog) {
        shown = Column(&dialog, "programList", 0) + " / " + Column(&dialog, "programList", 1) +
                " / " + Column(&dialog, "programList", 2);
        faults = testsupport::LayoutFaults(&dialog);
        // Closing the dialog brings the second directory read.
        testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
    });
    // Read when the dialog opens, and again when it closes for the window
    // tree.
    for (int read = 0; read < 2; ++read)
        fake.Expect("@!READ DIR", "1,,,100,10,m,,MAIN\r2,,,2048,64,,,PALLET\r\rEND\r");
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kDirectory)));
    // Returns once the driven dialog has been handled.
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(shown, "1|2 / MAIN|PALLET / 10|64");
    EXPECT_EQ(faults, QStringList{});
    // The second read follows the close and may still be on its way, so the test waits until both
    // reads are there.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return fake.lines().mid(before).count("@!READ DIR") == 2; }));
    EXPECT_EQ(SentSince(fake, before), "@!READ DIR|@!READ DIR");
}

// The variable pane's Available button: the dialog reads and lists every
// variable the controller has.
TEST_P(Maintenance, AvailableVariablesListsEveryVariableTheControllerHas) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    // Every line scripted this way answers however often it is sent. Both the pane and the dialog
    // read the same variables.
    const auto always = [&fake](const QByteArray& line, const QByteArray& reply) {
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    };
    always("@!READ VAR", "COUNT=3\rNAME$=\"abc\"\r\rEND\r");
    always("@!READ SGI", "SGI0 =10\r\rEND\r");
    always("@!READ SGR", "SGR0 =1.5\r\rEND\r");
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    // The window tree is found by its object name. A double-click on the translated variable
    // caption opens the pane.
    auto* tree = testsupport::Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
    ASSERT_TRUE(tree);
    testsupport::DoubleClick(
        tree, testsupport::FindItem(tree, gui::common::frame::WindowTreeCaption(
                                              gui::common::frame::caption::kVariable)));
    QDockWidget* pane = window->PaneOf(gui::common::frame::CTargetFrame::kVariablePane);
    ASSERT_TRUE(pane);
    auto* list = pane->findChild<QTableWidget*>();
    ASSERT_TRUE(list);
    // The pane has listed its variables, so its Available action can be used.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->rowCount() > 0 && list->item(0, 0); }));
    QAction* available = nullptr;
    for (QToolBar* bar : pane->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            // The action is matched by its text translated in the pane's context, so the search
            // works in every language.
            if (action->text() == QCoreApplication::translate("CQvnDockablePane", "Available")) {
                available = action;
                ASSERT_TRUE(testsupport::WaitUntil([&] { return action->isEnabled(); }));
                std::string names;
                QStringList faults{QStringLiteral("<not driven>")};
                // The handler is registered before the click that opens the dialog.
                journey.Boxes().Drive(
                    QStringLiteral("variableAvailableDialog"), [&](QDialog& dialog) {
                        names = Column(&dialog, "variableList");
                        faults = testsupport::LayoutFaults(&dialog);
                        testsupport::Click(
                            testsupport::Find<QPushButton>(&dialog, QStringLiteral("ok")));
                    });
                // Taken just before the click, so only the dialog's reads and the pane's reread
                // are compared.
                const qsizetype before = fake.lines().size();
                testsupport::Click(bar->widgetForAction(action));
                ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
                EXPECT_EQ(names, "COUNT|NAME$|SGI0|SGR0");
                // The dialog reads them, and the pane again after OK.
                EXPECT_EQ(SentSince(fake, before),
                          "@!READ VAR|@!READ SGI|@!READ SGR|@!READ VAR|@!READ SGI|@!READ SGR");
                EXPECT_EQ(faults, QStringList{});
            }
        }
    }
    // Fails if no toolbar action had the translated Available text.
    ASSERT_TRUE(available);
}

// The variables' check boxes of a dialog's list, row by row ("1" checked).
std::string Checks(const QWidget* dialog) {
    // A missing list gives "<no list>", and an empty list gives "".
    auto* view = testsupport::Find<QAbstractItemView>(dialog, QStringLiteral("variableList"));
    if (!view)
        return "<no list>";
    std::string checks;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        checks += view->model()->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked ? "1" : "0";
    return checks;
}

// The dialog's tool of the action named `name`, and a click on its button.
QAction* Tool(const QWidget* dialog, const char* name) {
    // Actions are matched by object name, not by their translated text.
    auto* bar = testsupport::Find<QToolBar>(dialog, QStringLiteral("variableToolBar"));
    for (QAction* action : bar ? bar->actions() : QList<QAction*>{}) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    // ADD_FAILURE records a failure but lets the test go on; the null result then makes the
    // callers report false.
    ADD_FAILURE() << "no tool " << name;
    return nullptr;
}

bool ToolEnabled(const QWidget* dialog, const char* name) {
    const QAction* action = Tool(dialog, name);
    // A missing tool counts as not enabled.
    return action && action->isEnabled();
}

bool ClickTool(const QWidget* dialog, const char* name) {
    QAction* action = Tool(dialog, name);
    auto* bar = testsupport::Find<QToolBar>(dialog, QStringLiteral("variableToolBar"));
    // False when the tool is missing; otherwise it is the click's own result.
    return action && testsupport::Click(bar->widgetForAction(action));
}

// The controller refuses its variables as the dialog opens: nothing is
// listed, and Select All and Clear All are greyed (a click does nothing)
// until Reload lists them.
TEST(AvailableVariables, SelectAllAndClearAllAreGreyedWhileNothingIsListed) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), {}, testsupport::operation::ExpectWindowPolling);
    // The same reply serves before and after the refusal.
    const QByteArray variables = "COUNT=3\rNAME$=\"abc\"\r\rEND\r";
    fake.Expect({.expect = "@!READ VAR", .reply = variables, .repeat = true});
    fake.Expect({.expect = "@!READ SGI", .reply = "SGI0 =10\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ SGR", .reply = "SGR0 =1.5\r\rEND\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);
    QDockWidget* pane = testsupport::OpenPane(window, gui::common::frame::caption::kVariable,
                                              gui::common::frame::CTargetFrame::kVariablePane);
    ASSERT_TRUE(pane);
    auto* list = pane->findChild<QTableWidget*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->rowCount() > 0 && list->item(0, 0); }));
    QAction* available = nullptr;
    QToolBar* paneBar = nullptr;
    // The bar is kept with the action so that its button can be clicked later.
    for (QToolBar* bar : pane->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == QCoreApplication::translate("CQvnDockablePane", "Available")) {
                available = action;
                paneBar = bar;
            }
        }
    }
    ASSERT_TRUE(available);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return available->isEnabled(); }));

    // The repeating variable answer is ended. The next read is refused with NG=5.36, and later
    // reads are answered again, so Reload can list the variables.
    fake.Rescript([&](FakeController& script) {
        script.EndRepeat("@!READ VAR");
        script.Expect("@!READ VAR", "NG=5.36\r");
        script.Expect({.expect = "@!READ VAR", .reply = variables, .repeat = true});
    });
    // empty, selectAll and clearAll start at the opposite of what is expected, so a dialog that
    // was never driven fails those checks.
    struct Seen {
        std::string empty = "<not driven>";
        bool selectAll = true;
        bool clearAll = true;
        std::string afterClicks;
        std::string listed;
        bool selectAllListed = false;
        bool clearAllListed = false;
        std::string selected;
        std::string cleared;
    } seen;
    // The refusal's message box, matched by "5.36", is answered with OK.
    journey.Boxes().Answer(QStringLiteral("5.36"), QMessageBox::Ok);
    journey.Boxes().Drive(QStringLiteral("variableAvailableDialog"), [&](QDialog& dialog) {
        seen.empty = Checks(&dialog);
        seen.selectAll = ToolEnabled(&dialog, "selectAll");
        seen.clearAll = ToolEnabled(&dialog, "clearAll");
        ClickTool(&dialog, "selectAll");
        ClickTool(&dialog, "clearAll");
        // Lets anything the two clicks queued happen before the check boxes are read.
        QCoreApplication::processEvents();
        seen.afterClicks = Checks(&dialog);
        ClickTool(&dialog, "reload");
        // Four rows means all variables are listed again: COUNT, NAME$, SGI0 and SGR0.
        testsupport::WaitUntil([&] { return Checks(&dialog).size() == 4; });
        seen.listed = Column(&dialog, "variableList");
        seen.selectAllListed = ToolEnabled(&dialog, "selectAll");
        seen.clearAllListed = ToolEnabled(&dialog, "clearAll");
        ClickTool(&dialog, "selectAll");
        seen.selected = Checks(&dialog);
        ClickTool(&dialog, "clearAll");
        seen.cleared = Checks(&dialog);
        // Cancel, unlike the OK of the earlier test, is followed by no reread from the pane, as
        // the sent lines below show.
        testsupport::Click(testsupport::FindButton(&dialog, QStringLiteral("Cancel")));
    });
    const qsizetype before = fake.lines().size();
    testsupport::Click(paneBar->widgetForAction(available));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    // The refused read leaves the list empty, so Checks gives "" rather than "<no list>".
    EXPECT_EQ(seen.empty, "");
    EXPECT_FALSE(seen.selectAll);
    EXPECT_FALSE(seen.clearAll);
    EXPECT_EQ(seen.afterClicks, "");
    EXPECT_EQ(seen.listed, "COUNT|NAME$|SGI0|SGR0");
    EXPECT_TRUE(seen.selectAllListed);
    EXPECT_TRUE(seen.clearAllListed);
    EXPECT_EQ(seen.selected, "1111");
    EXPECT_EQ(seen.cleared, "0000");
    // After the refused read, SGI and SGR are not read. Reload then reads all three variable kinds
    // once.
    EXPECT_EQ(SentSince(fake, before), "@!READ VAR|@!READ VAR|@!READ SGI|@!READ SGR");
}

// Runs each Maintenance test once per language from BothLanguages, named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, Maintenance, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
