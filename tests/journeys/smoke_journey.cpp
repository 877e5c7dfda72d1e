// One look at every family of windows as a new user opens them, one case a
// family, so that one failure hides no other, in English, Japanese and
// Chinese and at a larger font: the controller window with its docks, a
// point and a parameter window, the DO, jog, console, variable and DI/DO
// name panes, the program directory, the data transfer dialog and a wizard.
// Each shows every text whole at the size it opens at, and no box appears
// on the way.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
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
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTreeView>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using gui::common::frame::CTargetFrame;
using gui::common::frame::WindowTreeCaption;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;
namespace op = testsupport::operation;

// A program of the window tree, with a date and a time for the directory.
const QByteArray kPrograms = "1,2024/05/01,09:12:40,12345,1234,RW,m,MAIN\r";

// What the windows of this journey read, as often as they read it.
void ExpectWindowReads(FakeController& fake) {
    const auto always = [&fake](const QByteArray& line, const QByteArray& reply) {
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    };
    always("@!READ DIR", kPrograms + "\rEND\r");
    always("@!READ PNM", "BEGIN\rPN1=PICK\r\rEND\r");
    always("@!READ PNT", "BEGIN\rP1=-375.000 99999.999 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r");
    always("@!READ PCM", "BEGIN\r\rEND\r");
    always("@!READ PRM(2)", "'PRM(2)\r/WEIGHT/\rR1=10\r/ACCEL/\rR1=100\r\rEND\r");
    always("@!READ DONM()", "DONM2(0)=General-purpose output\r\rEND\r");
    always("@!READ /OPTENBL/", "/OPTENBL/\rC1O=1,0,0,0\rEND\r");
    always("@!READ OPT", "C1,DIO\r\rEND\r");
    always("@!READ VAR", "COUNT=3\rNAME$=\"abc\"\r\rEND\r");
    always("@!READ SGI", "SGI0 =10\r\rEND\r");
    always("@!READ SGR", "SGR0 =1.5\r\rEND\r");
    always("@!READ /STDPRN/", "/STDPRN/\rRC=3\rEND\r");
    always("@!READ TAG", "BEGIN\r[PGM]\rNAME=MAIN\r[PNT]\r\rEND\r");
}

// The entries of a list that its columns cut off.
std::string CutEntries(const QTreeView* list) {
    QStringList cut;
    const QAbstractItemModel* model = list->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const int needs = static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);
        if (!list->isColumnHidden(column) && needs > list->columnWidth(column))
            cut << QStringLiteral("%1: needs %2, has %3")
                       .arg(model->headerData(column, Qt::Horizontal).toString())
                       .arg(needs)
                       .arg(list->columnWidth(column));
    }
    return cut.join(u'\n').toStdString();
}

using testsupport::FaultsOf;
using testsupport::OpenDataWindow;
using testsupport::OpenPane;

// A family of windows: what the user opens of it from the open controller
// window, each window checked as it opens; the boxes the family shows, in
// order (their object names).
struct Family {
    const char* name;
    std::function<void(Journey&, CZanTargetFrame*)> open;
    const char* boxes = "";
};

void OpenPaneOf(CZanTargetFrame* window, int node, CTargetFrame::Pane pane) {
    QDockWidget* dock = OpenPane(window, node, pane);
    ASSERT_TRUE(dock) << WindowTreeCaption(node).toStdString();
    EXPECT_EQ(FaultsOf(dock), "") << WindowTreeCaption(node).toStdString();
}

void OpenDataWindowOf(CZanTargetFrame* window, std::initializer_list<int> captions) {
    QMdiSubWindow* data = OpenDataWindow(window, captions);
    ASSERT_TRUE(data);
    EXPECT_EQ(FaultsOf(data), "");
}

