// A client of the communication manager built as a program outside this
// project would build it: the library's public headers and libWirehub.so,
// nothing else of ours. It opens a pseudo-terminal as its serial port and
// decodes the notifications of the connection and of a read.

#include "wirehub/commmanager.h"

#if __has_include("platform/message.h") || __has_include("util/codec.h")
#error "the client sees the project's own headers"
#endif

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One notify message as seen by the client: its code, its error, and the text GetInBuffAtOnce
// returned when the message was handled.
struct Notification {
    std::int32_t code;
    int error;
    QByteArray lastRead;
};

// The QObject the manager posts its messages to once AttatchWnd has been called.
class ClientWindow : public QObject {
public:
    explicit ClientWindow(CCommManager& manager) : m_manager(manager) {}
    std::vector<Notification> seen;

    // A linear scan over every notice seen so far.
    bool Saw(std::int32_t code) const {
        for (const Notification& n : seen) {
            if (n.code == code)
                return true;
        }
        return false;
    }

protected:
    // Events of other types go to QObject. Messages of the communication type are accepted, but
    // only kCommNotify is recorded.
    bool event(QEvent* e) override {
        if (e->type() != CCommMessage::kType)
            return QObject::event(e);
        const auto* message = static_cast<CCommMessage*>(e);
        if (message->message() == CCommManager::kCommNotify)
            seen.push_back({message->code(), message->error(), m_manager.GetInBuffAtOnce()});
        return true;
    }

private:
    CCommManager& m_manager;
};

// Processes events in slices of up to 10 ms until the code has been seen, and gives up after 10 s.
bool WaitFor(const ClientWindow& window, std::int32_t code) {
    const QDeadlineTimer deadline(10000);
    while (!window.Saw(code)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Returns the failure exit code, so main can write return Fail(...).
int Fail(const char* what) {
    std::fprintf(stderr, "standalone client: %s\n", what);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the manager, which relies on Qt event delivery.
    QCoreApplication app(argc, argv);
    // The master is opened, then granted and unlocked; only after that does ptsname give the slave
    // path the manager opens.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return Fail("no pseudo-terminal");

    CCommManager manager;
    ClientWindow window(manager);
    manager.Initialize();
    // Sends the manager's messages to the window's event method.
    manager.AttatchWnd(&window);
    manager.SetPortType(PortSerial);
    manager.SetComPortPath(QFile::decodeName(::ptsname(master)));
    if (!manager.Open())
        return Fail("the port did not open");
    if (!WaitFor(window, CCommManager::kNotifyConnect))
        return Fail("no connect notification");

    if (::write(master, "hello", 5) != 5)
        return Fail("the device side cannot write");
    QByteArray received;
    const QDeadlineTimer deadline(10000);
    // Each pass rebuilds the text from every error-free read notice, since "hello" may arrive
    // spread over several reads. The loop ends on a match or after 10 s.
    while (received != "hello" && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        received.clear();
        for (const Notification& n : window.seen) {
            if (n.code == CCommManager::kNotifyRead && n.error == 0)
                received += n.lastRead;
        }
    }
    if (received != "hello")
        return Fail("the read notifications do not carry the text sent");
    manager.Close();
    ::close(master);
    return EXIT_SUCCESS;
}
