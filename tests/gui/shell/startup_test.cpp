/*
 * Exercises the program's start. The single-instance guard raises or hands a file to a running
 * start. A first start shows the project window and writes its settings and recent list.
 * Cancelling the start dialog ends the start, and a file handed over during that dialog opens
 * later. A bad command-line file sets an exit code. Language libraries and Qt's own translations
 * change menus, toolbar labels, result texts and standard buttons. Tests that change the shared
 * settings singleton put useStartWnd back at the end so later tests see the earlier value.
 */
#include "gui/app/armdeckapp.h"
#include "gui/app/languagelibrary.h"
#include "gui/app/producerframe.h"
#include "gui/app/singleinstance.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/startup/startdlg.h"
#include "gui/common/file/projectinifile.h"
#include "platform/waitcursor.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"
#include "util/language.h"
#include "util/paths.h"
#include "util/resulttext.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QtEndian>

namespace {

using gui::app::CArmdeckApp;

// ARMDECK_PROGRAM_DIR is set by the build and names the folder in which the language libraries are
// looked up.
QString ProgramDir() {
    return QStringLiteral(ARMDECK_PROGRAM_DIR);
}

TEST(SingleInstance, ASecondInstanceRaisesTheFirstAndEnds) {
    gui::app::SingleInstance first(QStringLiteral("armdeck-test-single"));
    ASSERT_TRUE(first.Acquire());
    QSignalSpy raised(&first, &gui::app::SingleInstance::raiseRequested);

    gui::app::SingleInstance second(QStringLiteral("armdeck-test-single"));
    EXPECT_FALSE(second.Acquire());
    // The raise request reaches the first guard through the event loop, so the test polls until
    // the signal has been counted instead of checking at once.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return raised.count() == 1; }));

    // A socket left behind by an instance that is gone is taken over.
    first.Release();
    gui::app::SingleInstance third(QStringLiteral("armdeck-test-single"));
    // After Release the name is free again, so a new guard with the same name acquires it.
    EXPECT_TRUE(third.Acquire());
}

TEST(Startup, FirstStartShowsTheProjectWindowAndWritesItsFiles) {
    testgui::ScopedUiServices ui;
    CArmdeckApp::Options options;
    options.programFolder = ProgramDir();
    options.instanceName = QStringLiteral("armdeck-test-start");
    options.showSplash = false;
    CArmdeckApp app(options);
    // InitInstance takes an argument list like argv, with the program name first. It returns false
    // when the start ends without a project window.
    ASSERT_TRUE(app.InitInstance({QStringLiteral("Armdeck")}));
    ASSERT_NE(app.ProjectWindow(), nullptr);
    EXPECT_TRUE(app.ProjectWindow()->isVisible());
    EXPECT_EQ(app.ProjectWindow()->windowTitle(), QStringLiteral("Armdeck"));
    EXPECT_EQ(gui::app::ProjectFrame(), app.ProjectWindow());
    EXPECT_EQ(gui::app::DataKindKeywords().size(), 13);
    {
        // The core's waits show the wait cursor through the installed hook.
        platform::WaitCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A second start finds this one and ends without a window.
    CArmdeckApp second(options);
    // Same instanceName: the guard held by the first app makes this InitInstance hand over and
    // return false before creating any window.
    EXPECT_FALSE(second.InitInstance({QStringLiteral("Armdeck")}));
    EXPECT_EQ(second.ProjectWindow(), nullptr);

    // The spy is attached before close because destroyedProject fires during the close call
    // itself, and the count is checked right after.
    QSignalSpy ended(app.ProjectWindow(), &gui::app::CProducerFrame::destroyedProject);
    app.ProjectWindow()->close();
    ASSERT_EQ(ended.count(), 1);
    // Closing the window saves the settings file in the common folder and puts the saved project
    // (a .prj file that exists) first in the recent list.
    const QString ini = util::CommonFolder() + QStringLiteral("/Armdeck.ini");
    EXPECT_TRUE(QFileInfo(ini).isFile());
    const auto& recent = util::CAppIniFile::GetInstance().GetRecentList();
    ASSERT_FALSE(recent.empty());
    EXPECT_TRUE(QFileInfo(recent.front()).isFile());
    EXPECT_TRUE(recent.front().endsWith(QStringLiteral(".prj")));
}

TEST(Startup, CancelInTheStartDialogEndsBeforeTheProjectWindowExists) {
    testgui::ScopedUiServices ui;
    // The reference is to the settings singleton the app reads, so setting useStartWnd to 1 makes
    // this start show the start dialog.
    auto& options = util::CAppIniFile::GetInstance().GetOptions();
    const int saved = options.useStartWnd;
    options.useStartWnd = 1;
    CArmdeckApp::Options startOptions;
    startOptions.instanceName = QStringLiteral("armdeck-test-startdlg");
    CArmdeckApp app(startOptions);
    QStringList shown;
    // The splash comes first and closes by itself; then the start dialog is
    // closed without OK.
    QTimer watch;
    // Every 10 ms the slot looks at the active modal widget and records each one once by object
    // name. Only the start dialog is rejected; the splash is left to close by itself.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || shown.contains(modal->objectName()))
            return;
        shown << modal->objectName();
        if (auto* start = qobject_cast<gui::common::dlg::CStartDlg*>(modal))
            start->reject();
    });
    watch.start(10);
    // The timer fires inside the modal loops that InitInstance runs, and rejecting the start
    // dialog makes InitInstance return false with no project window.
    EXPECT_FALSE(app.InitInstance({QStringLiteral("Armdeck")}));
    EXPECT_EQ(shown, (QStringList{"SplashScreen", "StartDialog"}));
    EXPECT_EQ(app.ProjectWindow(), nullptr);
    options.useStartWnd = saved;
}

