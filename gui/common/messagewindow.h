#pragma once

// Window messages delivered to widgets. A widget that receives
// platform::WindowMessage derives from MessageWindow<its Qt base> and
// overrides OnWindowMessage; PostMessage and SendMessage reach it like any
// other QObject.

#include "platform/message.h"

#include <QEvent>

namespace gui::common {

template <typename Base>
class MessageWindow : public Base {
public:
    using Base::Base;

protected:
    // Handles one message: true when the message is this window's, with the
    // answer set on it (WindowMessage::setResult).
    virtual bool OnWindowMessage(platform::WindowMessage& /*message*/) { return false; }

    bool event(QEvent* event) override {
        if (event->type() == platform::WindowMessage::Type()) {
            auto& message = static_cast<platform::WindowMessage&>(*event);
            if (OnWindowMessage(message)) {
                message.accept();
                return true;
            }
        }
        return Base::event(event);
    }
};

}  // namespace gui::common
