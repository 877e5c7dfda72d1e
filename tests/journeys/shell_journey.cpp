// The program as a whole: the project window's tree, the end of the program
// with unsaved edits (by File > Exit, Ctrl+Q or a termination signal), the
// session manager's requests to save, and a start right after an end.

#include "gui/app/armdeckapp.h"
#include "gui/app/producerframe.h"
#include "gui/app/terminationsignals.h"
#include "gui/common/commandtable.h"
#include "tests/support/journey.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qsessionmanager_p.h>
#include <qpa/qplatformsessionmanager.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include <csignal>
#include <utility>

namespace {

using testsupport::Journey;

// Opens the controller's Hand table from its window tree and types a new
// value over one cell, leaving the edit unsaved.
void EditHandTable(Journey& journey, testsupport::FakeController& fake, const QString& name) {
    QMainWindow* window = journey.OpenController(name);
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    fake.Expect("@!READ HND", "BEGIN\rH4=1,1500,2.000,3.000\r\rEND\r");
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "Hand"));
    QTableView* table = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return (table = testsupport::Find<QTableView>(window, "gui::common::grid::GridTable")) !=
               nullptr;
    }));
    const QModelIndex cell = table->model()->index(4, 1);
    testsupport::Click(table, cell);
    testsupport::Type("1600");
    testsupport::Key(Qt::Key_Return);
    ASSERT_EQ(cell.data().toString(), "1600");
}

TEST(Program, ExitAsksAboutEachUnsavedTableByNameAndEndsWithoutWriting) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController("Line1");
    testsupport::FakeController& line2 = journey.AddEthernetController("Line2");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, line1, "Line1");
    EditHandTable(journey, line2, "Line2");
    ASSERT_FALSE(HasFailure());

    journey.Boxes().Answer("Line1 - Hand", QMessageBox::No);
    journey.Boxes().Answer("Line2 - Hand", QMessageBox::No);
    EXPECT_TRUE(journey.Exit());

    // Two questions, each about its controller's table, and nothing else.
    ASSERT_EQ(journey.Boxes().All().size(), 2u) << journey.Boxes().Texts().join('|').toStdString();
    EXPECT_TRUE(journey.Boxes().Texts()[0].startsWith("Line1 - Hand\n"));
    EXPECT_TRUE(journey.Boxes().Texts()[1].startsWith("Line2 - Hand\n"));
    for (testsupport::FakeController* fake : {&line1, &line2}) {
        for (const QByteArray& line : fake->lines())
            EXPECT_FALSE(line.startsWith("@WRITE")) << line.constData();
    }
}

TEST(Program, SigtermEndsItWithoutQuestionsWritesNoUnsavedEditAndSavesTheRest) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController("Line1");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, line1, "Line1");
    ASSERT_FALSE(HasFailure());
    // The program watches the signals as main() has it do.
    gui::app::TerminationSignals terminations;
    journey.App()->EndOn(terminations);
    // The project file as an old one, to see it written again.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    {
        QFile project(journey.ProjectPath());
        ASSERT_TRUE(project.open(QIODevice::ReadWrite) &&
                    project.setFileTime(old, QFileDevice::FileModificationTime));
    }

    std::raise(SIGTERM);
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(testsupport::WaitUntil([&] { return project->IsClosed(); }));

    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    for (const QByteArray& line : line1.lines())
        EXPECT_FALSE(line.startsWith("@WRITE")) << line.constData();
    EXPECT_FALSE(journey.ControllerWindow("Line1"));
    // The project was saved again, with its controller.
    EXPECT_GT(QFileInfo(journey.ProjectPath()).lastModified(), old);
    QFile file(journey.ProjectPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Line1"));
}

TEST(Program, SigtermWhileADialogIsOpenCancelsItAndEnds) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController("Line1");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, line1, "Line1");
    ASSERT_FALSE(HasFailure());
    gui::app::TerminationSignals terminations;
    journey.App()->EndOn(terminations);
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());

    // The program is told to end while the user has the options open.
    journey.Boxes().Drive("Option", [](QDialog&) { std::raise(SIGTERM); });
    ASSERT_TRUE(testsupport::ChooseMenu(project, {"T&ools", "&Option..."}));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return project->IsClosed(); }));

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(journey.ControllerWindow("Line1"));
    for (const QByteArray& line : line1.lines())
        EXPECT_FALSE(line.startsWith("@WRITE")) << line.constData();
}