// A second start while the first still shows its start dialog: the dialog
// is raised, the second ends, and its project opens once the window is
// there.
TEST(Startup, AFileHandedOverDuringTheStartDialogOpensOnceTheWindowIsThere) {
    testgui::ScopedUiServices ui;
    auto& options = util::CAppIniFile::GetInstance().GetOptions();
    const int saved = options.useStartWnd;
    options.useStartWnd = 1;
    // A minimal project file with no targets, so that opening it can succeed.
    const QString handed = util::CommonFolder() + QStringLiteral("/handed.prj");
    {
        QFile file(handed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[PROJECT]\r\nTARGET_NUM=0\r\n");
    }
    CArmdeckApp::Options startOptions;
    startOptions.instanceName = QStringLiteral("armdeck-test-startdlg-handed");
    startOptions.showSplash = false;
    CArmdeckApp app(startOptions);
    bool handedOver = false;
    QTimer watch;
    // Once the start dialog is modal, a second guard in this process tries to acquire with the
    // file. Its failure means the running app took the file. OnOK is then queued, so the dialog
    // accepts (a new project) only after this slot has returned.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* start = qobject_cast<gui::common::dlg::CStartDlg*>(QApplication::activeModalWidget());
        if (!start || handedOver)
            return;
        gui::app::SingleInstance second(startOptions.instanceName);
        handedOver = !second.Acquire(handed);
        // A new project.
        QMetaObject::invokeMethod(
            start, [start] { start->OnOK(); }, Qt::QueuedConnection);
    });
    watch.start(10);
    ASSERT_TRUE(app.InitInstance({QStringLiteral("Armdeck")}));
    watch.stop();
    EXPECT_TRUE(handedOver);
    // The handed file is opened only after the project window exists, so the current project path
    // is polled until it becomes that file.
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return gui::common::file::CProjectIniFile::GetInstance().Path() == handed; }));
    app.ProjectWindow()->close();
    options.useStartWnd = saved;
}

TEST(Startup, ProfileIntegersLiveInTheSettingsStore) {
    // A key that was never written yields the given default: 7 comes back as 7, while a written 3
    // is read back in place of the default.
    EXPECT_EQ(CArmdeckApp::GetProfileInt("Workspace", "Missing", 7), 7);
    ASSERT_TRUE(CArmdeckApp::WriteProfileInt("Workspace", "Panes", 3));
    EXPECT_EQ(CArmdeckApp::GetProfileInt("Workspace", "Panes", 7), 3);
}

