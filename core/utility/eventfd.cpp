#include "core/utility/eventfd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace core::utility {

EventFd::EventFd() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

EventFd::~EventFd() {
    SafeCloseHandle(m_fd);
}

void EventFd::Signal() {
    if (m_fd < 0)
        return;
    const std::uint64_t one = 1;
    // Fails only when the counter is about to overflow, which still leaves
    // the descriptor readable.
    [[maybe_unused]] const auto written = ::write(m_fd, &one, sizeof one);
}

void EventFd::Clear() {
    if (m_fd < 0)
        return;
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(m_fd, &count, sizeof count);
}

int SafeCloseHandle(int& fd) {
    if (fd < 0)
        return 0;
    const int result = ::close(fd);
    fd = -1;
    return result;
}

}  // namespace core::utility
