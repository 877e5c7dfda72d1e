/*
 * Checks that CAppIniFile loads a settings file when it is constructed and writes every setting
 * back with SaveAppSettings. Each test starts in a fresh TempDir, where it either writes a file or
 * leaves it absent. It then constructs CAppIniFile on that path and checks the getters. The
 * getters return references, so tests also assign through them. Saved bytes are compared with
 * shelltest::ReadAll. The cases are: first start with no file, loosely written values, serial port
 * text, the recent-project list, a full write-then-read round trip with a protected password, and
 * an empty path.
 */
#include "util/appinifile.h"
#include "util/protectedtext.h"

#include "tests/support/tempdir.h"
#include "tests/util/shell/filebytes.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using util::CAppIniFile;

using shelltest::ReadAll;
using shelltest::WriteAll;

// These are the exact bytes a save writes when no file existed before. Sections come in a fixed
// order with CRLF line ends, and empty values stay as "Key=". There is no [Project] section
// because the recent list starts empty.
const QByteArray kFirstStartFile =
    "[Application]\r\nLang=0\r\nIconSize=16\r\nShowTextLabels=1\r\n"
    "[Producer]\r\nWndLeft=0\r\nWndTop=0\r\nWndRight=256\r\n"
    "WndBottom=768\r\nWndShowCmd=1\r\n"
    "[Option]\r\nUseTaskTray=0\r\nUseStartWnd=0\r\n"
    "IORefreshRate=250\r\nFontSize=12\r\nTabSize=4\r\n"
    "AutoIndent=1\r\nAutoBlockEndInsertion=1\r\nCompleteWord=1\r\n"
    "SyntaxTip=1\r\nVariableTooltip=1\r\nReplaceEmptyLines=1\r\n"
    "[EthSetting]\r\nAddr=\r\nPort=23\r\nUser=\r\nPass=\r\n"
    "Echo=0\r\nLogin=0\r\nRemember=0\r\n"
    "[SerialSetting]\r\nCom=\r\nBaudrate=1\r\nDataBit=1\r\n"
    "ParityBit=1\r\nStopBit=0\r\nFlowControl=1\r\n"
    "[CommonSetting]\r\nLineFeed=1\r\n";

// No file exists yet, so construction reads defaults. The getters agree with kFirstStartFile, and
// the save writes every key, not just the ones that changed.
TEST(AppIniFile, FirstStartGivesDefaultsAndWritesEveryKey) {
    testsupport::TempDir dir;
    const QString path = dir.file("Armdeck.ini");
    CAppIniFile ini(path);
    EXPECT_EQ(ini.GetSerialBaudrate(), 1);
    EXPECT_EQ(ini.GetEthPort(), QStringLiteral("23"));
    EXPECT_EQ(ini.GetProducerPlacement().bottom, 768);
    EXPECT_EQ(ini.GetOptions().ioRefreshRate, 250);
    EXPECT_TRUE(ini.GetRecentList().empty());
    ASSERT_TRUE(ini.SaveAppSettings());
    EXPECT_EQ(ReadAll(path), kFirstStartFile);
}

