/*
 * Tests the serial transport against a fake controller on a pseudo-terminal, along with the static
 * helpers that turn settings into terminal attributes and port names into device paths, and the
 * lock-file check. Before each test the SerialTransport fixture opens the pty, sends notices to a
 * recording window and data arrivals to an event, and gives the transport 9600 8N1 settings; a
 * test may replace these before Open. The cases cover line exchange, raw mode, missing settings,
 * open failures with their errno, ports held by other programs, lock files, repeated open and
 * close, a vanished controller, blocked sending and device-path mapping.
 */
#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/ioserial.h"
#include "core/utility/event.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/portholder.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"
#include "transporttest.h"
#include "util/serialportlock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

using core::conn::IOSerial;
using testsupport::FakeController;
using testsupport::WaitUntil;
using transporttest::NoticeRecorder;
namespace key = core::conninfo;
namespace notify = core::conn::notify;

// Each field is a choice as text; nullptr leaves that setting unset, and SerialSettings skips it.
struct LineSettings {
    const char* baud = "9600";
    const char* dataBits = "8";
    const char* parity = "none";
    const char* stopBits = "1";
    const char* flow = "none";
};

// Only non-null values are Set, and each of them must be accepted.
std::shared_ptr<core::IFConnectionInfo> SerialSettings(const QString& port,
                                                       const LineSettings& line = {}) {
    auto info = core::CreateConnectionInfo(core::kConnectionSerial);
    info->Set(key::kSerialPort, port);
    const std::pair<int, const char*> values[] = {
        {key::kSerialBaudRate, line.baud},    {key::kSerialDataBits, line.dataBits},
        {key::kSerialParity, line.parity},    {key::kSerialStopBits, line.stopBits},
        {key::kSerialFlowControl, line.flow},
    };
    for (const auto& [k, value] : values) {
        if (value) {
            EXPECT_EQ(info->Set(k, value), rc::kOk);
        }
    }
    return info;
}

// Counts this process's threads as the entries in /proc/self/task, which holds one directory per
// thread.
int ThreadCount() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

class SerialTransport : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.OpenPty());
        // The mask passed here keeps data notices off the window, so tests learn of arrivals
        // through the received event instead.
        serial.SetNotify(&window, transporttest::kNotifyMessage, 0x13);
        serial.SetReceiveEvent(received);
        serial.SetConnectionInfo(SerialSettings(fake.devicePath()));
    }

    QByteArray TakeUntil(const QByteArray& ending) {
        return transporttest::TakeUntil(serial, ending);
    }

    // serial is declared last and so is destroyed first, before the window, event and fake pty it
    // uses.
    FakeController fake;
    NoticeRecorder window;
    std::shared_ptr<core::utility::Event> received = std::make_shared<core::utility::Event>();
    IOSerial serial;
};

TEST_F(SerialTransport, ExchangesLinesWithTheController) {
    fake.Expect("?VER", "V2.10\rOK\r");
    fake.Expect(QByteArray("\x03"), "");
    ASSERT_EQ(serial.Open(), rc::kOk);
    EXPECT_TRUE(serial.IsOpen());

    ASSERT_EQ(serial.Send(QByteArray("?VER\r\n")), rc::kOk);
    // received is set when data arrives; the test waits for it before TakeUntil polls the buffer.
    EXPECT_TRUE(received->WaitFor(std::chrono::seconds(10)));
    EXPECT_EQ(TakeUntil("OK\r"), "V2.10\rOK\r");
    ASSERT_EQ(serial.Send(QStringLiteral("\x03")), rc::kOk);
    // The single byte sent counts as the second line and matches the step with the empty reply.
    ASSERT_TRUE(fake.WaitForLines(2));
    EXPECT_EQ(fake.received(), QByteArray("?VER\r\n\x03"));
    EXPECT_TRUE(fake.unexpected().isEmpty());

    // NUL bytes never reach the receive buffer.
    fake.Send(QByteArray("A\0B\r", 4));
    // Four bytes arrive: 'A', zero, 'B', '\r'. The zero is dropped, so the buffer holds "AB\r".
    EXPECT_EQ(TakeUntil("B\r"), "AB\r");

    serial.Close();
    EXPECT_FALSE(serial.IsOpen());
    // Notices arrive as posted messages, so the test waits for both before comparing.
    ASSERT_TRUE(WaitUntil([&] { return window.notices.size() >= 2; }));
    // Data and drained go to the events, not to a window masked 0x13.
    EXPECT_EQ(window.notices, (std::vector<std::uintptr_t>{notify::kOpened, notify::kClosed}));
}

