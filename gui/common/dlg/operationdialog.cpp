#include "gui/common/dlg/operationdialog.h"

#include "core/iftargetdoc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <utility>
#include <vector>

namespace gui::common::dlg {

namespace {

// How often the holds waiting for the main loop look again.
constexpr int kRetryMs = 20;

// The end of a document stops its threads and connection, pumping messages
// meanwhile: never from inside a destruction, nor from a loop pumped inside
// one, where posted events would reach widgets half gone. The holds given
// here go once dispatch is back in the main loop with nothing nested, or
// with the application object at the program's end.
class HoldReaper : public QObject {
public:
    static HoldReaper* Instance() {
        static QPointer<HoldReaper> reaper;
        if (!reaper && QCoreApplication::instance())
            reaper = new HoldReaper(QCoreApplication::instance());
        return reaper;
    }

    void Add(std::shared_ptr<core::IFTargetDoc> document) {
        m_holds.push_back(std::move(document));
        if (!m_timer.isActive())
            m_timer.start(kRetryMs);
    }

private:
    explicit HoldReaper(QObject* parent) : QObject(parent) {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &HoldReaper::Reap);
    }

    void Reap() {
        if (platform::MessageNesting() > platform::MainLoopNesting()) {
            m_timer.start(kRetryMs);
            return;
        }
        // A document's end may give holds back here: taken out first.
        std::exchange(m_holds, {}).clear();
    }

    std::vector<std::shared_ptr<core::IFTargetDoc>> m_holds;
    QTimer m_timer;
};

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
    if (HoldReaper* reaper = HoldReaper::Instance(); reaper && document)
        reaper->Add(std::move(document));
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
