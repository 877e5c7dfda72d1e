/*
 * Runs the fake controller on its own thread. Run() loops over poll() on an eventfd that wakes it,
 * the listening socket, the current TCP client and the pty master; everything it touches lives in
 * State under one mutex. Test-thread calls either change State directly under that mutex or, for
 * descriptors and outgoing bytes, hand a task to RunInThread, which wakes the loop and blocks
 * until the task has run. Incoming bytes go through Process, which strips Telnet IAC sequences on
 * TCP and splits lines and special codes. OnLine picks a script step and queues its replies in a
 * time-ordered multimap, which the loop sends once they are due. Accessors return deep copies.
 */
#include "tests/support/fakecontroller.h"

#include "tests/support/waituntil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// Telnet bytes as the protocol standard defines them. IAC starts a command; the commands from WILL
// (251) through DONT (254) carry one option byte, so they are three bytes long, and the others
// two.
constexpr std::uint8_t kIac = 255;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kDont = 254;
// Control bytes that count as a whole line on their own, with no CR LF (see Step::expect).
constexpr char kSpecialCodes[] = {0x03, 0x16, 0x18};

bool IsSpecialCode(char byte) {
    for (char code : kSpecialCodes) {
        if (byte == code)
            return true;
    }
    return false;
}

// Closes only a valid descriptor and always leaves fd at -1, so a second call, or a call on a slot
// never opened, does nothing.
void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Writes everything, waiting briefly while the peer's buffer is full.
void WriteAll(int fd, const QByteArray& bytes, bool socket) {
    // Each partial write advances `done`. On EAGAIN or EINTR it waits up to one second for room.
    // Any other error, a zero-byte write or a poll timeout drops the rest without a report.
    // MSG_NOSIGNAL keeps a closed socket from raising SIGPIPE; the pty path uses plain write.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            socket ? ::send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL)
                   : ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd out{fd, POLLOUT, 0};
            if (::poll(&out, 1, 1000) <= 0)
                return;
        } else {
            return;
        }
    }
}

}  // namespace

struct FakeController::State {
    mutable std::mutex mutex;
    std::condition_variable tasksDone;
    bool stop = false;
    std::vector<std::function<void()>> tasks;

    // The eventfd that wakes Run out of poll. listen and client are sockets; each is -1 while
    // absent.
    int wake = -1;
    int listen = -1;
    int client = -1;
    std::unique_ptr<PtyPair> pty;

    // The offer and the greeting are read only when a client is accepted, so a change reaches
    // later connections only.
    QByteArray offer = DefaultTelnetOffer();
    QByteArray greeting = kGreeting;
    // used runs parallel to steps, index for index. A step marked used never answers again.
    std::vector<Step> steps;
    std::vector<bool> used;
    QByteArray fallback;
    // While set, what arrives stays unread (Rescript).
    bool held = false;

    // The record the accessors copy out. unscripted differs from unexpected only in that
    // ClearRecord leaves it alone.
    QByteArray received;
    QByteArray negotiation;
    QList<QByteArray> lines;
    QList<QByteArray> unexpected;
    QList<QByteArray> unscripted;
    int clients = 0;

    // Bytes carried over between reads: an unfinished line and an unfinished IAC sequence. Both
    // are reset when a new client connects.
    QByteArray partialLine;
    QByteArray partialCommand;  // an IAC sequence cut off at the end of a read
    // A multimap keeps every reply that falls due at the same instant, in insertion order among
    // equal keys.
    std::multimap<Clock::time_point, QByteArray> outgoing;

    void Schedule(int delayMs, const QByteArray& bytes) {
        // Empty bytes are never queued, so a step with no `later` schedules only its reply.
        if (!bytes.isEmpty())
            outgoing.emplace(Clock::now() + std::chrono::milliseconds(delayMs), bytes);
    }