TEST(SerialLine, AttributesFollowTheChoices) {
    struct Case {
        LineSettings line;
        tcflag_t size;
        tcflag_t parity;  // PARENB | PARODD
        bool twoStopBits;
        speed_t speed;
        tcflag_t flow;  // IXON | IXOFF
        bool rtsCts;
    };
    const Case cases[] = {
        {{"9600", "8", "none", "1", "none"}, CS8, 0, false, B9600, 0, false},
        {{"19200", "7", "even", "2", "none"}, CS7, PARENB, true, B19200, 0, false},
        {{"38400", "8", "odd", "1", "Xon/Xoff"},
         CS8,
         PARENB | PARODD,
         false,
         B38400,
         IXON | IXOFF,
         false},
        {{"57600", "7", "none", "1", "none"}, CS7, 0, false, B57600, 0, false},
        {{"115200", "8", "none", "2", "RTS/CTS"}, CS8, 0, true, B115200, 0, true},
    };
    for (const auto& c : cases) {
        // Cooked-mode flags are set first, so the later checks that they end at zero show that
        // LineAttributes clears them.
        termios tio{};
        tio.c_lflag = ICANON | ECHO | ISIG;
        tio.c_oflag = OPOST | ONLCR;
        // The port is just an accepted port number; these cases vary only the line settings.
        ASSERT_EQ(IOSerial::LineAttributes(SerialSettings("1", c.line).get(), tio), rc::kOk);
        SCOPED_TRACE(c.line.baud);
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD), c.parity);
        // INPCK follows parity: it is set exactly when a parity bit is on.
        EXPECT_EQ((tio.c_iflag & INPCK) != 0, c.parity != 0);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStopBits);
        // Input and output speed both follow the baud choice.
        EXPECT_EQ(::cfgetospeed(&tio), c.speed);
        EXPECT_EQ(::cfgetispeed(&tio), c.speed);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), c.flow);
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.rtsCts);
        // The start and stop characters are set in every case, even without Xon/Xoff.
        EXPECT_EQ(tio.c_cc[VSTART], 0x11);
        EXPECT_EQ(tio.c_cc[VSTOP], 0x13);
        EXPECT_EQ(tio.c_lflag, 0u);
        EXPECT_EQ(tio.c_oflag, 0u);
    }
}

TEST_F(SerialTransport, OpenPutsTheDeviceInRawModeAtItsSpeed) {
    // Replaces the fixture's settings before Open with 38400 baud, odd parity and two stop bits.
    serial.SetConnectionInfo(SerialSettings(fake.devicePath(), {"38400", "8", "odd", "2", "none"}));
    ASSERT_EQ(serial.Open(), rc::kOk);
    termios tio{};
    // Reads the attributes from the pty's slave side, the device the transport opened.
    ASSERT_EQ(::tcgetattr(fake.ptySlaveFd(), &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), B38400);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    // Raw mode: no canonical input, echo, signals, CR mapping or software flow control.
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON), 0u);
}

