// A project as a user builds it: controllers added through Connect New
// Controller (an Ethernet and a serial one), a duplicate refused, one
// deleted; the program ended, which saves the project, and started again
// with the recent project: the tree and its names come back, and the
// project file holds what was entered. A new project made from the File
// menu, the recent list that opens the project before it, and the places of
// the windows that come back with their project. The dialogs pass the
// layout check in each language.

#include "core/conn/ifconnectioninfo.h"
#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/producertreectrl.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/journeys/projectsteps.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/ptypair.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"
#include "util/paths.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

namespace cmd = gui::app::cmd;
using testsupport::Journey;

gui::app::CProducerFrame* ProjectFrame(Journey& journey) {
    return qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
}

// A command of the project window's menus, by its access keys.
bool Choose(Journey& journey, int id) {
    gui::app::CProducerFrame* frame = ProjectFrame(journey);
    return frame && Journey::ChooseMenu(frame, frame->Commands().Action(id));
}

// The texts of the File > Recent Projects entries shown.
QStringList RecentEntries(Journey& journey) {
    QStringList texts;
    gui::app::CProducerFrame* frame = ProjectFrame(journey);
    frame->Commands().UpdateAll();
    for (int n = 0; n < util::CAppIniFile::kMaxRecent; ++n) {
        const QAction* entry = frame->Commands().Action(cmd::kRecentProject + n);
        if (entry->isVisible())
            texts << entry->text();
    }
    return texts;
}

// What a controller window reads while it opens, scripted once more for a
// window that opens again; the fake stays strict.
void ExpectOpeningAgain(testsupport::FakeController& fake) {
    testgui::ExpectOpening(fake);
    fake.SetFallbackReply({});
}

using gui::common::dlg::CTargetPropertyDlg;
using projectsteps::AddController;
using projectsteps::Enter;
using projectsteps::NewController;
using testsupport::MessageTexts;

TEST(Project, ControllersAddedAndDeletedComeBackAfterARestart) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    auto addController = [&](const NewController& controller) {
        ASSERT_TRUE(AddController(journey, controller));
    };

    addController({.name = "Cell A", .address = "192.168.0.20", .port = 23});
    addController({.name = "Cell B", .serial = true, .device = "/dev/ttyUSB7"});
    ASSERT_TRUE(testsupport::FindItem(tree, "Cell A").isValid());
    ASSERT_TRUE(testsupport::FindItem(tree, "Cell B").isValid());

    // The same address again, under another name: refused.
    journey.Boxes().Answer(QStringLiteral("Same setting already exists."), QMessageBox::Ok);
    addController({.name = "Cell C", .address = "192.168.0.20", .port = 23});
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell C").isValid());

    // Cell B deleted from its context menu.
    journey.Boxes().Answer(QStringLiteral("Delete controller?"), QMessageBox::Yes);
    ASSERT_TRUE(testsupport::ContextMenu(
        tree, testsupport::FindItem(tree, "Cell B"),
        QCoreApplication::translate("gui::common::tree::CProducerTreeCtrl", "Delete")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell B").isValid());

    QStringList boxes;
    for (const testsupport::BoxWatcher::Shown& box : journey.Boxes().All()) {
        if (box.className == QLatin1String("QMessageBox"))
            boxes << box.text;
    }
    EXPECT_EQ(boxes, (QStringList{"Same setting already exists.", "Delete controller?"}));

    // The end saves the project, with what was entered; the next start
    // opens it again.
    ASSERT_TRUE(journey.Exit());
    QSettings saved(journey.ProjectPath(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("PROJECT/TARGET_NUM").toString(), "1");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_COMMON_NAME").toString(), "Cell A");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_ADDR").toString(), "192.168.0.20");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_PORT").toString(), "23");
    ASSERT_TRUE(journey.Restart());
    tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::FindItem(tree, "Cell A").isValid());
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell B").isValid());
}

