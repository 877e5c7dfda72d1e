// The manager over TCP/IP against a loopback server written here, which
// plays the Telnet host.

#include "commclient.h"
#include "peers.h"

#include "wirehub/commmanager.h"
#include "wirehub/hostlookup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <arpa/inet.h>

namespace wirehubtest {
namespace {

// Telnet command bytes. kIac starts every command, and a doubled kIac stands for one data byte
// 0xFF.
constexpr char kIac = '\xFF';
constexpr char kWill = '\xFB';
constexpr char kWont = '\xFC';
constexpr char kDo = '\xFD';
constexpr char kDont = '\xFE';

// A system command message and its close parameter, posted to the manager as a second way of
// closing it.
constexpr std::uint32_t kWmSysCommand = 0x0112;
constexpr std::uintptr_t kScClose = 0xF060;

// Builds the three-byte negotiation IAC, command, option from a char array of explicit length.
QByteArray Cmd(char command, char option) {
    const char bytes[] = {kIac, command, option};
    return QByteArray(bytes, 3);
}

// Fixture where the server is declared first, so its port is known when SetUp hands it to the
// manager.
class TcpChannel : public ::testing::Test {
protected:
    void SetUp() override {
        manager.Initialize();
        manager.SetPortType(PortTcpIp);
        manager.SetHostName(QStringLiteral("127.0.0.1"));
        manager.SetTCPPort(server.port());
    }

    // Accept follows Open, because the manager's connection has to reach the listener. Readiness
    // is checked only after the connect notice.
    void OpenReady() {
        ASSERT_TRUE(manager.Open());
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyConnect));
        ASSERT_TRUE(manager.IsReady());
    }

    LoopbackServer server;
    CCommManager manager;
    CommClient client{manager};
};

TEST_F(TcpChannel, DataBothWaysThenThePeerCloses) {
    OpenReady();
    EXPECT_EQ(manager.GetDefPortType(), PortTcpIp);
    ASSERT_TRUE(manager.SendData(QStringLiteral("LOGIN\r")));
    ASSERT_TRUE(server.WaitReceived(6));
    EXPECT_EQ(server.received, "LOGIN\r");

    server.Send("OK\r");
    ASSERT_TRUE(WaitUntil([&] { return client.Received() == "OK\r"; }));
    EXPECT_EQ(manager.GetInBuff(), "OK\r");

    // When the peer closes, the close notice is the last one. The manager is then neither open nor
    // ready, its current type is PortNone, and SendData fails.
    server.CloseClient();
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyClose));
    EXPECT_EQ(client.notices.back().code, CCommManager::kNotifyClose);
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.GetPortType(), PortNone);
    EXPECT_FALSE(manager.SendData(QStringLiteral("late")));
}

TEST_F(TcpChannel, HostNameIsLookedUp) {
    // A name instead of a dotted address, so the open goes through a host lookup.
    manager.SetHostName(QStringLiteral("localhost"));
    OpenReady();
    ASSERT_TRUE(manager.SendData(QStringLiteral("hi")));
    ASSERT_TRUE(server.WaitReceived(2));
}

// Holds every host lookup until the test answers it.
class HeldResolver {
public:
    // Installs a lookup that blocks its calling thread until Answer is called, then writes the
    // loopback address and returns the answered result. The lambda captures the shared state by
    // value, so it holds its own reference to it.
    HeldResolver() {
        SetHostResolver([state = m_state](const QByteArray&, in_addr* address) {
            std::unique_lock lock(state->mutex);
            state->changed.wait(lock, [&] { return state->answered; });
            address->s_addr = htonl(INADDR_LOOPBACK);
            return state->found;
        });
    }
    // Releases any lookup still waiting, with "not found", before installing an empty resolver.
    ~HeldResolver() {
        Answer(false);
        SetHostResolver({});
    }