    void OnLine(const QByteArray& line) {
        // Every line is recorded before matching, so lines() also holds the lines that got the
        // fallback.
        lines.append(line);
        // A step for this one time goes before a standing (repeating) one;
        // of the standing ones the last scripted holds.
        const auto answer = [&](std::size_t i) {
            const Step& step = steps[i];
            // A one-time step is spent here, and a repeating one stays usable. `later` is timed
            // from the arrival: a delay of 10 and a laterMs of 50 send it 60 ms after the line.
            used[i] = !step.repeat;
            Schedule(step.delayMs, step.reply);
            Schedule(step.delayMs + step.laterMs, step.later);
        };
        // First pass, oldest first: one-time steps only.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!used[i] && !steps[i].repeat && steps[i].expect == line)
                return answer(i);
        }
        // The second pass runs backwards, so of several repeating steps for one line, the latest
        // added wins. `i-- > 0` stops after index 0 even though the index is unsigned.
        for (std::size_t i = steps.size(); i-- > 0;) {
            if (!used[i] && steps[i].repeat && steps[i].expect == line)
                return answer(i);
        }
        // No step matched. The line goes into both lists and gets the fallback, which Schedule
        // drops when it is empty.
        unexpected.append(line);
        unscripted.append(line);
        Schedule(0, fallback);
    }

    void OnData(char byte) {
        // A special code ends nothing: any partial line stays pending, and the code becomes a line
        // by itself.
        if (IsSpecialCode(byte)) {
            OnLine(QByteArray(1, byte));
        } else if (byte == '\n') {
            QByteArray line = partialLine;
            // Only a CR directly before LF is chopped, so "A\r\n" and "A\n" both give "A". A CR
            // that no LF follows stays in the line.
            if (line.endsWith('\r'))
                line.chop(1);
            partialLine.clear();
            OnLine(line);
        } else {
            partialLine.append(byte);
        }
    }

    void Process(const QByteArray& bytes, bool telnet) {
        // received keeps the raw bytes, IAC sequences included, before any parsing. The pty path
        // has no Telnet layer, so a 0xFF byte there is plain data.
        received += bytes;
        if (!telnet) {
            for (char byte : bytes)
                OnData(byte);
            return;
        }
        // A sequence cut off at the end of the previous read is prepended, so parsing resumes in
        // the middle of that command.
        const QByteArray input = partialCommand + bytes;
        partialCommand.clear();
        for (qsizetype i = 0; i < input.size();) {
            if (static_cast<std::uint8_t>(input[i]) != kIac) {
                OnData(input[i++]);
                continue;
            }
            if (i + 1 >= input.size()) {
                partialCommand = input.mid(i);
                break;
            }
            const auto command = static_cast<std::uint8_t>(input[i + 1]);
            // IAC IAC is an escaped 0xFF data byte: one byte goes to the line and two are
            // consumed.
            if (command == kIac) {
                OnData(input[i]);
                i += 2;
                continue;
            }
            // Commands 251 to 254 are 3 bytes long and all others 2. A sequence the input does not
            // yet hold in full waits in partialCommand for the next read.
            const qsizetype length = (command >= kWill && command <= kDont) ? 3 : 2;
            if (i + length > input.size()) {
                partialCommand = input.mid(i);
                break;
            }
            // Only complete sequences reach negotiation.
            negotiation += input.mid(i, length);
            i += length;
        }
    }
};

const QByteArray& FakeController::DefaultTelnetOffer() {
    static const QByteArray offer("\xFF\xFB\x03\xFF\xFD\x03", 6);
    return offer;
}

FakeController::FakeController() : m_state(std::make_unique<State>()) {
    // The eventfd exists before the thread starts, because Run polls it from its first pass.
    m_state->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_thread = std::thread([this] { Run(); });
}

FakeController::~FakeController() {
    {
        // stop is set under the lock, and the eventfd write then wakes poll so that Run sees it.
        // The descriptors are closed only after join, when no thread uses them any more.
        std::scoped_lock lock(m_state->mutex);
        m_state->stop = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_state->wake, &one, sizeof one);
    m_thread.join();
    CloseFd(m_state->client);
    CloseFd(m_state->listen);
    CloseFd(m_state->wake);
}

void FakeController::RunInThread(std::function<void()> task) {
    // Queues the task under the lock, then waits on tasksDone until the queue is empty. The wait
    // releases the mutex, so Run can take it, run every queued task and notify. The caller returns
    // only after its task has run on the loop thread, so it must not be called from that thread.
    std::unique_lock lock(m_state->mutex);
    m_state->tasks.push_back(std::move(task));
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_state->wake, &one, sizeof one);
    m_state->tasksDone.wait(lock, [this] { return m_state->tasks.empty(); });
}

bool FakeController::ListenTcp() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Binding a zeroed port lets the kernel pick a free one, and getsockname reads it back into
    // m_port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return false;
    }
    m_port = ntohs(address.sin_port);
    // The descriptor is handed to the loop thread, which holds it in State from then on.
    RunInThread([this, fd] { m_state->listen = fd; });
    return true;
}

bool FakeController::OpenPty() {
    auto pty = std::make_unique<PtyPair>();
    if (!pty->valid())
        return false;
    // The lambda captures the local by reference. RunInThread waits for the task, so the local
    // still exists when it is moved.
    RunInThread([this, &pty] { m_state->pty = std::move(pty); });
    return true;
}

QString FakeController::devicePath() const {
    // Read under the mutex because the pty is set on the loop thread. Without a pair, the path is
    // empty and the descriptor is -1.
    std::scoped_lock lock(m_state->mutex);
    return m_state->pty ? m_state->pty->devicePath() : QString();
}

int FakeController::ptySlaveFd() const {
    std::scoped_lock lock(m_state->mutex);
    return m_state->pty ? m_state->pty->slaveFd() : -1;
}