// A controller added on a serial adapter's port, named by its device's
// path: after Exit and a restart, Connect New Controller offers that port
// again, not the first one listed.
TEST(Project, ConnectNewControllerOffersTheLastSerialPortAgainAfterARestart) {
    // Two pseudo-terminals stand for the machine's ports; the adapter's is
    // listed second.
    const testsupport::PtyPair builtIn;
    const testsupport::PtyPair adapter;
    ASSERT_TRUE(builtIn.valid() && adapter.valid());
    const QString port = adapter.devicePath();
    Journey journey;
    journey.SetSerialPorts({{builtIn.devicePath(), builtIn.devicePath()}, {port, port}});
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(AddController(journey, {.name = "Cell S", .serial = true, .device = port}));
    ASSERT_TRUE(testsupport::FindItem(journey.ProjectTree(), "Cell S").isValid());

    ASSERT_TRUE(journey.Exit());
    ASSERT_TRUE(journey.Restart());
    QString offered;
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                    "Connect New Controller"),
        [&offered](QDialog& box) {
            auto& dialog = dynamic_cast<CTargetPropertyDlg&>(box);
            QTabBar* tabs = dialog.Tabs()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(CTargetPropertyDlg::kSerialTab).center());
            offered = dialog.SerialPage()->PortCombo()->currentText();
            testsupport::Click(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
    QAbstractItemView* tree = journey.ProjectTree();
    testsupport::DoubleClick(
        tree, testsupport::FindItem(
                  tree, QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(offered.toStdString(), port.toStdString());
}

// Each change of the project reaches its file when it is made, not only at
// the end: a controller added through Connect New Controller, renamed in
// the tree, deleted. A change whose file cannot be written (a full disk) is
// said, and the next one writes the whole project.
TEST(Project, EachChangeOfTheProjectIsInItsFileWhenItIsMade) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    const QString path = journey.ProjectPath();
    // Whether the project file holds `line` now.
    auto saved = [&](const char* line) { return testsupport::FileBytes(path).contains(line); };

    ASSERT_TRUE(AddController(journey, {.name = "Cell A", .address = "192.168.0.20", .port = 23}));
    EXPECT_TRUE(saved("TARGET_NUM=1\r\n"));
    EXPECT_TRUE(saved("CONN_INFO_COMMON_NAME=Cell A\r\n"));
    EXPECT_TRUE(saved("CONN_INFO_ETH_ADDR=192.168.0.20\r\n"));

    // F2, the new name and Return.
    testsupport::Click(tree, testsupport::FindItem(tree, "Cell A"));
    testsupport::Key(Qt::Key_F2, Qt::NoModifier, tree);
    ASSERT_NE(testsupport::OpenEditor(tree), nullptr);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type("Cell B");
    testsupport::Key(Qt::Key_Return);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FindItem(tree, "Cell B").isValid(); }));
    EXPECT_TRUE(saved("CONN_INFO_COMMON_NAME=Cell B\r\n"));

    // A full disk: the controller is added and the user told; the file
    // keeps what it held.
    const QByteArray before = testsupport::FileBytes(path);
    {
        testsupport::FileSizeLimit disk(std::size_t(before.size() / 2));
        journey.Boxes().Answer("The project could not be saved to \"" + path + "\".",
                               QMessageBox::Ok);
        ASSERT_TRUE(
            AddController(journey, {.name = "Cell C", .serial = true, .device = "/dev/ttyUSB7"}));
    }
    EXPECT_EQ(MessageTexts(journey),
              QStringList{"The project could not be saved to \"" + path + "\".\nFile too large"});
    EXPECT_TRUE(testsupport::FindItem(tree, "Cell C").isValid());
    EXPECT_EQ(testsupport::FileBytes(path), before);
    journey.Boxes().ClearShown();

    // Deleting Cell B writes the project again, Cell C with it.
    journey.Boxes().Answer(QStringLiteral("Delete controller?"), QMessageBox::Yes);
    ASSERT_TRUE(testsupport::ContextMenu(
        tree, testsupport::FindItem(tree, "Cell B"),
        QCoreApplication::translate("gui::common::tree::CProducerTreeCtrl", "Delete")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_TRUE(saved("TARGET_NUM=1\r\n"));
    EXPECT_FALSE(saved("Cell B"));
    EXPECT_TRUE(saved("CONN_INFO_COMMON_NAME=Cell C\r\n"));
    EXPECT_TRUE(saved("CONN_INFO_SERIAL_COMPORT=/dev/ttyUSB7\r\n"));
    EXPECT_EQ(MessageTexts(journey), QStringList{"Delete controller?"});
}

// File > New Project, offered in the program's own folder, names a file,
// writes the empty project into it and shows it; the project left is saved
// first. The end lists the new project
// first in the recent list, which after the next start opens the project
// before it; a listed project whose file is gone is said and changes nothing.
TEST(Project, ANewProjectFromTheMenuIsWrittenAndTheRecentListOpensTheOneBefore) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    const QString first = journey.ProjectPath();
    const QString second = QFileInfo(first).path() + QStringLiteral("/cell b.prj");
    QAbstractItemView* tree = journey.ProjectTree();

    // A place nobody can write to (below a regular file): said, and the
    // project stays as it is.
    const QString plain = QFileInfo(first).path() + QStringLiteral("/plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The dialog offers the folder where the program makes its own projects.
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).directory().absolutePath(),
                  util::CommonFolder());
        testsupport::PasteFilePath(plain + "/cell c.prj")(dialog);
    });
    journey.Boxes().Answer(plain + "/cell c.prj", QMessageBox::Ok);
    ASSERT_TRUE(Choose(journey, cmd::kNewProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_EQ(MessageTexts(journey).size(), 1);
    EXPECT_TRUE(MessageTexts(journey).front().startsWith("The project could not be saved to \"" +
                                                         plain + "/cell c.prj\".\n"))
        << MessageTexts(journey).front().toStdString();
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), first);
    journey.Boxes().ClearShown();

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), testsupport::PasteFilePath(second));
    ASSERT_TRUE(Choose(journey, cmd::kNewProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(testsupport::FileBytes(second), "[PROJECT]\r\nTARGET_NUM=0\r\n");
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), second);
    EXPECT_TRUE(testsupport::FileBytes(first).contains("CONN_INFO_COMMON_NAME=Line1"));

    const QString title = QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                                      "Connect New Controller");
    journey.Boxes().Drive(title, Enter({.name = "Cell B", .address = "192.168.0.40", .port = 23}));
    testsupport::DoubleClick(
        tree, testsupport::FindItem(
                  tree, QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_TRUE(testsupport::FindItem(tree, QStringLiteral("Cell B")).isValid());

    ASSERT_TRUE(journey.Exit());
    EXPECT_TRUE(testsupport::FileBytes(second).contains("CONN_INFO_COMMON_NAME=Cell B"));
    const QByteArray settings =
        testsupport::FileBytes(util::CommonFolder() + QStringLiteral("/Armdeck.ini"));
    EXPECT_TRUE(
        settings.contains("Recent1=" + second.toUtf8() + "\r\nRecent2=" + first.toUtf8() + "\r\n"))
        << settings.toStdString();
    ASSERT_TRUE(journey.Restart());
    tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("Cell B")).isValid());
    EXPECT_EQ(RecentEntries(journey), (QStringList{"&1 cell b.prj", "&2 journey.prj"}));

    ASSERT_TRUE(Choose(journey, cmd::kRecentProject + 1));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return testsupport::FindItem(tree, QStringLiteral("Line1")).isValid(); }));
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Cell B")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), first);

    // The project opened is now the first of the list.
    EXPECT_EQ(RecentEntries(journey), (QStringList{"&1 journey.prj", "&2 cell b.prj"}));

    // The other one is gone from the disk.
    ASSERT_TRUE(QFile::remove(second));
    journey.Boxes().Answer(QStringLiteral("does not exist"), QMessageBox::Ok);
    ASSERT_TRUE(Choose(journey, cmd::kRecentProject + 1));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey),
              QStringList{"The project file \"" + second + "\" does not exist."});
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), first);
    EXPECT_FALSE(QFile::exists(second));
    // Projects are files: no controller was spoken to.
    EXPECT_EQ(line1.lines(), QList<QByteArray>{});
}

