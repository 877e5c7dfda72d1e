/*
 * Builds the serial port list by scanning the tty class folder in natural name order, keeping only
 * devices that have a driver and can be opened, and pairs each device path with the setting text
 * the connection takes.
 */
#include "gui/common/dlg/connect/serialportlist.h"

#include "util/serialportlock.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace gui::common::dlg {

QString SerialPortSetting(const QString& name, const QString& devFolder) {
    static const QRegularExpression kStandardPort(QStringLiteral("^ttyS(\\d{1,3})$"));
    const auto match = kStandardPort.match(name);
    // Only a node directly in /dev named ttyS plus one to three digits maps to a number, one above
    // its digits: ttyS0 gives "1" and ttyS12 gives "13", while ttyUSB0 gives "/dev/ttyUSB0".
    if (devFolder == QLatin1String("/dev") && match.hasMatch())
        return QString::number(match.captured(1).toInt() + 1);
    return devFolder + u'/' + name;
}

std::vector<SerialPortEntry> ListSerialPorts(const QString& ttyClassFolder,
                                             const QString& devFolder) {
    // The class folder's entries are links to the devices' folders.
    QStringList names =
        QDir(ttyClassFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    QCollator collator;
    // Numeric mode sorts ttyS2 before ttyS10, which plain text order would not do.
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);

    std::vector<SerialPortEntry> ports;
    for (const QString& name : names) {
        // Virtual consoles and pseudo-terminals have no device driver.
        if (!QFileInfo::exists(ttyClassFolder + u'/' + name + QStringLiteral("/device/driver")))
            continue;
        if (!util::CanOpenSerialPort(devFolder + u'/' + name))
            continue;
        ports.push_back({devFolder + u'/' + name, SerialPortSetting(name, devFolder)});
    }
    return ports;
}

}  // namespace gui::common::dlg