// The session manager as the toolkit hands it to the program: whether the
// user may be asked, and what the program answered. `SendCommitDataRequest`
// puts it in place of the platform's for one request, and emits the
// application's commitDataRequest as a logout or a checkpoint does.
class RecordingSessionManager : public QPlatformSessionManager {
public:
    explicit RecordingSessionManager(bool interaction)
        : QPlatformSessionManager(QString(), QString()), m_interaction(interaction) {}
    bool allowsInteraction() override {
        calls << "allowsInteraction";
        return m_interaction;
    }
    void cancel() override { calls << "cancel"; }
    void release() override { calls << "release"; }

    QStringList calls;

private:
    bool m_interaction;
};

// Qt exports no type information for its private session manager, which
// UndefinedBehaviorSanitizer's check of a cast's dynamic type needs: this
// function alone goes without that check.
__attribute__((no_sanitize("vptr"))) QStringList SendCommitDataRequest(bool interaction) {
    QGuiApplicationPrivate* application = QGuiApplicationPrivate::instance();
    auto* manager =
        static_cast<QSessionManagerPrivate*>(QObjectPrivate::get(application->session_manager));
    RecordingSessionManager recording(interaction);
    QPlatformSessionManager* platform = std::exchange(manager->platformSessionManager, &recording);
    application->commitData();
    manager->platformSessionManager = platform;
    return recording.calls;
}

// Makes the project file look old, to see it written again.
bool AgeProjectFile(const QString& path) {
    QFile project(path);
    return project.open(QIODevice::ReadWrite) &&
           project.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)),
                               QFileDevice::FileModificationTime);
}

bool ProjectFileWritten(const QString& path) {
    QFile file(path);
    return QFileInfo(path).lastModified().date().year() > 2001 && file.open(QIODevice::ReadOnly) &&
           file.readAll().contains("Line1");
}

TEST(Program, ALogoutAsksWhatExitAsksCancelKeepsTheEditAndYesSavesIt) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController("Line1");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, line1, "Line1");
    ASSERT_FALSE(HasFailure());
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());

    // The user logs out and cancels at the question: the logout is cancelled
    // and the program runs on with the edit.
    journey.Boxes().Answer("Line1 - Hand", QMessageBox::Cancel);
    EXPECT_EQ(SendCommitDataRequest(true), QStringList({"allowsInteraction", "cancel", "release"}));
    ASSERT_EQ(journey.Boxes().Texts().size(), 1);
    EXPECT_TRUE(journey.Boxes().Texts()[0].startsWith("Line1 - Hand\n"));
    EXPECT_FALSE(project->IsClosed());
    QMainWindow* window = journey.ControllerWindow("Line1");
    ASSERT_TRUE(window);
    auto* table = testsupport::Find<QTableView>(window, "gui::common::grid::GridTable");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->index(4, 1).data().toString(), "1600");
    for (const QByteArray& line : line1.lines())
        EXPECT_FALSE(line.startsWith("@WRITE")) << line.constData();

    // Again, and Yes: the edit is written, the project saved, and the program
    // still runs.
    ASSERT_TRUE(AgeProjectFile(journey.ProjectPath()));
    journey.Boxes().ClearShown();
    journey.Boxes().Answer("Line1 - Hand", QMessageBox::Yes);
    testsupport::operation::ExpectWrite(line1, "@WRITE HND",
                                        {"H4   =1,    1600,   2.000,   3.000"});
    // The window stays open: it reads the table it saved again, as a Save does.
    line1.Expect("@!READ HND", "BEGIN\rH4=1,1600,2.000,3.000\r\rEND\r");
    EXPECT_EQ(SendCommitDataRequest(true), QStringList({"allowsInteraction", "release"}));
    EXPECT_EQ(journey.Boxes().Texts().size(), 1);
    EXPECT_TRUE(ProjectFileWritten(journey.ProjectPath()));
    EXPECT_FALSE(project->IsClosed());
    EXPECT_TRUE(journey.ControllerWindow("Line1"));
}

