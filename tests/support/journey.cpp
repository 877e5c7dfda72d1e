#include "tests/support/journey.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/app/armdeckapp.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/tree/producertreectrl.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"
#include "util/codec.h"
#include "util/paths.h"
#include "util/settingstable.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

namespace testsupport {
namespace {

namespace key = core::conninfo;

constexpr int kTimedOut = 99;

// Folders of the settings home are emptied only inside the temporary home
// the test program set up.
void EmptyFolder(const QString& path) {
    if (path.isEmpty() || !path.startsWith(QDir::tempPath() + u'/'))
        return;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

// The menu path from `menu` down to `action`, as texts.
bool PathTo(const QMenu* menu, const QAction* action, QStringList& path) {
    for (QAction* item : menu->actions()) {
        if (item == action) {
            path << item->text();
            return true;
        }
        if (item->menu()) {
            path << item->text();
            if (PathTo(item->menu(), action, path))
                return true;
            path.removeLast();
        }
    }
    return false;
}

QStringList MenuTitles(const QMainWindow* window) {
    QStringList titles;
    for (const QAction* action : window->menuBar()->actions())
        titles << action->text();
    return titles;
}

}  // namespace

bool ShowsLanguage(const QMainWindow* window, int language) {
    const QString titles = MenuTitles(window).join(QString());
    const auto any = [&](char16_t from, char16_t to) {
        return std::any_of(titles.begin(), titles.end(),
                           [&](QChar c) { return c.unicode() >= from && c.unicode() <= to; });
    };
    const bool kana = any(0x3040, 0x30ff);
    const bool han = any(0x4e00, 0x9fff);
    switch (language) {
        case kJapanese:
            return kana;
        case kChinese:
            return han && !kana;
        default:
            return !kana && !han;
    }
}

namespace {

// A line that only reads the controller (the monitor's polls go on while
// the program closes).
bool IsQuery(const QByteArray& line) {
    return line.isEmpty() || line.startsWith("@?") || line.startsWith("@!READ") ||
           line.startsWith('$') || line.startsWith('?');
}

// The translations a program loaded.
void RemoveTranslators() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

Journey::Journey(int language) : m_language(language), m_boxes(std::make_unique<BoxWatcher>()) {
    ForgetFoundWindows();
}

Journey::~Journey() {
    Shutdown();
}

FakeController& Journey::AddEthernetController(const QString& name, const QByteArray& programs,
                                               const Script& opening) {
    return AddController(name, false, programs, opening);
}

FakeController& Journey::AddSerialController(const QString& name, const QByteArray& programs,
                                             const Script& opening) {
    return AddController(name, true, programs, opening);
}

FakeController& Journey::AddController(const QString& name, bool serial, const QByteArray& programs,
                                       const Script& opening) {
    auto fake = std::make_unique<FakeController>();
    if (serial ? !fake->OpenPty() : !fake->ListenTcp())
        ADD_FAILURE() << "the fake controller could not open its line";
    // A controller refuses every empty line.
    fake->Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
    // The monitor's queries of an idle controller: no task, message, input
    // or position to tell; no alarm (its number 0.0), no emergency stop,
    // servo off, origin not set, outputs off, shift and hand 0, mode 0.
    for (const char* query : {"@?TASKS", "@?MSG", "@?INPUT", "@?WHERE[1]"})
        fake->Expect({.expect = query, .reply = "OK\r", .repeat = true});
    fake->Expect({.expect = "@?ALM", .reply = "0.0\rOK\r", .repeat = true});
    for (const char* query :
         {"@?EMG", "@?MOTOR", "@?ORIGIN", "@?SHIFT[1]", "@?HAND[1]", "$xyvalid[1]", "@?MODE"})
        fake->Expect({.expect = query, .reply = "0\rOK\r", .repeat = true});
    // Output ports by their octal numbers.
    for (int port = 0; port < 32; ++port) {
        for (const char* kind : {"DO", "SO"})
            fake->Expect({.expect = QByteArray("@?") + kind + QByteArray::number(port, 8) + "()",
                          .reply = "0\rOK\r",
                          .repeat = true});
    }
    fake->Expect({.expect = "@?ASPEED[1]", .reply = "50\rOK\r", .repeat = true});
    if (opening)
        opening(*fake);
    testgui::ExpectOpening(*fake, testgui::kFakeAddress, programs);
    // Strict: a line no step scripted gets no answer and fails the journey.
    fake->SetFallbackReply({});
    // A program window that opens reads the breakpoints: none are set. A
    // read answered only by the fallback "OK" would wait for its end until
    // it timed out, holding the line meanwhile.
    fake->Expect({.expect = "@!READ DBP", .reply = "\r\rEND\r", .repeat = true});
    m_controllers.push_back({name, std::move(fake), serial});
    return *m_controllers.back().fake;
}

bool Journey::WriteProjectAndSettings() {
    EmptyFolder(util::CommonFolder());
    EmptyFolder(util::PerUserFolder());
    // A new process reads its settings table from the emptied folder: no
    // window layout of an earlier journey comes back.
    auto& table = util::SettingsTable::Process();
    table.entries().clear();
    table.setChanged(false);

    if (!m_firstStart && !WriteProject())
        return false;

    // The settings as the program keeps them: the language and the project
    // as the recent one, written to the settings file and read back.
    auto& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    settings.GetLang() = m_language;
    settings.GetRecentList().clear();
    if (!m_firstStart)
        settings.GetRecentList().push_back(m_projectPath);
    if (!settings.SaveAppSettings())
        return false;
    settings.LoadAppSettings();
    gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    return true;
}

bool Journey::WriteProject() {
    gui::common::file::CProjectIniFile project;
    for (const Controller& controller : m_controllers) {
        auto document = core::CreateTargetDoc(
            core::kZanController,
            controller.serial ? core::kConnectionSerial : core::kConnectionEthernet);
        if (!document)
            return false;
        auto info = document->GetConnectionInfo();
        info->Set(key::kName, controller.name);
        if (controller.serial) {
            info->Set(key::kSerialPort, controller.fake->devicePath());
            info->Set(key::kSerialBaudRate, QStringLiteral("38400"));
            info->Set(key::kSerialDataBits, QStringLiteral("8"));
            info->Set(key::kSerialParity, QStringLiteral("none"));
            info->Set(key::kSerialStopBits, QStringLiteral("1"));
            info->Set(key::kSerialFlowControl, QStringLiteral("none"));
        } else {
            info->Set(key::kEthAddress, QStringLiteral("127.0.0.1"));
            info->Set(key::kEthPort, QString::number(controller.fake->port()));
        }
        document->SetConnectionInfo(info);
        project.AddTarget(document);
    }
    const QDir folder(QDir(m_dir.path()).filePath(m_projectFolder));
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    m_projectPath = folder.filePath(QStringLiteral("journey.prj"));
    return project.SaveProjectAs(m_projectPath);
}

bool Journey::Start() {
    if (!m_dir.valid() || !WriteProjectAndSettings()) {
        ADD_FAILURE() << "the project or the settings could not be written";
        return false;
    }
    return Launch();
}

bool Journey::Launch() {
    // As main() sets the application up.
    QApplication::setApplicationName(QStringLiteral("Armdeck"));
    QApplication::setQuitOnLastWindowClosed(false);

    if (m_largerFont != 0 && !m_font) {
        m_font = QApplication::font();
        QFont larger = *m_font;
        larger.setPointSizeF(larger.pointSizeF() + m_largerFont);
        QApplication::setFont(larger);
    }
    gui::app::CArmdeckApp::Options options;
    options.programFolder =
        m_programFolder.isNull() ? QStringLiteral(ARMDECK_PROGRAM_DIR) : m_programFolder;
    // The splash closes by itself after a while; a click closes it at once.
    // On a slow machine it may have gone by itself before the user aims.
    m_boxes->Drive(QStringLiteral("SplashScreen"), [](QDialog& splash) {
        if (splash.isVisible())
            Click(&splash);
    });
    auto app = std::make_unique<gui::app::CArmdeckApp>(options);
    if (!app->InitInstance({QStringLiteral("Armdeck")})) {
        ADD_FAILURE() << "the program ended while it started";
        return false;
    }
    m_app = std::move(app);
    if (!m_serialPorts.empty()) {
        m_app->ProjectWindow()->View()->ProjectTreeCtrl()->Operations().SetSerialPortList(
            [ports = m_serialPorts] { return ports; });
    }
    QMainWindow* window = ProjectWindow();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        ADD_FAILURE() << "the project window did not show";
        return false;
    }
    Activate(window);
    if (!ShowsLanguage(window, m_language)) {
        ADD_FAILURE() << "the project window's menus are not in language " << m_language << ": "
                      << MenuTitles(window).join(u' ').toStdString();
        return false;
    }
    // The splash was the program's own; the journey's boxes start now.
    m_boxes->ClearShown();
    return true;
}

bool Journey::Restart() {
    // A new process would read its settings afresh, in the language they
    // name, and its settings table from the file; the earlier program's
    // language is not its own.
    auto& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    m_language = settings.GetLang();
    auto& table = util::SettingsTable::Process();
    table.entries().clear();
    table.setChanged(false);
    RemoveTranslators();
    gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    auto previous = std::move(m_app);
    const bool started = Launch();
    // The earlier program ends only now, as a process still ending would.
    if (previous)
        previous->ExitInstance(0);
    previous.reset();
    return started;
}

QMainWindow* Journey::ProjectWindow() const {
    return m_app ? m_app->ProjectWindow() : nullptr;
}

QAbstractItemView* Journey::ProjectTree() const {
    return Find<QAbstractItemView>(ProjectWindow(), QStringLiteral("ProjectTree"));
}

QMainWindow* Journey::ControllerWindow(const QString& name) const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QLatin1String("TargetFrame") &&
            widget->windowTitle().contains(name))
            return qobject_cast<QMainWindow*>(widget);
    }
    return nullptr;
}

