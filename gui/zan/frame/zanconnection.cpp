// The newer generation's window and its connection: the 100 ms watch that
// reports a loss once, Disconnect, Connect and Reconnect (which accepts only
// the controller first connected), the reloads of the program directory and
// of the configuration, the task error display and the start of monitoring.

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/dlg/startup/startingdialog.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/messageids.h"
#include "gui/common/resultmessage.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/controllertoolbar.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/tree/zantargettree.h"
#include "gui/zan/widget/toolbarbuttons.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include <cerrno>

namespace gui::zan::frame {

namespace {

namespace cf = common::frame;

constexpr std::uint32_t kReadDir = core::cmdid::kReadDirectory;
constexpr int kAlarmItem = 3;
// The MAC address the controller reported at first connection.
constexpr int kMacAddressKey = common::viewkey::kMacAddress;

// The "Connecting..." dialog of a reconnect, as long as the reconnect runs.
class ConnectingDialog {
public:
    ConnectingDialog(QWidget* window, const std::shared_ptr<core::IFTargetDoc>& document)
        : m_dialog(new common::dlg::CStartingDialog(window)) {
        m_dialog->SetConnectionKind(document->ConnectionKind());
        m_dialog->SetTargetDoc(document);
        m_dialog->show();
        m_dialog->move(window->geometry().center() - m_dialog->rect().center());
    }
    ~ConnectingDialog() { delete m_dialog.data(); }
    ConnectingDialog(const ConnectingDialog&) = delete;
    ConnectingDialog& operator=(const ConnectingDialog&) = delete;

    bool Cancelled() const { return m_dialog && m_dialog->Cancelled(); }
    void Hide() const {
        if (m_dialog)
            m_dialog->hide();
    }

private:
    QPointer<common::dlg::CStartingDialog> m_dialog;
};

// The window a box the watch shows by itself goes over: the modal dialog
// that blocks `window` while one runs (a transfer's), so that the box keeps
// that dialog above the window instead of raising the window over it; else
// `window` itself.
QWidget* BoxOwner(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window->window())
        return window;
    if (modal->windowModality() == Qt::ApplicationModal)
        return modal;
    // A window-modal dialog blocks only the window it belongs to.
    for (QWidget* owner = modal->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->window() == window->window())
            return modal;
    }
    return window;
}

void Warn(QWidget* window, const QString& text) {
    common::Ui().ShowMessage(window, text, QMessageBox::Ok, QMessageBox::Warning,
                             QMessageBox::NoButton, QString());
}

}  // namespace

void CZanTargetFrame::SetProjectWindowEnabled(bool enabled) {
    if (auto* project = qobject_cast<QWidget*>(ProjectWindow()))
        project->setEnabled(enabled);
}

std::vector<QObject*> CZanTargetFrame::OnlineWindows(bool withOriginAll) const {
    std::vector<QObject*> windows = {
        PaneOf(kJogPane),           PaneOf(kCurrentPositionPane), DialogOf(kServoDialog),
        m_originDialog.data(),      DialogOf(kPointTraceDialog),  m_gripperJogPane.data(),
        m_gripperStatusPane.data(), m_gripperOriginDialog.data(), m_gripperTraceDialog.data()};
    if (withOriginAll)
        windows.push_back(m_originAllDialog.data());
    std::erase(windows, nullptr);
    return windows;
}

void CZanTargetFrame::PostToOnlineWindows(std::uint32_t message, bool withOriginAll) {
    for (QObject* window : OnlineWindows(withOriginAll))
        platform::PostMessage(window, message, 0, 0);
}

void CZanTargetFrame::SendToOnlineWindows(std::uint32_t message, bool withOriginAll) {
    for (QObject* window : OnlineWindows(withOriginAll)) {
        if (window)
            platform::SendMessage(window, message, 0, 0);
    }
}

void CZanTargetFrame::OnTimer() {
    // A window that has closed lets its controller go without a word, also
    // while another window's question keeps the program in a loop.
    if (IsClosing())
        return;
    const auto document = GetTargetDoc();
    if (document->IsConnected()) {
        if (m_controllerBar && m_controllerBar->isVisible())
            RefreshToolBarFromMonitor();
    } else if (!m_disconnected) {
        m_disconnected = true;
        document->SetCyclicPause(true);
        PostToOnlineWindows(cf::msg::kConnectionLost, true);
        ShowConnectionState();
        Warn(BoxOwner(this), tr("Connection Error."));
    }
    if (m_controllerBar) {
        const bool enabled = IsCloseEnabled();
        for (QWidget* selector : m_controllerBar->findChildren<QWidget*>(
                 QRegularExpression(QStringLiteral("^Selector")))) {
            selector->setEnabled(enabled);
        }
        m_controllerBar->UpdateSpeedColour();
    }
}