// Values are read leniently. "Lang=1x" reads as 1 from its leading digits. Com and User come back
// cut to seven characters ("123456789" becomes "1234567"). A Pass without the protected prefix
// comes back unchanged, and a negative window position is kept. Sections appear in any order.
TEST(AppIniFile, ReadsValuesAsTheyStand) {
    testsupport::TempDir dir;
    const QString path = dir.file("Armdeck.ini");
    WriteAll(path,
             "[Application]\r\nLang=1x\r\n[SerialSetting]\r\nBaudrate=9\r\nCom=123456789\r\n"
             "[EthSetting]\r\nUser=abcdefgh\r\nPass=legacy\r\n"
             "Addr=192.168.0.10\r\n[Producer]\r\nWndLeft=-1200\r\n");
    CAppIniFile ini(path);
    EXPECT_EQ(ini.GetLang(), 1);
    EXPECT_EQ(ini.GetSerialBaudrate(), 9);
    EXPECT_EQ(ini.GetSerialCom(), QStringLiteral("1234567"));
    EXPECT_EQ(ini.GetEthUser(), QStringLiteral("abcdefg"));
    EXPECT_EQ(ini.GetEthPass(), QStringLiteral("legacy"));
    EXPECT_EQ(ini.GetEthAddr(), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(ini.GetProducerPlacement().left, -1200);
}

// The last serial port comes back as it was chosen and is written again
// as it was read: a port's number as digits (an older file's longer text
// cut as it always was), a device's path whole, in the stored form of
// paths where it needs one.
TEST(AppIniFile, TheLastSerialPortComesBackAsItWasChosen) {
    // Each row holds the Com text on disk, the port GetSerialCom should return, and the Com text
    // the save should write. In the last row, a file URL reads as its decoded path and is written
    // back in its stored form.
    const struct {
        QByteArray stored;
        QString port;
        QByteArray written;
    } cases[] = {
        {"3", "3", "3"},
        {"123456789", "1234567", "1234567"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
        {"file:///dev/serial/by-id/usb-Caf%C3%A9-if00",
         QString::fromUtf8("/dev/serial/by-id/usb-Caf\xC3\xA9-if00"),
         "file:///dev/serial/by-id/usb-Caf%C3%A9-if00"},
    };
    // Each case gets its own TempDir, so one case's saved file cannot feed the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        testsupport::TempDir dir;
        const QString path = dir.file("Armdeck.ini");
        WriteAll(path, "[SerialSetting]\r\nCom=" + c.stored + "\r\n");
        CAppIniFile ini(path);
        EXPECT_EQ(ini.GetSerialCom(), c.port);
        ASSERT_TRUE(ini.SaveAppSettings());
        EXPECT_TRUE(ReadAll(path).contains("\r\nCom=" + c.written + "\r\n"));
    }
}

// Recent1 to Recent4 name, in order, an existing file, a missing file, an existing file and a
// directory. Only the two existing files survive, in their order, and the save renumbers them from
// 1. The endsWith check depends on [Project] being the last section written.
TEST(AppIniFile, RecentListKeepsOnlyExistingFiles) {
    testsupport::TempDir dir;
    const QString path = dir.file("Armdeck.ini");
    const QString first = dir.file("one.prj");
    const QString third = dir.file("three.prj");
    WriteAll(first, "x");
    WriteAll(third, "x");
    WriteAll(path, ("[Project]\r\nRecent1=" + first + "\r\nRecent2=" + dir.file("gone.prj") +
                    "\r\nRecent3=" + third + "\r\nRecent4=" + dir.path() + "\r\n")
                       .toUtf8());
    CAppIniFile ini(path);
    EXPECT_EQ(ini.GetRecentList(), (std::deque<QString>{first, third}));
    ASSERT_TRUE(ini.SaveAppSettings());
    EXPECT_TRUE(ReadAll(path).endsWith(
        ("[Project]\r\nRecent1=" + first + "\r\nRecent2=" + third + "\r\n").toUtf8()));
}

TEST(AppIniFile, WhatOneRunWritesTheNextReads) {
    testsupport::TempDir dir;
    const QString path = dir.file("Armdeck.ini");
    const QString project = dir.file("p.prj");
    // The project file has to exist, or the second read would drop it from the recent list.
    WriteAll(project, "x");
    {
        // This instance is scoped so it is gone before the file is read back. Assigning through
        // the getters changes what SaveAppSettings writes.
        CAppIniFile ini(path);
        ini.GetLang() = 2;
        ini.GetProducerPlacement() = {-5, 10, 800, 600, 3};
        ini.GetOptions().fontSize = 15;
        ini.GetEthAddr() = QStringLiteral("10.0.0.1");
        ini.GetEthPass() = QStringLiteral("s3cret");
        ini.GetSerialFlowControl() = 2;
        ini.GetLineFeed() = 0;
        ini.GetRecentList().push_back(project);
        ASSERT_TRUE(ini.SaveAppSettings());
    }
    const QByteArray written = ReadAll(path);
    // The password must not appear in plain form on disk. It is stored behind
    // util::kProtectedPrefix, and the second instance must still read it back as typed.
    EXPECT_FALSE(written.contains("s3cret"));
    EXPECT_TRUE(written.contains(QByteArray("Pass=") + util::kProtectedPrefix));

    CAppIniFile ini(path);
    EXPECT_EQ(ini.GetLang(), 2);
    EXPECT_EQ(ini.GetProducerPlacement().left, -5);
    EXPECT_EQ(ini.GetProducerPlacement().showCmd, 3);
    EXPECT_EQ(ini.GetOptions().fontSize, 15);
    EXPECT_EQ(ini.GetEthAddr(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(ini.GetEthPass(), QStringLiteral("s3cret"));
    EXPECT_EQ(ini.GetSerialFlowControl(), 2);
    EXPECT_EQ(ini.GetLineFeed(), 0);
    EXPECT_EQ(ini.GetRecentList(), std::deque<QString>{project});
}

// An empty path still yields defaults (icon size 16, the same as in kFirstStartFile), but
// SaveAppSettings returns false.
TEST(AppIniFile, WithoutAPathReadsDefaultsAndCannotSave) {
    CAppIniFile ini{QString()};
    EXPECT_EQ(ini.GetIconSize(), 16);
    EXPECT_FALSE(ini.SaveAppSettings());
}

}  // namespace
