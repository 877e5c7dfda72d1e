#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/ioethernet.h"
#include "core/utility/event.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/telnetserver.h"
#include "tests/support/waituntil.h"
#include "transporttest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "tests/support/tempdir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

using core::conn::IOEthernet;
using testsupport::FakeController;
using testsupport::WaitUntil;
using transporttest::NoticeRecorder;
namespace key = core::conninfo;
namespace notify = core::conn::notify;

std::shared_ptr<core::IFConnectionInfo> EthernetSettings(const char* address, int port) {
    auto info = core::CreateConnectionInfo(core::kConnectionEthernet);
    info->Set(key::kEthAddress, address);
    info->SetInt(key::kEthPort, port);
    return info;
}

// A loopback port nobody listens on.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class EthernetTransport : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.ListenTcp());
        ethernet.SetNotify(&window, transporttest::kNotifyMessage, 0x13);
        ethernet.SetReceiveEvent(received);
        ethernet.SetConnectionInfo(EthernetSettings("127.0.0.1", fake.port()));
    }

    QByteArray TakeUntil(const QByteArray& ending) {
        return transporttest::TakeUntil(ethernet, ending);
    }

    FakeController fake;
    NoticeRecorder window;
    std::shared_ptr<core::utility::Event> received = std::make_shared<core::utility::Event>();
    IOEthernet ethernet;
};

TEST_F(EthernetTransport, NegotiatesAndExchangesLines) {
    fake.Expect("?TASKS", "1,RUN\r2,STOP\rEND\r");
    fake.Expect({.expect = "MOVE P,P1", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return ethernet.IsOpen(); }));

    // The greeting arrives without the Telnet offer in front of it, which is
    // answered byte for byte.
    EXPECT_EQ(TakeUntil("\r"), FakeController::kGreeting);
    ASSERT_TRUE(fake.WaitForReceived(QByteArray("\xFF\xFD\x03\xFF\xFB\x03")));
    EXPECT_EQ(fake.negotiation(), QByteArray("\xFF\xFD\x03\xFF\xFB\x03"));

    ASSERT_EQ(ethernet.Send(QStringLiteral("?TASKS\r\n")), rc::kOk);
    EXPECT_EQ(TakeUntil("END\r"), "1,RUN\r2,STOP\rEND\r");
    ASSERT_EQ(ethernet.Send(QByteArray("MOVE P,P1\r\n")), rc::kOk);
    EXPECT_EQ(TakeUntil("END\r"), "RUN\rEND\r");
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"?TASKS", "MOVE P,P1"}));
    EXPECT_EQ(fake.pendingSteps(), 0);

    ethernet.Close();
    EXPECT_FALSE(ethernet.IsOpen());
    QCoreApplication::processEvents();
    // Close itself posts nothing.
    EXPECT_EQ(window.notices, std::vector<std::uintptr_t>{notify::kOpened});
}

TEST_F(EthernetTransport, RefusesEveryOptionButSuppressGoAhead) {
    fake.SetTelnetOffer(QByteArray("\xFF\xFD\x01\xFF\xFB\x01\xFF\xFB\x03\xFF\xFD\x18", 12));
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(fake.WaitForReceived(QByteArray("\xFF\xFC\x18")));
    EXPECT_EQ(fake.negotiation(),
              QByteArray("\xFF\xFC\x01\xFF\xFE\x01\xFF\xFD\x03\xFF\xFC\x18", 12));
    EXPECT_EQ(TakeUntil("\r"), FakeController::kGreeting);
}