// The windows as the user left them: moved, resized, one maximised, the
// project window too. The project and the settings keep their places, and
// after the next start each window opens where it was.
TEST(Project, TheWindowsOpenWhereTheyWereLeftAfterARestart) {
    Journey journey;
    testsupport::FakeController& fake1 = journey.AddEthernetController(QStringLiteral("Line1"));
    testsupport::FakeController& fake2 = journey.AddEthernetController(QStringLiteral("Line2"));
    ASSERT_TRUE(journey.Start());
    QMainWindow* project = journey.ProjectWindow();
    // Where the window system put them as the user dragged their edges.
    const QRect projectPlace(40, 60, 520, 700);
    project->setGeometry(projectPlace);
    QMainWindow* line1 = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(line1);
    const QRect line1Place(600, 120, 1000, 700);
    line1->setGeometry(line1Place);
    QMainWindow* line2 = journey.OpenController(QStringLiteral("Line2"));
    ASSERT_TRUE(line2);
    line2->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return line2->isMaximized(); }));

    // A place is kept as the corner of the window's frame, title bar
    // included, with the size of its inside.
    const QPoint projectCorner = project->frameGeometry().topLeft();
    const QPoint line1Corner = line1->frameGeometry().topLeft();
    ASSERT_NE(projectCorner, projectPlace.topLeft());
    ASSERT_TRUE(journey.Exit());
    const QByteArray settings =
        testsupport::FileBytes(util::CommonFolder() + QStringLiteral("/Armdeck.ini"));
    EXPECT_TRUE(settings.contains(
        QStringLiteral("WndLeft=%1\r\nWndTop=%2\r\nWndRight=%3\r\nWndBottom=%4\r\n"
                       "WndShowCmd=1\r\n")
            .arg(projectCorner.x())
            .arg(projectCorner.y())
            .arg(projectCorner.x() + 520)
            .arg(projectCorner.y() + 700)
            .toUtf8()))
        << settings.toStdString();
    const QByteArray saved = testsupport::FileBytes(journey.ProjectPath());
    for (const QString& line :
         {QStringLiteral("KEY_WND_LEFT=%1\r\n").arg(line1Corner.x()),
          QStringLiteral("KEY_WND_TOP=%1\r\n").arg(line1Corner.y()),
          QStringLiteral("KEY_WND_RIGHT=%1\r\n").arg(line1Corner.x() + 1000),
          QStringLiteral("KEY_WND_BOTTOM=%1\r\n").arg(line1Corner.y() + 700),
          QStringLiteral("KEY_WND_SHOWCMD=1\r\n"), QStringLiteral("KEY_WND_SHOWCMD=3\r\n")})
        EXPECT_TRUE(saved.contains(line.toUtf8())) << line.toStdString() << "\n"
                                                   << saved.toStdString();

    ASSERT_TRUE(journey.Restart());
    project = journey.ProjectWindow();
    EXPECT_EQ(project->geometry(), projectPlace);
    ExpectOpeningAgain(fake1);
    ExpectOpeningAgain(fake2);
    line1 = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(line1);
    EXPECT_EQ(line1->geometry(), line1Place);
    EXPECT_FALSE(line1->isMaximized());
    line2 = journey.OpenController(QStringLiteral("Line2"));
    ASSERT_TRUE(line2);
    EXPECT_TRUE(line2->isMaximized());
    EXPECT_EQ(MessageTexts(journey), QStringList{});
    // Each window read its controller once per opening, and the places were
    // the program's own business: nothing but reads went out.
    for (testsupport::FakeController* fake : {&fake1, &fake2}) {
        EXPECT_EQ(fake->lines().count("@!READ CFG"), 2);
        for (const QByteArray& line : fake->lines())
            EXPECT_TRUE(line.isEmpty() || line.startsWith("@?") || line.startsWith("@!READ") ||
                        line.startsWith("$getrbttyp") || line.startsWith("$xyvalid"))
                << line.toStdString();
    }
}