TEST_F(SerialTransport, MissingSettingLeavesThePortClosed) {
    // A project file may lack a line setting, which no choice list holds.
    const LineSettings missing[] = {
        {nullptr, "8", "none", "1", "none"},
        {"9600", "8", nullptr, "1", "none"},
        {"9600", "8", "none", "1", nullptr},
    };
    // Each setting that is left out fails Open as a parameter error, and the port is not left
    // open.
    for (const auto& line : missing) {
        serial.SetConnectionInfo(SerialSettings(fake.devicePath(), line));
        // Cleared before each Open so only this attempt's notices are compared; a failed Open
        // still posts kClosed.
        window.notices.clear();
        EXPECT_EQ(serial.Open(), rc::kParameterError);
        EXPECT_FALSE(serial.IsOpen());
        ASSERT_TRUE(WaitUntil([&] { return !window.notices.empty(); }));
        EXPECT_EQ(window.notices, std::vector<std::uintptr_t>{notify::kClosed});
    }
    // The port is free again.
    serial.SetConnectionInfo(SerialSettings(fake.devicePath()));
    // A full set of settings opens afterwards, showing that the failed attempts released the
    // device.
    EXPECT_EQ(serial.Open(), rc::kOk);
}

TEST_F(SerialTransport, FailedOpenKeepsItsReason) {
    IOSerial other;
    // serial holds the pty, so the first case finds it busy.
    ASSERT_EQ(serial.Open(), rc::kOk);
    struct Case {
        QString port;
        int error;
    };
    const Case cases[] = {
        {fake.devicePath(), EBUSY},  // in use by `serial`
        {"/dev/armdeck-no-such-tty", ENOENT},
        {"/dev/null", ENOENT},             // no terminal
        {"/dev/../etc/hostname", ENOENT},  // not below /dev
        {"", ENOENT},
        {"0", ENOENT},
    };
    for (const auto& c : cases) {
        other.SetConnectionInfo(SerialSettings(c.port));
        EXPECT_EQ(other.Open(), rc::kOpenFailed) << c.port.toStdString();
        // LastSystemError keeps the errno of the failed open; every name that is not a usable
        // terminal reports ENOENT, as a missing device does.
        EXPECT_EQ(other.LastSystemError(), c.error) << c.port.toStdString();
        EXPECT_FALSE(other.IsOpen());
    }
    serial.Close();
    other.SetConnectionInfo(SerialSettings(fake.devicePath()));
    EXPECT_EQ(other.Open(), rc::kOk);
    // After a successful open the system error is reset to 0.
    EXPECT_EQ(other.LastSystemError(), 0);
}

// Another program holds the port (exclusive mode and flock): opening it
// fails as in use, and once that program lets go it opens; while open, the
// port is ours alone.
TEST_F(SerialTransport, PortHeldByAnotherProgramIsInUse) {
    {
        // PortHolder takes the device as another program would; leaving the scope ends its hold.
        testsupport::PortHolder holder(fake.devicePath());
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(serial.Open(), rc::kOpenFailed);
        EXPECT_EQ(serial.LastSystemError(), EBUSY);
        EXPECT_FALSE(serial.IsOpen());
    }
    ASSERT_EQ(serial.Open(), rc::kOk);
    // While serial has the port open, a second holder cannot take it.
    testsupport::PortHolder late(fake.devicePath());
    EXPECT_FALSE(late.holding());
}

// UUCP lock files: one naming a running process holds the port, a stale
// or unreadable one does not.
TEST(SerialPortLock, LockFileOfARunningProcessHoldsThePort) {
    // The child exits at once and is reaped, leaving a pid that names no running process, for the
    // stale case.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const int self = int(::getpid());
    // This process's pid as raw int bytes, the binary lock-file form.
    QByteArray binary(sizeof self, '\0');
    std::memcpy(binary.data(), &self, sizeof self);
    struct Case {
        const char* file;
        QByteArray content;
        bool locked;
    };
    const Case cases[] = {
        {"LCK..ttyUSB7", QByteArray::number(self).rightJustified(10, ' ') + "\n", true},
        {"LCK..pts_7", QByteArray::number(self) + "\n", true},      // the path below /dev/
        {"LCK..ttyUSB7", binary, true},                             // the old binary form
        {"LCK..ttyUSB7", QByteArray::number(ended) + "\n", false},  // stale
        {"LCK..ttyUSB7", "garbage\n", false},
        {"LCK..ttyUSB8", QByteArray::number(self) + "\n", false},  // another port
    };
    for (const Case& c : cases) {
        testsupport::TempDir folder;
        QFile lock(folder.path() + "/" + c.file);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(c.content);
        lock.close();
        // Lock names containing "pts" are checked against /dev/pts/7, whose path below /dev/
        // appears in the name with its slash turned into '_'.
        const QString device = QString(c.file).contains("pts") ? "/dev/pts/7" : "/dev/ttyUSB7";
        // The first folder does not exist; the lock is found in the second one searched.
        EXPECT_EQ(util::IsLockedByLockFile(device, {"/absent", folder.path()}), c.locked)
            << c.file << " " << c.content.toStdString();
    }
}

