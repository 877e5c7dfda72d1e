#include "tests/support/portholder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

PortHolder::PortHolder(const QString& devicePath) {
    const QByteArray path = QFile::encodeName(devicePath);
    int ready[2];
    int release[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return;
    if (::pipe2(release, O_CLOEXEC) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    m_child = ::fork();
    if (m_child == 0) {
        // Only system calls from here: the child of a threaded process.
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        const char held =
            fd >= 0 && ::ioctl(fd, TIOCEXCL) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        [[maybe_unused]] ssize_t done = ::write(ready[1], &held, 1);
        // Until the holder ends (its end of the pipe closes). The exclusive
        // mode belongs to the device, which outlives this process: it is
        // given back.
        char byte = 0;
        done = ::read(release[0], &byte, 1);
        if (fd >= 0)
            ::ioctl(fd, TIOCNXCL);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_release = release[1];
    char held = 0;
    m_holding = m_child > 0 && ::read(ready[0], &held, 1) == 1 && held != 0;
    ::close(ready[0]);
}

PortHolder::~PortHolder() {
    if (m_release >= 0)
        ::close(m_release);
    if (m_child > 0)
        ::waitpid(m_child, nullptr, 0);
}

}  // namespace testsupport
