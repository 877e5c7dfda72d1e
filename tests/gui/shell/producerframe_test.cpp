/*
 * Exercises the main project frame: its language and toolbar commands, data-file extension lookup
 * and the recent-project list. It also covers dropped files, window messages about documents,
 * suspend and close with busy controllers or wait dialogs, the layout kept in the settings table,
 * and a project that cannot be saved on exit. Each fixture test builds a fresh frame over the
 * process-wide project file, whose target list is cleared before and after. The scripted UI
 * services stand in for message boxes, so answers can be queued and shown texts read back.
 */
#include "gui/app/producerframe.h"
#include "core/conn/ifconnectioninfo.h"
#include "gui/app/datafiletype.h"
#include "gui/app/producerview.h"
#include "gui/common/commandtable.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/screenplacement.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"
#include "util/language.h"
#include "util/settingstable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>

namespace {

using gui::app::CProducerFrame;
namespace cmd = gui::app::cmd;
using testsupport::FakeDocument;

class ProducerFrameTest : public ::testing::Test {
protected:
    // Targets are cleared before the frame is built and again after it is destroyed, so no
    // document from one test reaches the next through the shared project.
    void SetUp() override {
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
        frame = std::make_unique<CProducerFrame>(false);
        frame->show();
    }
    // A controller of the project, listed in the project tree.
    void AddToProject(const std::shared_ptr<core::IFTargetDoc>& document) {
        // The tree group follows the connection kind: file documents go under the file group and
        // all others under the controller group. The document is also added to the project, so
        // both the tree and the project's target list hold it.
        auto& model = frame->View()->ProjectTreeCtrl()->Model();
        model.InsertTargetItem(document->ConnectionKind() == core::kConnectionFile
                                   ? model.FileGroup()
                                   : model.ControllerGroup(),
                               false, document);
        gui::common::file::CProjectIniFile::GetInstance().AddTarget(document);
    }
    void TearDown() override {
        frame.reset();
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    }

    testgui::ScopedUiServices ui;
    std::unique_ptr<CProducerFrame> frame;
};

TEST_F(ProducerFrameTest, LanguageItemsShowTheLanguageInEffect) {
    // The language in effect and the stored setting are process-wide, so both are saved here and
    // put back by hand at the end.
    const int saved = util::LanguageId();
    util::SetLanguageId(util::kLangJapanese);
    auto& commands = frame->Commands();
    commands.UpdateAll();
    // The item for the language in effect is checked and disabled, and executing it reports false.
    EXPECT_FALSE(commands.Action(cmd::kJapanese)->isEnabled());
    EXPECT_TRUE(commands.Action(cmd::kJapanese)->isChecked());
    EXPECT_TRUE(commands.Action(cmd::kEnglish)->isEnabled());
    EXPECT_FALSE(commands.Action(cmd::kChinese)->isChecked());
    EXPECT_FALSE(commands.Execute(cmd::kJapanese));

    int& lang = util::CAppIniFile::GetInstance().GetLang();
    const int savedSetting = lang;
    // Choosing another language writes only the stored setting and shows exactly one notice box.
    EXPECT_TRUE(commands.Execute(cmd::kChinese));
    EXPECT_EQ(lang, util::kLangChinese);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text,
              QStringLiteral("Language settings have been changed. Please restart the Armdeck."));
    EXPECT_EQ(util::LanguageId(), util::kLangJapanese);  // nothing changes until restart
    lang = savedSetting;
    util::SetLanguageId(saved);
}

