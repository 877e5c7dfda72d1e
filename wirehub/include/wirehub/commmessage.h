#pragma once

// The messages of the communication manager: every notification it gives
// its client window, and the messages a client may post to the manager, are
// events of this one class. Its event type is fixed here, so a client needs
// nothing but the library's public headers to recognise and read them:
//
//     bool MyWindow::event(QEvent* e) {
//         if (e->type() != CCommMessage::kType)
//             return QObject::event(e);
//         const auto* message = static_cast<CCommMessage*>(e);
//         if (message->message() == CCommManager::kCommNotify)
//             OnComm(message->code(), message->error());
//         return true;
//     }

#include <QEvent>

#include <cstdint>

#ifndef WIREHUB_EXPORT
#define WIREHUB_EXPORT __attribute__((visibility("default")))
#endif

class WIREHUB_EXPORT CCommMessage : public QEvent {
public:
    // The library reserves this type when it makes its first message, so
    // that no other registration in the process takes it.
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 0x2025);

    CCommMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    ~CCommMessage() override;

    std::uint32_t message() const { return m_message; }
    std::uintptr_t wParam() const { return m_wParam; }
    std::intptr_t lParam() const { return m_lParam; }

    // Of a notification (CCommManager::kCommNotify): the event code in the
    // low word of lParam (CCommManager::kNotifyRead, ...) and the error
    // number (errno) in the high word, 0 where there is none.
    std::int32_t code() const { return std::int32_t(m_lParam & 0xFFFF); }
    int error() const { return int((std::uint32_t(m_lParam) >> 16) & 0xFFFF); }

private:
    std::uint32_t m_message;
    std::uintptr_t m_wParam;
    std::intptr_t m_lParam;
};