    // The flags are set under the mutex and the wait checks answered, so an Answer that comes
    // before the wait starts is not lost.
    void Answer(bool found) {
        {
            std::scoped_lock lock(m_state->mutex);
            m_state->answered = true;
            m_state->found = found;
        }
        m_state->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool answered = false;
        bool found = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Both ways of closing during a held lookup must make Open fail, leave the port type at PortNone,
// and post no notice and no message box.
TEST_F(TcpChannel, CloseDuringTheHostLookupCancelsTheOpen) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"Close", [&] { manager.Close(); }},
        {"system close command",
         [&] {
             // Posts the system close message straight to the manager.
             QCoreApplication::postEvent(&manager, new CCommMessage(kWmSysCommand, kScClose, 0));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The lookup is held, so the close always comes first.
        HeldResolver resolver;
        manager.SetPortType(PortTcpIp);
        manager.SetHostName(QStringLiteral("controller.test"));
        // Handled by the open's own wait, while the lookup is held.
        QMetaObject::invokeMethod(&manager, way.close, Qt::QueuedConnection);
        EXPECT_FALSE(manager.Open());
        EXPECT_FALSE(manager.IsOpen());
        EXPECT_EQ(manager.GetPortType(), PortNone);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(client.notices.empty());
        EXPECT_TRUE(client.boxes.empty());
    }
}

// During the held lookup, the COM port reads 1, both in the settings and through GetComPort.
// Afterwards it is 7 again, whether the lookup failed (Open false, one message box), was cancelled
// by Close (false, no box), or was answered (true, no box).
TEST_F(TcpChannel, PendingLookupShowsInTheComPortFieldAndThePortComesBack) {
    const struct {
        const char* name;
        std::function<void(HeldResolver&)> end;
        bool opened;
        int boxes;
    } cases[] = {
        {"failed", [](HeldResolver& resolver) { resolver.Answer(false); }, false, 1},
        {"cancelled by Close", [&](HeldResolver&) { manager.Close(); }, false, 0},
        {"answered", [](HeldResolver& resolver) { resolver.Answer(true); }, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldResolver resolver;
        client.boxes.clear();
        manager.SetPortType(PortTcpIp);
        manager.SetHostName(QStringLiteral("controller.test"));
        manager.SetComPort(7);
        commsettag during;
        std::uint16_t portDuring = 0;
        // Handled by the open's own wait, while the lookup is held.
        QMetaObject::invokeMethod(
            &manager,
            [&] {
                manager.GetCommSet(&during);
                portDuring = manager.GetComPort();
                c.end(resolver);
            },
            Qt::QueuedConnection);
        EXPECT_EQ(manager.Open(), c.opened);
        EXPECT_EQ(during.comPort, 1);
        EXPECT_EQ(portDuring, 1);
        EXPECT_EQ(manager.GetComPort(), 7);
        EXPECT_EQ(int(client.boxes.size()), c.boxes);
        if (c.opened) {
            ASSERT_TRUE(server.Accept());
            ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyConnect));
            manager.Close();
        }
        // Every case, including the opened one, must end closed before the next case starts.
        ASSERT_TRUE(WaitUntil([&] { return !manager.IsOpen(); }));
        EXPECT_EQ(manager.GetComPort(), 7);
    }
}

// 400 does not fit in one part of a dotted address. Open fails, shows one "Invalid host" box
// titled "Error", and posts a close notice.
TEST_F(TcpChannel, InvalidDottedAddress) {
    manager.SetHostName(QStringLiteral("1.2.3.400"));
    EXPECT_FALSE(manager.Open());
    ASSERT_EQ(client.boxes.size(), 1u);
    EXPECT_EQ(client.boxes[0].text, "Invalid host");
    EXPECT_EQ(client.boxes[0].caption, "Error");
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyClose));
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_EQ(manager.GetPortType(), PortNone);
}

// Open still returns true, and the refusal arrives afterwards as exactly two notices: a connect
// carrying ECONNREFUSED, then a close. No box is shown.
TEST_F(TcpChannel, RefusedConnectionNeverBecomesReady) {
    manager.SetTCPPort(UnusedPort());
    ASSERT_TRUE(manager.Open());
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyClose));
    ASSERT_EQ(client.notices.size(), 2u);
    EXPECT_EQ(client.notices[0].code, CCommManager::kNotifyConnect);
    EXPECT_EQ(client.notices[0].error, ECONNREFUSED);
    EXPECT_FALSE(manager.IsReady());
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_TRUE(client.boxes.empty());
}

// One negotiation case. replies are the bytes the server must receive from the manager, and data
// the bytes the client must be shown as read.
struct TelnetCase {
    const char* name;
    std::vector<STelnetOption> options;
    std::vector<QByteArray> chunks;  // sent one read apart
    QByteArray replies;
    QByteArray data;
    bool optionsAfterOpen = false;  // an open starts every option afresh
};

