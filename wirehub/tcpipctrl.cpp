/*
 * Runs the TCP/IP side of the comm manager: Open resolves the host and starts a non-blocking
 * connect whose end arrives as kNotifyConnect, then Start adds a write thread and a read notifier.
 * Each readiness notice disables its notifier and posts to the link, and the matching Read or
 * Write runs later under the link's buffer mutexes. Read strips Telnet commands and queues their
 * answers for the write thread; Write hands control back to that thread through WriteDone.
 */
#include "wirehub/tcpipctrl.h"

#include "util/codec.h"
#include "wirehub/commlink.h"
#include "wirehub/hostlookup.h"
#include "wirehub/writerequester.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Notices a quit request of the application while the host lookup waits;
// the request itself passes on, so the outer loop still ends.
class QuitWatcher : public QObject {
public:
    QuitWatcher() {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
};

}  // namespace

CTCPIPCtrl::CTCPIPCtrl(CommLink& link, TelnetOptionTable& options, MessageBox messageBox)
    : m_link(link), m_set(*link.set), m_options(options), m_messageBox(std::move(messageBox)) {}

// The lookup, the write thread (stopped and joined by its destructor) and both notifiers go before
// the descriptor closes, so nothing still polls or watches it.
CTCPIPCtrl::~CTCPIPCtrl() {
    m_lookup.reset();
    m_writer.reset();
    m_connectNotifier.reset();
    m_readNotifier.reset();
    if (m_socket >= 0)
        ::close(m_socket);
}

void CTCPIPCtrl::ResetTelnetOptions(TelnetOptionTable& table) {
    util::TelnetFilter::ResetOptions(table);
}

QByteArray CTCPIPCtrl::NegotiateTelnet(QByteArray& text) {
    return m_telnet.Filter(text, m_options);
}

bool CTCPIPCtrl::Fail(const char* text) {
    if (m_messageBox)
        m_messageBox(QCoreApplication::translate("CCommManager", text));
    m_link.Notify(CCommManager::kNotifyClose);
    return false;
}

CTCPIPCtrl::Lookup CTCPIPCtrl::ResolveHost(const QByteArray& host, in_addr* address) {
    // Shared by all instances, so each lookup gets a new tag and a late answer of an earlier one
    // fails the check in OnLookupDone.
    static std::atomic<std::uintptr_t> lastTag{0};
    m_lookupTag = ++lastTag;
    m_lookup = std::make_unique<HostLookup>();
    if (!m_lookup->Start(host, m_link.window, m_lookupTag))
        return Lookup::NotFound;
    // The client's windows keep working while the name is looked up; a close
    // (or the application quitting) handled before the answer ends the wait.
    QuitWatcher quit;
    // The record shows the pending lookup in its COM-port field; the serial
    // port number it held comes back however the lookup ends.
    const std::int32_t comPort = m_set.comPort;
    m_set.comPort = 1;
    m_lookupPending = true;
    m_lookupCancelled = false;
    m_lookupDone = false;
    // WaitForMoreEvents blocks each pass until an event comes, so the wait does not spin.
    while (!m_lookupDone && !m_lookupCancelled && !quit.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_lookupPending = false;
    m_set.comPort = comPort;
    const bool found = m_lookup->Address(address);
    m_lookup.reset();
    // A close handled in the same pass as the answer still wins.
    if (m_lookupCancelled || quit.seen || !m_lookupDone) {
        m_lookupCancelled = true;
        return Lookup::Cancelled;
    }
    return found ? Lookup::Found : Lookup::NotFound;
}

// An answer counts only while ResolveHost waits and only with the current tag; answers with any
// other tag are dropped.
void CTCPIPCtrl::OnLookupDone(std::uintptr_t tag) {
    if (m_lookupPending && tag == m_lookupTag)
        m_lookupDone = true;
}

bool CTCPIPCtrl::Open() {
    ResetTelnetOptions(m_options);
    m_telnet.Reset();
    m_set.open = 1;

    in_addr address{};
    const QByteArray host = util::ToLocal8Bit(m_set.hostName);
    if (!host.isEmpty() && host[0] >= '0' && host[0] <= '9') {
        if (::inet_aton(host.constData(), &address) == 0)
            return Fail(QT_TRANSLATE_NOOP("CCommManager", "Invalid host"));
    } else {
        switch (ResolveHost(host, &address)) {
            case Lookup::Cancelled:
                // A cancelled lookup posts no close and shows no message.
                return false;
            case Lookup::NotFound:
                return Fail(QT_TRANSLATE_NOOP("CCommManager", "Invalid host"));
            case Lookup::Found:
                break;
        }
    }

    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return Fail(QT_TRANSLATE_NOOP("CCommManager", "Cannot connect the host"));
    const int on = 1;
    ::setsockopt(m_socket, SOL_SOCKET, SO_OOBINLINE, &on, sizeof on);

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_set.tcpPort);
    peer.sin_addr = address;
    // The socket turns writable when the connection is made or has failed.
    m_connectNotifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Write);
    QObject::connect(m_connectNotifier.get(), &QSocketNotifier::activated, m_link.window,
                     [this] { OnConnectDone(); });
    // A non-blocking connect normally fails with EINPROGRESS and finishes through the notifier;
    // any other error is reported at once, and Open still returns true since the outcome comes as
    // kNotifyConnect either way.
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 &&
        errno != EINPROGRESS) {
        m_connectNotifier.reset();
        m_link.Notify(CCommManager::kNotifyConnect, errno, std::uintptr_t(m_socket));
    }
    return true;
}

