// One program per user: the program started as main() starts it, then a
// second start of the real program with a file on its command line, as a
// file manager starts it. The second start hands the file to the running
// program and ends; the running one raises its window and opens the file:
// a project as the project, a data file in the Open File dialog, as if it
// had been dropped on the window. A project asks first what File > Open
// Project asks; while Exit asks its questions, the second start waits for
// the answer and opens the file itself once the program has ended.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/targetchildframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <optional>
#include <string>

#include <signal.h>

namespace {

using testsupport::Journey;
using testsupport::program::ExpectProgramWindowPolling;
using testsupport::program::OpenMain;
using testsupport::program::ProgramWindow;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

// The real program started again, as a process of its own, with `file` on
// its command line. The running program answers it from its own loop, which
// the waits here run.
class SecondStart {
public:
    // `endAtOnce`: a start that runs as the program closes its window as
    // soon as its loop runs, as File > Exit does.
    explicit SecondStart(const QString& file, bool endAtOnce = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (endAtOnce)
            environment.insert(QStringLiteral("ARMDECK_TEST_QUIT_AFTER_MS"), QStringLiteral("0"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(ARMDECK_PROGRAM));
        m_process.setArguments({file});
        m_process.start();
        m_started = m_process.waitForStarted(10000);
    }
    ~SecondStart() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // What it has written to its standard error so far.
    QString Error() {
        m_error += QString::fromUtf8(m_process.readAllStandardError());
        return m_error;
    }
    // Waits until its standard error holds `text`; false when it did not.
    bool WaitForError(const QString& text) {
        return m_started && testsupport::WaitUntil([&] { return Error().contains(text); }, 30000);
    }
    // Its exit code once it has ended, or -1 when it did not end.
    int WaitEnded() {
        if (!m_started || !testsupport::WaitUntil(
                              [&] { return m_process.state() == QProcess::NotRunning; }, 30000))
            return -1;
        Error();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // Sent as `kill`, Ctrl+C in its terminal or the terminal's close sends it.
    void Signal(int signalNumber) { ::kill(pid_t(m_process.processId()), signalNumber); }
    // How it ended, once it has: "status N" or "signal N"; "running" when
    // it did not end.
    std::string WaitEnd() {
        if (!m_started || !testsupport::WaitUntil(
                              [&] { return m_process.state() == QProcess::NotRunning; }, 30000))
            return "running";
        Error();
        return (m_process.exitStatus() == QProcess::NormalExit ? "status " : "signal ") +
               std::to_string(m_process.exitCode());
    }

private:
    QProcess m_process;
    QString m_error;
    bool m_started = false;
};

// The real program started again with `file`; its exit code once it has
// ended, or -1 when it did not end. Its standard error goes to `error`.
int StartAgain(const QString& file, QString* error = nullptr) {
    SecondStart second(file);
    const int code = second.WaitEnded();
    if (error)
        *error = second.Error();
    return code;
}

using testsupport::WriteFileBytes;

// A project of one controller, Line2, that is not connected.
bool WriteLine2Project(const QString& path) {
    return WriteFileBytes(path,
                          "[PROJECT]\r\nTARGET_NUM=1\r\n"
                          "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                          "CONN_INFO_COMMON_NAME=Line2\r\n"
                          "CONN_INFO_ETH_ADDR=192.168.0.30\r\nCONN_INFO_ETH_PORT=23\r\n");
}

using testsupport::MessageTexts;

// The window was minimised by the user (the window system's minimise).
void Minimise(QWidget* window) {
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    testsupport::WaitUntil([&] { return window->isMinimized(); });
}

TEST(SingleInstance, ASecondStartWithAProjectHandsItToTheRunningProgram) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    QWidget* window = journey.ProjectWindow();
    Minimise(window);

    testsupport::TempDir dir;
    const QString other = dir.file(QStringLiteral("other cell.prj"));
    ASSERT_TRUE(WriteLine2Project(other));
    QString error;
    EXPECT_EQ(StartAgain(other, &error), 0);
    EXPECT_TRUE(error.contains(QStringLiteral("Armdeck is already running; it opens ") + other))
        << error.toStdString();

    // The running program raised its window and opened the project.
    QAbstractItemView* tree = journey.ProjectTree();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return testsupport::FindItem(tree, QStringLiteral("Line2")).isValid(); }));
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == window; }));
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), other);
    // The project it left was saved first.
    QSettings left(journey.ProjectPath(), QSettings::IniFormat);
    EXPECT_EQ(left.value("TARGET0/CONN_INFO_COMMON_NAME").toString(), "Line1");
    EXPECT_EQ(MessageTexts(journey), QStringList{});

    // A second start without a file only raises the window.
    Minimise(window);
    EXPECT_EQ(StartAgain(QString()), 0);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !window->isMinimized(); }));
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("Line2")).isValid());

    // A file that cannot be opened is said where it was asked for, and not
    // handed over.
    error.clear();
    EXPECT_EQ(StartAgain(dir.file(QStringLiteral("missing.prj")), &error), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("Cannot open the file"))) << error.toStdString();
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), other);
    EXPECT_EQ(MessageTexts(journey), QStringList{});
    // Nothing of it reached a controller.
    EXPECT_EQ(line1.lines(), QList<QByteArray>{});
}

