#include "gui/common/widget/ipaddressedit.h"

#include <QRegularExpressionValidator>

namespace gui::common::widget {

namespace {

// Up to four fields of 0 to 255; fewer while the user is still typing.
const QRegularExpression& AddressPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^((25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)?\\.){0,3}(25[0-5]|2[0-4]\\d|"
                       "1\\d\\d|[1-9]?\\d)?$"));
    return pattern;
}

}  // namespace

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(AddressPattern(), this));
    setMaxLength(15);
}

std::uint32_t CIpAddressEdit::Address() const {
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
    const QStringList fields = text.trimmed().split(u'.');
    bool valid = fields.size() == 4 && AddressPattern().match(text.trimmed()).hasMatch();
    for (const QString& field : fields)
        valid = valid && !field.isEmpty();
    setText(valid ? text.trimmed() : QString());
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

}  // namespace gui::common::widget