const Family kFamilies[] = {
    {"ControllerWindow",
     [](Journey&, CZanTargetFrame* window) {
         // With its docks at the opening: the window tree, the controller
         // monitor, the current position and the tabs beside it; then with
         // the panes of the window tree open beside them.
         EXPECT_EQ(FaultsOf(window), "") << "at the opening";
         for (const auto& [node, pane] : {std::pair{caption::kDO, CTargetFrame::kDOPane},
                                          {caption::kJog, CTargetFrame::kJogPane},
                                          {caption::kInputOutput, CTargetFrame::kInputOutputPane},
                                          {caption::kVariable, CTargetFrame::kVariablePane}})
             ASSERT_TRUE(OpenPane(window, node, pane)) << WindowTreeCaption(node).toStdString();
         EXPECT_EQ(FaultsOf(window), "") << "with its panes open";
     }},
    {"PointWindow",
     [](Journey&, CZanTargetFrame* window) {
         OpenDataWindowOf(window, {caption::kCoordinateSystem, caption::kPoint});
     }},
    {"ParameterWindow",
     [](Journey&, CZanTargetFrame* window) {
         OpenDataWindowOf(window, {caption::kParameter, caption::kRobot});
     }},
    {"DOPane",
     [](Journey&, CZanTargetFrame* window) {
         OpenPaneOf(window, caption::kDO, CTargetFrame::kDOPane);
     }},
    {"JogPane",
     [](Journey&, CZanTargetFrame* window) {
         OpenPaneOf(window, caption::kJog, CTargetFrame::kJogPane);
     }},
    {"ConsolePane",
     [](Journey&, CZanTargetFrame* window) {
         OpenPaneOf(window, caption::kInputOutput, CTargetFrame::kInputOutputPane);
         // It reads its channel once it shows; its one drop-down shows it.
         QDockWidget* dock = window->PaneOf(CTargetFrame::kInputOutputPane);
         ASSERT_EQ(dock->findChildren<QComboBox*>().size(), 1);
         auto* channel = dock->findChild<QComboBox*>();
         ASSERT_TRUE(testsupport::WaitUntil([&] { return channel->currentText() == u"ETH"; }));
         EXPECT_EQ(FaultsOf(dock), "") << "with its channel read";
     }},
    {"VariablePane",
     [](Journey&, CZanTargetFrame* window) {
         OpenPaneOf(window, caption::kVariable, CTargetFrame::kVariablePane);
     }},
    {"ProgramDirectory",
     [](Journey& journey, CZanTargetFrame* window) {
         // Its columns fit the program's entries.
         std::string directoryCut = "<not shown>";
         journey.Boxes().Drive(QStringLiteral("programDirectoryDialog"), [&](QDialog& dialog) {
             auto* list = testsupport::Find<QTreeView>(&dialog, QStringLiteral("programList"));
             ASSERT_TRUE(list && list->model()->rowCount() == 1);
             directoryCut = CutEntries(list);
             testsupport::Click(
                 testsupport::Find<QAbstractButton>(&dialog, QStringLiteral("close")));
         });
         ASSERT_TRUE(
             testsupport::OpenWindowTreeNode(window, {caption::kProgram, caption::kDirectory}));
         ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
         EXPECT_EQ(directoryCut, "");
     },
     "programDirectoryDialog"},
    {"DataTransferDialog",
     [](Journey& journey, CZanTargetFrame* window) {
         // A backup's, left with Cancel; the watcher checks its layout as it
         // shows.
         bool cancelled = false;
         journey.Boxes().Drive(QStringLiteral("DataTransferDialog"), [&](QDialog& dialog) {
             QAbstractButton* cancel = testsupport::FindButton(
                 &dialog, QCoreApplication::translate(
                              "gui::common::dlg::transfer::CDataTransferDlg", "Cancel"));
             ASSERT_TRUE(cancel);
             testsupport::Click(cancel);
             cancelled = !dialog.isVisible();
         });
         ASSERT_TRUE(
             Journey::ChooseMenu(window, window->Commands().Action(cmd::kControllerBackup)));
         ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
         EXPECT_TRUE(cancelled);
     },
     "DataTransferDialog"},
    {"Wizard",
     [](Journey& journey, CZanTargetFrame* window) {
         // The standard coordinate wizard's first page.
         journey.Boxes().Expect(QStringLiteral("stdCoordWizard"));
         ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)));
         QWidget* wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
         ASSERT_TRUE(wizard);
         EXPECT_EQ(FaultsOf(wizard), "");
         testsupport::CloseWindow(wizard);
     },
     "stdCoordWizard"},
};

// Names a family in the test's name and its messages.
void PrintTo(const Family* family, std::ostream* out) {
    *out << family->name;
}

// A family, a language, and the points the application font is set larger.
class Smoke : public ::testing::TestWithParam<std::tuple<const Family*, int, int>> {};

TEST_P(Smoke, TheFamilyOpensWithItsTextsWholeAndNoBox) {
    const auto [family, language, largerFont] = GetParam();
    Journey journey(language);
    journey.SetLargerFont(largerFont);
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"), kPrograms);
    ExpectWindowReads(fake);
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return window->PaneOf(CTargetFrame::kMonitorPane)->isVisible(); }));
    family->open(journey, window);

    // Only the dialogs the family drives showed.
    QStringList shown;
    for (const testsupport::BoxWatcher::Shown& box : journey.Boxes().All())
        shown << box.objectName;
    EXPECT_EQ(shown.join(u'\n').toStdString(), family->boxes);
}

// The variable pane opened while the console still reads its channel: its
// first load waits for that read instead of being refused as busy.
TEST(VariablePane, OpenedWhileTheConsoleReadsItLoadsOnceTheReadHasEnded) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"), kPrograms);
    fake.Expect({.expect = "@!READ /STDPRN/", .reply = "/STDPRN/\rRC=3\rEND\r", .delayMs = 1500});
    ExpectWindowReads(fake);
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);

    ASSERT_TRUE(OpenPane(window, caption::kInputOutput, CTargetFrame::kInputOutputPane));
    QDockWidget* variables = OpenPane(window, caption::kVariable, CTargetFrame::kVariablePane);
    ASSERT_TRUE(variables);
    auto* list = variables->findChild<QTableWidget*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->rowCount() > 0 && list->item(0, 0); }))
        << list->rowCount();
    EXPECT_EQ(list->item(0, 0)->text(), u"COUNT");
    EXPECT_EQ(fake.lines().count("@!READ VAR"), 1);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

std::string SmokeName(const ::testing::TestParamInfo<std::tuple<const Family*, int, int>>& info) {
    const auto [family, language, largerFont] = info.param;
    return std::string(family->name) + "_" + testsupport::LanguageName({language, info.index}) +
           (largerFont > 0 ? "LargerFont" : "");
}

const std::vector<const Family*>& Families() {
    static const std::vector<const Family*> families = [] {
        std::vector<const Family*> all;
        for (const Family& family : kFamilies)
            all.push_back(&family);
        return all;
    }();
    return families;
}

INSTANTIATE_TEST_SUITE_P(Languages, Smoke,
                         ::testing::Combine(::testing::ValuesIn(Families()),
                                            testsupport::AllLanguages(), ::testing::Values(0)),
                         SmokeName);
INSTANTIATE_TEST_SUITE_P(Fonts, Smoke,
                         ::testing::Combine(::testing::ValuesIn(Families()),
                                            ::testing::Values(testsupport::kEnglish),
                                            ::testing::Values(2)),
                         SmokeName);

}  // namespace