// A project handed over while the user is in a dialog waits for it: the
// dialog is left as it is, and the project opens once it has closed.
TEST(SingleInstance, AProjectHandedOverDuringADialogOpensOnceItHasClosed) {
    Journey journey;
    journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    testsupport::TempDir dir;
    const QString other = dir.file(QStringLiteral("other.prj"));
    ASSERT_TRUE(WriteLine2Project(other));
    QAbstractItemView* tree = journey.ProjectTree();
    int handed = -1;
    bool openedMeanwhile = true;
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::CProducerOptionDlg", "Option"),
        [&](QDialog& dialog) {
            handed = StartAgain(other);
            // A while of the dialog's own loop: the project does not open
            // under it.
            testsupport::WaitUntil(
                [&] { return testsupport::FindItem(tree, QStringLiteral("Line2")).isValid(); },
                500);
            openedMeanwhile = testsupport::FindItem(tree, QStringLiteral("Line2")).isValid();
            EXPECT_TRUE(dialog.isVisible());
            testsupport::Click(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
    auto* frame = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(Journey::ChooseMenu(frame, frame->Commands().Action(gui::app::cmd::kOption)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(openedMeanwhile);
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return testsupport::FindItem(tree, QStringLiteral("Line2")).isValid(); }));
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

// What Exit asks about the unsaved edit of the MAIN program.
const QString kEditQuestion = QStringLiteral("Data has been changed.");
// What the second start says while the running program asks.
const QString kWaiting =
    QStringLiteral("Armdeck is asking whether to end; this start waits for the answer.");

// Line1's controller window with MAIN open and a line typed into it, not
// saved.
bool EditMain(Journey& journey, testsupport::FakeController& line1) {
    const ProgramWindow program = OpenMain(journey, line1, "A=1\rHALT\r");
    if (!program.edit)
        return false;
    testsupport::Click(program.edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, program.edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, program.edit);
    testsupport::Type(QStringLiteral("B=2"), program.edit);
    return testsupport::WaitUntil([&] { return program.frame->windowTitle().endsWith(" *"); });
}

// A click on the button of `box` (a message box).
void ClickButton(QDialog& box, QMessageBox::StandardButton button) {
    auto* message = qobject_cast<QMessageBox*>(&box);
    ASSERT_TRUE(message);
    testsupport::Click(message->button(button));
}

// The program with an unsaved edit in Line1's MAIN, and another project,
// holding Line2, that a second start hands over while Exit asks about it.
class HandOverWhileExitAsks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(journey.Start());
        ASSERT_TRUE(EditMain(journey, line1));
        ASSERT_TRUE(WriteLine2Project(other));
    }

    Journey journey;
    testsupport::FakeController& line1 =
        journey.AddEthernetController(QStringLiteral("Line1"), kMain, ExpectProgramWindowPolling);
    testsupport::TempDir dir;
    const QString other = dir.file(QStringLiteral("other.prj"));
};

