// The settings file "Communicate.ini" a manager reads when it is made.

#include "util/protectedtext.h"
#include "wirehub/commmanager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <functional>

namespace wirehubtest {
namespace {

// The settings file a manager reads when it is constructed; the serial pacing test writes the same
// path.
QString IniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TVLCommTest/Communicate.ini");
}

class SettingsFile : public ::testing::Test {
protected:
    // Removes the file after each test, so later tests start with no settings file.
    void TearDown() override { QFile::remove(IniPath()); }

    // Writes the given text as the settings file, constructs a manager (which reads the file), and
    // returns the settings it ended up with. It uses EXPECT rather than ASSERT, because a gtest
    // ASSERT cannot be used in a function that returns a value.
    commsettag Read(const QByteArray& text) {
        QDir().mkpath(QFileInfo(IniPath()).path());
        QFile file(IniPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        CCommManager manager;
        commsettag set;
        manager.GetCommSet(&set);
        return set;
    }
};

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    QFile::remove(IniPath());
    CCommManager manager;
    commsettag set;
    manager.GetCommSet(&set);
    EXPECT_TRUE(QFileInfo(QFileInfo(IniPath()).path()).isDir());  // its folder is made
    EXPECT_EQ(set.defPortType, 0);
    EXPECT_EQ(set.baudRateIndex, 2);
    EXPECT_EQ(set.dataBitsIndex, 1);
    EXPECT_EQ(set.parityIndex, 1);
    EXPECT_EQ(set.stopBitsIndex, 0);
    EXPECT_EQ(set.flowControlIndex, 1);
    EXPECT_EQ(set.comPort, 1);
    EXPECT_TRUE(set.comPortPath.isEmpty());
    EXPECT_EQ(set.maxComPort, 20);
    EXPECT_EQ(set.crReceive, 0);
    EXPECT_EQ(set.crSend, 0);
    EXPECT_EQ(set.delayPerChar, 0);
    EXPECT_EQ(set.delayPerLine, 0);
    // The default address is kept as four separate numbers, 192, 168, 0 and 2, with 23 as the
    // default TCP port.
    EXPECT_EQ(set.ipAddress[0], 192);
    EXPECT_EQ(set.ipAddress[1], 168);
    EXPECT_EQ(set.ipAddress[2], 0);
    EXPECT_EQ(set.ipAddress[3], 2);
    EXPECT_EQ(set.tcpPort, 23);
    EXPECT_EQ(set.portType, PortNone);
}

// Each case writes its own file and reads it through a new manager, so no case sees another case's
// keys.
TEST_F(SettingsFile, KeysAreRead) {
    const struct {
        const char* name;
        QByteArray ini;
        std::function<void(const commsettag&)> check;
    } cases[] = {
        {"baud rate in the list", "[Serial]\r\nBaudRate=115200\r\n",
         [](auto& s) { EXPECT_EQ(s.baudRateIndex, 4); }},
        {"baud rate not in the list", "[Serial]\r\nBaudRate=4800\r\n",
         [](auto& s) { EXPECT_EQ(s.baudRateIndex, 2); }},
        {"list text in another case", "[serial]\r\nparitybit=EVEN\r\nFlowControl=rts/cts\r\n",
         [](auto& s) {
             // Both the section name and the list texts are matched without regard to case:
             // "[serial]", "EVEN" and "rts/cts" are all recognised.
             EXPECT_EQ(s.parityIndex, 2);
             EXPECT_EQ(s.flowControlIndex, 2);
         }},
        {"list fallbacks",
         "[Serial]\r\nDataBit=9\r\nParityBit=mark\r\nStopBit=1.5\r\n"
         "FlowControl=dtr\r\n",
         [](auto& s) {
             // Values not in a list fall back to that list's default, the same indexes as with no
             // file: data bits 1, parity 1, stop bits 0, flow control 1.
             EXPECT_EQ(s.dataBitsIndex, 1);
             EXPECT_EQ(s.parityIndex, 1);
             EXPECT_EQ(s.stopBitsIndex, 0);
             EXPECT_EQ(s.flowControlIndex, 1);
         }},
        {"first list entries", "[Serial]\r\nDataBit=7\r\nParityBit=none\r\nStopBit=2\r\n",
         [](auto& s) {
             // The first entry of each list gives index 0, while StopBit=2 gives index 1.
             EXPECT_EQ(s.dataBitsIndex, 0);
             EXPECT_EQ(s.parityIndex, 0);
             EXPECT_EQ(s.stopBitsIndex, 1);
         }},
        {"CR switches", "[Serial]\r\nCRSend=cr\r\nCRReceive=LF\r\n",
         [](auto& s) {
             // Only CR, in any case, turns a switch on. "LF" leaves crReceive at 0.
             EXPECT_EQ(s.crSend, 1);
             EXPECT_EQ(s.crReceive, 0);
         }},
        {"numbers",
         "[General]\r\nDefaultPort=2\r\n[Serial]\r\nMaxComPort=8\r\nPrevComPort=3\r\n"
         "DelayPerChar=5\r\nDelayPerLine=250\r\n[TCPIP]\r\nIPAddress1=10\r\n"
         "IPAddress4=7\r\nPortNumber=10001\r\nEcho=1\r\nLogin=1\r\n",
         [](auto& s) {
             // DefaultPort sets only the default type; the current type stays PortNone until a
             // port is chosen. IPAddress2 is not given, so it keeps its default of 168.
             EXPECT_EQ(s.defPortType, 2);
             EXPECT_EQ(s.portType, PortNone);
             EXPECT_EQ(s.maxComPort, 8);
             EXPECT_EQ(s.comPort, 3);
             EXPECT_EQ(s.delayPerChar, 5);
             EXPECT_EQ(s.delayPerLine, 250);
             EXPECT_EQ(s.ipAddress[0], 10);
             EXPECT_EQ(s.ipAddress[1], 168);
             EXPECT_EQ(s.ipAddress[3], 7);
             EXPECT_EQ(s.tcpPort, 10001);
             EXPECT_EQ(s.echo, 1);
             EXPECT_EQ(s.login, 1);
         }},
        {"port by device path", "[Serial]\r\nPrevComPort=/dev/ttyUSB0\r\n",
         [](auto& s) { EXPECT_EQ(s.comPortPath, "/dev/ttyUSB0"); }},
        {"user and password only when remembered",
         "[TCPIP]\r\nRemember=0\r\nUser=robot\r\nPassword=secret\r\n",
         [](auto& s) {
             // With Remember=0, the stored user and password are ignored even though they are
             // present.
             EXPECT_EQ(s.remember, 0);
             EXPECT_TRUE(s.user.isEmpty());
             EXPECT_TRUE(s.password.isEmpty());
         }},
        {"plain password of an older file",
         "[TCPIP]\r\nRemember=1\r\nUser=robot\r\nPassword=secret\r\n",
         [](auto& s) {
             // A password stored as plain text is still read as it stands.
             EXPECT_EQ(s.user, "robot");
             EXPECT_EQ(s.password, "secret");
         }},
        {"protected password",
         "[TCPIP]\r\nRemember=1\r\nPassword=" +
             util::ProtectText(QStringLiteral("s3cret")).toUtf8() + "\r\n",
         [](auto& s) { EXPECT_EQ(s.password, "s3cret"); }},
    };
    // SCOPED_TRACE adds the case name to any failure raised inside the check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Read(c.ini));
    }
}

}  // namespace
}  // namespace wirehubtest