TEST_F(SerialTransport, OpenTwiceStartsNoNewThreads) {
    ASSERT_EQ(serial.Open(), rc::kOk);
    // A second Open on an open port returns kOk without starting threads.
    const int threads = ThreadCount();
    EXPECT_EQ(serial.Open(), rc::kOk);
    EXPECT_EQ(ThreadCount(), threads);
    // Without its window the connection hears nothing of the close.
    window.DestroyWindow();
    serial.Close();
    // The second Close runs on a port that is already closed.
    serial.Close();
    // A short wait that must run out: no kClosed notice reaches the destroyed window.
    EXPECT_FALSE(WaitUntil([&] { return window.Saw(notify::kClosed); }, 50));
}

TEST_F(SerialTransport, ControllerGoneIsAnError) {
    ASSERT_EQ(serial.Open(), rc::kOk);
    // Losing the controller posts kError, but the transport stays open.
    fake.Disconnect();
    ASSERT_TRUE(WaitUntil([&] { return window.Saw(notify::kError); }));
    EXPECT_TRUE(serial.IsOpen());  // until the connection closes it
    serial.Close();
}

TEST_F(SerialTransport, BlockedSendingQueuesNothing) {
    auto drained = std::make_shared<core::utility::Event>();
    serial.SetSendDoneEvent(drained);
    ASSERT_EQ(serial.Open(), rc::kOk);
    // drained is set when the writer finds nothing to send, including its first wait after Open,
    // so the writer is idle before sending is blocked.
    ASSERT_TRUE(drained->WaitFor(std::chrono::seconds(10)));  // the writer's first wait

    serial.SetSendBlocked(true);
    // While blocked, Send fails and nothing is queued.
    EXPECT_EQ(serial.Send(QByteArray("LOST\r\n")), rc::kError);
    EXPECT_EQ(serial.SendBufferLength(), 0);
    serial.SetSendBlocked(false);
    EXPECT_EQ(serial.Send(QByteArray("SENT\r\n")), rc::kOk);
    ASSERT_TRUE(fake.WaitForLines(1));
    // drained fires again once SENT has been written.
    EXPECT_TRUE(drained->WaitFor(std::chrono::seconds(10)));
    EXPECT_EQ(fake.received(), "SENT\r\n");

    QByteArray nothing("kept");
    // With nothing received, TakeReceived succeeds and leaves the array unchanged rather than
    // clearing it.
    EXPECT_EQ(serial.TakeReceived(nothing), rc::kOk);
    EXPECT_EQ(nothing, "kept");
    QString text;
    // ReadAll is a file operation, so the serial transport rejects it as the wrong type and
    // records that error.
    EXPECT_EQ(serial.ReadAll(text), rc::kConnectionTypeError);
    EXPECT_EQ(serial.LastError(), rc::kConnectionTypeError);
}

// Numbers count from 1, so "1" maps to /dev/ttyS0 and "3" to /dev/ttyS2; "0" and empty give "".
// Paths must lie under /dev, doubled slashes collapse, and ".." or a bare name gives "".
TEST(SerialDevicePath, NumbersAndDevicePaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "/dev/ttyS0"},
        {"3", "/dev/ttyS2"},
        {"0", ""},
        {"", ""},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev//pts/3", "/dev/pts/3"},
        {"/dev/../tmp/x", ""},
        {"ttyS0", ""},
        {"/tmp/tty", ""},
    };
    for (const auto& [port, path] : cases)
        EXPECT_EQ(IOSerial::DevicePath(port), QString(path)) << port;
}

}  // namespace