TEST_F(ProducerFrameTest, ToolbarLookCommands) {
    auto& settings = util::CAppIniFile::GetInstance();
    // The icon size and label settings are shared with later tests, so they are saved and restored
    // at the end.
    const int savedSize = settings.GetIconSize();
    const int savedLabels = settings.GetShowTextLabels();
    auto& commands = frame->Commands();

    EXPECT_TRUE(commands.Execute(cmd::kLargeIcons));
    EXPECT_EQ(settings.GetIconSize(), 32);
    EXPECT_EQ(frame->ToolBar()->iconSize(), QSize(32, 32));
    commands.UpdateAll();
    EXPECT_TRUE(commands.Action(cmd::kLargeIcons)->isChecked());
    EXPECT_FALSE(commands.Action(cmd::kSmallIcons)->isChecked());

    // Labels are forced on first, so executing the label command has a known result: setting 0 and
    // icon-only buttons.
    settings.GetShowTextLabels() = 1;
    EXPECT_TRUE(commands.Execute(cmd::kTextLabels));
    EXPECT_EQ(settings.GetShowTextLabels(), 0);
    EXPECT_EQ(frame->ToolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // Executing the toolbar command on a shown toolbar hides it, and after UpdateAll its item is
    // no longer checked.
    EXPECT_TRUE(commands.Execute(cmd::kToolbar));
    EXPECT_TRUE(frame->ToolBar()->isHidden());
    commands.UpdateAll();
    EXPECT_FALSE(commands.Action(cmd::kToolbar)->isChecked());

    settings.GetIconSize() = savedSize;
    settings.GetShowTextLabels() = savedLabels;
}

TEST(DataFileType, ExtensionsOfTheTable) {
    const struct {
        const char* extension;
        int type;
    } cases[] = {{"prj", 0},   {".PRJ", 0},   {".all", 1},  {"Pnm", 5},
                 {".plt", 10}, {"..prj", -1}, {".txt", -1}, {"", -1}};
    // Lookup ignores case and one leading dot, so "prj", ".PRJ" and "Pnm" are found. A doubled
    // dot, an unknown extension and the empty string give -1.
    for (const auto& c : cases)
        EXPECT_EQ(gui::app::FindDataFileType(QString::fromLatin1(c.extension)), c.type)
            << c.extension;
}

TEST(RecentProjects, NewestFirstWithoutDuplicates) {
    std::deque<QString> recent = {"a", "b", "c", "d"};
    // An existing entry moves to the front with nothing lost. A new entry goes in front, and here
    // the list stays at four by dropping the oldest, "d".
    gui::app::AddRecentProject(recent, "c");
    EXPECT_EQ(recent, (std::deque<QString>{"c", "a", "b", "d"}));
    gui::app::AddRecentProject(recent, "e");
    EXPECT_EQ(recent, (std::deque<QString>{"e", "c", "a", "b"}));
}

TEST_F(ProducerFrameTest, DroppedFilesStartTheirOperationUnderTheGuard) {
    QStringList projects;
    QStringList dataFiles;
    int busyInside = 0;
    // The hooks replace the real openers. The project hook records the busy count while it runs,
    // to show each open happens inside exactly one guard.
    frame->Tree().openProjectFile = [&](const QString& path) {
        projects << path;
        busyInside = gui::common::ProjectBusyCount();
    };
    frame->Tree().openDataFile = [&](const QString& path) { dataFiles << path; };

    frame->DropFiles(
        {"/p/one.PRJ", "/p/names.pnm", "/p/prog.pgm", "/p/notes.txt", "/p/plain", "/p/two.prj"});
    // Only ".prj" files, in any case, became projects, and only the ".pgm" file became a data
    // file. The ".pnm", ".txt" and extensionless names were passed over.
    EXPECT_EQ(projects, (QStringList{"/p/one.PRJ", "/p/two.prj"}));
    EXPECT_EQ(dataFiles, QStringList{"/p/prog.pgm"});
    EXPECT_EQ(busyInside, 1);

    // While another project operation runs, drops are dropped.
    {
        // Holding a guard makes the busy count non-zero, which refuses both the drop and the close
        // below.
        gui::common::ProjectBusyGuard busy;
        frame->DropFiles({"/p/three.prj", "/p/prog.pgm"});
        // ... and the window does not close.
        frame->close();
        EXPECT_TRUE(frame->isVisible());
    }
    // Counts are unchanged from the first drop, so nothing from the guarded drop reached either
    // hook.
    EXPECT_EQ(projects.size(), 2);
    EXPECT_EQ(dataFiles.size(), 1);
}

TEST_F(ProducerFrameTest, DocumentNotices) {
    auto online = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    // The document's address travels as the first message parameter.
    const auto address = platform::WPARAM(online.get());
    EXPECT_EQ(platform::SendMessage(frame.get(), 0x8006), 1);
    // A controller window the tree does not know.
    EXPECT_EQ(platform::SendMessage(frame.get(), 0x8000, 0), -1);
    // Neither message leaves a project busy count behind.
    EXPECT_EQ(gui::common::ProjectBusyCount(), 0);

    // With a zero second parameter no operation is recorded. With the other value exactly one
    // Disconnect is recorded on the document.
    platform::SendMessage(frame.get(), 0x9002, address, 0);
    EXPECT_TRUE(online->Operations().empty());
    platform::SendMessage(frame.get(), 0x9002, address, platform::LPARAM(0x9000000F));
    ASSERT_EQ(online->Operations().size(), 1u);
    EXPECT_EQ(online->Operations()[0].name, QStringLiteral("Disconnect"));

    // An address that is no live document is never followed.
    FakeDocument* gone = online.get();
    // After the reset the pointer is stale. There is no expectation after this send: reaching the
    // end without a crash is the check.
    online.reset();
    platform::SendMessage(frame.get(), 0x9002, platform::WPARAM(gone),
                          platform::LPARAM(0x9000000F));
}

TEST_F(ProducerFrameTest, SuspendDisconnectsConnectedControllers) {
    auto connected = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    auto idle = FakeDocument::Create(core::kZanController, core::kConnectionSerial);
    connected->SetConnected(true);
    AddToProject(connected);
    AddToProject(idle);
    // Records left from setup are cleared, so only what suspend does is counted. The connected
    // controller gets exactly one Disconnect and the idle one gets nothing.
    connected->ClearRecords();
    idle->ClearRecords();
    frame->DisconnectAllOnSuspend();
    ASSERT_EQ(connected->Operations().size(), 1u);
    EXPECT_EQ(connected->Operations()[0].name, QStringLiteral("Disconnect"));
    EXPECT_TRUE(idle->Operations().empty());
}

TEST(TaskTray, ALeftClickOnTheIconAsksForTheWindow) {
    QObject owner;
    gui::common::wnd::CTaskTrayWnd tray(&owner);
    QSignalSpy restore(&tray, &gui::common::wnd::CTaskTrayWnd::restoreRequested);
    // The message carries an icon id and a mouse code. Only id 100 together with 0x0201 emits
    // restoreRequested, so the first two sends must leave the count at zero.
    platform::SendMessage(&tray, 0x8064, 100, 0x0204);  // another button
    platform::SendMessage(&tray, 0x8064, 7, 0x0201);    // another icon
    EXPECT_EQ(restore.count(), 0);
    platform::SendMessage(&tray, 0x8064, 100, 0x0201);
    EXPECT_EQ(restore.count(), 1);
}

TEST_F(ProducerFrameTest, CloseWhileAWaitDialogIsUp) {
    auto& project = gui::common::file::CProjectIniFile::GetInstance();
    auto online = FakeDocument::Create(core::kZanController, core::kConnectionSerial);
    auto offline = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    auto idle = FakeDocument::Create(core::kRuz2Controller, core::kConnectionEthernet);
    online->SetConnected(true);
    offline->SetConnected(true);
    AddToProject(online);
    AddToProject(offline);
    AddToProject(idle);
    QSignalSpy closed(frame.get(), &CProducerFrame::destroyedProject);

    // While the wait scope lives, close is refused and the project close is only flagged. Only the
    // connected serial controller gets command 0x6002; the connected file document and the
    // unconnected controller get no commands.
    auto wait = std::make_unique<gui::common::CommandWaitScope>(frame.get(), online,
                                                                QStringLiteral("..."), QString());
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(gui::app::ProjectCloseRequested());
    EXPECT_EQ(online->CommandsWithId(0x6002).size(), 1u);
    EXPECT_TRUE(offline->Commands().empty());
    EXPECT_TRUE(idle->Commands().empty());
    frame->close();  // asked again: the cancel code goes out again
    EXPECT_EQ(online->CommandsWithId(0x6002).size(), 2u);

    // Ending the wait lets the flagged close finish by itself. The frame hides, destroyedProject
    // fires once, the targets are cleared and the project path heads the recent list.
    wait.reset();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !frame->isVisible(); }));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(project.TargetCount(), 0u);
    EXPECT_EQ(util::CAppIniFile::GetInstance().GetRecentList().front(), project.Path());
}

