#include "gui/app/terminationsignals.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

namespace gui::app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the installed object's pipe; -1 when none is installed.
volatile std::sig_atomic_t g_writeFd = -1;

void OnSignal(int signalNumber) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a number that ends the program.
    [[maybe_unused]] const ssize_t written = ::write(g_writeFd, &number, 1);
    errno = saved;
}

}  // namespace

static_assert(std::size(kSignals) == TerminationSignals::kSignalCount);

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (g_writeFd != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) != 0)
        return;
    g_writeFd = m_fds[0];
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the program ends through its loop.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        m_installed = ::sigaction(kSignals[i], &action, &m_previous[i]) == 0 && m_installed;
}

TerminationSignals::~TerminationSignals() {
    if (m_fds[0] == -1)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    g_writeFd = -1;
    m_notifier.reset();
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void EndBySignal(int signalNumber) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signalNumber);
    // Reached only by a signal whose default action does not end a process:
    // the shell's form of an end by a signal.
    std::_Exit(128 + signalNumber);
}

void TerminationSignals::OnReadable() {
    unsigned char number = 0;
    while (::read(m_fds[1], &number, 1) == 1)
        emit received(number);
}

}  // namespace gui::app
