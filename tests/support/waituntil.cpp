/*
 * WaitUntil polls a condition while processing events. The other two helpers queue work to run
 * from a later event pump.
 */
#include "tests/support/waituntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <thread>
#include <utility>

namespace testsupport {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Events are processed before each test of the condition, so even a timeout of 0 gets one
        // pump and one check.
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void DuringNextPump(std::function<void()> task) {
    static QObject context;
    QMetaObject::invokeMethod(&context, std::move(task), Qt::QueuedConnection);
}

void WhenTrue(QObject* context, std::function<bool()> condition, std::function<void()> task) {
    QMetaObject::invokeMethod(
        context,
        [context, condition = std::move(condition), task = std::move(task)]() mutable {
            // When the condition fails, the call queues itself again, so the condition is tested
            // once per pump until it holds or context is destroyed.
            if (condition())
                task();
            else
                WhenTrue(context, std::move(condition), std::move(task));
        },
        Qt::QueuedConnection);
}

}  // namespace testsupport
