#pragma once

// A window that is never shown: the receiver of posted notifications. It
// lives on the thread that created it. Messages posted to it while it has no
// window (before CreateIfNeeded, after DestroyWindow) are dropped there, on
// its own thread; derived classes handle the rest in OnWindowMessage.

#include <QObject>

#include <atomic>

namespace platform {
class WindowMessage;
}

namespace core::utility {

class DummyWnd : public QObject {
public:
    explicit DummyWnd(QObject* parent = nullptr) : QObject(parent) {}
    ~DummyWnd() override;

    // Gives the object its window unless it has one. Returns true when a
    // window exists afterwards.
    bool CreateIfNeeded();
    // Drops the window and the messages still queued for it.
    void DestroyWindow();
    // Safe to ask from any thread.
    bool HasWindow() const { return m_hasWindow.load(); }

protected:
    bool event(QEvent* event) override;
    // A message that reached the window; true when handled.
    virtual bool OnWindowMessage(platform::WindowMessage& message);

private:
    std::atomic<bool> m_hasWindow{false};
};

}  // namespace core::utility
