#pragma once

// A dialog's motion commands and their ends. The controller accepts a motion
// ("RUN") and ends it later ("END" or a refusal); the end comes to the
// dialog as the requester message it chose, and may come while Run still
// waits inside ExecuteCommand. Run stamps the dialog as requester, runs the
// command and says whether the motion still runs afterwards; the dialog
// hands each window message to Take, which answers the end's result for
// one of its motions.
//
// Ready: no motion of this dialog is starting or running, so status from
// the cyclic monitor may be applied. Running: accepted, end not arrived.

#include "util/resultcodes.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

class QObject;

namespace core {
class IFCommand;
class IFTargetDoc;
}  // namespace core

namespace platform {
class WindowMessage;
}

namespace gui::common::dlg {

class MotionEnd {
public:
    enum class Start {
        kFailed,   // not accepted: LastResult() says why
        kEnded,    // accepted, and its end arrived before Run returned
        kRunning,  // accepted; its end is still to come
    };

    explicit MotionEnd(QObject* requester) : m_requester(requester) {}

    Start Run(core::IFTargetDoc& document, const std::shared_ptr<core::IFCommand>& command,
              std::uint32_t message);
    // Sends the stop code; the motion still ends through its message.
    static rc::Result Stop(core::IFTargetDoc& document);

    // The result of the end when `message` is the end of one of this
    // dialog's motions (the motion is then over), else nothing.
    std::optional<rc::Result> Take(const platform::WindowMessage& message);

    rc::Result LastResult() const { return m_lastResult; }
    bool IsReady() const { return !m_starting && !m_running; }
    bool IsRunning() const { return m_running; }
    // The end of the last motion started has arrived.
    bool EndArrived() const { return m_endArrived; }

private:
    QPointer<QObject> m_requester;
    std::set<std::uint32_t> m_messages;
    rc::Result m_lastResult = rc::kOk;
    bool m_starting = false;
    bool m_running = false;
    bool m_endArrived = false;
};

}  // namespace gui::common::dlg