TEST_F(ProducerFrameTest, ABusyControllerWindowKeepsTheProgramOpenAndPlacementsAreSaved) {
    namespace key = core::conninfo;
    namespace viewkey = gui::common::viewkey;
    auto& project = gui::common::file::CProjectIniFile::GetInstance();
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionSerial);
    auto info = document->GetConnectionInfo();
    info->Set(key::kName, QStringLiteral("Press"));
    document->SetConnectionInfo(info);
    auto* tree = frame->View()->ProjectTreeCtrl();
    // The item is inserted by hand rather than through AddToProject so the test keeps it and can
    // attach a window to its target.
    auto* item = tree->Model().InsertTargetItem(tree->Model().ControllerGroup(), false, document);
    project.AddTarget(document);

    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(40, 50, 300, 200);
    window->show();
    window->setEnabled(false);  // a modal operation runs in it
    // Linking the window to the tree item is what lets the close find it and see that it is
    // disabled.
    gui::common::tree::ProjectTreeModel::TargetOf(item)->window = window;

    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0],
              "\"Press\"\nYou can not end because there is a process not completed");

    window->setEnabled(true);
    // Stored by the frame's corner and the inside's size.
    const QRect normal = window->normalGeometry().translated(
        -gui::common::WindowFrame(window).left(), -gui::common::WindowFrame(window).top());
    // Once the window is enabled, the second close goes through. The window, marked
    // WA_DeleteOnClose, is then deleted, which the QPointer shows by going null.
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    const auto stored = document->ConnectionInfo();
    EXPECT_EQ(stored->Get(viewkey::kWndLeft).toInt(), normal.left());
    EXPECT_EQ(stored->Get(viewkey::kWndTop).toInt(), normal.top());
    // Right and bottom are stored as left plus width and top plus height. With a zero frame
    // offset, the 40, 50, 300 by 200 window stores right 340 and bottom 250.
    EXPECT_EQ(stored->Get(viewkey::kWndRight).toInt(), normal.left() + normal.width());
    EXPECT_EQ(stored->Get(viewkey::kWndBottom).toInt(), normal.top() + normal.height());
    EXPECT_EQ(stored->Get(viewkey::kWndShowCmd), "1");
}