// A window left on a screen that is no longer there (a second monitor
// unplugged) opens on the screen there is, whole.
TEST(Project, AWindowLeftOnAScreenThatIsGoneOpensOnTheScreenThereIs) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow* project = journey.ProjectWindow();
    project->setGeometry(screen.right() + 400, 100, 500, 600);
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    window->setGeometry(screen.right() + 300, screen.bottom() + 200, 900, 600);
    ASSERT_TRUE(testsupport::CloseWindow(window));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !journey.ControllerWindow("Line1"); }));
    ExpectOpeningAgain(fake);

    window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_EQ(window->size(), QSize(900, 600));

    ASSERT_TRUE(journey.Exit());
    ASSERT_TRUE(journey.Restart());
    project = journey.ProjectWindow();
    EXPECT_TRUE(screen.contains(project->frameGeometry()))
        << project->frameGeometry().x() << "," << project->frameGeometry().y();
    EXPECT_EQ(project->size(), QSize(500, 600));
}

// Two controllers new to the project, opened one after the other: the
// first where the window manager puts it, the second cascaded from it, not
// on it, each whole on the screen and large enough for every button of its
// tool bars, in each language.
class NewWindowPlaces : public ::testing::TestWithParam<int> {};

TEST_P(NewWindowPlaces, ANewControllerWindowOpensCascadedWithEveryToolBarButtonShown) {
    Journey journey(GetParam());
    journey.AddEthernetController(QStringLiteral("Line1"));
    journey.AddEthernetController(QStringLiteral("Line2"));
    ASSERT_TRUE(journey.Start());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow* line1 = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(line1);
    QMainWindow* line2 = journey.OpenController(QStringLiteral("Line2"));
    ASSERT_TRUE(line2);

    const int step = gui::common::tree::ProjectOperations::kCascadeStep;
    EXPECT_EQ(line2->frameGeometry().topLeft(),
              line1->frameGeometry().topLeft() + QPoint(step, step));
    for (QMainWindow* window : {line1, line2}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(screen.contains(window->frameGeometry()));
        EXPECT_EQ(testsupport::HiddenToolBarButtons(
                      window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)),
                  QStringList{});
    }
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

