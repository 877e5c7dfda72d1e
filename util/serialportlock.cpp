#include "util/serialportlock.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace util {

namespace {

// The process id a lock file names, or 0.
pid_t LockOwner(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray content = file.read(64);
    bool number = false;
    const long pid = content.trimmed().toLong(&number);
    if (number)
        return pid > 0 ? pid_t(pid) : 0;
    // The old binary form: the id as a native int.
    if (content.size() == int(sizeof(int))) {
        int binary = 0;
        std::memcpy(&binary, content.constData(), sizeof binary);
        return binary > 0 ? pid_t(binary) : 0;
    }
    return 0;
}

bool IsRunning(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

QStringList DefaultLockFolders() {
    return {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")};
}

bool IsLockedByLockFile(const QString& devicePath, const QStringList& folders) {
    QStringList names{QFileInfo(devicePath).fileName()};
    if (devicePath.startsWith(QLatin1String("/dev/"))) {
        QString below = devicePath.mid(5);
        below.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (!names.contains(below))
            names << below;
    }
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            // A lock left by a process that has ended is stale: no one holds
            // the port.
            if (IsRunning(LockOwner(folder + QStringLiteral("/LCK..") + name)))
                return true;
        }
    }
    return false;
}

int ClaimOpenDevice(int fd, bool keepLock) {
    // Root passes TIOCEXCL at open: the device still tells that it is set.
    int exclusive = 0;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0)
        return EBUSY;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EBUSY : errno;
    if (!keepLock)
        ::flock(fd, LOCK_UN);
    return 0;
}

int OpenFreeSerialDevice(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    if (IsLockedByLockFile(path)) {
        errno = EBUSY;
        return -1;
    }
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios attributes{};
    // Whatever is no terminal is no serial port either.
    int error = ::tcgetattr(fd, &attributes) == 0 ? 0 : ENOENT;
    if (error == 0)
        error = ClaimOpenDevice(fd, true);
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool CanOpenSerialPort(const QString& path) {
    const int fd = OpenFreeSerialDevice(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace util
