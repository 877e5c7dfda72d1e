/*
 * Turns result codes and controller replies into message-box text. ShowResultMessage takes a
 * code's text from the result table, else its hex number, and passes it to ShowReplyMessage.
 * ShowReplyMessage rewrites any "NG=major.minor" refusal through FormatControllerError and
 * ControllerErrorText before Ui().ShowMessage shows it. Without a window, every show returns
 * NoButton.
 */
#include "gui/common/resultmessage.h"

#include "core/iftargetdoc.h"
#include "util/messagetable.h"
#include "util/numbers.h"
#include "util/resulttext.h"

#include <QCoreApplication>
#include <QWidget>

namespace gui::common {

namespace {

const QString kRefusal = QStringLiteral("NG=");

// Bits of a message code that carry its level.
constexpr std::uint32_t kLevelShift = 12;
constexpr std::uint32_t kLevelMask = 0xF;

}  // namespace

// The fallback pads to eight lowercase hex digits, e.g. 26 gives "0x0000001a".
QString ResultMessageText(rc::Result result) {
    QString text;
    if (util::ResultCodeToText(result, text))
        return text;
    // A code without a text of its own is shown by its number rather than as
    // an empty box.
    return QStringLiteral("0x%1").arg(result, 8, 16, QLatin1Char('0'));
}

QString ControllerErrorText(const QString& major, const QString& minor) {
    const auto majorNumber = static_cast<std::uint32_t>(util::ParseInt(major));
    const auto minorNumber = static_cast<std::uint32_t>(util::ParseInt(minor));
    std::uint32_t code = util::MessageCode(majorNumber, minorNumber);
    // The table's level for the code is put into bits 12 to 15 before the text lookup; a level
    // above 15 keeps only its low four bits.
    code |= (static_cast<std::uint32_t>(util::MessageLevelByCode(code)) & kLevelMask)
            << kLevelShift;
    const QString text = util::MessageTextByCode(code);
    // Gives "Undefined Error" only when neither text is "0"; a "0" on either side keeps the
    // table's text.
    if (text == QLatin1String("OK") && major != QLatin1String("0") && minor != QLatin1String("0"))
        return QCoreApplication::translate("ControllerError", "Undefined Error");
    return text;
}

UiServices::Button ShowResultMessage(QWidget* window, rc::Result result, const QString& caption,
                                     QMessageBox::Icon icon, UiServices::Buttons buttons) {
    if (!window)
        return QMessageBox::NoButton;
    return ShowReplyMessage(window, ResultMessageText(result), caption, icon, buttons);
}

UiServices::Button ShowResultMessage(QWidget* window, rc::Result result,
                                     const core::IFTargetDoc& document, const QString& caption) {
    const QString reason = document.LastFileError();
    // Only a failed data-file save with a reason from the document gets the "Failed." form; the
    // reason is read first, whatever the result.
    if (result != rc::kDatafileSaveFailed || reason.isEmpty())
        return ShowResultMessage(window, result, caption);
    if (!window)
        return QMessageBox::NoButton;
    return Ui().ShowMessage(
        window, QCoreApplication::translate("ResultMessage", "Failed.") + u'\n' + reason,
        QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton, caption);
}

UiServices::Button ShowReplyMessage(QWidget* window, const QString& text, const QString& caption,
                                    QMessageBox::Icon icon, UiServices::Buttons buttons) {
    if (!window)
        return QMessageBox::NoButton;
    return Ui().ShowMessage(window, FormatControllerError(window, text), buttons, icon,
                            QMessageBox::NoButton, caption);
}

QString FormatControllerError(QWidget* window, const QString& text) {
    const qsizetype refusal = text.indexOf(kRefusal);
    if (refusal < 0)
        return text;
    const qsizetype majorStart = refusal + kRefusal.size();
    const qsizetype point = text.indexOf(u'.', majorStart);
    if (point < 0)
        return text;
    // E.g. "NG=12.3\r\n" gives major "12" and minor "3", so the result is "12.3:" plus the
    // message; any text before "NG=" is dropped.
    const QString major = text.mid(majorStart, point - majorStart);
    QString minor = text.mid(point + 1);
    // Trailing CR and LF are stripped so they do not reach the number parse or the shown text.
    while (minor.endsWith(u'\r') || minor.endsWith(u'\n'))
        minor.chop(1);
    return QStringLiteral("%1.%2:%3").arg(major, minor, ControllerErrorText(major, minor));
}

}  // namespace gui::common
