#pragma once

#include "core/conn/ifconnectioninfo.h"

#include <array>
#include <span>

namespace core::conn {

// The accepted texts of the serial line settings, compared exactly. The
// serial transport maps them to line parameters by their position.
inline constexpr std::array<const char*, 5> kBaudRates = {"9600", "19200", "38400", "57600",
                                                          "115200"};
inline constexpr std::array<const char*, 2> kDataBits = {"7", "8"};
inline constexpr std::array<const char*, 3> kParities = {"none", "odd", "even"};
inline constexpr std::array<const char*, 2> kStopBits = {"1", "2"};
inline constexpr std::array<const char*, 3> kFlowControls = {"none", "Xon/Xoff", "RTS/CTS"};

// The position of `value` in `choices`, or -1.
int ChoiceIndex(std::span<const char* const> choices, QStringView value);

// The choice list of one of the keys 0x202 to 0x206; empty for other keys.
std::span<const char* const> SerialChoices(int key);

// The device a port setting of digits N opens, /dev/ttyS<N-1> (N from 1 to
// 9999); empty for any other setting.
QString NumberedSerialDevice(const QString& port);
// A port setting as the user sees it: a numbered port as the device it
// opens, anything else (a device path) as it is stored.
QString SerialPortDisplayName(const QString& port);

class SerialInfo : public IFConnectionInfo {
public:
    SerialInfo() : IFConnectionInfo(kConnectionSerial) {}

    // 0x201 drops the letters C, O and M from both ends ("COM3" is stored as
    // "3"); a device path (beginning with "/") is stored as given. 0x202 to
    // 0x206 accept only the texts of their choice list.
    rc::Result Set(int key, const QString& value) override;
    std::shared_ptr<IFConnectionInfo> Clone() const override;
};

}  // namespace core::conn