TEST(Startup, AFileOnTheCommandLineThatCannotBeOpenedEndsTheProgram) {
    testgui::ScopedUiServices ui;
    CArmdeckApp::Options options;
    options.instanceName = QStringLiteral("armdeck-test-cmdline");
    options.showSplash = false;
    CArmdeckApp app(options);
    EXPECT_FALSE(app.InitInstance({QStringLiteral("Armdeck"), QStringLiteral("/no/such.prj")}));
    // A command-line project that cannot be opened ends the start with exit code 1. The error goes
    // to standard error, so no box is recorded.
    EXPECT_EQ(app.StartExitCode(), 1);
    // Said on the standard error, before any window.
    EXPECT_EQ(ui->Boxes().size(), 0u);
    EXPECT_FALSE(app.ProjectWindow());
}

TEST(Languages, EachLibraryTranslatesAfterARestart) {
    const struct {
        int language;
        const char* file;
        const char* exitText;
        const char* timeoutText;
    } cases[] = {
        {util::kLangJapanese, "&File", "終了(&X)", "コマンドがタイムアウトしました。"},
        {util::kLangChinese, "&File", "退出(&X)", "命令超时。"},
    };
    testgui::ScopedUiServices ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is chosen in the running program and saved ...
        auto& settings = util::CAppIniFile::GetInstance();
        const int saved = settings.GetLang();
        {
            gui::app::CProducerFrame frame(false);
            // Running the language command in a frame changes the language held by the settings
            // singleton, which SaveAppSettings then writes out.
            frame.Commands().Execute(c.language == util::kLangJapanese ? gui::app::cmd::kJapanese
                                                                       : gui::app::cmd::kChinese);
        }
        ASSERT_TRUE(settings.SaveAppSettings());
        // GetLang() returns a reference, so only the in-memory value is restored; the saved file
        // keeps the chosen language for the restart below.
        settings.GetLang() = saved;

        // ... and the next start reads it and loads that library.
        util::CAppIniFile restarted(settings.Path());
        ASSERT_EQ(restarted.GetLang(), c.language);
        // The returned translator is already in effect: the frames built after it, and
        // ResultCodeToText, use its texts.
        QTranslator* translator = gui::app::LoadLanguageLibrary(restarted.GetLang(), ProgramDir());
        ASSERT_NE(translator, nullptr);
        {
            gui::app::CProducerFrame frame(false);
            QStringList menus;
            for (QAction* action : frame.menuBar()->actions())
                menus << action->text();
            // If "&File" is no longer among the menu titles, the menu bar was translated.
            EXPECT_FALSE(menus.contains(QString::fromLatin1(c.file)));
            EXPECT_EQ(frame.Commands().Action(gui::app::cmd::kExit)->text(),
                      QString::fromUtf8(c.exitText));
            // Toolbar labels carry no accelerator, "(&N)" or otherwise.
            for (QAction* action : frame.ToolBar()->actions()) {
                EXPECT_FALSE(action->iconText().contains(u'&')) << action->iconText().toStdString();
                EXPECT_FALSE(action->iconText().contains(u'(')) << action->iconText().toStdString();
            }
        }
        QString text;
        ASSERT_TRUE(util::ResultCodeToText(rc::kTimeout, text));
        EXPECT_EQ(text, QString::fromUtf8(c.timeoutText));
        // Removing and deleting the translator brings back the English texts that are checked
        // after the loop.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QString english;
    util::ResultCodeToText(rc::kTimeout, english);
    EXPECT_EQ(english, QStringLiteral("Command Time Out."));
}

TEST(Languages, AMissingOrUnknownLibraryLeavesEnglish) {
    // A folder without the library, the unknown language number 3, and English all give nullptr,
    // which leaves the English texts in place.
    EXPECT_EQ(gui::app::LoadLanguageLibrary(util::kLangJapanese, QStringLiteral("/nonexistent")),
              nullptr);
    EXPECT_EQ(gui::app::LoadLanguageLibrary(3, ProgramDir()), nullptr);
    EXPECT_EQ(gui::app::LoadLanguageLibrary(util::kLangEnglish, ProgramDir()), nullptr);
}

