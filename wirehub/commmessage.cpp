#include "wirehub/commmessage.h"

CCommMessage::CCommMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
    : QEvent(kType), m_message(message), m_wParam(wParam), m_lParam(lParam) {
    [[maybe_unused]] static const int reserved = QEvent::registerEventType(kType);
}

CCommMessage::~CCommMessage() = default;
