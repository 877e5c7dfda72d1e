#pragma once

// The base of the modeless robot operation dialogs (servo, origin): a dialog
// that receives window messages, deletes itself when closed, and is never
// closed by Enter or Esc, since a press meant for a running operation must
// not end the dialog that watches it. It keeps the status timer (OnTick on
// each tick) and refuses to close while IsCloseRefused(); a close that goes
// ahead stops the timer and calls OnClosing first.
//
// Each dialog of this kind calls Retire() first in its destructor: its
// members and child widgets go before this base, and the end of one of them
// (a cyclic stop, the last hold on the document) may pump messages. Once
// retired, no tick and no window message reaches the half-destroyed dialog,
// and the document's last hold, if the dialog has it, goes only once
// dispatch is back in the event loop, outside the destruction.

#include "gui/common/messagewindow.h"

#include <QDialog>

#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

class COperationDialog : public MessageWindow<QDialog> {
public:
    explicit COperationDialog(QWidget* parent);
    ~COperationDialog() override;

protected:
    // Starts the status timer unless it runs.
    void StartTimer(int periodMs = 100);
    void StopTimer();
    bool IsTimerRunning() const { return m_timer != 0; }

    // Stops the timer, drops the window messages posted to the dialog and
    // any that come later, and holds `document` until dispatch is back in the
    // event loop: the first call of a derived dialog's destructor.
    void Retire(std::shared_ptr<core::IFTargetDoc> document);
    bool IsRetired() const { return m_retired; }

    virtual void OnTick() {}
    virtual bool IsCloseRefused() const { return false; }
    virtual void OnClosing() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int m_timer = 0;
    bool m_retired = false;
};

}  // namespace gui::common::dlg
