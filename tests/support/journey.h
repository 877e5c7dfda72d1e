#pragma once

// A journey: the real program started as main() starts it, a project of
// fake controllers in a fresh settings home, and the user's hands (see
// journeyinput.h), the box watcher (journeyboxes.h) and the layout check
// (journeylayout.h). A minimal journey:
//
//   #include "tests/support/journey.h"
//
//   TEST(ControllerWindow, DoubleClickingAControllerOpensItsWindow) {
//       testsupport::Journey journey;                   // or Journey journey(kJapanese)
//       auto& fake = journey.AddEthernetController("Line1");
//       ASSERT_TRUE(journey.Start());
//       QMainWindow* window = journey.OpenController("Line1");  // a double-click
//       ASSERT_TRUE(window);
//       EXPECT_TRUE(fake.lines().contains("@!READ CFG"));
//       journey.Boxes().Answer("Reset Alarm?", QMessageBox::Yes);  // before the click
//       ... testsupport::Click(...), testsupport::Type(...), ChooseMenu(...) ...
//       EXPECT_EQ(testsupport::LayoutFaults(window), QStringList{});
//       EXPECT_TRUE(journey.Boxes().All().empty());     // no box appeared
//   }
//
// Every box the journey did not announce with Boxes().Answer() or Drive()
// fails it, and so does a dialog left open beside its window (a tool
// dialog, a wizard) that the journey neither announced (Boxes().Expect())
// nor looked for by name (WaitForWindow()), and every line a controller
// receives that no step of the journey scripted (the fakes are strict: no
// fallback answer). At its
// end the journey closes the program as the user would: a box asked then or
// a line sent then fails it too, unless announced (ExpectAtClose()).
// Japanese and Chinese runs check that the menus show their language.

#include "gui/common/dlg/connect/serialportlist.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/journeyboxes.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeylayout.h"
#include "tests/support/tempdir.h"

#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractItemView;
class QAction;

namespace gui::app {
class CArmdeckApp;
}

namespace testsupport {

// The languages a journey starts in (the program's language ids).
inline constexpr int kEnglish = 0;
inline constexpr int kJapanese = 1;
inline constexpr int kChinese = 2;

// The menu bar of `window` shows `language`: Japanese titles hold kana,
// Chinese ones Han characters and no kana, English ones neither.
bool ShowsLanguage(const QMainWindow* window, int language);

class Journey {
public:
    explicit Journey(int language = kEnglish);
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // Before Start(): a controller of the project, newer generation, with its
    // fake listening on loopback TCP (or on a pseudo-terminal), scripted to
    // answer the connect probe, what a controller window reads while it
    // opens, the breakpoint list a program window reads (empty) and the
    // monitor's polls (an idle controller); every empty line gets
    // "NG=0.1", any other line nothing (and it fails the journey). `programs`: the program list the
    // window tree reads, entries ended by CR ("1,,,100,10,m,,MAIN\r"). `opening` scripts replies
    // that take the place of the usual opening ones (a fake answers a line with the first step
    // still unused for it), e.g. a controller of five axes.
    using Script = std::function<void(FakeController&)>;
    FakeController& AddEthernetController(const QString& name, const QByteArray& programs = {},
                                          const Script& opening = {});
    FakeController& AddSerialController(const QString& name, const QByteArray& programs = {},
                                        const Script& opening = {});

    // At its end the journey closes the program as the user would; a box
    // that asks then fails it unless announced here, and so does a line
    // other than a read sent to a controller then, unless announced with
    // ExpectLineAtClose().
    void ExpectAtClose(const QString& match, QMessageBox::StandardButton button);
    void ExpectLineAtClose(const QByteArray& line) { m_closeLines << line; }

    // Writes the project and the settings (language, the project as the
    // recent one) into a fresh settings home, and starts the program as
    // main() does; the splash is clicked away. True once the project window
    // shows.
    bool Start();
    // Starts a second program in this process as main() would, on the same
    // settings home (after Exit()), in the language the settings now name
    // (the user may have chosen another one).
    bool Restart();

    // Before Start(): the application font `points` larger, as a user who
    // reads larger text sets it; the journey's end restores it.
    void SetLargerFont(int points) { m_largerFont = points; }
    // Before Start(): no project file and no recent project, as on the
    // program's first start (controllers added before are left out).
    void SetFirstStart() { m_firstStart = true; }
    // Before Start(): the project written in `folder` (made where missing),
    // a path below the journey's own folder, in place of that folder.
    void SetProjectFolder(const QString& folder) { m_projectFolder = folder; }
    // The journey's own folder, where its project is written.
    QString Folder() const { return m_dir.path(); }
    // Before Start(): the folder the program starts from, whose libraries
    // (the language libraries among them) it loads; the build's program
    // folder unless set.
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }
    // Before Start(): the serial ports the machine lists, in place of its
    // own, for every start of the program (Connect New Controller offers
    // them).
    void SetSerialPorts(std::vector<gui::common::dlg::SerialPortEntry> ports) {
        m_serialPorts = std::move(ports);
    }

    gui::app::CArmdeckApp* App() const { return m_app.get(); }
    QMainWindow* ProjectWindow() const;
    QAbstractItemView* ProjectTree() const;
    BoxWatcher& Boxes() { return *m_boxes; }
    QString ProjectPath() const { return m_projectPath; }
    int Language() const { return m_language; }

    // Double-clicks the controller in the project tree and waits for its
    // window; null when none opened.
    QMainWindow* OpenController(const QString& name);
    // The controller's window once open; null otherwise.
    QMainWindow* ControllerWindow(const QString& name) const;

    // A command of a window's menus, by its access keys in the menus that
    // hold it (any language).
    static bool ChooseMenu(QMainWindow* window, const QAction* action);
    // File > Exit on the project window by access keys, then the program's
    // message loop runs until the program ends (bounded); true when it ended.
    bool Exit(int timeoutMs = 20000);
    // File > Exit chosen the same way, and nothing waited for; false when it
    // could not be chosen.
    bool ChooseExit();
    // The user's acts run from the program's message loop, as main() runs
    // it, and the loop runs on until the program ends (bounded): for acts
    // that end it while a command still waits. True when it ended.
    bool RunUntilEnd(const std::function<void()>& acts, int timeoutMs = 20000);

private:
    struct Controller {
        QString name;
        std::unique_ptr<FakeController> fake;
        bool serial = false;
    };
    FakeController& AddController(const QString& name, bool serial, const QByteArray& programs,
                                  const Script& opening);
    bool WriteProjectAndSettings();
    bool WriteProject();
    bool Launch();
    void Shutdown();
    // Runs the program's message loop until the program ends (bounded).
    bool RunToEnd(int timeoutMs);

    int m_language;
    TempDir m_dir;
    QString m_projectFolder;
    QString m_projectPath;
    std::vector<Controller> m_controllers;
    std::unique_ptr<BoxWatcher> m_boxes;
    std::unique_ptr<gui::app::CArmdeckApp> m_app;
    int m_exitCode = -1;
    int m_largerFont = 0;
    bool m_firstStart = false;
    QString m_programFolder;
    std::vector<gui::common::dlg::SerialPortEntry> m_serialPorts;
    std::optional<QFont> m_font;
    QList<QByteArray> m_closeLines;
    std::vector<std::pair<QString, QMessageBox::StandardButton>> m_closeAnswers;
};

}  // namespace testsupport