// Every translation text of a compiled translation (.qm): the translation
// records of its message block.
QStringList QmTranslations(const QByteArray& qm) {
    static const char kMagic[16] = {'\x3C', '\xB8', '\x64', '\x18', '\xCA', '\xEF', '\x9C', '\x95',
                                    '\xCD', '\x21', '\x1C', '\xBF', '\x60', '\xA1', '\xBD', '\xDD'};
    enum : char { kMessages = 0x69, kEnd = 1, kTranslation = 3, kObsolete = 5 };
    QStringList texts;
    // A file without these sixteen leading bytes yields an empty list.
    if (!qm.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return texts;
    // Reads a big-endian 32-bit value. Past the end of the data it gives 0, so a truncated file
    // ends the loops instead of reading out of range.
    const auto read32 = [&qm](qsizetype at) {
        return at + 4 <= qm.size() ? qFromBigEndian<quint32>(qm.constData() + at) : 0u;
    };
    // Each block is a tag byte, a 4-byte length and that many bytes of payload. For example, a
    // block at 16 with length 100 has its payload at 21..120, and the next block starts at 121.
    for (qsizetype block = sizeof kMagic; block + 5 <= qm.size();) {
        const char tag = qm[block];
        const qsizetype end = block + 5 + qsizetype(read32(block + 1));
        // Only the message block is walked. Each record there starts with one byte: kEnd has
        // nothing after it, kObsolete has 4 bytes, and every other record has a 4-byte length
        // followed by its data.
        for (qsizetype at = block + 5; tag == kMessages && at < end;) {
            const char record = qm[at++];
            if (record == kEnd)
                continue;
            if (record == kObsolete) {
                at += 4;
                continue;
            }
            const quint32 length = read32(at);
            at += 4;
            // A length that reads as all ones is followed by no data, so there is nothing to skip.
            if (length == 0xFFFFFFFF)
                continue;
            if (record == kTranslation) {
                QStringDecoder utf16(QStringDecoder::Utf16BE);
                // Translation texts are stored as UTF-16 big-endian.
                texts << QString(utf16.decode(qm.mid(at, length)));
            }
            at += length;
        }
        block = end;
    }
    return texts;
}

// Accelerator marks: "&" before anything but another "&".
int Accelerators(QString text) {
    // Escaped "&&" pairs are removed first, and an "&" in the last place marks nothing, so it is
    // not counted. For example, "Save && &Exit" leaves "Save  &Exit" and counts 1.
    text.remove(QStringLiteral("&&"));
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        count += text[i] == u'&' ? 1 : 0;
    return count;
}

TEST(Languages, NoTranslationHoldsAMangledAccelerator) {
    const struct {
        int language;
        const char* resource;
    } cases[] = {{util::kLangJapanese, ":/armdeck/lang/armdeck_ja.qm"},
                 {util::kLangChinese, ":/armdeck/lang/armdeck_zh_CN.qm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        QTranslator* translator = gui::app::LoadLanguageLibrary(c.language, ProgramDir());
        ASSERT_NE(translator, nullptr);
        QFile file(QString::fromLatin1(c.resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList texts = QmTranslations(file.readAll());
        // More than 100 texts shows the parser really found the message block; an empty list would
        // otherwise pass the checks below without testing anything.
        EXPECT_GT(texts.size(), 100);
        for (const QString& text : texts) {
            // No translation may keep a literal "amp;", and none may mark more than one
            // accelerator.
            EXPECT_FALSE(text.contains(QStringLiteral("amp;"))) << text.toStdString();
            EXPECT_LE(Accelerators(text), 1) << text.toStdString();
        }
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(Languages, QtsOwnButtonsFollowTheLanguage) {
    const struct {
        int language;
        const char* cancel;
        const char* yes;
    } cases[] = {{util::kLangJapanese, "キャンセル", "はい(&Y)"},
                 {util::kLangChinese, "取消", "是(&Y)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Loads Qt's own translations for the language, so QMessageBox's standard buttons change
        // with it. For English there is none, and nullptr is returned.
        QTranslator* translator = gui::app::LoadQtTranslation(c.language);
        ASSERT_NE(translator, nullptr);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Armdeck"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(gui::app::LoadQtTranslation(util::kLangEnglish), nullptr);
}

}  // namespace
