#include "gui/common/dlg/operationdialog.h"

#include "core/iftargetdoc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTimerEvent>

namespace gui::common::dlg {

namespace {

// How often a hold waiting for the main loop looks again.
constexpr int kRetryMs = 20;

// The end of a document stops its threads and connection, pumping messages
// meanwhile: never from inside a destruction, nor from a loop pumped inside
// one, where posted events would reach widgets half gone. The hold goes once
// dispatch is back in the main loop with nothing nested.
void ReleaseInMainLoop(std::shared_ptr<core::IFTargetDoc> document) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QTimer::singleShot(kRetryMs, app, [hold = std::move(document)]() mutable {
        if (platform::MessageNesting() > platform::MainLoopNesting())
            ReleaseInMainLoop(std::move(hold));
        else
            hold.reset();
    });
}

}  // namespace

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

void COperationDialog::Retire(std::shared_ptr<core::IFTargetDoc> document) {
    StopTimer();
    m_retired = true;
    QCoreApplication::removePostedEvents(this, platform::WindowMessage::Type());
    if (document)
        ReleaseInMainLoop(std::move(document));
}

bool COperationDialog::event(QEvent* event) {
    if (m_retired && event->type() == platform::WindowMessage::Type()) {
        event->accept();
        return true;
    }
    return MessageWindow<QDialog>::event(event);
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
