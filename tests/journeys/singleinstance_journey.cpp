// One program per user: the program started as main() starts it, then a
// second start of the real program with a file on its command line, as a
// file manager starts it. The second start hands the file to the running
// program and ends; the running one raises its window and opens the file:
// a project as the project, a data file in the Open File dialog, as if it
// had been dropped on the window.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

using testsupport::Journey;

// The real program started again, with `file` on its command line; its
// exit code once it has ended (the running program answers it meanwhile),
// or -1 when it did not end. Its standard error goes to `error`.
int StartAgain(const QString& file, QString* error = nullptr) {
    QProcess second;
    second.setProgram(QStringLiteral(ARMDECK_PROGRAM));
    second.setArguments({file});
    second.start();
    if (!second.waitForStarted(10000))
        return -1;
    // The running program answers from its own loop, which this wait runs.
    const bool ended =
        testsupport::WaitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000);
    if (error)
        *error = QString::fromUtf8(second.readAllStandardError());
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

using testsupport::WriteFileBytes;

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
    ASSERT_TRUE(WriteFileBytes(other,
                               "[PROJECT]\r\nTARGET_NUM=1\r\n"
                               "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                               "CONN_INFO_COMMON_NAME=Line2\r\n"
                               "CONN_INFO_ETH_ADDR=192.168.0.30\r\nCONN_INFO_ETH_PORT=23\r\n"));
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
    ASSERT_TRUE(WriteFileBytes(other,
                               "[PROJECT]\r\nTARGET_NUM=1\r\n"
                               "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                               "CONN_INFO_COMMON_NAME=Line2\r\n"
                               "CONN_INFO_ETH_ADDR=192.168.0.30\r\nCONN_INFO_ETH_PORT=23\r\n"));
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