TEST(Program, ALogoutThatMayNotAskSavesWhatExitSavesAndKeepsTheEditUnwritten) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController("Line1");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, line1, "Line1");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(AgeProjectFile(journey.ProjectPath()));

    EXPECT_EQ(SendCommitDataRequest(false), QStringList{"allowsInteraction"});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    for (const QByteArray& line : line1.lines())
        EXPECT_FALSE(line.startsWith("@WRITE")) << line.constData();
    EXPECT_TRUE(ProjectFileWritten(journey.ProjectPath()));
    // The program runs on, the edit still there to be saved.
    EXPECT_FALSE(qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow())->IsClosed());
    EXPECT_TRUE(journey.ControllerWindow("Line1"));
    journey.ExpectAtClose("Line1 - Hand", QMessageBox::No);
}

TEST(Program, CtrlQOnTheProjectWindowEndsItAsFileExitDoes) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    EXPECT_EQ(project->Commands().Action(gui::app::cmd::kExit)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_Q));
    testsupport::Key(Qt::Key_Q, Qt::ControlModifier, project);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return project->IsClosed(); }));
}

TEST(Program, ClosingAControllerWindowDuringASlowReadKeepsTheProgramAndTheOtherEdits) {
    Journey journey;
    testsupport::FakeController& slow = journey.AddEthernetController("Line1");
    testsupport::FakeController& other = journey.AddEthernetController("Line2");
    ASSERT_TRUE(journey.Start());
    EditHandTable(journey, other, "Line2");
    ASSERT_FALSE(HasFailure());
    QMainWindow* window = journey.OpenController("Line1");
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");

    // The controller takes its time over the table; meanwhile the user
    // closes its window.
    slow.Expect({.expect = "@!READ HND", .reply = "BEGIN\r\rEND\r", .delayMs = 3000});
    journey.Boxes().WhenShown("Please wait...",
                              [window](QWidget&) { testsupport::CloseWindow(window); });
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "Hand"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !journey.ControllerWindow("Line1"); }));

    // The program lives on, and so do the other controller's unsaved edits.
    EXPECT_TRUE(journey.ProjectWindow()->isVisible());
    QMainWindow* kept = journey.ControllerWindow("Line2");
    ASSERT_TRUE(kept);
    auto* table = testsupport::Find<QTableView>(kept, "gui::common::grid::GridTable");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->index(4, 1).data().toString(), "1600");
    // Closed without saving, as asked.
    journey.ExpectAtClose("Line2 - Hand", QMessageBox::No);
}

TEST(Program, StartsRightAfterItEndedAndShowsItsWindow) {
    Journey journey;
    journey.AddEthernetController("Line1");
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.Exit());
    // The program that ended is still going away as the next one starts.
    ASSERT_TRUE(journey.Restart());
    EXPECT_TRUE(journey.ProjectWindow()->isVisible());
    EXPECT_TRUE(testsupport::FindItem(journey.ProjectTree(), "Line1").isValid());
}

TEST(ProjectTree, DoubleClickingAnActionItemRunsItAndLeavesNoEditor) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    const QModelIndex openFile = testsupport::FindItem(tree, "Open File");
    ASSERT_TRUE(openFile.isValid());

    // Selected first, as after an earlier visit; then opened.
    testsupport::Click(tree, openFile);
    journey.Boxes().Drive("",
                          [](QDialog& dialog) { testsupport::Key(Qt::Key_Escape, {}, &dialog); });
    testsupport::DoubleClick(tree, openFile);
    // Longer than a slow second click takes to turn into a rename.
    testsupport::WaitUntil([] { return false; }, 2 * QApplication::doubleClickInterval());
    EXPECT_EQ(journey.Boxes().All().size(), 1u);
    EXPECT_EQ(testsupport::OpenEditor(tree), nullptr);
    EXPECT_EQ(testsupport::FindItem(tree, "Open File"), openFile);
}

}  // namespace
