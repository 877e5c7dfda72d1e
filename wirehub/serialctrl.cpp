/*
 * Drives one serial device through its open, setup and close. Open takes the device exclusively
 * and Configure applies termios from the shared settings. Start launches a WriteRequester and a
 * read thread. The read thread polls the device and an eventfd; on data it posts kNotifyRead and
 * blocks on m_readEnd until Read, on the manager's thread, has drained the device. Write sends at
 * most one paced chunk of the out-buffer under its mutex and may open a pause ended through
 * m_resumeAt and the DelayTimer. Shut wakes and joins the read thread before closing the
 * descriptor.
 */
#include "wirehub/serialctrl.h"

#include "wirehub/commlink.h"

#include "util/serialportlock.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kOutputRoom = 1024;  // bytes a write may leave in the driver's queue
constexpr int kWriteTimeoutMs = 1000;
constexpr int kFullQueueRetryMs = 10;  // the driver's queue is full: ask again after this
constexpr char kParityErrorChar = '~';
constexpr speed_t kBaudRates[] = {B9600, B19200, B38400, B57600, B115200};

void SetModemLines(int fd, int lines, bool on) {
    // Pseudo-terminals have no modem lines; the error is of no consequence.
    ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &lines);
}

}  // namespace

// The eventfd is written only by Shut, to break the read thread's poll.
CSerialCtrl::CSerialCtrl(CommLink& link)
    : m_link(link), m_set(*link.set), m_wakeFd(::eventfd(0, EFD_CLOEXEC)) {
    m_readEnd.Create(false, false);
}

CSerialCtrl::~CSerialCtrl() {
    if (m_set.open && m_fd >= 0)
        Shut();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// A given path takes precedence over the number and is cleaned first, so "/dev/../etc/x" becomes
// "/etc/x" and is refused. Without a path, comPort 3 gives /dev/ttyS2, and 0 or less gives an
// empty path.
QString CSerialCtrl::DevicePath(int comPort, const QString& path) {
    if (!path.isEmpty()) {
        const QString clean = QDir::cleanPath(path);
        return clean.startsWith(QLatin1String("/dev/")) ? clean : QString();
    }
    if (comPort < 1)
        return {};
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
}

int CSerialCtrl::OpenDevice(const QString& device) {
    // Exclusive: a port another program (or manager) holds by a lock file,
    // TIOCEXCL or flock stays with it, as in the program's own port list.
    const int fd = util::OpenFreeSerialDevice(device);
    // TIOCEXCL makes further opens of the terminal fail for unprivileged processes while set; Shut
    // clears it.
    if (fd >= 0)
        ::ioctl(fd, TIOCEXCL);
    return fd;
}

bool CSerialCtrl::Open() {
    m_fd = OpenDevice(DevicePath(m_set.comPort, m_set.comPortPath));
    if (m_fd < 0)
        return false;
    // open is set before Configure because Configure returns at once without it.
    m_set.open = 1;
    Configure();
    m_link.Notify(CCommManager::kNotifyConnect);
    return true;
}

// Rebuilds the whole termios setting from m_set in raw mode with VMIN and VTIME 0, so reads never
// block and it can be called again after a setting changes.
void CSerialCtrl::Configure() {
    if (!m_set.open || m_fd < 0)
        return;
    termios attrs{};
    ::tcgetattr(m_fd, &attrs);
    ::cfmakeraw(&attrs);

    const int baud = m_set.baudRateIndex;
    // Index 0 falls back to B9600, the same rate as the table's first entry; index 3 gives B57600.
    const speed_t speed = (baud >= 1 && baud <= 4) ? kBaudRates[baud] : B9600;
    ::cfsetispeed(&attrs, speed);
    ::cfsetospeed(&attrs, speed);

    // Clears every bit set below from the settings, so a second call leaves nothing of the
    // previous setup.
    attrs.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    attrs.c_cflag |= CLOCAL | CREAD | (m_set.dataBitsIndex == 0 ? CS7 : CS8);
    if (m_set.stopBitsIndex == 1)
        attrs.c_cflag |= CSTOPB;

    // With parity, a byte received with an error arrives marked (0xFF 0x00
    // byte) and is replaced by '~'; a data byte 0xFF arrives doubled.
    attrs.c_iflag &= ~(INPCK | PARMRK | IGNPAR | IXON | IXOFF | IXANY | BRKINT);
    attrs.c_iflag |= IGNBRK;
    // parityIndex 1 gives odd parity and 2 even. PARMRK makes marked bytes appear in the input,
    // which Decode must undo.
    m_markParity = m_set.parityIndex != 0;
    if (m_markParity) {
        attrs.c_cflag |= PARENB;
        if (m_set.parityIndex != 2)
            attrs.c_cflag |= PARODD;
        attrs.c_iflag |= INPCK | PARMRK;
    }

    // flowControlIndex 1 is Xon/Xoff with DC1/DC3 as start/stop characters, and 2 is RTS/CTS. RTS
    // is raised below only for the hardware handshake.
    const bool handshake = m_set.flowControlIndex == 2;
    if (m_set.flowControlIndex == 1) {
        attrs.c_iflag |= IXON | IXOFF;
        attrs.c_cc[VSTART] = 0x11;
        attrs.c_cc[VSTOP] = 0x13;
    } else if (handshake) {
        attrs.c_cflag |= CRTSCTS;
    }
    attrs.c_cc[VMIN] = 0;
    attrs.c_cc[VTIME] = 0;
    ::tcsetattr(m_fd, TCSANOW, &attrs);
    ::tcflush(m_fd, TCIOFLUSH);
    // A cut-off mark cannot be completed by bytes that the flush dropped.
    m_markTail.clear();

    SetModemLines(m_fd, TIOCM_DTR, true);
    SetModemLines(m_fd, TIOCM_RTS, handshake);
}

void CSerialCtrl::Start() {
    // The ready check keeps a second Start from creating another read thread and writer.
    if (!m_set.open || m_set.ready || m_fd < 0)
        return;
    m_writer = std::make_unique<WriteRequester>(m_link, m_fd, 0);
    m_writer->Start();
    m_readRunning = true;
    m_readThread = std::thread([this] { ReadThread(); });
    m_set.ready = 1;
}

// Posts one kNotifyRead per readiness, then waits until Read sets m_readEnd, so the device is
// drained before poll runs again. Otherwise level-triggered POLLIN would repeat the notification.
void CSerialCtrl::ReadThread() {
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    while (m_readRunning) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Shut wrote to the eventfd.
        if (fds[1].revents)
            return;
        const short events = fds[0].revents;
        if (events & POLLIN) {
            m_link.Notify(CCommManager::kNotifyRead);
            m_readEnd.Wait(util::CSignal::kInfinite);
            // Shut also sets m_readEnd to release this wait when closing.
            if (!m_readRunning)
                return;
        }
        if (events & (POLLERR | POLLHUP | POLLNVAL)) {
            // The device went away (or its other end closed): report it once
            // and wait for the close.
            m_link.Notify(CCommManager::kNotifyLineError);
            // poll ignores an entry with a negative descriptor, so the error is reported once and
            // only the eventfd can wake the thread afterwards.
            fds[0].fd = -1;
        }
    }
}

