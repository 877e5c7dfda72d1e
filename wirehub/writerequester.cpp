/*
 * Paces writes for one descriptor from its own thread: Run waits for out-buffer text, then for the
 * pause set by the last WriteDone, then polls for writability, and finally posts kNotifyWrite and
 * blocks on WriteEnd. Stop wakes whichever of these waits the thread is in and joins it.
 */
#include "wirehub/writerequester.h"

#include "wirehub/commlink.h"

#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

WriteRequester::WriteRequester(CommLink& link, int fd, std::uintptr_t wParam)
    : m_link(link), m_fd(fd), m_wParam(wParam), m_wakeFd(::eventfd(0, EFD_CLOEXEC)) {
    m_writeEnd.Create(false, false);
}

WriteRequester::~WriteRequester() {
    Stop();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void WriteRequester::Start() {
    // A second Start while the thread runs does nothing.
    if (m_thread.joinable())
        return;
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void WriteRequester::Stop() {
    if (!m_thread.joinable())
        return;
    // Each place Run can block has its own wake: the eventfd ends poll, Set ends PauseUntil or the
    // WriteEnd wait, and the notify ends WaitForText once m_running is false.
    m_running = false;
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_wakeFd, &one, sizeof one);
    m_writeEnd.Set();
    {
        // Taken so that the thread is either before its check or waiting.
        std::scoped_lock lock(m_link.outBufMutex);
    }
    m_link.outBufChanged.notify_all();
    m_thread.join();
}

void WriteRequester::WriteDone(Clock::time_point resumeAt) {
    {
        std::scoped_lock lock(m_pauseMutex);
        m_resumeAt = resumeAt;
    }
    m_writeEnd.Set();
}

void WriteRequester::Run() {
    while (m_running) {
        if (!WaitForText())
            return;
        Clock::time_point resumeAt;
        {
            std::scoped_lock lock(m_pauseMutex);
            resumeAt = m_resumeAt;
        }
        if (!PauseUntil(resumeAt) || !WaitWritable())
            return;
        m_link.Notify(CCommManager::kNotifyWrite, 0, m_wParam);
        m_writeEnd.Wait(util::CSignal::kInfinite);
    }
}

bool WriteRequester::PauseUntil(Clock::time_point resumeAt) {
    for (;;) {
        if (!m_running)
            return false;
        const auto left = resumeAt - Clock::now();
        if (left <= Clock::duration::zero())
            return true;
        // Woken early only by a stop.
        m_writeEnd.Wait(std::uint32_t(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }
}

bool WriteRequester::WaitForText() {
    std::unique_lock lock(m_link.outBufMutex);
    m_link.outBufChanged.wait(lock,
                              [this] { return !m_running || !m_link.set->outBuffer.isEmpty(); });
    return m_running;
}

bool WriteRequester::WaitWritable() {
    // The eventfd is the stop channel; a poll error other than EINTR also ends the thread.
    pollfd fds[2] = {{m_fd, POLLOUT, 0}, {m_wakeFd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (fds[1].revents)
            return false;
        // A line that is gone is reported by the reader; nothing more is asked
        // for until the transport stops.
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // A negative fd is ignored by poll, so from then on only the wake descriptor can end
            // the wait.
            fds[0].fd = -1;
            continue;
        }
        if (fds[0].revents & POLLOUT)
            return true;
    }
}
