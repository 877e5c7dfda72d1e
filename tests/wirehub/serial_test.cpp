// The manager over a serial port: a pseudo-terminal whose slave it opens by
// path; the test plays the device on the master side.

#include "commclient.h"
#include "peers.h"

#include "wirehub/commmanager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace wirehubtest {
namespace {

// Fixture in which each test gets a fresh pseudo-terminal, a manager set to use its slave, and a
// CommClient built on that manager. Members are built in declaration order and destroyed in
// reverse, so the pty outlives the manager that holds its slave open.
class SerialChannel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // usable pseudo-terminal.
        ASSERT_TRUE(pty.valid());
        manager.Initialize();
        manager.SetPortType(PortSerial);
        // Nothing is opened yet: tests open through OpenReady or Open, so a test can change the
        // path or the settings first.
        manager.SetComPortPath(pty.slavePath());
    }

    // Open returning true is not taken as ready: the helper waits for the connect notice and only
    // then checks IsReady.
    void OpenReady() {
        ASSERT_TRUE(manager.Open());
        ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyConnect));
        ASSERT_TRUE(manager.IsReady());
    }

    // Reads the manager's whole current settings, lets the caller change some fields, and writes
    // the whole set back, so every field the change leaves alone keeps its value. The tests call
    // it before opening.
    void Configure(const std::function<void(commsettag&)>& change) {
        commsettag set;
        manager.GetCommSet(&set);
        change(set);
        manager.SetCommSet(&set);
    }

    // Declared before the manager so it is built first and destroyed last.
    PtyPair pty;
    CCommManager manager;
    CommClient client{manager};
};

TEST_F(SerialChannel, SendsAndReceivesText) {
    OpenReady();
    EXPECT_TRUE(manager.IsOpen());

    // "hello\r" is six bytes, so the master side waits for exactly the whole text, and the client
    // saw it as one single write.
    ASSERT_TRUE(manager.SendData(QStringLiteral("hello\r")));
    ASSERT_TRUE(pty.WaitReceived(6));
    EXPECT_EQ(pty.received, "hello\r");
    EXPECT_EQ(client.Writes(), std::vector<QByteArray>{"hello\r"});

    // Bytes written on the master side must show up both in the manager's input buffer and in what
    // the client was told it read.
    pty.Write("answer");
    ASSERT_TRUE(WaitUntil([&] { return manager.GetInBuff() == "answer"; }));
    EXPECT_EQ(client.Received(), "answer");

    // An empty text sends nothing and keeps the answer collected so far;
    // the next text starts a new answer.
    EXPECT_TRUE(manager.SendData(QString()));
    EXPECT_EQ(manager.GetInBuff(), "answer");
    EXPECT_TRUE(manager.SendData(QStringLiteral("next")));
    EXPECT_TRUE(manager.GetInBuff().isEmpty());

    // Close clears the current port type to PortNone but leaves the default type PortSerial, so
    // the two are kept apart.
    manager.Close();
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.GetPortType(), PortNone);
    EXPECT_EQ(manager.GetDefPortType(), PortSerial);
}

TEST_F(SerialChannel, ZeroBytesAreDroppedAndTheRestOfTheBlockKept) {
    OpenReady();
    const struct {
        QByteArray sent;
        QByteArray received;
    } cases[] = {
        {QByteArray("ab\0cd", 5), "abcd"},
        {QByteArray("\0\0xy", 4), "xy"},
        {"x\xFFy", "x\xFFy"},
        {QByteArray("\xFF\0z", 3), QByteArray("\xFFz")},
    };
    // Received holds everything read so far, so the expected text grows by each case's result. For
    // example, after the first two cases it is "abcd" + "xy" = "abcdxy".
    QByteArray expected;
    for (const auto& c : cases) {
        pty.Write(c.sent);
        expected += c.received;
        // The hex dump on failure makes the zero bytes visible, which would vanish in plain text.
        ASSERT_TRUE(WaitUntil([&] { return client.Received() == expected; }))
            << client.Received().toHex().constData();
    }
}

