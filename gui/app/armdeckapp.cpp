#include "gui/app/armdeckapp.h"

#include "gui/app/commandline.h"
#include "gui/app/datafiletype.h"
#include "gui/app/languagelibrary.h"
#include "gui/app/mainframe.h"
#include "gui/app/producerframe.h"
#include "gui/app/terminationsignals.h"
#include "gui/common/appicons.h"
#include "gui/common/dlg/startup/splashscreendlg.h"
#include "gui/common/dlg/startup/startdlg.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/localenumberformat.h"
#include "gui/common/programlibrary.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/uiservices.h"
#include "gui/common/view/customgridview.h"
#include "gui/common/windowdisposal.h"
#include "platform/message.h"
#include "platform/waitcursor.h"
#include "util/appinifile.h"
#include "util/codec.h"
#include "util/language.h"
#include "util/settingsstoreinfile.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>

#include <cstdio>

namespace gui::app {
namespace {

CArmdeckApp* g_app = nullptr;

void InstallWaitCursorHook() {
    platform::SetWaitCursorHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

// While the program ends on its own, nobody is there to answer: every box
// answers No where it offers No (so no unsaved edit is written), else as
// closed; file dialogs answer as cancelled. Nothing is shown.
class NoAnswerUiServices : public common::UiServices {
public:
    Button ShowMessage(QWidget*, const QString&, Buttons buttons, QMessageBox::Icon, Button,
                       const QString&) override {
        for (auto button : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Close,
                            QMessageBox::Abort, QMessageBox::Ok})
            if (buttons.testFlag(button))
                return button;
        return QMessageBox::NoButton;
    }
    Button ShowMessageWithCheck(QWidget* parent, const QString& text, Buttons buttons,
                                QMessageBox::Icon icon, Button defaultButton,
                                const QString& caption, bool& checked) override {
        checked = false;
        return ShowMessage(parent, text, buttons, icon, defaultButton, caption);
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&,
                            Extension) override {
        return {};
    }
};

class ManagerRequest : public SessionRequest {
public:
    explicit ManagerRequest(QSessionManager& manager) : m_manager(manager) {}
    bool AllowsInteraction() override { return m_manager.allowsInteraction(); }
    void Cancel() override { m_manager.cancel(); }
    void Release() override { m_manager.release(); }

private:
    QSessionManager& m_manager;
};

void RaiseShownDialog() {
    if (QWidget* shown = QApplication::activeModalWidget()) {
        shown->raise();
        shown->activateWindow();
    }
}

// Cancels the modal dialogs that are open, innermost first. False when
// there were none.
bool CancelModalDialogs() {
    bool cancelled = false;
    // A dialog that refuses to go is not asked again in this round.
    QWidgetList asked;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (asked.contains(modal))
            break;
        asked << modal;
        cancelled = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    return cancelled;
}

}  // namespace

const QStringList& DataKindKeywords() {
    static const QStringList keywords = {
        QStringLiteral("PGM"), QStringLiteral("PNT"), QStringLiteral("PNM"), QStringLiteral("PCM"),
        QStringLiteral("SFT"), QStringLiteral("HND"), QStringLiteral("PLT"), QStringLiteral("PRM"),
        QStringLiteral("GEP"), QStringLiteral("ION"), QStringLiteral("ACO"), QStringLiteral("CLB"),
        QStringLiteral("CNV")};
    return keywords;
}

CArmdeckApp::CArmdeckApp(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_instance(m_options.instanceName) {
    // The latest one: a start made while an earlier one is still ending
    // (in one process only in tests) is the application from then on.
    g_app = this;
    common::SetProgramFolder(m_options.programFolder);
    m_endTimer.setInterval(CProducerFrame::kCloseRetryMs);
    connect(&m_endTimer, &QTimer::timeout, this, &CArmdeckApp::TryEnd);
    // The session manager's requests to save (a logout, a checkpoint) are
    // answered as it allows.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(
            application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) {
                ManagerRequest request(manager);
                CommitSessionData(request);
            },
            Qt::DirectConnection);
    m_instance.SetReceiver([this](const QString& file) { return TakeHandOver(file); });
    connect(&m_instance, &SingleInstance::waitingForRunningInstance, this,
            [](const QString& report) { std::fprintf(stderr, "%s\n", qUtf8Printable(report)); });
    m_fileTimer.setSingleShot(true);
    connect(&m_fileTimer, &QTimer::timeout, this, &CArmdeckApp::OpenQueuedFiles);
}

