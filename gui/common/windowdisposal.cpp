#include "gui/common/windowdisposal.h"

#include "gui/common/dlg/command/commandwaitdlg.h"
#include "platform/message.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace gui::common {

namespace {

constexpr const char* kDisposedProperty = "armdeckDisposed";
// How often a window waiting for the chains above it looks again.
constexpr int kRetryMs = 20;

// The windows waiting to be deleted, and the timer that looks whether the
// chains above them have returned.
class WindowReaper : public QObject {
public:
    static WindowReaper& Instance() {
        // Owned by the application object, so that it goes with it.
        static QPointer<WindowReaper> reaper;
        if (!reaper)
            reaper = new WindowReaper(QCoreApplication::instance());
        return *reaper;
    }

    void DeleteAll() {
        m_timer.stop();
        for (const QPointer<QWidget>& window : std::exchange(m_windows, {}))
            delete window.data();
    }

    void Add(QWidget* window) {
        m_windows.emplace_back(window);
        if (!m_timer.isActive())
            m_timer.start(0);
    }

private:
    explicit WindowReaper(QObject* parent) : QObject(parent) {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &WindowReaper::Reap);
    }

    void Reap() {
        if (platform::MessageNesting() > platform::MainLoopNesting()) {
            m_timer.start(kRetryMs);
            return;
        }
        // Deleted from the main loop after this handler: nothing of theirs
        // is on the stack any more.
        for (const QPointer<QWidget>& window : std::exchange(m_windows, {})) {
            if (window)
                window->deleteLater();
        }
    }

    std::vector<QPointer<QWidget>> m_windows;
    QTimer m_timer;
};

}  // namespace

void DisposeWindow(QWidget* window) {
    if (!window || IsDisposed(window))
        return;
    window->setProperty(kDisposedProperty, true);
    // The command the window waits for ends now instead of with its reply.
    for (auto* wait : window->findChildren<dlg::CommandWaitDlg*>()) {
        if (wait->isVisible())
            wait->OnCancel();
    }
    window->hide();
    if (platform::MessageNesting() <= platform::MainLoopNesting()) {
        window->deleteLater();
        return;
    }
    WindowReaper::Instance().Add(window);
}

void DeleteDisposedWindows() {
    if (QCoreApplication::instance())
        WindowReaper::Instance().DeleteAll();
}

bool IsDisposed(const QWidget* window) {
    return window && window->property(kDisposedProperty).toBool();
}

bool IsInDisposedWindow(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (IsDisposed(widget))
            return true;
    }
    return false;
}

}  // namespace gui::common