// With parity on, input 41 FF FF 42 FF 00 37 gives 'A', 0xFF, 'B', '~' and sets lineError. A
// trailing FF, or FF 00, is kept in m_markTail and put in front of the next chunk.
QByteArray CSerialCtrl::Decode(QByteArrayView raw, bool* lineError) {
    QByteArray data = m_markTail + raw.toByteArray();
    m_markTail.clear();
    QByteArray text;
    text.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\0')
            continue;  // null bytes are discarded, as the line is set up
        if (!m_markParity || c != '\xFF') {
            text += c;
            continue;
        }
        // The mark's second byte or the errored byte has not arrived yet.
        if (i + 1 >= data.size() || (data[i + 1] == '\0' && i + 2 >= data.size())) {
            m_markTail = data.mid(i);
            break;
        }
        if (data[i + 1] == '\xFF') {
            text += '\xFF';
            ++i;
        } else if (data[i + 1] == '\0') {
            text += kParityErrorChar;
            *lineError = true;
            i += 2;
        } else {
            text += c;
        }
    }
    return text;
}

// Drains the non-blocking descriptor until read returns 0 or fails. lastRead holds only this
// call's text; inBuffer grows only with addToInBuff.
void CSerialCtrl::Read() {
    bool lineError = false;
    if (m_set.ready && m_set.reading && m_fd >= 0) {
        std::scoped_lock lock(m_link.inBufMutex);
        m_set.lastRead.clear();
        for (;;) {
            const ssize_t count = ::read(m_fd, m_set.recvBuffer, sizeof m_set.recvBuffer);
            if (count <= 0)
                break;
            const QByteArray text = Decode(QByteArrayView(m_set.recvBuffer, count), &lineError);
            if (m_set.addToInBuff)
                m_set.inBuffer += text;
            m_set.lastRead += text;
        }
    }
    // Cleared and signalled even when nothing was read, so the read thread always resumes.
    m_set.reading = 0;
    m_readEnd.Set();
    if (lineError)
        m_link.Notify(CCommManager::kNotifyLineError);
}

