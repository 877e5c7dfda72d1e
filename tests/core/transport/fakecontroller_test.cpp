// The fake controller's scripting, as later tests rely on it, through the
// real serial transport.

#include "tests/support/fakecontroller.h"
#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/ioserial.h"
#include "transporttest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::FakeController;
namespace key = core::conninfo;

// Four steps are scripted: the first answers every time because repeat is set, the third waits 30
// ms before replying, and the last is never sent, so it is still pending at the end.
TEST(FakeControllerScript, AnswersRepeatsWritesAndFallsBack) {
    FakeController fake;
    ASSERT_TRUE(fake.OpenPty());
    fake.Expect({.expect = "?DO(0)", .reply = "DO(0)=1\rOK\r", .repeat = true});
    fake.Expect("WRITE PNT", "READY\r");
    fake.Expect({.expect = "P2=4 5 6", .reply = "OK\r", .delayMs = 30});
    fake.Expect("NEVER SENT", "OK\r");

    auto info = core::CreateConnectionInfo(core::kConnectionSerial);
    info->Set(key::kSerialPort, fake.devicePath());
    // The five line settings are set so the serial transport can open the fake's pty device.
    for (const auto& [k, value] : {std::pair{key::kSerialBaudRate, "9600"},
                                   {key::kSerialDataBits, "8"},
                                   {key::kSerialParity, "none"},
                                   {key::kSerialStopBits, "1"},
                                   {key::kSerialFlowControl, "none"}})
        info->Set(k, value);
    core::conn::IOSerial serial;
    serial.SetConnectionInfo(info);
    ASSERT_EQ(serial.Open(), rc::kOk);
    auto exchange = [&serial](const QByteArray& sent, const QByteArray& ending) {
        EXPECT_EQ(serial.Send(sent), rc::kOk);
        return transporttest::TakeUntil(serial, ending);
    };

    EXPECT_EQ(exchange("?DO(0)\r\n", "OK\r"), "DO(0)=1\rOK\r");
    EXPECT_EQ(exchange("?DO(0)\r\n", "OK\r"), "DO(0)=1\rOK\r");
    EXPECT_EQ(exchange("WRITE PNT\r\n", "READY\r"), "READY\r");
    // "P1=1 2 3" matches no step and no fallback is set yet, so it gets nothing back; "P2=4 5 6"
    // matches the delayed step, whose "OK\r" is the whole answer.
    EXPECT_EQ(exchange("P1=1 2 3\r\nP2=4 5 6\r\n", "OK\r"), "OK\r");

    // From here each line that matches no step is answered with this reply.
    fake.SetFallbackReply("NG=1.1\r");
    // One refusal for each of the two unexpected lines, which may arrive apart.
    EXPECT_EQ(exchange("\x03WHAT\r\n", "NG=1.1\rNG=1.1\r"), "NG=1.1\rNG=1.1\r");

    // The leading byte of the last send is recorded as a line of its own, which is why two
    // fallback replies came back.
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"?DO(0)", "?DO(0)", "WRITE PNT", "P1=1 2 3",
                                               "P2=4 5 6", "\x03", "WHAT"}));
    EXPECT_EQ(fake.unexpected(), (QList<QByteArray>{"P1=1 2 3", "\x03", "WHAT"}));
    // Only "NEVER SENT" remains; the repeating step is not counted as pending once used.
    EXPECT_EQ(fake.pendingSteps(), 1);
    // received() keeps the raw bytes with their line endings, unlike lines().
    EXPECT_EQ(fake.received(),
              "?DO(0)\r\n?DO(0)\r\nWRITE PNT\r\nP1=1 2 3\r\nP2=4 5 6\r\n\x03WHAT\r\n");
}

}  // namespace