void CZanTargetFrame::OnDisconnectCommand() {
    QPointer<CZanTargetFrame> self(this);
    EnableClose(false);
    SetProjectWindowEnabled(false);
    const auto answer = common::dlg::MessageBoxCheck(
        this, QString(), tr("Do you want to disconnect the communication with the controller?"),
        common::dlg::GetMessageCheckValueName(QStringLiteral("Disconnect")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (!self)
        return;
    if (answer == QMessageBox::Yes)
        Disconnect();
    EnableClose(true);
    SetProjectWindowEnabled(true);
}

void CZanTargetFrame::Disconnect() {
    const auto document = GetTargetDoc();
    m_disconnected = true;
    document->Disconnect();
    document->SetCyclicPause(true);
    PostToOnlineWindows(cf::msg::kConnectionLost, true);
    EnableToolBarMonitor(false);
    ShowConnectionState();
}

void CZanTargetFrame::ShowConnectionState() {
    if (!IsOnline())
        return;
    statusBar()->showMessage(GetTargetDoc()->IsConnected() ? tr("Online") : tr("Offline"));
}

void CZanTargetFrame::OnConnect() {
    QPointer<CZanTargetFrame> self(this);
    EnableClose(false);
    SetProjectWindowEnabled(false);
    OnReconnect();
    if (!self)
        return;
    EnableClose(true);
    SetProjectWindowEnabled(true);
}

bool CZanTargetFrame::OnReconnect() {
    QPointer<CZanTargetFrame> self(this);
    const auto document = GetTargetDoc();
    common::dlg::MessageBoxCheck(this,
                                 tr("Reconnect to the controller. \nIf the configuration is "
                                    "changed, the screen may be adjusted. "),
                                 QStringLiteral("Reconnect"), QMessageBox::Ok, QMessageBox::Ok);
    if (!self)
        return false;
    // Shown until the configuration has been read again; its Cancel closes
    // the line, after which every step below ends without a box. The
    // window's child: it goes with the window should that go meanwhile.
    const ConnectingDialog connecting(this, document);
    // Nothing is polled before the controller has answered the probe and
    // the configuration is read again.
    document->SetCyclicPause(true);
    if (document->Connect() != rc::kOk) {
        if (!self || connecting.Cancelled())
            return false;
        connecting.Hide();
        const int error = document->LastConnectError();
        QString text = tr("Failed to reconnect.");
        if (error == ENOENT)
            text = tr("COM port can not be found.");
        else if (error == EACCES || error == EBUSY)
            text = tr("Access denied.\nThere is a possibility COM port is in use.");
        common::Ui().ShowMessage(self, text, QMessageBox::Ok, QMessageBox::Critical,
                                 QMessageBox::NoButton, common::AppCaption());
        return false;
    }
    m_reconnecting = true;
    auto fail = [this, &self, &connecting](const QString& text) {
        if (!self)
            return false;
        connecting.Hide();
        if (!text.isEmpty() && !connecting.Cancelled())
            common::Message(this, text, QMessageBox::Ok, QMessageBox::Critical);
        if (self)
            m_reconnecting = false;
        return false;
    };
    if (!document->IsConnected())
        return fail(tr("Failed to reconnect."));
    // Only the controller first connected is accepted again: the address
    // read back must be the one kept, empty when neither connection found
    // one. A read that failed has shown its error and does not stop the
    // reconnect.
    QString address;
    const bool read = ReadMacAddress(address);
    if (!self)
        return false;
    if (connecting.Cancelled())
        return fail(QString());
    // The controller let go again; the project tree shows it so.
    auto letGo = [this, &document] {
        document->Disconnect();
        if (QObject* project = ProjectWindow())
            platform::PostMessage(project, common::msg::kTargetNotify,
                                  reinterpret_cast<platform::WPARAM>(document.get()),
                                  platform::LPARAM(rc::kDisconnected));
    };
    if (read && address != m_macAddress) {
        letGo();
        return fail(tr("MAC Address mismatch."));
    }
    const bool loaded = LoadControllerConfig();
    if (!self)
        return false;
    if (connecting.Cancelled())
        return fail(QString());
    if (!loaded) {
        // The reading stopped at a request that has shown its error, or
        // found the line let go. The controller is let go, so that the
        // window and the project agree that it is offline and Connect is
        // offered again, and the user is told that the reconnect failed.
        letGo();
        return fail(tr("Failed to reconnect."));
    }
    EnableToolBarMonitor(true);
    UpdateToolBarSelection();
    if (QObject* project = ProjectWindow())
        platform::PostMessage(project, common::msg::kTargetReconnected,
                              reinterpret_cast<platform::WPARAM>(document.get()), 0);
    OnConfigReloaded();
    if (!self)
        return false;
    connecting.Hide();
    if (connecting.Cancelled() || !document->IsConnected()) {
        m_reconnecting = false;
        return false;
    }
    m_disconnected = false;
    ShowConnectionState();
    ApplyGripperAvailability();
    document->SetCyclicPause(false);
    return true;
}

void CZanTargetFrame::OnConfigReloaded() {
    QPointer<CZanTargetFrame> self(this);
    m_reloadingConfiguration = true;
    ReloadDirectory();
    if (!self)
        return;
    SendToOnlineWindows(cf::msg::kConfigurationReread, true);
    cf::BroadcastToChildFrames(MdiArea(), cf::CTargetChildFrame::staticMetaObject,
                               cf::msg::kConfigurationReread, 0, 0, false);
    AskedBeforeRead() = 0;
    m_reloadingConfiguration = false;
    m_reconnecting = false;
}

void CZanTargetFrame::ReloadDirectory() {
    QPointer<CZanTargetFrame> self(this);
    // The open data windows close first; one that refuses keeps the old
    // directory.
    auto* tree = dynamic_cast<tree::CZanTargetTreePane*>(PaneOf(kWindowTreePane));
    if (tree) {
        if (!tree->TreeCtrl()->CloseOpenWindows() || !self)
            return;
    } else {
        MdiArea().closeAllSubWindows();
        if (!self || !MdiArea().subWindowList().isEmpty())
            return;
    }
    common::CommandWaitScope wait(this, GetTargetDoc(), tr("Please wait..."), QString());
    if (tree)
        tree->ZanTree()->ReloadProgramList();
    else
        common::RunWindowCommand(*this, GetTargetDoc(), kReadDir, {}, common::Silently());
}

void CZanTargetFrame::OnReloadConfig() {
    QPointer<CZanTargetFrame> self(this);
    const auto document = GetTargetDoc();
    m_readingConfiguration = true;
    common::dlg::MessageBoxCheck(this,
                                 tr("Reload the controller configuration. \nIf the "
                                    "configuration is changed, the screen may be adjusted."),
                                 QStringLiteral("ReloadConfig"), QMessageBox::Ok, QMessageBox::Ok);
    if (!self)
        return;
    document->SetCyclicPause(true);
    const bool loaded = LoadControllerConfig();
    if (!self)
        return;
    document->SetCyclicPause(false);
    if (loaded) {
        m_reloadingConfiguration = true;
        UpdateToolBarSelection();
        PostToOnlineWindows(cf::msg::kConfigurationReloaded, false);
        cf::BroadcastToChildFrames(MdiArea(), cf::CTargetChildFrame::staticMetaObject,
                                   cf::msg::kConfigurationReloaded, 0, 0, false);
        if (!self)
            return;
        AskedBeforeRead() = 0;
        ApplyGripperAvailability();
    }
    m_reloadingConfiguration = false;
    m_readingConfiguration = false;
}

platform::LRESULT CZanTargetFrame::OnTaskError(platform::WPARAM task, platform::LPARAM code) {
    const int number = static_cast<int>(task);
    if (number < 1 || number > kTaskCount)
        return 0;
    const auto value = static_cast<std::uint32_t>(code);
    const QString error = QStringLiteral("%1.%2").arg(value >> 16).arg(value & 0xFFFF);
    QString& last = m_lastTaskErrors[number - 1];
    if (error == last)
        return 0;
    last = error;
    const QString text = common::FormatControllerError(this, QStringLiteral("NG=") + error);
    Warn(this, tr("Task No:%1\n%2").arg(number).arg(text));
    return 0;
}

platform::LRESULT CZanTargetFrame::OnStartMonitor() {
    const auto document = GetTargetDoc();
    if (IsOnline()) {
        if (!document->IsConnected()) {
            document->SetCyclicPause(false);
            return -1;
        }
        document->StartCyclic(kAlarmItem);
    }
    document->SetCyclicPause(false);
    return 0;
}

bool CZanTargetFrame::InitController() {
    QPointer<CZanTargetFrame> self(this);
    if (!ReadMacAddress(m_macAddress) || !self)
        return false;
    const auto document = GetTargetDoc();
    if (auto info = document->GetConnectionInfo()) {
        info->Set(kMacAddressKey, m_macAddress);
        document->SetConnectionInfo(info);
    }
    return LoadControllerConfig();
}

}  // namespace gui::zan::frame
