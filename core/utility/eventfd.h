#pragma once

// An event a thread can wait for in poll() together with a device or socket:
// a non-blocking eventfd that stays readable from Signal() to Clear().

namespace core::utility {

class EventFd {
public:
    EventFd();
    ~EventFd();
    EventFd(const EventFd&) = delete;
    EventFd& operator=(const EventFd&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    void Signal();
    void Clear();

private:
    int m_fd;
};

// Closes `fd` when it is open and marks it closed. Returns close()'s result,
// 0 when nothing was open.
int SafeCloseHandle(int& fd);

}  // namespace core::utility
