#pragma once

// The serial ports offered for a new controller: the terminal devices that
// have a driver and can be opened right now. Each entry carries the text of
// the port setting that opens it: "N" for /dev/ttyS<N-1>, the device path for
// any other device.

#include <QString>

#include <vector>

namespace gui::common::dlg {

struct SerialPortEntry {
    QString text;     // the device's path, as listed and shown everywhere
    QString setting;  // the port setting (key 0x201) that opens it
};

// The port setting that opens the device /dev/<name> (`devFolder` + name).
QString SerialPortSetting(const QString& name, const QString& devFolder = QStringLiteral("/dev"));

// The devices of `ttyClassFolder` (the system's tty class folder) with a
// driver whose node in `devFolder` can be opened and no other program holds
// (util::CanOpenSerialPort), sorted by name.
std::vector<SerialPortEntry> ListSerialPorts(
    const QString& ttyClassFolder = QStringLiteral("/sys/class/tty"),
    const QString& devFolder = QStringLiteral("/dev"));

}  // namespace gui::common::dlg