QMainWindow* Journey::OpenController(const QString& name) {
    QAbstractItemView* tree = ProjectTree();
    const QModelIndex item = FindItem(tree, name);
    if (!item.isValid()) {
        ADD_FAILURE() << "no controller " << name.toStdString() << " in the project tree";
        return nullptr;
    }
    DoubleClick(tree, item);
    QMainWindow* window = nullptr;
    WaitUntil([&] { return (window = ControllerWindow(name)) != nullptr; });
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

bool Journey::ChooseMenu(QMainWindow* window, const QAction* action) {
    if (!window || !action)
        return false;
    for (QAction* top : window->menuBar()->actions()) {
        QStringList path{top->text()};
        if (top->menu() && PathTo(top->menu(), action, path))
            return testsupport::ChooseMenu(window, path);
    }
    return false;
}

bool Journey::Exit(int timeoutMs) {
    return ChooseExit() && RunToEnd(timeoutMs);
}

bool Journey::ChooseExit() {
    auto* project = qobject_cast<gui::app::CProducerFrame*>(ProjectWindow());
    return project && ChooseMenu(project, project->Commands().Action(gui::app::cmd::kExit));
}

bool Journey::RunUntilEnd(const std::function<void()>& acts, int timeoutMs) {
    if (!m_app)
        return false;
    QTimer::singleShot(0, m_app.get(), acts);
    return RunToEnd(timeoutMs);
}

bool Journey::RunToEnd(int timeoutMs) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
    watchdog.start(timeoutMs);
    m_exitCode = QApplication::exec();
    return m_exitCode == 0;
}