// A project handed over while Exit asks about an unsaved edit waits for the
// answer. Cancel keeps the program, which then opens the project as File >
// Open Project does: it asks before it closes the controller window.
TEST_F(HandOverWhileExitAsks, AProjectHandedOverOpensHereWhenTheExitIsCancelled) {
    std::optional<SecondStart> second;
    bool waited = false;
    journey.Boxes().Drive(kEditQuestion, [&](QDialog& box) {
        second.emplace(other);
        waited = second->WaitForError(kWaiting);
        ClickButton(box, QMessageBox::Cancel);
    });
    journey.Boxes().Answer(QStringLiteral("Disconnect the controller"), QMessageBox::Yes);
    journey.Boxes().Answer(kEditQuestion, QMessageBox::No);
    auto* frame = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(Journey::ChooseMenu(frame, frame->Commands().Action(gui::app::cmd::kExit)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered(30000));
    ASSERT_TRUE(second);
    EXPECT_TRUE(waited) << second->Error().toStdString();
    EXPECT_EQ(second->WaitEnded(), 0);
    EXPECT_TRUE(
        second->Error().contains(QStringLiteral("Armdeck is already running; it opens ") + other))
        << second->Error().toStdString();

    QAbstractItemView* tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return testsupport::FindItem(tree, QStringLiteral("Line2")).isValid(); }));
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), other);
    EXPECT_EQ(journey.ControllerWindow(QStringLiteral("Line1")), nullptr);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !line1.hasClient(); }));
    EXPECT_TRUE(frame->isVisible());
}

// The same, answered No: the program ends without the edit, and the second
// start, once it has ended, runs as the program with the project.
TEST_F(HandOverWhileExitAsks, AProjectHandedOverOpensInTheSecondStartWhenTheProgramEnds) {
    std::optional<SecondStart> second;
    bool waited = false;
    journey.Boxes().Drive(kEditQuestion, [&](QDialog& box) {
        second.emplace(other, true);
        waited = second->WaitForError(kWaiting);
        ClickButton(box, QMessageBox::No);
    });
    ASSERT_TRUE(journey.Exit(60000));
    ASSERT_TRUE(second);
    EXPECT_TRUE(waited) << second->Error().toStdString();
    EXPECT_EQ(second->WaitEnded(), 0);
    EXPECT_TRUE(second->Error().contains(
        QStringLiteral("The running Armdeck has ended; this start opens ") + other))
        << second->Error().toStdString();
    // The second start had the project open: it ended with it first among
    // the recent projects.
    auto& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    ASSERT_FALSE(settings.GetRecentList().empty());
    EXPECT_EQ(settings.GetRecentList().front(), other);
}

// Every file of the journey's project, settings, data and runtime folders
// and of `folder`, with its bytes.
std::map<QString, QByteArray> FilesOf(const Journey& journey, const QString& folder) {
    QStringList folders{QFileInfo(journey.ProjectPath()).path(), folder};
    for (auto location : {QStandardPaths::GenericConfigLocation,
                          QStandardPaths::GenericDataLocation, QStandardPaths::RuntimeLocation})
        folders << QStandardPaths::writableLocation(location);
    std::map<QString, QByteArray> files;
    for (const QString& path : folders) {
        QDirIterator found(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString file = found.next();
            files[file] = testsupport::FileBytes(file);
        }
    }
    return files;
}

// The files that came, went or changed from `before` to `after`.
QStringList Changes(const std::map<QString, QByteArray>& before,
                    const std::map<QString, QByteArray>& after) {
    QStringList changes;
    for (const auto& [path, bytes] : after) {
        const auto was = before.find(path);
        if (was == before.end())
            changes << QStringLiteral("new: ") + path;
        else if (was->second != bytes)
            changes << QStringLiteral("changed: ") + path;
    }
    for (const auto& [path, bytes] : before) {
        if (!after.count(path))
            changes << QStringLiteral("gone: ") + path;
    }
    return changes;
}