TEST_F(EthernetTransport, PeerCloseIsNoticedAndTheNextConnectionStartsEmpty) {
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(fake.WaitForClients(1));
    EXPECT_EQ(TakeUntil("\r"), FakeController::kGreeting);
    fake.Disconnect();
    ASSERT_TRUE(WaitUntil([&] { return window.Saw(notify::kClosed); }));
    // Sends to the closed peer meet its reset and end nothing, even where
    // SIGPIPE would end the program.
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    EXPECT_TRUE(WaitUntil([&] {
        EXPECT_EQ(ethernet.Send(QByteArray("?VER\r\n")), rc::kOk);
        const int error = ethernet.LastSystemError();
        return error == EPIPE || error == ECONNRESET;
    }));
    std::signal(SIGPIPE, previous);
    ethernet.Close();
    // A line handed over while closed (a command begun as the line went) is
    // refused: kept, it would go out first on the next connection and take
    // the reply of that connection's first command.
    EXPECT_EQ(ethernet.Send(QByteArray("@?ALM\r\n")), rc::kNotConnected);
    fake.ClearRecord();

    // The transport opens again on a new connection, which carries only
    // what is sent on it.
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(fake.WaitForClients(2));
    EXPECT_EQ(TakeUntil("\r"), FakeController::kGreeting);
    EXPECT_TRUE(ethernet.IsOpen());
    ASSERT_EQ(ethernet.Send(QByteArray("?VER\r\n")), rc::kOk);
    ASSERT_TRUE(fake.WaitForLines(1));
    EXPECT_EQ(fake.lines(), QList<QByteArray>{"?VER"});
}

TEST_F(EthernetTransport, RefusedConnectionIsAnError) {
    ethernet.SetConnectionInfo(EthernetSettings("127.0.0.1", ClosedPort()));
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return window.Saw(notify::kError); }));
    EXPECT_FALSE(ethernet.IsOpen());
    EXPECT_EQ(ethernet.LastSystemError(), ECONNREFUSED);
    EXPECT_FALSE(window.Saw(notify::kOpened));
    ethernet.Close();
}

TEST_F(EthernetTransport, AddressThatCannotBeReachedFailsTheOpen) {
    auto info = core::CreateConnectionInfo(core::kConnectionEthernet);  // no address
    ethernet.SetConnectionInfo(info);
    EXPECT_EQ(ethernet.Open(), rc::kOpenFailed);
    EXPECT_FALSE(ethernet.IsOpen());
    QString text;
    EXPECT_EQ(ethernet.ReadAll(text), rc::kConnectionTypeError);
    EXPECT_EQ(ethernet.WriteAll(text), rc::kConnectionTypeError);
}

// A controller behind a real Telnet server: the server negotiates its
// options, then runs this script in place of a login, on a terminal that
// echoes nothing and hands it each CR LF line as a line.
constexpr char kControllerScript[] = R"(#!/bin/sh
stty -echo
cr=$(printf '\r')
printf 'Welcome to TVL500\r'
while IFS= read -r line; do
  line=${line%"$cr"}
  case "$line" in
    '@?MODE') printf 'AUTO\rOK\r' ;;
    *) printf 'NG=0.1\r' ;;
  esac
done
)";

TEST(EthernetTelnetServer, NegotiatesWithARealServerAndReadsTheGreetingAndReplies) {
    ASSERT_TRUE(testsupport::TelnetServer::Available())
        << testsupport::TelnetServer::kTelnetd << " is missing (scripts/deps.sh installs it)";
    testsupport::TempDir dir;
    const QString program = dir.file("controller.sh");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kControllerScript);
    }
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    testsupport::TelnetServer server;
    ASSERT_TRUE(server.Listen(program));

    NoticeRecorder window;
    IOEthernet ethernet;
    ethernet.SetNotify(&window, transporttest::kNotifyMessage, 0x13);
    ethernet.SetConnectionInfo(EthernetSettings("127.0.0.1", server.port()));
    ASSERT_EQ(ethernet.Open(), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return ethernet.IsOpen(); }));

    // The server's option requests are answered on the way; what reaches
    // the reader is the greeting, without a Telnet byte.
    QByteArray data;
    const auto received = [&](const QByteArray& wanted) {
        return WaitUntil([&] {
            QByteArray more;
            ethernet.TakeReceived(more);
            data += more;
            return data.contains(wanted);
        });
    };
    ASSERT_TRUE(received("Welcome to TVL500\r")) << data.toHex(' ').toStdString();
    ASSERT_EQ(ethernet.Send(QStringLiteral("@?MODE\r\n")), rc::kOk);
    EXPECT_TRUE(received("AUTO\rOK\r")) << data.toHex(' ').toStdString();
    ASSERT_EQ(ethernet.Send(QStringLiteral("@?FOO\r\n")), rc::kOk);
    EXPECT_TRUE(received("NG=0.1\r")) << data.toHex(' ').toStdString();
    EXPECT_FALSE(data.contains('\xFF'));
    EXPECT_EQ(server.connections(), 1);
    ethernet.Close();
}

}  // namespace
