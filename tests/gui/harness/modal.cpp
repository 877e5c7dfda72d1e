/*
 * Polls every 10 ms, on a timer owned by the application, for an active modal widget. It runs the
 * action once on the first one it finds and gives up after 5000 ms; the timer deletes itself in
 * both cases.
 */
#include "tests/gui/harness/modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace testgui {
namespace {
constexpr int kPollMs = 10;
constexpr int kGiveUpMs = 5000;
}  // namespace

void WhenModal(std::function<void(QWidget& dialog)> action) {
    auto* timer = new QTimer(qApp);
    // The lambda is not mutable, so the elapsed time lives in a shared counter that survives
    // between ticks.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->deleteLater();
            timer->stop();
            action(*modal);
            return;
        }
        *waited += kPollMs;
        if (*waited >= kGiveUpMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(kPollMs);
}

}  // namespace testgui