void PrintTo(const TelnetCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds a table entry from the option code, whether it is accepted, and whether the remote side's
// answer is pending.
STelnetOption Option(int code, int accept, int remotePending = 0) {
    STelnetOption option;
    option.option = code;
    option.accept = accept;
    option.remotePending = remotePending;
    return option;
}

class TelnetNegotiation : public TcpChannel, public ::testing::WithParamInterface<TelnetCase> {};

TEST_P(TelnetNegotiation, RepliesAndData) {
    const TelnetCase& c = GetParam();
    auto setOptions = [&] {
        for (const STelnetOption& option : c.options)
            manager.SetTelnetOption(option);
    };
    // Options are normally set before the open. A case that needs them to survive the open sets
    // them afterwards.
    if (!c.optionsAfterOpen)
        setOptions();
    OpenReady();
    if (c.optionsAfterOpen)
        setOptions();

    // Each chunk is sent only after the previous one produced its read notice, so a command split
    // between chunks really arrives in two reads.
    for (const QByteArray& chunk : c.chunks) {
        const int reads = client.Count(CCommManager::kNotifyRead);
        server.Send(chunk);
        ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyRead, reads + 1));
    }
    // A marker after the data, and one after the replies, show that nothing
    // more is on its way.
    server.Send("!");
    ASSERT_TRUE(WaitUntil([&] { return client.Received().endsWith('!'); }));
    // "#" is sent after the replies, so the server must receive the replies followed by "#".
    ASSERT_TRUE(manager.SendData(QStringLiteral("#")));
    ASSERT_TRUE(server.WaitReceived(int(c.replies.size()) + 1));
    // Compared as spaced hex, so a failure shows the command bytes readably.
    EXPECT_EQ(server.received.toHex(' '), (c.replies + "#").toHex(' '));
    EXPECT_EQ(client.Received().toHex(' '), (c.data + "!").toHex(' '));
}

// Traced examples: with an empty table, DO 1 gets WONT 1 and WILL 3 gets DONT 3, while WONT 5 and
// DONT 6 get no reply and "hi" stays data. An accepted option answers only the first of two WILLs.
// With remotePending set after the open, WILL 3 is taken as the answer to the manager's own
// request and is not answered. In the split cases, the IAC, command and option come in separate
// reads, yet get the same reply as when whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelnetNegotiation,
    ::testing::Values(
        TelnetCase{"EmptyTableRefusesEverything",
                   {},
                   {Cmd(kDo, 1) + Cmd(kWill, 3) + "hi" + Cmd(kWont, 5) + Cmd(kDont, 6)},
                   Cmd(kWont, 1) + Cmd(kDont, 3),
                   "hi"},
        TelnetCase{"AcceptedOptionIsAnsweredOnce",
                   {Option(3, 1)},
                   {Cmd(kWill, 3) + Cmd(kWill, 3)},
                   Cmd(kDo, 3),
                   ""},
        TelnetCase{"WontSwitchesOffAndTheOptionMayComeBack",
                   {Option(3, 1)},
                   {Cmd(kWill, 3) + Cmd(kWont, 3) + Cmd(kWill, 3)},
                   Cmd(kDo, 3) + Cmd(kDont, 3) + Cmd(kDo, 3),
                   ""},
        TelnetCase{"DoAndDontOfALocalOption",
                   {Option(1, 1)},
                   {Cmd(kDo, 1) + Cmd(kDo, 1) + Cmd(kDont, 1)},
                   Cmd(kWill, 1) + Cmd(kWont, 1),
                   ""},
        TelnetCase{"OptionInTheTableNotAccepted",
                   {Option(5, 0)},
                   {Cmd(kWill, 5) + Cmd(kDo, 5)},
                   Cmd(kDont, 5) + Cmd(kWont, 5),
                   ""},
        TelnetCase{"AnswerToOwnRequestIsNotAnswered",
                   {Option(3, 1, 1)},
                   {Cmd(kWill, 3) + Cmd(kWill, 3)},
                   "",
                   "",
                   true},
        TelnetCase{"DoubledIacIsOneDataByte",
                   {},
                   {QByteArray("a\xFF\xFF"
                               "b")},
                   "",
                   "a\xFF"
                   "b"},
        TelnetCase{"TwoByteCommandsAreRemoved",
                   {},
                   {QByteArray("a\xFF\xF1"
                               "b\xFF\xF9")},
                   "",
                   "ab"},
        TelnetCase{"SubNegotiationIsDropped",
                   {},
                   {QByteArray("a\xFF\xFA\x18\x01\xFF\xFFx\xFF\xF0"
                               "b")},
                   "",
                   "ab"},
        TelnetCase{"StrayCommandInsideSubNegotiation",
                   {},
                   {QByteArray("a\xFF\xFA\x18\0\xFF\xFC\xFF\xF0"
                               "b",
                               10)},
                   "",
                   "ab"},
        TelnetCase{"ZeroBytesAreDroppedAndTheRestKept", {}, {QByteArray("\0ab\0c", 5)}, "", "abc"},
        TelnetCase{"CommandSplitAfterIac",
                   {},
                   {"a\xFF",
                    "\xFD\x01"
                    "b"},
                   Cmd(kWont, 1),
                   "ab"},
        TelnetCase{"CommandSplitBeforeOption", {}, {"\xFF\xFB", "\x03"}, Cmd(kDont, 3), ""},
        TelnetCase{"SubNegotiationSplit", {}, {"x\xFF\xFA\x18", "\x01\xFF", "\xF0y"}, "", "xy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wirehubtest