void FakeController::SetTelnetOffer(const QByteArray& offer) {
    std::scoped_lock lock(m_state->mutex);
    m_state->offer = offer;
}

void FakeController::SetGreeting(const QByteArray& greeting) {
    std::scoped_lock lock(m_state->mutex);
    m_state->greeting = greeting;
}

void FakeController::Expect(const Step& step) {
    std::scoped_lock lock(m_state->mutex);
    // steps and used grow together so their indices stay aligned.
    m_state->steps.push_back(step);
    m_state->used.push_back(false);
}

void FakeController::EndRepeat(const QByteArray& line) {
    std::scoped_lock lock(m_state->mutex);
    // Marks only the repeating steps of the line. One-time steps for it, and steps added later,
    // still answer.
    for (std::size_t i = 0; i < m_state->steps.size(); ++i) {
        if (m_state->steps[i].repeat && m_state->steps[i].expect == line)
            m_state->used[i] = true;
    }
}

void FakeController::DropUnused(const QByteArray& line) {
    std::scoped_lock lock(m_state->mutex);
    // Marks every step of the line, one-time or repeating. Only ForgetSteps clears these marks.
    for (std::size_t i = 0; i < m_state->steps.size(); ++i) {
        if (m_state->steps[i].expect == line)
            m_state->used[i] = true;
    }
}

void FakeController::Expect(const QByteArray& line, const QByteArray& reply) {
    Step step;
    step.expect = line;
    step.reply = reply;
    Expect(step);
}

void FakeController::SetFallbackReply(const QByteArray& reply) {
    std::scoped_lock lock(m_state->mutex);
    m_state->fallback = reply;
}

void FakeController::ForgetSteps() {
    std::scoped_lock lock(m_state->mutex);
    // Leaves the fallback and the record as they are.
    m_state->steps.clear();
    m_state->used.clear();
}

void FakeController::Rescript(const std::function<void(FakeController&)>& script) {
    {
        std::scoped_lock lock(m_state->mutex);
        // While held is set, Run leaves the client and the pty out of poll and does not read them,
        // so input waits in the kernel buffer. The script runs on the calling thread, and each
        // call it makes takes the mutex itself. The final eventfd write wakes Run so that it polls
        // the input again.
        m_state->held = true;
    }
    script(*this);
    {
        std::scoped_lock lock(m_state->mutex);
        m_state->held = false;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_state->wake, &one, sizeof one);
}

void FakeController::Send(const QByteArray& bytes) {
    // Queued with zero delay, so it goes out on the loop's next pass, after anything that falls
    // due no later.
    RunInThread([this, bytes] { m_state->Schedule(0, bytes); });
}

void FakeController::Disconnect() {
    // Runs on the loop thread, so no write interleaves with the close. Pending replies are dropped
    // first, so none of them reaches a later client.
    RunInThread([this] {
        m_state->outgoing.clear();
        CloseFd(m_state->client);
        if (m_state->pty)
            m_state->pty->CloseMaster();
    });
}

namespace {

// Copies that share no data with the fake's own, which its thread goes on
// appending to: a Qt container grows in place once it finds itself unshared,
// a check made without a barrier, so a copy released on the test's thread
// would race with that growth.
QByteArray Unshared(const QByteArray& bytes) {
    // Building from a pointer and a size forces a fresh buffer rather than an implicitly shared
    // copy.
    return QByteArray(bytes.constData(), bytes.size());
}

QList<QByteArray> Unshared(const QList<QByteArray>& list) {
    QList<QByteArray> copy;
    copy.reserve(list.size());
    // Each element is deep-copied as well, not only the list.
    for (const QByteArray& bytes : list)
        copy.append(Unshared(bytes));
    return copy;
}

}  // namespace

QByteArray FakeController::received() const {
    std::scoped_lock lock(m_state->mutex);
    return Unshared(m_state->received);
}

QByteArray FakeController::negotiation() const {
    std::scoped_lock lock(m_state->mutex);
    return Unshared(m_state->negotiation);
}

QList<QByteArray> FakeController::lines() const {
    std::scoped_lock lock(m_state->mutex);
    return Unshared(m_state->lines);
}

QList<QByteArray> FakeController::unexpected() const {
    std::scoped_lock lock(m_state->mutex);
    return Unshared(m_state->unexpected);
}

QList<QByteArray> FakeController::TakeUnscripted() {
    std::scoped_lock lock(m_state->mutex);
    // The copy and the reset happen under one lock, so a line that arrives in between is neither
    // lost nor reported twice.
    QList<QByteArray> taken = Unshared(m_state->unscripted);
    m_state->unscripted = {};
    return taken;
}

