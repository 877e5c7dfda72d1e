#include "core/conn/ioserial.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/conn/serialinfo.h"
#include "util/serialportlock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace core::conn {

namespace {

constexpr std::array<speed_t, 5> kSpeeds = {B9600, B19200, B38400, B57600, B115200};
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

enum Parity { kParityNone, kParityOdd, kParityEven };
enum Flow { kFlowNone, kFlowXonXoff, kFlowRtsCts };

void SetModemLines(int fd, int lines, bool on) {
    // Pseudo-terminals have no modem lines; their refusal does not matter.
    [[maybe_unused]] const int result = ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &lines);
}

}  // namespace

IOSerial::~IOSerial() {
    Close();
}

QString IOSerial::DevicePath(const QString& port) {
    if (!port.isEmpty() && IsAllDigits(port))
        return NumberedSerialDevice(port);
    const QString path = QDir::cleanPath(port);
    if (!port.startsWith(u'/') || !path.startsWith(QLatin1String("/dev/")))
        return {};
    return path;
}

rc::Result IOSerial::FailOpen(int error) {
    SetLastSystemError(error);
    return rc::kOpenFailed;
}

rc::Result IOSerial::Open() {
    if (IsOpen())
        return rc::kOk;
    const auto info = ConnectionInfo();
    const QString path = DevicePath(info ? info->Get(conninfo::kSerialPort) : QString());
    // Not a terminal, or held by another program (lock file, TIOCEXCL or
    // flock): the port cannot be had. Ours keep the others out while the
    // port is open (TIOCEXCL all but root, the lock also programs that run
    // as root).
    const int fd = util::OpenFreeSerialDevice(path);
    if (fd < 0)
        return FailOpen(errno);
    ::ioctl(fd, TIOCEXCL);
    SetLastSystemError(0);
    m_fd = fd;

    if (const rc::Result result = SetUpLine(); result != rc::kOk) {
        Close();
        return result;
    }
    if (!StartThreads()) {
        Close();
        return FailOpen(EAGAIN);
    }
    PostNotify(notify::kOpened);
    return rc::kOk;
}

rc::Result IOSerial::LineAttributes(const IFConnectionInfo* info, termios& tio) {
    auto choice = [info](int key) {
        return ChoiceIndex(SerialChoices(key), info ? info->Get(key) : QString());
    };
    const int baud = choice(conninfo::kSerialBaudRate);
    const int parity = choice(conninfo::kSerialParity);
    const int dataBits = choice(conninfo::kSerialDataBits);
    const int stopBits = choice(conninfo::kSerialStopBits);
    const int flow = choice(conninfo::kSerialFlowControl);
    if (baud < 0 || parity < 0 || dataBits < 0 || stopBits < 0 || flow < 0)
        return rc::kParameterError;

    ::cfmakeraw(&tio);
    tio.c_iflag = 0;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    tio.c_cflag = CREAD | CLOCAL | HUPCL;
    // Without IGNPAR or PARMRK a byte with a parity error reads as NUL,
    // which the reader discards with the other NUL bytes.
    if (parity != kParityNone) {
        tio.c_iflag |= INPCK;
        tio.c_cflag |= PARENB | (parity == kParityOdd ? PARODD : 0);
    }
    tio.c_cflag |= (dataBits == 0) ? CS7 : CS8;
    if (stopBits == 1)
        tio.c_cflag |= CSTOPB;
    if (flow == kFlowXonXoff)
        tio.c_iflag |= IXON | IXOFF;
    if (flow == kFlowRtsCts)
        tio.c_cflag |= CRTSCTS;
    tio.c_cc[VSTART] = kXon;
    tio.c_cc[VSTOP] = kXoff;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, kSpeeds[baud]);
    ::cfsetospeed(&tio, kSpeeds[baud]);
    return rc::kOk;
}

rc::Result IOSerial::SetUpLine() {
    const int fd = m_fd.load();
    ::tcflush(fd, TCIOFLUSH);
    const auto info = ConnectionInfo();
    termios tio{};
    ::tcgetattr(fd, &tio);
    if (const rc::Result result = LineAttributes(info.get(), tio); result != rc::kOk)
        return result;
    ::tcsetattr(fd, TCSANOW, &tio);

    SetModemLines(fd, TIOCM_DTR, true);
    if (!(tio.c_cflag & CRTSCTS))
        SetModemLines(fd, TIOCM_RTS, false);
    return rc::kOk;
}

void IOSerial::Close() {
    int fd = m_fd.load();
    if (fd < 0)
        return;
    StopThreads();
    // Nothing of this line, unsent or unread, carries over to the next.
    ClearSendBuffer();
    ClearReceiveBuffer();
    ::tcflush(fd, TCIOFLUSH);
    SetModemLines(fd, TIOCM_RTS | TIOCM_DTR, false);
    ::ioctl(fd, TIOCNXCL);
    m_fd = -1;
    utility::SafeCloseHandle(fd);
    PostNotify(notify::kClosed);
}

rc::Result IOSerial::ReadAll(QString&) {
    SetLastError(rc::kConnectionTypeError);
    return rc::kConnectionTypeError;
}

rc::Result IOSerial::WriteAll(const QString&) {
    SetLastError(rc::kConnectionTypeError);
    return rc::kConnectionTypeError;
}

void IOSerial::ReaderLoop() {
    const int fd = m_fd.load();
    QByteArray buffer(kMaxWriteChunk, Qt::Uninitialized);
    for (;;) {
        short events = 0;
        const Wake wake = WaitForLine(POLLIN, events);
        if (wake == Wake::Stop)
            return;
        if (wake == Wake::Failed || (events & (POLLERR | POLLNVAL)))
            break;
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // End of file or an error: the device went away.
        if (n <= 0)
            break;
        QByteArray data(buffer.constData(), n);
        data.removeIf([](char c) { return c == '\0'; });  // the line discards NUL bytes
        AppendReceived(data);
    }
    if (!ReaderStopping())
        PostNotify(notify::kError);
}

ssize_t IOSerial::WriteLine(const char* data, std::size_t size) {
    return ::write(m_fd.load(), data, size);
}

void IOSerial::OnWriteFailed(int) {
    PostNotify(notify::kError);
}

}  // namespace core::conn