TEST_F(ProducerFrameTest, TheWindowLayoutIsKeptInTheSettingsStore) {
    auto* pane = frame->PropertiesPane();
    frame->ToolBar()->hide();
    frame->statusBar()->hide();
    // The toolbar and status bar are hidden and the pane is docked on the left before closing, so
    // the close writes that layout. The signal count confirms the close ran.
    frame->addDockWidget(Qt::LeftDockWidgetArea, pane);
    QSignalSpy closed(frame.get(), &CProducerFrame::destroyedProject);
    frame->close();
    ASSERT_EQ(closed.count(), 1);

    // The next start reads "Settings.bin" afresh.
    auto& table = util::SettingsTable::Process();
    ASSERT_TRUE(QFileInfo(table.FilePath()).isFile());
    // Clearing the in-memory entries and marking them unchanged makes the next frame read the file
    // on disk instead of the cached table.
    table.entries().clear();
    table.setChanged(false);
    CProducerFrame next(false);
    next.LoadFrame();
    // The window is rebuilt from the stored layout, not from its defaults.
    EXPECT_GE(next.width(), 400);  // wide enough for the toolbar and a path
    EXPECT_TRUE(next.ToolBar()->isHidden());
    EXPECT_TRUE(next.statusBar()->isHidden());
    EXPECT_EQ(next.dockWidgetArea(next.PropertiesPane()), Qt::LeftDockWidgetArea);

    // Shown again, and kept so.
    next.ToolBar()->show();
    next.statusBar()->show();
    // A third frame restores what the second saved, so the state round-trips without any close.
    next.SaveWindowState();
    CProducerFrame third(false);
    third.RestoreWindowState();
    EXPECT_FALSE(third.ToolBar()->isHidden());
    EXPECT_FALSE(third.statusBar()->isHidden());
}

TEST_F(ProducerFrameTest, AProjectThatCannotBeSavedKeepsTheProgramOpenUnlessTheUserSaysSo) {
    // Pointing XDG_DATA_HOME below a regular file makes the data folder impossible to create, so
    // the untitled project cannot be saved. The old value is put back before the test ends.
    testsupport::TempDir dir;
    const QString plain = dir.file("plain");
    QFile(plain).open(QIODevice::WriteOnly);
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (plain + QStringLiteral("/data")).toLocal8Bit());
    auto& project = gui::common::file::CProjectIniFile::GetInstance();
    project.SetPath(QString());
    project.AddTarget(FakeDocument::Create(core::kZanController, core::kConnectionSerial));
    QSignalSpy closed(frame.get(), &CProducerFrame::destroyedProject);
    const auto recent = util::CAppIniFile::GetInstance().GetRecentList();

    // Each close takes two answers in order: Ok for the notice naming the failed path, then the
    // answer to the exit question. No keeps the frame open with its target.
    ui->QueueAnswer(QMessageBox::Ok);
    ui->QueueAnswer(QMessageBox::No);
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(ui->Texts().size(), 2u);
    EXPECT_TRUE(ui->Texts()[0].contains(plain)) << ui->Texts()[0].toStdString();
    EXPECT_EQ(ui->Texts()[1], "Exit without saving the project?");
    EXPECT_EQ(project.TargetCount(), 1u);

    ui->QueueAnswer(QMessageBox::Ok);
    // Yes to the same question lets the close go through without a saved file.
    ui->QueueAnswer(QMessageBox::Yes);
    frame->close();
    qputenv("XDG_DATA_HOME", home);
    EXPECT_EQ(closed.count(), 1);
    // A file that was never written is not listed as a recent project.
    EXPECT_EQ(util::CAppIniFile::GetInstance().GetRecentList(), recent);
}

}  // namespace