// A new window cascaded from one the user moved towards the screen's far
// corner: a step from it, made smaller to stay whole on the screen, though
// never narrower than its tool bars; back at the screen's top-left corner
// when even that does not fit there.
TEST_P(NewWindowPlaces, ANewWindowCascadedNearTheScreensEdgeIsMadeSmallerOrStartsAtTheTop) {
    Journey journey(GetParam());
    const QStringList names{QStringLiteral("Line1"), QStringLiteral("Line2"),
                            QStringLiteral("Line3")};
    for (const QString& name : names)
        journey.AddEthernetController(name);
    ASSERT_TRUE(journey.Start());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int step = gui::common::tree::ProjectOperations::kCascadeStep;
    struct Case {
        QPoint moved;     // where the user drags the last window's frame
        QPoint cascaded;  // where the next one's frame opens
    };
    const Case cases[] = {
        {{100, 100}, {100 + step, 100 + step}},
        {{screen.right() - 300, screen.bottom() - 300}, screen.topLeft()},
    };
    QMainWindow* last = journey.OpenController(names[0]);
    ASSERT_TRUE(last);
    const QSize firstSize = last->size();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        last->move(cases[i].moved);
        QMainWindow* next = journey.OpenController(names[i + 1]);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->frameGeometry().topLeft(), cases[i].cascaded);
        EXPECT_TRUE(screen.contains(next->frameGeometry()));
        EXPECT_EQ(testsupport::HiddenToolBarButtons(
                      next->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)),
                  QStringList{});
        // Made smaller only as far as the screen's edges run through it.
        const QSize room = QSize(screen.right() + 1 - cases[i].cascaded.x(),
                                 screen.bottom() + 1 - cases[i].cascaded.y())
                               .shrunkBy(gui::common::WindowFrame(next));
        EXPECT_EQ(next->size(), firstSize.boundedTo(room));
        last = next;
    }
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, NewWindowPlaces, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// Connect New Controller whole in each language, at the size it opens at.
class ProjectLayout : public ::testing::TestWithParam<int> {};

