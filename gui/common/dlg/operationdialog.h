#pragma once

// The base of the modeless robot operation dialogs (servo, origin): a dialog
// that receives window messages, deletes itself when closed, and is never
// closed by Enter or Esc, since a press meant for a running operation must
// not end the dialog that watches it. It keeps the status timer (OnTick on
// each tick) and refuses to close while IsCloseRefused(); a close that goes
// ahead stops the timer and calls OnClosing first.

#include "gui/common/messagewindow.h"

#include <QDialog>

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

    virtual void OnTick() {}
    virtual bool IsCloseRefused() const { return false; }
    virtual void OnClosing() {}

    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int m_timer = 0;
};

}  // namespace gui::common::dlg
