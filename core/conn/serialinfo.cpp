/*
 * Checks and normalizes serial connection settings before they are stored. The port keeps a device
 * path as given, or else loses its C, O and M letters from both ends. The five line keys accept
 * only a text of their choice list, and other keys go to IFConnectionInfo::Set. A port of digits 1
 * to 9999 is shown as the /dev/ttyS device one below it.
 */
#include "core/conn/serialinfo.h"

#include "util/numbers.h"

namespace core::conn {

namespace {

bool IsComLetter(QChar c) {
    return c == u'C' || c == u'O' || c == u'M';
}

// Letters are dropped in any order and mix, so "MOC7" gives "7" and "COM" gives an empty string.
QString TrimComLetters(const QString& value) {
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && IsComLetter(value[begin]))
        ++begin;
    while (end > begin && IsComLetter(value[end - 1]))
        --end;
    return value.mid(begin, end - begin);
}

}  // namespace

QString NumberedSerialDevice(const QString& port) {
    // The digit check comes before the parse. "0" and "10000" fall outside the range, and "12"
    // gives /dev/ttyS11.
    if (port.isEmpty() || !IsAllDigits(port))
        return {};
    const auto number = util::ParseLong(QStringView(port));
    if (number < 1 || number > 9999)
        return {};
    return QStringLiteral("/dev/ttyS") + QString::number(number - 1);
}

QString SerialPortDisplayName(const QString& port) {
    const QString device = NumberedSerialDevice(port);
    return device.isEmpty() ? port : device;
}

int ChoiceIndex(std::span<const char* const> choices, QStringView value) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (value == QLatin1String(choices[i]))
            return static_cast<int>(i);
    }
    return -1;
}

std::span<const char* const> SerialChoices(int key) {
    switch (key) {
        case conninfo::kSerialBaudRate:
            return kBaudRates;
        case conninfo::kSerialDataBits:
            return kDataBits;
        case conninfo::kSerialParity:
            return kParities;
        case conninfo::kSerialStopBits:
            return kStopBits;
        case conninfo::kSerialFlowControl:
            return kFlowControls;
        default:
            return {};
    }
}

rc::Result SerialInfo::Set(int key, const QString& value) {
    if (key == conninfo::kSerialPort) {
        Store(key, value.startsWith(u'/') ? value : TrimComLetters(value));
        return rc::kOk;
    }
    const auto choices = SerialChoices(key);
    if (!choices.empty()) {
        if (ChoiceIndex(choices, value) < 0)
            return rc::kParameterError;
        Store(key, value);
        return rc::kOk;
    }
    return IFConnectionInfo::Set(key, value);
}

std::shared_ptr<IFConnectionInfo> SerialInfo::Clone() const {
    return std::make_shared<SerialInfo>(*this);
}

}  // namespace core::conn
