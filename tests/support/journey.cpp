#include "tests/support/journey.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/app/armdeckapp.h"
#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"
#include "util/paths.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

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

QList<QTranslator*> Translators() {
    return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

Journey::Journey(int language) : m_language(language), m_boxes(std::make_unique<BoxWatcher>()) {}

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
    fake->Expect("", "NG=0.1\r");
    if (opening)
        opening(*fake);
    testgui::ExpectOpening(*fake, testgui::kFakeAddress, programs);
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
    m_projectPath = m_dir.file(QStringLiteral("journey.prj"));
    if (!project.SaveProjectAs(m_projectPath))
        return false;

    // The settings as the program keeps them: the language and the project
    // as the recent one, written to the settings file and read back.
    auto& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    settings.GetLang() = m_language;
    settings.GetRecentList() = {m_projectPath};
    if (!settings.SaveAppSettings())
        return false;
    settings.LoadAppSettings();
    gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    return true;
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

    gui::app::CArmdeckApp::Options options;
    options.programFolder = QStringLiteral(ARMDECK_PROGRAM_DIR);
    // The splash closes by itself after a while; a click closes it at once.
    m_boxes->Drive(QStringLiteral("SplashScreen"), [](QDialog& splash) { Click(&splash); });
    auto app = std::make_unique<gui::app::CArmdeckApp>(options);
    if (!app->InitInstance({QStringLiteral("Armdeck")})) {
        ADD_FAILURE() << "the program ended while it started";
        return false;
    }
    m_app = std::move(app);
    QMainWindow* window = ProjectWindow();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        ADD_FAILURE() << "the project window did not show";
        return false;
    }
    Activate(window);
    // The splash was the program's own; the journey's boxes start now.
    m_boxes->ClearShown();
    return true;
}

bool Journey::Restart() {
    // A new process would read its settings afresh.
    util::CAppIniFile::GetInstance().LoadAppSettings();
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
    auto* project = qobject_cast<gui::app::CProducerFrame*>(ProjectWindow());
    if (!project)
        return false;
    if (!ChooseMenu(project, project->Commands().Action(gui::app::cmd::kExit)))
        return false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
    watchdog.start(timeoutMs);
    m_exitCode = QApplication::exec();
    return m_exitCode == 0;
}

void Journey::Shutdown() {
    m_boxes->ExpectAllUsed();
    if (m_app) {
        // What is still open closes without failing the journey on the
        // questions that closing asks.
        m_boxes->SetQuiet(true);
        if (QWidget* window = ProjectWindow(); window && window->isVisible())
            window->close();
        m_app->ExitInstance(0);
        m_app.reset();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TargetFrame"))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    // The language the program loaded goes with it.
    for (QTranslator* translator : Translators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_boxes->Clear();
    m_boxes->SetQuiet(false);
    m_controllers.clear();
}

}  // namespace testsupport
