/*
 * Edits a dotted IPv4 address and converts it to and from a 32-bit value. A validator admits only
 * digits and dots as they are typed. Completeness is checked separately: on demand through
 * CheckComplete, or just after focus leaves by a user action. ReportIncomplete stores the text it
 * warned about in m_reported, and any change of text clears it. As a result, one bad text gives
 * one warning even when a focus loss and an OK click both check it.
 */
#include "gui/common/widget/ipaddressedit.h"

#include "gui/common/uiservices.h"

#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace gui::common::widget {

namespace {

// What typing may leave in the field: digits and dots.
const QRegularExpression& TypedPattern() {
    // Anchored, so any other character makes the validator refuse the keystroke; empty text
    // passes.
    static const QRegularExpression pattern(QStringLiteral("^[0-9.]*$"));
    return pattern;
}

// Four fields of one to three digits; their values are checked apart.
const QRegularExpression& CompletePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    return pattern;
}

}  // namespace

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(TypedPattern(), this));
    // 15 is the longest complete text: four three-digit fields and three dots.
    setMaxLength(15);
    // Any change, typed or set, forgets the reported text, so a new bad text is reported again.
    connect(this, &QLineEdit::textChanged, this, [this] { m_reported.clear(); });
}

bool CIpAddressEdit::IsCompleteAddress(const QString& text) {
    const QRegularExpressionMatch match = CompletePattern().match(text);
    if (!match.hasMatch())
        return false;
    for (int field = 1; field <= 4; ++field) {
        // A captured field has at most three digits, so toInt cannot overflow; a field of 256
        // fails.
        if (match.captured(field).toInt() > 255)
            return false;
    }
    return true;
}

std::uint32_t CIpAddressEdit::Address() const {
    // Reads incomplete text leniently: missing or non-numeric fields count as 0, and values above
    // 255 are clamped. For example, "10.300" packs as 0x0AFF0000.
    const QStringList fields = text().trimmed().split(u'.');
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        const int value = i < fields.size() ? fields[i].toInt() : 0;
        address = (address << 8) | static_cast<std::uint32_t>(qBound(0, value, 255));
    }
    return address;
}

void CIpAddressEdit::SetAddress(std::uint32_t address) {
    setText(FormatAddress(address));
}

void CIpAddressEdit::SetAddressText(const QString& text) {
    const QString trimmed = text.trimmed();
    // Text that is not complete becomes empty rather than staying as partial input.
    setText(IsCompleteAddress(trimmed) ? trimmed : QString());
}

QString CIpAddressEdit::AddressText() const {
    return FormatAddress(Address());
}

QString CIpAddressEdit::FormatAddress(std::uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

QString CIpAddressEdit::IncompleteText(const QString& text) {
    return tr("\"%1\" is not a valid IP address.").arg(text.trimmed()) + u'\n' +
           tr("Enter the IP address as four numbers from 0 to 255 separated by dots.");
}

bool CIpAddressEdit::CheckComplete() {
    // A blank field passes, because blank has its own meaning to the caller.
    if (IsComplete() || IsBlank())
        return true;
    ReportIncomplete();
    return false;
}

void CIpAddressEdit::ReportIncomplete() {
    // Recorded before the message box runs its event loop, because the deferred focus-out check
    // compares against this text.
    m_reported = text();
    Message(this, IncompleteText(text()), QMessageBox::Ok, QMessageBox::Warning);
    // Focus and the selection return after the box closes, so the user can retype at once.
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

// Checked once the click or key that moved the focus is through, and only
// while the field still shows in its window; a text already reported (by
// OK in the same click) is not reported twice.
void CIpAddressEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only focus moves made by the user trigger a check. Focus taken by the message box or by
    // another window is ignored, so the warning cannot set off itself.
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            break;
        default:
            return;
    }
    // Passing this as the context drops the call if the edit is destroyed before the timer fires;
    // the state is then checked afresh.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled() && !IsBlank() && !IsComplete() && text() != m_reported)
            ReportIncomplete();
    });
}

}  // namespace gui::common::widget
