#include "gui/common/dlg/connect/serialportlist.h"

#include "tests/support/portholder.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempdir.h"
#include "util/serialportlock.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace gui::common::dlg {
namespace {

TEST(SerialPortListTest, SettingsOpenTheListedDevice) {
    EXPECT_EQ(SerialPortSetting("ttyS0"), "1");
    EXPECT_EQ(SerialPortSetting("ttyS12"), "13");
    EXPECT_EQ(SerialPortSetting("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPortSetting("ttyS0", "/tmp/dev"), "/tmp/dev/ttyS0");
}

// A tty class folder with a pseudo-terminal that has a driver, one entry
// without a driver and one whose device is missing: only the first is
// offered, with its path as the setting.
TEST(SerialPortListTest, ListsOnlyDevicesWithADriverThatOpen) {
    testsupport::PtyPair pty;
    ASSERT_TRUE(pty.valid());
    const QFileInfo device(pty.devicePath());
    testsupport::TempDir sys;
    QDir root(sys.path());
    ASSERT_TRUE(root.mkpath(device.fileName() + "/device/driver"));
    ASSERT_TRUE(root.mkpath("9999/device/driver"));  // no such device
    ASSERT_TRUE(root.mkpath("8888/device"));         // no driver

    const auto ports = ListSerialPorts(sys.path(), device.path());
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].text, pty.devicePath());  // shown as the device it opens
    EXPECT_EQ(ports[0].setting, pty.devicePath());

    EXPECT_TRUE(ListSerialPorts(sys.path() + "/absent").empty());
    EXPECT_FALSE(util::CanOpenSerialPort(sys.path()));  // a folder is no terminal
}

// A port another program holds is not offered; once it lets go it is.
TEST(SerialPortListTest, PortHeldByAnotherProgramIsNotListed) {
    testsupport::PtyPair pty;
    ASSERT_TRUE(pty.valid());
    {
        testsupport::PortHolder holder(pty.devicePath());
        ASSERT_TRUE(holder.holding());
        EXPECT_FALSE(util::CanOpenSerialPort(pty.devicePath()));
    }
    EXPECT_TRUE(util::CanOpenSerialPort(pty.devicePath()));
}

}  // namespace
}  // namespace gui::common::dlg