// 3000 bytes cycling from 'a' to 'z'. Since no single write the client is told of may exceed 1024
// bytes, the text must take at least three writes (1024 + 1024 + 952).
TEST_F(SerialChannel, LargeTextGoesOutInPassesOfTheDriverRoom) {
    OpenReady();
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += char('a' + i % 26);
    ASSERT_TRUE(manager.SendData(QString::fromLatin1(text)));
    ASSERT_TRUE(pty.WaitReceived(int(text.size())));
    EXPECT_EQ(pty.received, text);
    // The master side can hold every byte before the manager has finished its last pass, so the
    // test also waits for the output buffer to empty before it looks at the writes.
    ASSERT_TRUE(WaitUntil([&] { return manager.GetOutBuffLength() == 0; }));
    for (const QByteArray& write : client.Writes())
        EXPECT_LE(write.size(), 1024);
}

// One pacing case. perChar and perLine are delays in milliseconds, crSend is the settings switch
// of the same name, and writes is the exact list of write notices the text must produce.
struct PaceCase {
    const char* name;
    std::uint16_t perChar;
    std::uint16_t perLine;
    bool crSend;
    QByteArray text;
    std::vector<QByteArray> writes;
    int minMs;  // the pauses the whole text must take at least
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

// Each parameter runs with SerialChannel's SetUp, so the pty and the manager are fresh for every
// case.
class SerialPacing : public SerialChannel, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(SerialPacing, WritesAndPauses) {
    const PaceCase& c = GetParam();
    // The delays are set before OpenReady, so the port opens with them already in place.
    Configure([&](commsettag& set) {
        set.delayPerChar = c.perChar;
        set.delayPerLine = c.perLine;
        set.crSend = c.crSend;
    });
    OpenReady();

    // The start is taken before SendData, so the measured span covers every pause between the
    // first write and the last one.
    const auto start = Clock::now();
    ASSERT_TRUE(manager.SendData(QString::fromLatin1(c.text)));
    ASSERT_TRUE(pty.WaitReceived(int(c.text.size())));
    EXPECT_EQ(pty.received, c.text);
    ASSERT_TRUE(WaitUntil([&] { return client.Writes().size() >= c.writes.size(); }));
    EXPECT_EQ(client.Writes(), c.writes);