// count is the number of bytes the queue has room for. With delayPerLine 50, delayPerChar 0 and
// outBuffer "ab\ncd", the first line end sits at index 2, so 3 bytes go with a 50 ms pause. With
// delayPerChar 10 instead, one byte goes with a 10 ms pause, or 50 ms if that byte is the line
// end. A chunk without a line end goes whole with no pause.
CSerialCtrl::Pace CSerialCtrl::PaceWrite(int count) const {
    const char lineEnd = m_set.crSend ? '\r' : '\n';
    if (m_set.delayPerLine) {
        Pace pace{1, m_set.delayPerChar};
        if (!m_set.delayPerChar && count >= 2) {
            const qsizetype end = m_set.outBuffer.indexOf(lineEnd);
            pace.count = (end >= 0 && end < count) ? int(end) + 1 : count;
        }
        // pace.count is at least 1 here, because Write calls this only with a non-empty buffer and
        // positive room.
        if (m_set.outBuffer[pace.count - 1] == lineEnd)
            pace.pauseMs = m_set.delayPerLine;
        return pace;
    }
    if (m_set.delayPerChar)
        return {1, m_set.delayPerChar};
    return {count, 0};
}

// Repeats write until size bytes are out, waiting for POLLOUT while the driver answers EAGAIN.
// Stops at the deadline, on another error or on POLLERR/POLLHUP, so the count returned may be
// smaller than size.
int CSerialCtrl::WriteWithin(const char* data, int size, int timeoutMs) {
    const auto deadline = WriteRequester::Clock::now() + std::chrono::milliseconds(timeoutMs);
    int written = 0;
    while (written < size) {
        const ssize_t n = ::write(m_fd, data + written, size_t(size - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - WriteRequester::Clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{m_fd, POLLOUT, 0};
        if (::poll(&fd, 1, int(left.count())) <= 0 || (fd.revents & (POLLERR | POLLHUP)))
            break;
    }
    return written;
}

// Sends at most one paced chunk, limited to what the driver's queue may still take. With 1000
// bytes queued, room is 24, so at most 24 bytes go. A full queue moves m_resumeAt 10 ms ahead,
// which WriteDone receives.
void CSerialCtrl::Write() {
    bool failed = false;
    {
        std::scoped_lock lock(m_link.outBufMutex);
        m_set.lastSent.clear();
        const auto now = WriteRequester::Clock::now();
        // Writing resumes once the pause has run out, even if the timer's shot has not come yet.
        if (!m_set.mayWrite && now >= m_resumeAt)
            m_set.mayWrite = 1;
        if (m_set.open && m_set.ready && m_fd >= 0 && m_set.mayWrite &&
            !m_set.outBuffer.isEmpty()) {
            int queued = 0;
            if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0)
                queued = 0;
            const int room = kOutputRoom - queued;
            if (room <= 0) {
                m_resumeAt = now + std::chrono::milliseconds(kFullQueueRetryMs);
            } else {
                const Pace pace = PaceWrite(std::min<int>(room, int(m_set.outBuffer.size())));
                const int written =
                    WriteWithin(m_set.outBuffer.constData(), pace.count, kWriteTimeoutMs);
                // What did not go out stays queued; the client hears of it.
                failed = written < pace.count;
                // Both use the count actually written, so a short write leaves the remainder at
                // the head of the buffer.
                m_set.lastSent = m_set.outBuffer.left(written);
                m_set.outBuffer.remove(0, written);
                if (!failed && pace.pauseMs > 0) {
                    m_set.mayWrite = 0;
                    m_resumeAt =
                        WriteRequester::Clock::now() + std::chrono::milliseconds(pace.pauseMs);
                    // The timer ends the pause through DelayTimerProc, and Write also checks
                    // m_resumeAt itself.
                    m_delayTimer.Start(std::chrono::milliseconds(pace.pauseMs));
                }
            }
        }
    }
    if (m_writer)
        m_writer->WriteDone(m_resumeAt);
    if (failed)
        m_link.Notify(CCommManager::kNotifyLineError);
}

void CSerialCtrl::DelayTimerProc() {
    std::scoped_lock lock(m_link.outBufMutex);
    // A shot that comes late leaves a pause started after it alone.
    if (WriteRequester::Clock::now() >= m_resumeAt)
        m_set.mayWrite = 1;
}

// The timer and the read thread stop before the descriptor closes. m_readEnd is set so that a read
// thread waiting for Read cannot block the join.
void CSerialCtrl::Shut() {
    m_delayTimer.Kill();
    m_readRunning = false;
    const std::uint64_t one = 1;
    // The eventfd wakes a poll that waits without a timeout.
    [[maybe_unused]] auto n = ::write(m_wakeFd, &one, sizeof one);
    m_readEnd.Set();
    if (m_readThread.joinable())
        m_readThread.join();
    // The writer is destroyed while the descriptor it was given is still open.
    m_writer.reset();
    ::tcflush(m_fd, TCIOFLUSH);
    SetModemLines(m_fd, TIOCM_RTS | TIOCM_DTR, false);
    // The exclusive mode outlives this descriptor while the device stays
    // open elsewhere (a pseudo-terminal's master): the next opener would
    // find the port held.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
}
