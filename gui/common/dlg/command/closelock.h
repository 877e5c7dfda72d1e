#pragma once

// A dialog's share of its controller window's close lock. Each Lock() is one
// EnableClose(false) on the window; Release() gives back exactly the ones
// this lock made, so a lock never releases another dialog's share, and the
// destructor gives back what is still held when the dialog goes. While any
// is held the dialog swallows its own close (the title bar's button, Alt+F4).

#include <QObject>
#include <QPointer>

class QWidget;

namespace gui::common::frame {
class IFDataHost;
}

namespace gui::common::dlg {

class CloseLock : public QObject {
    Q_OBJECT
public:
    // `window` may be null (nothing to lock but the dialog's own close); a
    // window without a data port locks nothing either.
    CloseLock(QWidget* dialog, QObject* window);
    ~CloseLock() override;
    CloseLock(const CloseLock&) = delete;
    CloseLock& operator=(const CloseLock&) = delete;

    // Locks the window's close `times` more times.
    void Lock(int times = 1);
    // Gives back every lock this object holds.
    void Release();

    int Held() const { return m_held; }
    bool IsHeld() const { return m_held > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_dialog;
    QPointer<QObject> m_window;
    frame::IFDataHost* m_host = nullptr;
    int m_held = 0;
};

}  // namespace gui::common::dlg