TEST_P(ProjectLayout, ConnectNewControllerShowsItsTextsWhole) {
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    std::string faults = "<not shown>";
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                    "Connect New Controller"),
        [&](QDialog& dialog) {
            faults = testsupport::FaultsOf(&dialog);
            QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            faults += testsupport::FaultsOf(&dialog);
            testsupport::Click(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
    testsupport::DoubleClick(
        tree, testsupport::FindItem(
                  tree, QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// The New Project file dialog and the box about a recent project that is
// gone, whole in each language.
class ProjectMenuLayout : public ::testing::TestWithParam<int> {};

TEST_P(ProjectMenuLayout, NewProjectAndAGoneRecentProjectShowTheirTextsWhole) {
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    std::string faults = "<not shown>";
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        faults = testsupport::FaultsOf(&dialog);
        EXPECT_EQ(dialog.windowTitle(), QCoreApplication::translate(
                                            "gui::common::tree::ProjectOperations", "New Project"));
        testsupport::Key(Qt::Key_Escape);
    });
    ASSERT_TRUE(Choose(journey, cmd::kNewProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults, "");

    ASSERT_TRUE(QFile::remove(journey.ProjectPath()));
    const QString gone = QCoreApplication::translate("gui::common::tree::ProjectOperations",
                                                     "The project file \"%1\" does not exist.")
                             .arg(journey.ProjectPath());
    journey.Boxes().Answer(gone, QMessageBox::Ok);
    ASSERT_TRUE(Choose(journey, cmd::kRecentProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey), QStringList{gone});
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectMenuLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// The recent project's file gone from a folder so deep that its path is
// 200 characters long, one of its folders wider than a line of the box and
// another starting with digits: the box that says so shows the whole path,
// every line of it whole in the box, and what the user selects of it with
// the mouse and copies is the text with the path as it is; in each language.
class GoneProjectWithALongPath : public ::testing::TestWithParam<int> {};

TEST_P(GoneProjectWithALongPath, TheBoxShowsThePathWholeAndCopiesItAsItIs) {
    Journey journey(GetParam());
    const QString dated = QStringLiteral("2026-12-17");
    const qsizetype fill = 200 - (journey.Folder() + u'/' + dated + u'/' + u'/').size() -
                           QStringLiteral("journey.prj").size();
    ASSERT_GT(fill, 60) << "the temporary folder leaves no room for a long folder name";
    journey.SetProjectFolder(dated + u'/' +
                             QStringLiteral("BackupOfLineThreeBeforeTheServoRetune")
                                 .repeated(6)
                                 .left(fill));
    ASSERT_TRUE(journey.Start());
    const QString path = journey.ProjectPath();
    ASSERT_EQ(path.size(), 200);
    ASSERT_TRUE(QFile::remove(path));

    const QString gone = QCoreApplication::translate("gui::common::tree::ProjectOperations",
                                                     "The project file \"%1\" does not exist.")
                             .arg(path);
    std::string faults = "<not shown>";
    QString copied;
    journey.Boxes().Drive(gone, [&](QDialog& box) {
        faults = testsupport::FaultsOf(&box);
        auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(text);
        QApplication::clipboard()->clear();
        // From the first character to the end of the last line.
        testsupport::DragAcross(text, {1, 2}, {text->width() - 1, text->height() - 2});
        testsupport::Key(Qt::Key_C, Qt::ControlModifier, text);
        copied = QApplication::clipboard()->text();
        testsupport::Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
    });
    ASSERT_TRUE(Choose(journey, cmd::kRecentProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults, "");
    EXPECT_EQ(copied, gone);
    EXPECT_EQ(MessageTexts(journey), QStringList{gone});
}

INSTANTIATE_TEST_SUITE_P(Languages, GoneProjectWithALongPath, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