void Journey::ExpectAtClose(const QString& match, QMessageBox::StandardButton button) {
    m_closeAnswers.push_back({match, button});
}

void Journey::Shutdown() {
    // A journey that already failed hard closes quietly: what it left open
    // would only repeat its failure.
    const bool failed = ::testing::Test::HasFatalFailure();
    m_boxes->ExpectAllUsed();
    // A dialog the program left open beside its window (a tool dialog, a
    // wizard) is the journey's to work with: one it neither announced nor
    // looked for showed unasked, as a modeless box would.
    for (const BoxWatcher::Shown& window : m_boxes->Windows()) {
        if (!failed && !WasFound(window.objectName, window.className))
            ADD_FAILURE() << "a window showed that the journey neither announced nor looked for: ["
                          << window.className.toStdString() << "] "
                          << window.objectName.toStdString() << " \"" << window.title.toStdString()
                          << "\"";
    }
    if (m_app) {
        // The program closes as the user closes it. A box that asks then,
        // or a line sent to a controller then, fails the journey unless
        // the journey announced it.
        m_boxes->SetQuiet(failed);
        for (const auto& [match, button] : m_closeAnswers)
            m_boxes->Answer(match, button);
        std::vector<qsizetype> before;
        for (const Controller& controller : m_controllers)
            before.push_back(controller.fake->lines().size());
        if (QWidget* window = ProjectWindow(); window && window->isVisible())
            window->close();
        m_app->ExitInstance(0);
        m_app.reset();
        m_boxes->ExpectAllUsed();
        for (std::size_t i = 0; i < m_controllers.size() && !failed; ++i) {
            const Controller& controller = m_controllers[i];
            QList<QByteArray> sent;
            for (const QByteArray& line : controller.fake->lines().mid(before[i])) {
                if (!IsQuery(line))
                    sent << line;
            }
            for (const QByteArray& line : m_closeLines)
                sent.removeOne(line);
            if (!sent.isEmpty())
                ADD_FAILURE() << controller.name.toStdString()
                              << " was sent while the program closed: "
                              << QByteArray(sent.join("\n")).toStdString();
        }
    }
    for (const Controller& controller : m_controllers) {
        const QList<QByteArray> unscripted = controller.fake->TakeUnscripted();
        if (!unscripted.isEmpty())
            ADD_FAILURE() << controller.name.toStdString() << " received lines no step scripted:\n"
                          << QByteArray(unscripted.join("\n")).toStdString();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TargetFrame"))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    // The language the program loaded goes with it: its code page, which
    // a program in English leaves as it finds it, its translators, then its
    // library, whose resource (the translation, the word tables) would
    // otherwise answer in place of the next journey's language.
    util::SetCodePage(util::kDefaultCodePage);
    RemoveTranslators();
    for (QLibrary* library : qApp->findChildren<QLibrary*>(Qt::FindDirectChildrenOnly)) {
        library->unload();
        delete library;
    }
    m_boxes->Clear();
    m_boxes->SetQuiet(false);
    m_controllers.clear();
    m_closeAnswers.clear();
    m_closeLines.clear();
    if (m_font) {
        QApplication::setFont(*m_font);
        m_font.reset();
    }
}

}  // namespace testsupport