HandOver CArmdeckApp::TakeHandOver(const QString& file) {
    // Once the window has closed, this instance is ending and says so.
    CProducerFrame* frame = m_projectWindow.data();
    if ((frame && frame->IsClosed()) || (m_started && !frame))
        return HandOver::kEnding;
    // While the user is asked whether to end (or the program ends on its
    // own), the outcome decides: the file opens here if the program stays,
    // else in the start that handed it over. The question is raised.
    if (m_answeringUi || (frame && frame->IsClosing())) {
        RaiseShownDialog();
        return HandOver::kLater;
    }
    // A window still open is raised and takes the file. While the start is
    // still under way (the splash, the start dialog), the dialog shown is
    // raised and the file waits for the window.
    if (m_started)
        frame->RaiseFromElsewhere();
    else
        RaiseShownDialog();
    if (!file.isEmpty())
        QueueFile(file);
    return HandOver::kTaken;
}

CArmdeckApp::~CArmdeckApp() {
    common::DeleteDisposedWindows();
    delete m_projectWindow.data();
    if (m_answeringUi)
        common::SetUiServices(m_answeringUi);
    platform::SetWaitCursorHook({});
    if (g_app == this)
        g_app = nullptr;
}

CArmdeckApp* CArmdeckApp::Instance() {
    return g_app;
}

CProducerFrame* CArmdeckApp::ProjectWindow() const {
    return m_projectWindow.data();
}

bool CArmdeckApp::InitInstance(const QStringList& arguments) {
    util::CAppIniFile& settings = util::CAppIniFile::GetInstance();
    // The texts first: a file the command line names that cannot be opened
    // is said in the program's language, on the standard error, and ends the
    // start before any window shows (nor is it handed to an instance already
    // running).
    m_languageId = ChosenLanguage(settings);
    LoadTexts();
    const QString file = ParseCommandLine(arguments).file;
    if (!file.isEmpty()) {
        if (const QString refusal = CommandLineFileRefusal(file); !refusal.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(refusal));
            m_startExitCode = 1;
            return false;
        }
    }
    // "Settings.bin" is the one settings store from the first use on; nothing
    // needs installing.
    const QFileInfo info(file);
    const bool first = m_instance.Acquire(file.isEmpty() ? QString() : info.absoluteFilePath());
    // Whoever ends here, or runs without the guard, says why.
    if (!m_instance.Report().isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(m_instance.Report()));
    if (!first)
        return false;

    LoadRecentProject();
    // Kept from the first start on.
    StartLanguage(settings);
    ApplyLanguage();

    m_iconSize = settings.GetIconSize();
    m_showTextLabels = settings.GetShowTextLabels() != 0;

    common::LoadLocaleNumberFormat(QLocale::system());
    InstallWaitCursorHook();
    common::view::CCustomGridView::SetApplicationClosingQuery(&ProjectCloseRequested);
    common::LoadAppIcons();

    if (settings.GetOptions().useStartWnd != 0 && !RunStartDialogs())
        return false;

    auto* frame =
        new CProducerFrame(m_options.showSplash && settings.GetOptions().useStartWnd == 0);
    m_projectWindow = frame;
    frame->LoadFrame();
    // What the recent project's file refused, once the window is there to
    // tell it (the start dialog tells its own project's).
    if (settings.GetOptions().useStartWnd == 0)
        common::file::ReportProjectLoad(frame, m_recentProjectReport);

    // A project file is opened as the project.
    if (!file.isEmpty())
        OpenCommandLineFile(info.absoluteFilePath());

    frame->setWindowTitle(common::AppCaption());
    m_mainFrame = std::make_unique<CMainFrame>();
    // The project is saved and the window closed: a start from now on runs
    // on its own, even while this process is still ending.
    connect(frame, &CProducerFrame::destroyedProject, this, [this] { m_instance.Release(); });
    // An exit that was cancelled keeps the program: what was handed over
    // meanwhile opens here.
    connect(frame, &CProducerFrame::closeAbandoned, &m_instance,
            &SingleInstance::AnswerHeldRequests, Qt::QueuedConnection);
    connect(frame, &CProducerFrame::destroyedProject, m_mainFrame.get(), &CMainFrame::Close,
            Qt::QueuedConnection);
    m_started = true;
    return true;
}

int CArmdeckApp::ExitInstance(int exitCode) {
    m_instance.Release();
    return exitCode;
}

void CArmdeckApp::LoadTexts() {
    // Qt's own texts (message-box buttons) follow only when ours could.
    if (LoadLanguageLibrary(m_languageId, m_options.programFolder))
        LoadQtTranslation(m_languageId);
}

void CArmdeckApp::ApplyLanguage() {
    util::SetLanguageId(m_languageId);
    if (m_languageId == util::kLangJapanese)
        util::SetCodePage(util::kJapaneseCodePage);
    else if (m_languageId == util::kLangChinese)
        util::SetCodePage(util::kChineseCodePage);
}

QString CArmdeckApp::CommandLineFileRefusal(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return tr("Cannot open the file %1.").arg(file);
    if (FindDataFileType(u'.' + info.suffix()) != kProjectFileType)
        return {};
    const auto check = common::file::CProjectIniFile::CheckFile(file);
    return check.Refused() ? check.Text() : QString();
}

