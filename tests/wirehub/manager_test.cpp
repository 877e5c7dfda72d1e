// The manager's own state and buffers, without a line behind it.

#include "commclient.h"

#include "wirehub/commmanager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace wirehubtest {
namespace {

// Open without Initialize fails and shows one error box through the handler the client installed.
TEST(CommManager, OpenBeforeInitializeIsRefusedWithAMessage) {
    CCommManager manager;
    CommClient client(manager);
    manager.SetPortType(PortNoTransport);
    EXPECT_FALSE(manager.Open());
    ASSERT_EQ(client.boxes.size(), 1u);
    EXPECT_EQ(client.boxes[0].text, "CommManager not Initialized");
    EXPECT_EQ(client.boxes[0].caption, "Error");
}

TEST(CommManager, PortTypeNoneDoesNotOpen) {
    CCommManager manager;
    CommClient client(manager);
    // PortNone opens nothing and raises no box.
    manager.Initialize();
    manager.SetPortType(PortNone);
    EXPECT_FALSE(manager.Open());
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_TRUE(client.boxes.empty());
}

TEST(CommManager, SendingNeedsAnOpenReadyChannel) {
    CCommManager manager;
    manager.Initialize();
    // Without an open channel, all three send calls fail and nothing is buffered.
    EXPECT_FALSE(manager.SendData(QStringLiteral("a")));
    EXPECT_FALSE(manager.InsertSendData(QStringLiteral("a")));
    EXPECT_FALSE(manager.ReplaceSendData(QStringLiteral("a")));
    EXPECT_EQ(manager.GetOutBuffLength(), 0);
}

TEST(CommManager, PortWithoutTransportIsReadyAtOnceAndKeepsItsOutBuffer) {
    CCommManager manager;
    CommClient client(manager);
    manager.Initialize();
    // Stores 0 as the default port type; the later check shows that Open leaves it as it is.
    manager.SetDefPortType(0);
    manager.SetPortType(PortNoTransport);
    ASSERT_TRUE(manager.Open());
    EXPECT_TRUE(manager.IsOpen());
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(manager.GetDefPortType(), 0);
    EXPECT_FALSE(manager.Open());  // already open

    // SendData appends and InsertSendData puts text in front: bc, then a in front, then d at the
    // end gives abcd.
    EXPECT_TRUE(manager.SendData(QStringLiteral("bc")));
    EXPECT_TRUE(manager.InsertSendData(QStringLiteral("a")));
    EXPECT_TRUE(manager.SendData(QStringLiteral("d")));
    commsettag set;
    manager.GetCommSet(&set);
    EXPECT_EQ(set.outBuffer, "abcd");
    EXPECT_EQ(manager.GetOutBuffLength(), 4);
    // Replace discards the buffer in favour of xy, so the length is 2.
    EXPECT_TRUE(manager.ReplaceSendData(QStringLiteral("xy")));
    EXPECT_EQ(manager.GetOutBuffLength(), 2);
    manager.DeleteOutBuffs();
    EXPECT_EQ(manager.GetOutBuffLength(), 0);
    manager.SendData(QStringLiteral("left over"));

    // Close discards the text still buffered and resets the port type to PortNone.
    manager.Close();
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.GetPortType(), PortNone);
    EXPECT_EQ(manager.GetOutBuffLength(), 0);
    // Lets any posted notice arrive; this channel posted none through open, send and close.
    QCoreApplication::processEvents();
    EXPECT_TRUE(client.notices.empty());
}

TEST(CommManager, CommSetIsCopiedWholeButTheHandlesStayTheManagers) {
    CCommManager manager;
    manager.Initialize();
    commsettag original;
    manager.GetCommSet(&original);
    EXPECT_EQ(original.notifyWnd, &manager);
    ASSERT_NE(original.outBufMutex, nullptr);
    // addToInBuff is on after Initialize.
    EXPECT_EQ(original.addToInBuff, 1);

    commsettag set = original;
    set.notifyWnd = nullptr;
    set.outBufMutex = nullptr;
    set.inBufMutex = nullptr;
    set.open = 1;
    set.baudRateIndex = 4;
    set.hostName = QStringLiteral("controller");
    set.tcpPort = 10001;
    set.comPort = 3;
    set.inBuffer = "abcdef";
    // Every field is copied except the notify window and the two mutexes, which stay the manager's
    // own. open is not taken over either, since IsOpen stays false.
    manager.SetCommSet(&set);

    EXPECT_EQ(manager.GetHostName(), "controller");
    EXPECT_EQ(manager.GetTCPPort(), 10001);
    EXPECT_EQ(manager.GetComPort(), 3);
    EXPECT_FALSE(manager.IsOpen());
    commsettag back;
    manager.GetCommSet(&back);
    EXPECT_EQ(back.baudRateIndex, 4);
    EXPECT_EQ(back.notifyWnd, &manager);
    EXPECT_EQ(back.outBufMutex, original.outBufMutex);
    EXPECT_EQ(back.inBufMutex, original.inBufMutex);

    // Removes two bytes from index 1, so abcdef becomes adef and 4 is returned. A count past the
    // end stops at the end, leaving ade (3). A negative start removes nothing.
    EXPECT_EQ(manager.DeleteInBuff(1, 2), 4);
    EXPECT_EQ(manager.GetInBuff(), "adef");
    EXPECT_EQ(manager.DeleteInBuff(3, 10), 3);
    EXPECT_EQ(manager.DeleteInBuff(-1, 1), 3);
}

TEST(CommManager, SettersAndTheDefaultPortType) {
    CCommManager manager;
    manager.SetMaxComPort(8);
    EXPECT_EQ(manager.GetMaxComPort(), 8);
    manager.SetComPortPath(QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(manager.GetComPortPath(), "/dev/ttyUSB0");
    // SetComPort clears the device path that was set before it.
    manager.SetComPort(2);
    EXPECT_EQ(manager.GetComPort(), 2);
    EXPECT_TRUE(manager.GetComPortPath().isEmpty());
    manager.SetPortType(PortTcpIp);
    // With no argument, the current port type becomes the default.
    manager.SetDefPortType();
    EXPECT_EQ(manager.GetDefPortType(), PortTcpIp);

    QObject window;
    manager.AttatchWnd(&window);
    // DetatchWnd returns the attached window once, then nullptr.
    EXPECT_EQ(manager.DetatchWnd(), &window);
    EXPECT_EQ(manager.DetatchWnd(), nullptr);
}

}  // namespace
}  // namespace wirehubtest