void CTCPIPCtrl::OnConnectDone() {
    // A connected socket stays writable, so the notifier is switched off to fire once; SO_ERROR
    // then holds 0 on success or the connect's error.
    m_connectNotifier->setEnabled(false);
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    m_link.Notify(CCommManager::kNotifyConnect, error, std::uintptr_t(m_socket));
}

void CTCPIPCtrl::Start(std::intptr_t notice) {
    if (!m_set.open || m_set.ready)
        return;
    if (notice >= 0x10000) {
        m_link.Notify(CCommManager::kNotifyClose, 0, std::uintptr_t(m_socket));
        return;
    }
    m_writer = std::make_unique<WriteRequester>(m_link, m_socket, std::uintptr_t(m_socket));
    m_writer->Start();
    m_readNotifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, m_link.window,
                     [this] { OnReadable(); });
    m_notConnected = false;
    m_set.ready = 1;
}

void CTCPIPCtrl::OnReadable() {
    // Off until Read has run, so one arrival posts one kNotifyRead; Read re-arms it while the line
    // is up.
    m_readNotifier->setEnabled(false);
    m_link.Notify(CCommManager::kNotifyRead, 0, std::uintptr_t(m_socket));
}

void CTCPIPCtrl::StopReadNotices() {
    if (m_readNotifier)
        m_readNotifier->setEnabled(false);
}

void CTCPIPCtrl::Read() {
    int closeError = -1;
    {
        std::scoped_lock lock(m_link.inBufMutex);
        if (m_set.ready && m_set.reading && !m_peerClosed) {
            m_set.lastRead.clear();
            ssize_t count = ::recv(m_socket, m_set.recvBuffer, sizeof m_set.recvBuffer, 0);
            // A count of 0 means the peer closed (closeError 0); EAGAIN or EINTR is no close, and
            // the block goes on as empty text.
            if (count == 0) {
                closeError = 0;
            } else if (count < 0) {
                if (errno != EAGAIN && errno != EINTR)
                    closeError = errno;
                count = 0;
            }
            QByteArray text(m_set.recvBuffer, count);
            // The filter keeps a cut-off command for the next block; answers go to the out-buffer
            // under outBufMutex, taken inside inBufMutex, and wake WaitForText.
            const QByteArray replies = NegotiateTelnet(text);
            if (!replies.isEmpty()) {
                {
                    std::scoped_lock outLock(m_link.outBufMutex);
                    m_set.outBuffer += replies;
                }
                m_link.outBufChanged.notify_all();
            }
            if (m_set.addToInBuff)
                m_set.inBuffer += text;
            m_set.lastRead = text;
        }
        m_set.reading = 0;
        if (closeError >= 0)
            m_peerClosed = true;
        if (m_readNotifier && !m_notConnected && !m_peerClosed)
            m_readNotifier->setEnabled(true);
    }
    if (closeError >= 0)
        m_link.Notify(CCommManager::kNotifyClose, closeError, std::uintptr_t(m_socket));
}

void CTCPIPCtrl::Write() {
    {
        std::scoped_lock lock(m_link.outBufMutex);
        m_set.lastSent.clear();
        if (m_set.ready && m_set.mayWrite && !m_notConnected && !m_set.outBuffer.isEmpty()) {
            // With 10 bytes queued and 4 sent, lastSent holds those 4 and 6 stay for the next
            // request; a failed send counts as 0, and MSG_NOSIGNAL avoids SIGPIPE.
            ssize_t sent = ::send(m_socket, m_set.outBuffer.constData(),
                                  size_t(m_set.outBuffer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0)
                sent = 0;
            m_set.lastSent = m_set.outBuffer.left(sent);
            m_set.outBuffer.remove(0, sent);
        }
    }
    // Called even when nothing was sent, so the write thread's WriteEnd wait ends; the default
    // resume time is already past, so no pause follows.
    if (m_writer)
        m_writer->WriteDone();
}