// A second start ended while it waits during Exit's question, by `kill`
// (SIGTERM), Ctrl+C (SIGINT) or its terminal's close (SIGHUP), ends at once
// by that signal, leaving the question up and every file as it was; the
// user's No then ends the program with nothing opened for the ended start.
class SignalWhileHandOverWaits : public HandOverWhileExitAsks,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(SignalWhileHandOverWaits, TheWaitingSecondStartEndsAndNothingOpensForIt) {
    const int signal = GetParam();
    std::optional<SecondStart> second;
    bool waited = false;
    std::string ended;
    bool stillAsked = false;
    std::map<QString, QByteArray> before;
    std::map<QString, QByteArray> after;
    journey.Boxes().Drive(kEditQuestion, [&](QDialog& box) {
        before = FilesOf(journey, dir.path());
        second.emplace(other);
        waited = second->WaitForError(kWaiting);
        second->Signal(signal);
        ended = second->WaitEnd();
        after = FilesOf(journey, dir.path());
        stillAsked = box.isVisible();
        ClickButton(box, QMessageBox::No);
    });
    ASSERT_TRUE(journey.Exit(60000));
    ASSERT_TRUE(second);
    EXPECT_TRUE(waited) << second->Error().toStdString();
    EXPECT_EQ(ended, "signal " + std::to_string(signal)) << second->Error().toStdString();
    EXPECT_EQ(second->Error(), kWaiting + u'\n');
    EXPECT_TRUE(stillAsked);
    EXPECT_EQ(Changes(before, after).join(u'\n').toStdString(), "");

    // The program ended with its own project, the ended start's opened
    // nowhere.
    EXPECT_EQ(testsupport::FileBytes(other), before[other]);
    auto& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    const auto& recent = settings.GetRecentList();
    EXPECT_EQ(QStringList(recent.begin(), recent.end()), QStringList{journey.ProjectPath()});
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileHandOverWaits,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A project handed over to a program with a connected controller window
// asks what File > Open Project asks; No keeps the window, its link and
// the project.
TEST(SingleInstance, AProjectHandedOverToAConnectedWindowAsksFirstAndNoKeepsTheLink) {
    Journey journey;
    testsupport::FakeController& line1 = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    testsupport::TempDir dir;
    const QString other = dir.file(QStringLiteral("other.prj"));
    ASSERT_TRUE(WriteLine2Project(other));

    journey.Boxes().Answer(QStringLiteral("Disconnect the controller"), QMessageBox::No);
    EXPECT_EQ(StartAgain(other), 0);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey),
              QStringList{QStringLiteral("Disconnect the controller, all the windows are closed. "
                                         "Do you want to continue? ")});
    EXPECT_EQ(journey.ControllerWindow(QStringLiteral("Line1")), window);
    EXPECT_TRUE(line1.hasClient());
    QAbstractItemView* tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("Line1")).isValid());
    EXPECT_FALSE(testsupport::FindItem(tree, QStringLiteral("Line2")).isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), journey.ProjectPath());
}

// A data file handed over opens in the Open File dialog, as a dropped one
// does; OK opens it as a file controller with its window. The dialog passes
// the layout check in each language.
class SingleInstanceDataFile : public ::testing::TestWithParam<int> {};

TEST_P(SingleInstanceDataFile, ASecondStartWithADataFileOpensItInTheRunningProgram) {
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("cell.pnt"));
    ASSERT_TRUE(
        WriteFileBytes(path,
                       "P1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
                       "P2=  110.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"));
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    std::string faults = "<not shown>";
    QString shownPath;
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::COpenFileDialog", "Open File"),
        [&](QDialog& dialog) {
            faults = testsupport::FaultsOf(&dialog);
            auto* location = dialog.findChild<QLineEdit*>();
            ASSERT_TRUE(location);
            shownPath = location->text();
            testsupport::Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
    EXPECT_EQ(StartAgain(path), 0);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults, "");
    EXPECT_EQ(shownPath, path);

    QWidget* window = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("TargetFrame"))
                window = widget;
        }
        return window != nullptr;
    }));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("cell")));
    QAbstractItemView* tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::FindItem(tree, QStringLiteral("cell.pnt")).isValid() ||
                testsupport::FindItem(tree, QStringLiteral("cell")).isValid());
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, SingleInstanceDataFile, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
