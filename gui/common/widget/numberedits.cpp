/*
 * Line edits that filter single typed characters in keyPressEvent before passing the event on to
 * QLineEdit. TypedCharacter separates printable characters from editing, movement and shortcut
 * keys, which always go through. Each class then applies its own rule: digits only; digits with
 * the locale's sign and separator under a digit cap; a byte limit in the local 8-bit encoding; or
 * the rules of CNumberEdit2. Pasted text bypasses the key filters. Only CNumberEdit2 reacts to it,
 * restoring the text when a minus is misplaced and clamping through Normalize.
 */
#include "gui/common/widget/numberedits.h"

#include "gui/common/localenumberformat.h"
#include "util/codec.h"
#include "util/numbertext.h"

#include <QKeyEvent>

#include <algorithm>

namespace gui::common::widget {
namespace {

// What a key press types: its one character, or nothing for editing and
// movement keys, which always pass.
bool TypedCharacter(const QKeyEvent* event, QChar& c) {
    const QString text = event->text();
    // Backspace can carry a control character as its text, and Ctrl or Alt chords are shortcuts,
    // so none of these count as typing.
    if (text.size() != 1 || event->key() == Qt::Key_Backspace ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    c = text.front();
    // Non-printable text, such as that of Return or Tab, is not typing either.
    return c.isPrint();
}

bool IsHalfWidth(QChar c) {
    const char16_t u = c.unicode();
    // Latin-1, U+FF61 to U+FFDC and U+FFE8 to U+FFEE count as half-width.
    return u <= 0x00FF || (u >= 0xFF61 && u <= 0xFFDC) || (u >= 0xFFE8 && u <= 0xFFEE);
}

int SelectedLength(const QLineEdit& edit) {
    // The selection is replaced by the key, so its characters are not counted against the cap.
    return int(edit.selectedText().size());
}

}  // namespace

void CNaturalNumberEdit::keyPressEvent(QKeyEvent* event) {
    QChar c;
    // Any printable character other than a digit is swallowed.
    if (TypedCharacter(event, c) && !c.isDigit())
        return;
    QLineEdit::keyPressEvent(event);
}

CNumberEdit::CNumberEdit(QWidget* parent) : QLineEdit(parent) {}

void CNumberEdit::keyPressEvent(QKeyEvent* event) {
    QChar c;
    if (!TypedCharacter(event, c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Both symbols come from the user's locale, so a comma may be the separator.
    const QString separator = GetDecimalSeparator();
    const QString sign = GetNegativeSign();
    const QString typed(c);
    QString allowed = m_mode == kOctal ? QStringLiteral("01234567") : QStringLiteral("0123456789");
    // Octal takes no sign, and only real mode takes the separator.
    const bool isSign = m_mode != kOctal && typed == sign;
    const bool isSeparator = m_mode == kReal && typed == separator;
    if (!allowed.contains(c) && !isSign && !isSeparator)
        return;
    if (isSign) {
        // The sign key flips the sign at the front instead of inserting it at the caret.
        ToggleSign();
        return;
    }
    const QString current = text();
    // A second separator is refused unless the selection it replaces contains the first.
    if (isSeparator && current.contains(separator) && !selectedText().contains(separator))
        return;
    // The cap counts digits, so a separator or sign already present, or a separator being typed,
    // each raises it by one. For example, "-12.5" has a limit of 12, so seven more characters fit.
    int limit = kMaxDigits;
    if (current.contains(separator))
        ++limit;
    if (current.contains(sign))
        ++limit;
    if (isSeparator)
        ++limit;
    if (int(current.size()) - SelectedLength(*this) < limit)
        QLineEdit::keyPressEvent(event);
}

void CNumberEdit::ToggleSign() {
    const QString sign = GetNegativeSign();
    QString current = text();
    int caret = cursorPosition();
    if (current.startsWith(sign)) {
        current.remove(0, sign.size());
        // Clamped so that a caret sitting inside the removed sign lands at 0.
        caret = std::max(0, caret - int(sign.size()));
    } else {
        current.prepend(sign);
        // The caret moves with the shifted text, staying beside the same character.
        caret += int(sign.size());
    }
    setText(current);
    setCursorPosition(caret);
}

CLimitStringEdit::CLimitStringEdit(Mode mode, QWidget* parent) : QLineEdit(parent), m_mode(mode) {}

void CLimitStringEdit::keyPressEvent(QKeyEvent* event) {
    QChar c;
    if (!TypedCharacter(event, c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Length is counted in bytes of the local 8-bit encoding, so a character that encodes to two
    // bytes uses two of the 16.
    const auto bytes = [](const QString& s) { return int(util::ToLocal8Bit(s).size()); };
    if (bytes(QString(c)) + bytes(text()) - bytes(selectedText()) > kMaxLength)
        return;
    // In identifier mode, only ASCII letters, digits and the underscore are accepted.
    if (m_mode == kIdentifier && !(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_')))
        return;
    if (m_mode == kHalfWidth && !IsHalfWidth(c))
        return;
    QLineEdit::keyPressEvent(event);
}

CNumberEdit2::CNumberEdit2(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &CNumberEdit2::OnTextChanged);
}

void CNumberEdit2::SetIntegerMode(bool integer) {
    m_integer = integer;
    // The current text is reformatted in the new mode at once.
    Normalize();
}

void CNumberEdit2::SetIntRange(int low, int high) {
    m_intLow = low;
    // A new range is applied to the shown text only at the next SetInt, Normalize or focus loss.
    m_intHigh = high;
}

void CNumberEdit2::SetIntWidth(int width) {
    m_intWidth = width;
    // Reformats only when the integer format is the one in use.
    if (m_integer)
        Normalize();
}

void CNumberEdit2::SetRealRange(double low, double high) {
    m_realLow = low;
    m_realHigh = high;
}

void CNumberEdit2::SetRealFormat(int width, int precision) {
    m_realWidth = width;
    m_realPrecision = precision;
    if (!m_integer)
        Normalize();
}

void CNumberEdit2::SetInt(int value) {
    value = std::clamp(value, m_intLow, m_intHigh);
    // Values are clamped first. The padded result is then trimmed, so the text has no leading
    // spaces.
    setText(QString::asprintf("%*d", m_intWidth, value).trimmed());
}

void CNumberEdit2::SetReal(double value) {
    value = std::clamp(value, m_realLow, m_realHigh);
    // With width 4 and precision 2, 3.14159 shows as 3.14, and 12345 clamps to 9999 and shows as
    // 9999.00.
    setText(QString::asprintf("%*.*f", m_realWidth, m_realPrecision, value).trimmed());
}

void CNumberEdit2::Normalize() {
    if (m_integer)
        SetInt(util::TextToInt(text(), 0));
    else
        SetReal(util::TextToDouble(text(), 0.0));
}

void CNumberEdit2::keyPressEvent(QKeyEvent* event) {
    QChar c;
    if (!TypedCharacter(event, c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString allowed =
        m_integer ? QStringLiteral("0123456789-") : QStringLiteral("0123456789.-");
    // The key replaces the selection: the checks are of the text that stays.
    QString current = text();
    if (hasSelectedText())
        current.remove(selectionStart(), selectedText().size());
    if (!allowed.contains(c))
        return;
    // At most one point and one minus; where the minus stands is checked afterwards by
    // OnTextChanged.
    if ((c == u'.' || c == u'-') && current.contains(c))
        return;
    // Eight characters, plus one each for a point or minus already present. The test uses the text
    // before the key, so eight digits still admit a ninth.
    int limit = 8;
    if (current.contains(u'.'))
        ++limit;
    if (current.contains(u'-'))
        ++limit;
    if (current.size() <= limit)
        QLineEdit::keyPressEvent(event);
}

void CNumberEdit2::OnTextChanged(const QString& text) {
    // A sign anywhere but in front (typed or pasted) brings the last good
    // text back.
    if (text.lastIndexOf(u'-') > 0) {
        // Blocked so that restoring the text neither re-enters this slot nor reaches other
        // listeners.
        const QSignalBlocker block(this);
        setText(m_previous);
        return;
    }
    // Only texts with the minus in front, or with none, are kept as the fallback.
    m_previous = text;
}

void CNumberEdit2::focusOutEvent(QFocusEvent* event) {
    // The clamped text is in place before the base class handles the focus loss.
    Normalize();
    QLineEdit::focusOutEvent(event);
}

}  // namespace gui::common::widget
