#include "gui/common/dlg/operationdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimerEvent>

namespace gui::common::dlg {

COperationDialog::COperationDialog(QWidget* parent) : MessageWindow<QDialog>(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

COperationDialog::~COperationDialog() {
    StopTimer();
}

void COperationDialog::StartTimer(int periodMs) {
    if (m_timer == 0)
        m_timer = startTimer(periodMs);
}

void COperationDialog::StopTimer() {
    if (m_timer != 0)
        killTimer(m_timer);
    m_timer = 0;
}

void COperationDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void COperationDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer)
        OnTick();
    else
        QDialog::timerEvent(event);
}

void COperationDialog::closeEvent(QCloseEvent* event) {
    if (IsCloseRefused()) {
        event->ignore();
        return;
    }
    StopTimer();
    OnClosing();
    QDialog::closeEvent(event);
}

}  // namespace gui::common::dlg
