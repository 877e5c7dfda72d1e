#pragma once

// The one display of a result code or of a controller's reply: every window
// shows a non-zero result through ShowResultMessage, never with a text and
// box of its own.

#include "gui/common/uiservices.h"
#include "util/resultcodes.h"

#include <QString>

class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common {

// Shows the text of `result` (its message, or the controller's message for
// a refusal "NG=") in a box over `window`; returns the button pressed.
// Without a window nothing is shown and the result is NoButton (0): hold a
// window that may go away during a command in a QPointer and pass that.
UiServices::Button ShowResultMessage(QWidget* window, rc::Result result,
                                     const QString& caption = AppCaption(),
                                     QMessageBox::Icon icon = QMessageBox::Critical,
                                     UiServices::Buttons buttons = QMessageBox::Ok);

// The result of a command of `document`: a data file that could not be
// written shows "Failed." with the file and the system's reason; any other
// result as above.
UiServices::Button ShowResultMessage(QWidget* window, rc::Result result,
                                     const core::IFTargetDoc& document,
                                     const QString& caption = AppCaption());

// The text ShowResultMessage shows for a result: its message, "NG=" with
// the numbers of a refusal, or the code itself when it has no text.
QString ResultMessageText(rc::Result result);

// Shows a reply text the caller already holds, a refusal in it explained.
UiServices::Button ShowReplyMessage(QWidget* window, const QString& text,
                                    const QString& caption = AppCaption(),
                                    QMessageBox::Icon icon = QMessageBox::Critical,
                                    UiServices::Buttons buttons = QMessageBox::Ok);

// "NG=<major>.<minor>" in `text` becomes "<major>.<minor>:<message>" with the
// controller's message for that number; a text without "NG=", or without a
// "." behind it, comes back unchanged.
QString FormatControllerError(QWidget* window, const QString& text);

// The controller's message for a refusal's major and minor number texts; "OK"
// for "0" and "0", "Undefined Error" for a number the message table does not
// hold.
QString ControllerErrorText(const QString& major, const QString& minor);

}  // namespace gui::common