    // Searches from the back for the last write notice that carries data. Its timestamp ends the
    // measured span, and write notices with an empty lastSent are passed over.
    const auto last = std::find_if(client.notices.rbegin(), client.notices.rend(), [](auto& n) {
        return n.code == CCommManager::kNotifyWrite && !n.lastSent.isEmpty();
    });
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(last->at - start);
    // The lower bound is the sum of the pauses between writes. The upper bound only allows 5 s of
    // slack for a slow machine.
    EXPECT_GE(took.count(), c.minMs);
    EXPECT_LT(took.count(), c.minMs + 5000);
}

// Worked numbers: PerCharacter pauses 40 ms between three characters, so two pauses give 80 ms.
// PerLine gives one 100 ms pause between two lines. With no line end ("ABC"), the text goes as one
// write with no pause. With crSend off, "\n" still ends a line, so there are two writes and one 60
// ms pause. BothDelays gives the writes "a", "\r", "b", with 20 ms after the character and 60 ms
// after the line end, 80 ms in all.
INSTANTIATE_TEST_SUITE_P(
    Delays, SerialPacing,
    ::testing::Values(
        PaceCase{"PerCharacter", 40, 0, false, "ABC", {"A", "B", "C"}, 80},
        PaceCase{"PerLine", 0, 100, true, "L1\rL2\r", {"L1\r", "L2\r"}, 100},
        PaceCase{"PerLineWithoutLineEnd", 0, 100, true, "ABC", {"ABC"}, 0},
        PaceCase{"LineFeedEndsALineWithoutCrOnSend", 0, 60, false, "a\nb\n", {"a\n", "b\n"}, 60},
        PaceCase{"BothDelays", 20, 60, true, "a\rb", {"a", "\r", "b"}, 80},
        PaceCase{"NoDelay", 0, 0, false, "ABC", {"ABC"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no fixture, because the manager reads its settings file when it is constructed: the file
// must exist before the manager is made.
TEST(SerialDelay, MayWriteIsSetAgainWhenTheLinePauseEnds) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    const QString ini = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/TVLCommTest/Communicate.ini");
    QDir().mkpath(QFileInfo(ini).path());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A 300 ms line pause, and a CR that ends a line on send, so "L1\r" is one line followed by a
    // pause.
    file.write("[Serial]\r\nDelayPerLine=300\r\nCRSend=CR\r\n");
    file.close();
    CCommManager manager;
    // Removed right after construction, since the settings were already read; later tests then
    // find no file.
    QFile::remove(ini);
    CommClient client(manager);
    manager.Initialize();
    manager.SetPortType(PortSerial);
    manager.SetComPortPath(pty.slavePath());
    ASSERT_TRUE(manager.Open());
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyConnect));

    ASSERT_TRUE(manager.SendData(QStringLiteral("L1\r")));
    ASSERT_TRUE(pty.WaitReceived(3));
    ASSERT_TRUE(WaitUntil([&] { return client.Writes().size() == 1; }));
    const auto write = std::find_if(client.notices.begin(), client.notices.end(), [](auto& n) {
        return n.code == CCommManager::kNotifyWrite && n.lastSent == "L1\r";
    });
    // The write notice for the line reports mayWrite 0, because the line pause has started.
    EXPECT_EQ(write->mayWrite, 0);
    // Nothing more is queued, so no write runs: the end of the pause alone
    // allows writing again, even while the client's thread handles no events.
    commsettag set;
    // Polls the settings from the test thread with plain sleeps and no event processing, for up to
    // 10 s, until mayWrite becomes nonzero.
    const QDeadlineTimer deadline(10000);
    for (manager.GetCommSet(&set); set.mayWrite == 0 && !deadline.hasExpired();
         manager.GetCommSet(&set))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(set.mayWrite, 1);
    // Still exactly one write notice: reopening the line for writing produced no further write.
    EXPECT_EQ(client.Count(CCommManager::kNotifyWrite), 1);
}

// A second descriptor on the slave, opened nonblocking and write-only, so that poll shows whether
// output on the line is stopped.
TEST_F(SerialChannel, WriteThatCannotFinishStaysQueuedAndIsReported) {
    // A second descriptor on the line shows when its output is stopped.
    const int probe = ::open(pty.slavePath().toLocal8Bit().constData(),
                             O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    // A poll with a zero timeout returns at once; true only while the line would accept output.
    auto writable = [&] {
        pollfd fd{probe, POLLOUT, 0};
        return ::poll(&fd, 1, 0) == 1;
    };
    // Set before OpenReady, so the port is opened with this flow control setting.
    Configure([](commsettag& set) { set.flowControlIndex = 1; });
    OpenReady();

    pty.Write("\x13");  // XOFF
    // Waits until the stop has really taken effect on the line before anything is queued.
    ASSERT_TRUE(WaitUntil([&] { return !writable(); }));
    // SendData queues "x". The posted notify-write message then asks the manager to write it now,
    // while the line is still stopped.
    ASSERT_TRUE(manager.SendData(QStringLiteral("x")));
    // The write the manager is asked for cannot finish while the line is stopped.
    QCoreApplication::postEvent(
        &manager, new CCommMessage(CCommManager::kCommNotify, 0, CCommManager::kNotifyWrite));
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyLineError));
    // The one byte stays in the output buffer, and no write notice was sent for it.
    EXPECT_EQ(manager.GetOutBuffLength(), 1);
    EXPECT_TRUE(client.Writes().empty());

    // After XON the queued byte goes out with no further SendData, and the client then sees
    // exactly one write, "x".
    pty.Write("\x11");  // XON
    ASSERT_TRUE(pty.WaitReceived(1));
    EXPECT_EQ(pty.received, "x");
    EXPECT_EQ(client.Writes(), std::vector<QByteArray>{"x"});
    ::close(probe);
}

// Closing the master makes the slave line go away under an open manager.
TEST_F(SerialChannel, LineThatGoesAwayIsReportedOnceAndClosesCleanly) {
    OpenReady();
    pty.CloseMaster();
    ASSERT_TRUE(client.WaitFor(CCommManager::kNotifyLineError));
    // Text queued now stays queued; nothing keeps asking to write it.
    ASSERT_TRUE(manager.SendData(QStringLiteral("lost line")));
    // Fifty rounds of event processing give any repeated error notice, or any request to write,
    // the chance to show up before the counts are checked.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(client.Count(CCommManager::kNotifyLineError), 1);
    EXPECT_EQ(client.Count(CCommManager::kNotifyWrite), 0);
    // "lost line" is nine bytes, all of them still queued.
    EXPECT_EQ(manager.GetOutBuffLength(), 9);
    manager.Close();
    EXPECT_FALSE(manager.IsOpen());
}

// The paths are a device that does not exist, a directory, /dev/null, and a path through ".." that
// leads to a directory. Each must fail to open without posting a notice or a message box.
TEST_F(SerialChannel, DevicesThatCannotBeOpened) {
    const char* paths[] = {"/dev/wirehub-no-such-device", "/tmp", "/dev/null", "/dev/../tmp"};
    for (const char* path : paths) {
        manager.SetComPortPath(QString::fromLatin1(path));
        EXPECT_FALSE(manager.Open()) << path;
        EXPECT_FALSE(manager.IsOpen()) << path;
    }
    // Delivers any posted events, so a notice posted late would still be counted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(client.notices.empty());
    EXPECT_TRUE(client.boxes.empty());
}

TEST_F(SerialChannel, PortHeldByAnotherManagerIsBusy) {
    OpenReady();
    CCommManager other;
    other.Initialize();
    other.SetPortType(PortSerial);
    other.SetComPortPath(pty.slavePath());
    // A second manager cannot open the slave while the first holds it, and can open it once the
    // first has closed.
    EXPECT_FALSE(other.Open());
    manager.Close();
    EXPECT_TRUE(other.Open());
}

// A program that set the port exclusive holds it, also against root, whom
// TIOCEXCL does not keep out: the manager neither opens nor lists it (the
// same checks as the program's own port list).
TEST_F(SerialChannel, PortSetExclusiveByAnotherProgramIsBusy) {
    // Another descriptor on the slave, switched to exclusive mode with TIOCEXCL.
    const int holder = ::open(pty.slavePath().toLocal8Bit().constData(),
                              O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
    EXPECT_FALSE(manager.Open());
    EXPECT_FALSE(manager.IsOpen());
    ::ioctl(holder, TIOCNXCL);
    ::close(holder);
    OpenReady();
}

// Two managers in one process, one on a serial pty and one on a TCP loopback server, each with its
// own client.
TEST(TwoManagers, KeepTheirChannelsApart) {
    PtyPair pty;
    LoopbackServer server;
    CCommManager serial;
    CCommManager tcp;
    CommClient serialClient(serial);
    CommClient tcpClient(tcp);
    ASSERT_TRUE(pty.valid());
    serial.Initialize();
    serial.SetPortType(PortSerial);
    serial.SetComPortPath(pty.slavePath());
    tcp.Initialize();
    tcp.SetPortType(PortTcpIp);
    tcp.SetHostName(QStringLiteral("127.0.0.1"));
    tcp.SetTCPPort(server.port());
    ASSERT_TRUE(serial.Open());
    ASSERT_TRUE(tcp.Open());
    ASSERT_TRUE(server.Accept());
    // Data is exchanged only once both managers are ready.
    ASSERT_TRUE(WaitUntil([&] { return serial.IsReady() && tcp.IsReady(); }));

    ASSERT_TRUE(serial.SendData(QStringLiteral("to the port")));
    ASSERT_TRUE(tcp.SendData(QStringLiteral("to the host")));
    pty.Write("from the port");
    server.Send("from the host");
    // The outgoing texts are 11 bytes each and the incoming ones 13, so each side waits for its
    // full text before the contents are compared for crossings.
    ASSERT_TRUE(pty.WaitReceived(11));
    ASSERT_TRUE(server.WaitReceived(11));
    ASSERT_TRUE(
        WaitUntil([&] { return serial.GetInBuff().size() >= 13 && tcp.GetInBuff().size() >= 13; }));
    EXPECT_EQ(pty.received, "to the port");
    EXPECT_EQ(server.received, "to the host");
    EXPECT_EQ(serial.GetInBuff(), "from the port");
    EXPECT_EQ(tcp.GetInBuff(), "from the host");
    EXPECT_EQ(serialClient.Received(), "from the port");
    EXPECT_EQ(tcpClient.Received(), "from the host");
}

}  // namespace
}  // namespace wirehubtest