void CArmdeckApp::OpenCommandLineFile(const QString& path) {
    // A project file opens as the project at once; a data file as a dropped
    // one does, in the Open File dialog, once the window's loop runs.
    if (FindDataFileType(u'.' + QFileInfo(path).suffix()) == kProjectFileType)
        m_projectWindow->DropFiles({path});
    else
        QueueFile(path);
}

void CArmdeckApp::QueueFile(const QString& path) {
    m_queuedFiles << path;
    if (!m_fileTimer.isActive())
        m_fileTimer.start(0);
}

void CArmdeckApp::OpenQueuedFiles() {
    CProducerFrame* frame = m_projectWindow.data();
    if (m_started && (!frame || frame->IsClosed())) {
        m_queuedFiles.clear();
        return;
    }
    // Not in the middle of what the user is doing: the start, a box, a
    // dialog, a command's wait or a project operation goes first.
    if (!m_started || platform::MessageNesting() > platform::MainLoopNesting() ||
        common::ProjectBusyCount() != 0 || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        m_fileTimer.start(kFileRetryMs);
        return;
    }
    if (m_queuedFiles.isEmpty())
        return;
    const QString path = m_queuedFiles.takeFirst();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        common::ErrorMessage(frame, tr("Cannot open the file %1.").arg(path));
    else
        frame->OpenFromElsewhere(path);
    if (!m_queuedFiles.isEmpty())
        m_fileTimer.start(0);
}

void CArmdeckApp::EndWithoutQuestions() {
    // Ending already.
    if (m_answeringUi)
        return;
    static NoAnswerUiServices noAnswers;
    m_answeringUi = &common::Ui();
    common::SetUiServices(&noAnswers);
    m_endAttempts = 0;
    m_endTimer.start();
    // A dialog's own message loop is still running: its window goes first,
    // and the close waits for the next round.
    if (!CancelModalDialogs())
        TryEnd();
}

void CArmdeckApp::EndOn(TerminationSignals& terminations) {
    connect(&terminations, &TerminationSignals::received, this, &CArmdeckApp::OnTerminationSignal);
}

void CArmdeckApp::OnTerminationSignal(int signalNumber) {
    // Nothing of this start is there to save or close: it goes, and the
    // running program forgets the file it was handed.
    if (m_instance.IsAsking()) {
        m_endingSignal = signalNumber;
        m_instance.CancelWait();
        return;
    }
    EndWithoutQuestions();
}

void CArmdeckApp::CommitSessionData(SessionRequest& request) {
    // Before the start has made the window there is nothing to save; while
    // the program ends it saves anyway; a request during the questions of
    // another has its answer coming.
    CProducerFrame* frame = m_projectWindow.data();
    if (!frame || frame->IsClosed() || m_answeringUi || m_committingSession)
        return;
    m_committingSession = true;
    if (request.AllowsInteraction()) {
        if (!frame->AskAndSaveForSession())
            request.Cancel();
        request.Release();
    } else {
        frame->SaveForSession();
    }
    m_committingSession = false;
}

void CArmdeckApp::TryEnd() {
    // Until the start has made the project window, there is nothing to close
    // yet.
    CProducerFrame* frame = m_projectWindow.data();
    if (frame && frame->IsClosed()) {
        m_endTimer.stop();
        return;
    }
    if (++m_endAttempts > kEndAttempts) {
        m_endTimer.stop();
        if (frame)
            frame->EndAtOnce();
        else
            QCoreApplication::quit();
        return;
    }
    if (CancelModalDialogs() || !frame)
        return;
    if (frame->CloseWithoutQuestions())
        m_endTimer.stop();
}

bool CArmdeckApp::RunStartDialogs() {
    common::dlg::CSplashScreenDlg splash(common::dlg::CSplashScreenDlg::kSplash, nullptr);
    splash.exec();
    common::dlg::CStartDlg start(nullptr);
    return start.exec() == QDialog::Accepted;
}

void CArmdeckApp::LoadRecentProject() {
    const auto& recent = util::CAppIniFile::GetInstance().GetRecentList();
    if (recent.empty())
        return;
    auto& project = common::file::CProjectIniFile::GetInstance();
    project.SetPath(recent.front());
    m_recentProjectReport = project.LoadProject();
}

void CArmdeckApp::OnAppAbout() {
    common::dlg::CSplashScreenDlg about(common::dlg::CSplashScreenDlg::kAbout, m_projectWindow);
    about.exec();
}

int CArmdeckApp::GetProfileInt(const QString& section, const QString& entry, int def) {
    util::CSettingsStoreInFile store;
    std::uint32_t value = 0;
    if (store.Open(section) && store.Read(entry, value))
        return int(value);
    return def;
}

bool CArmdeckApp::WriteProfileInt(const QString& section, const QString& entry, int value) {
    util::CSettingsStoreInFile store;
    return store.CreateKey(section) && store.Write(entry, std::uint32_t(value));
}

}  // namespace gui::app