int FakeController::pendingSteps() const {
    std::scoped_lock lock(m_state->mutex);
    int pending = 0;
    for (std::size_t i = 0; i < m_state->steps.size(); ++i)
        pending += (!m_state->used[i] && !m_state->steps[i].repeat) ? 1 : 0;
    return pending;
}

int FakeController::clients() const {
    std::scoped_lock lock(m_state->mutex);
    return m_state->clients;
}

void FakeController::ClearRecord() {
    std::scoped_lock lock(m_state->mutex);
    m_state->received = {};
    m_state->negotiation = {};
    m_state->lines = {};
    // unscripted survives, so TakeUnscripted still sees the lines that no step expected.
    m_state->unexpected = {};
}

bool FakeController::hasClient() const {
    std::scoped_lock lock(m_state->mutex);
    // client is -1 before the first accept, and after a read sees end of stream or an error.
    return m_state->client >= 0;
}

bool FakeController::WaitForLines(int count, int timeoutMs) const {
    // Each check of the predicate takes the mutex and deep-copies the whole line list through
    // lines().
    return WaitUntil([this, count] { return lines().size() >= count; }, timeoutMs);
}

bool FakeController::WaitForReceived(const QByteArray& bytes, int timeoutMs) const {
    return WaitUntil([this, &bytes] { return received().contains(bytes); }, timeoutMs);
}

bool FakeController::WaitForClients(int count, int timeoutMs) const {
    return WaitUntil([this, count] { return clients() >= count; }, timeoutMs);
}

void FakeController::Run() {
    State& s = *m_state;
    // The loop holds the mutex at all times except during poll, so other threads change State only
    // while it sleeps or between its passes.
    std::unique_lock lock(s.mutex);
    char buffer[4096];
    while (!s.stop) {
        for (auto& task : s.tasks)
            task();
        s.tasks.clear();
        s.tasksDone.notify_all();

        // Send what is due.
        const int link = s.pty ? s.pty->masterFd() : s.client;
        while (!s.outgoing.empty() && s.outgoing.begin()->first <= Clock::now()) {
            const QByteArray bytes = s.outgoing.begin()->second;
            s.outgoing.erase(s.outgoing.begin());
            if (link >= 0)
                WriteAll(link, bytes, !s.pty);
        }

        // poll waits without end when nothing is scheduled, and otherwise until the earliest entry
        // falls due, plus 1 ms so it does not wake early. For example, 12.4 ms left truncates to
        // 12 and gives a timeout of 13.
        int timeout = -1;
        if (!s.outgoing.empty()) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
                s.outgoing.begin()->first - Clock::now());
            timeout = static_cast<int>(std::max<std::int64_t>(wait.count(), 0) + 1);
        }
        // Held input waits in the line until the script is whole again.
        pollfd fds[4] = {{s.wake, POLLIN, 0},
                         {s.listen, POLLIN, 0},
                         {s.held ? -1 : s.client, POLLIN, 0},
                         {s.pty && !s.held ? s.pty->masterFd() : -1, POLLIN, 0}};
        // The mutex is released for the wait. A negative fd makes poll ignore that slot, which is
        // how absent or held links are left out.
        lock.unlock();
        ::poll(fds, 4, timeout);
        lock.lock();

        if (fds[0].revents & POLLIN) {
            // Draining the eventfd counter lets the next poll block again.
            std::uint64_t count = 0;
            [[maybe_unused]] auto read = ::read(s.wake, &count, sizeof count);
        }
        if ((fds[1].revents & POLLIN) && s.listen >= 0) {
            // A new client replaces the old one, whose socket is closed. Partial input is reset,
            // and the offer and greeting go out at once.
            const int client = ::accept4(s.listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client >= 0) {
                // Each reply leaves at once, as a controller's does, not
                // after the program's acknowledgement of the last one.
                const int on = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                CloseFd(s.client);
                s.client = client;
                ++s.clients;
                s.partialLine.clear();
                s.partialCommand.clear();
                WriteAll(client, s.offer + s.greeting, true);
            }
        }
        // A client accepted just above may have replaced the one that was polled, hence the fd
        // check. HUP or ERR also lead to a recv, and a result of 0 or a hard error closes the
        // client.
        if ((fds[2].revents & (POLLIN | POLLHUP | POLLERR)) && s.client == fds[2].fd &&
            s.client >= 0 && !s.held) {
            const ssize_t n = ::recv(s.client, buffer, sizeof buffer, 0);
            if (n > 0)
                s.Process(QByteArray(buffer, n), true);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                CloseFd(s.client);
        }
        if ((fds[3].revents & POLLIN) && s.pty && s.pty->masterFd() == fds[3].fd && !s.held) {
            // Pty read errors and end of file are ignored, and the master stays open.
            const ssize_t n = ::read(fds[3].fd, buffer, sizeof buffer);
            if (n > 0)
                s.Process(QByteArray(buffer, n), false);
        }
    }
}

}  // namespace testsupport
