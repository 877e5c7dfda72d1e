#include "gui/app/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui::app {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2000;
// How long an instance that is going away is given to go.
constexpr int kEndingTimeoutMs = 5000;
// How long a start waits for one that is starting at the same moment.
constexpr int kTurnTimeoutMs = 15000;
// How long a connection may take to send its request.
constexpr int kRequestTimeoutMs = 5000;
// A held request is said to be held again this often, well within the
// time a start waits for an answer.
constexpr int kHoldReminderMs = kAnswerTimeoutMs / 4;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kOpenWord = QByteArrayLiteral("open ");
const QByteArray kRaisedAnswer = QByteArrayLiteral("ok\n");
const QByteArray kEndingAnswer = QByteArrayLiteral("ending\n");
const QByteArray kHeldAnswer = QByteArrayLiteral("wait\n");

// Waits for `condition` while this thread's events are dispatched, so that
// an instance in this very process (as in tests) can answer too.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The other end of a connected local socket runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const auto descriptor = int(socket.socketDescriptor());
    return descriptor >= 0 &&
           ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof credentials && credentials.uid == ::geteuid();
}

// The start at the other end of `socket` has gone: its connection is closed,
// or closing and not yet seen so by the socket.
bool PeerHasGone(QLocalSocket& socket) {
    if (socket.state() != QLocalSocket::ConnectedState)
        return true;
    // A start sends nothing after its request: what the connection holds
    // now can only be its end.
    char byte = 0;
    return ::recv(int(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// A byte a percent-encoded path may hold as it is.
bool IsEncodedPathByte(char c) {
    return c > ' ' && c < 0x7f;
}

}  // namespace

QByteArray EncodeInstanceRequest(const QString& file) {
    if (file.isEmpty())
        return kRaiseRequest;
    const QByteArray path =
        QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(file)));
    return kOpenWord + path.toPercentEncoding("/") + '\n';
}

std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray& line) {
    if (line.size() > kMaxInstanceRequestBytes || !line.endsWith('\n') ||
        line.indexOf('\n') != line.size() - 1)
        return std::nullopt;
    if (line == kRaiseRequest)
        return InstanceRequest{};
    if (!line.startsWith(kOpenWord))
        return std::nullopt;
    const QByteArray encoded = line.mid(kOpenWord.size(), line.size() - kOpenWord.size() - 1);
    if (encoded.isEmpty() || !std::all_of(encoded.begin(), encoded.end(), IsEncodedPathByte))
        return std::nullopt;
    const QByteArray path = QByteArray::fromPercentEncoding(encoded);
    if (!path.startsWith('/') || path.contains('\0') || path.size() > kMaxInstancePathBytes)
        return std::nullopt;
    return InstanceRequest{QFile::decodeName(path)};
}

bool IsPrivateFolder(const QString& folder) {
    struct stat status {};
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString PrivateSocketFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (IsPrivateFolder(runtime))
        return runtime;
    // No runtime folder of the user's own: a folder of this user's under the
    // temporary one, never the shared temporary folder itself.
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("armdeck-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    return IsPrivateFolder(own) ? own : QString();
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent) {
    const QString folder = PrivateSocketFolder();
    if (!folder.isEmpty())
        m_socketPath = QDir(folder).filePath(name);
    // The socket file is this user's alone as well.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    m_holdReminder.setInterval(kHoldReminderMs);
    connect(&m_holdReminder, &QTimer::timeout, this, [this] {
        ForgetGoneRequests();
        for (const HeldRequest& held : m_held) {
            held.socket->write(kHeldAnswer);
            held.socket->flush();
        }
        if (m_held.empty())
            m_holdReminder.stop();
    });
}

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::Acquire(const QString& file) {
    m_report.clear();
    if (m_server.isListening())
        return true;
    if (m_socketPath.isEmpty()) {
        m_report = tr("The single-instance guard could not be set up (%1); Armdeck runs without "
                      "it.")
                       .arg(tr("no folder of this user's own for its socket"));
        return true;
    }
    // One start at a time asks and takes the place over: two starts at the
    // same moment would otherwise each remove the other's socket, and both
    // run. A lock left by a program that died is taken over.
    QLockFile turn(m_socketPath + QStringLiteral(".lock"));
    turn.tryLock(kTurnTimeoutMs);
    m_cancelled = false;
    m_asking = true;
    const auto asked = qScopeGuard([this] { m_asking = false; });
    QByteArray request = EncodeInstanceRequest(file);
    // A path longer than any the system opens is not sent: the running
    // instance would drop the request and seem to be ending.
    if (!DecodeInstanceRequest(request))
        request = EncodeInstanceRequest(QString());
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (AskRunningInstance(request)) {
            case Answer::kCancelled:
                return false;
            case Answer::kRaised:
                m_report =
                    file.isEmpty()
                        ? tr("Armdeck is already running; its window has been brought to the "
                             "front.")
                        : tr("Armdeck is already running; it opens %1.").arg(file);
                return false;
            case Answer::kEnding:
                // Going away: its place is free once it has gone, and the
                // file is this start's to open.
                WaitUntilGone();
                if (m_cancelled)
                    return false;
                if (!file.isEmpty())
                    m_report = tr("The running Armdeck has ended; this start opens %1.").arg(file);
                break;
            case Answer::kNobody:
                break;
        }
        // Nobody (any more): a socket left by a program that ended abruptly
        // or that has just ended.
        QLocalServer::removeServer(m_socketPath);
        if (m_server.listen(m_socketPath))
            return true;
        // Another instance started at the same moment and won: ask it.
    }
    m_report = tr("The single-instance guard could not be set up (%1); Armdeck runs without it.")
                   .arg(m_server.errorString());
    return true;
}

void SingleInstance::Release() {
    // The place is free before a held start hears so, and takes it.
    if (m_server.isListening())
        m_server.close();
    m_holdReminder.stop();
    for (const HeldRequest& held : std::exchange(m_held, {})) {
        if (held.socket)
            Reply(held.socket, HandOver::kEnding);
    }
}

void SingleInstance::AnswerHeldRequests() {
    // A start that has gone takes nothing: its file must not open here when
    // it was ended while it waited.
    ForgetGoneRequests();
    for (const HeldRequest& held : std::exchange(m_held, {})) {
        const HandOver answer = m_receiver ? m_receiver(held.file) : HandOver::kTaken;
        if (answer == HandOver::kLater)
            m_held.push_back(held);
        else
            Reply(held.socket, answer);
    }
    if (m_held.empty())
        m_holdReminder.stop();
}

void SingleInstance::ForgetGoneRequests() {
    std::erase_if(
        m_held, [](const HeldRequest& held) { return !held.socket || PeerHasGone(*held.socket); });
}

bool SingleInstance::Await(const std::function<bool()>& condition, int timeoutMs) {
    const bool held = PumpUntil([&] { return m_cancelled || condition(); }, timeoutMs);
    return held && !m_cancelled;
}

SingleInstance::Answer SingleInstance::AskRunningInstance(const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    const bool connected =
        Await([&] { return socket.state() != QLocalSocket::ConnectingState; }, kConnectTimeoutMs) &&
        socket.state() == QLocalSocket::ConnectedState;
    if (m_cancelled)
        return Answer::kCancelled;
    if (!connected)
        return Answer::kNobody;
    // A socket some other user put there is nobody's instance: the file is
    // not told to it, and listening takes the place over (or fails).
    if (!PeerIsThisUser(socket)) {
        socket.abort();
        return Answer::kNobody;
    }
    socket.write(request);
    socket.flush();
    // A listening instance that does not answer is going away: its loop no
    // longer runs. One that holds the request says so in time, again and
    // again, for as long as its user takes.
    QByteArray answer;
    bool held = false;
    do {
        answer.clear();
        Await(
            [&] {
                if (socket.canReadLine())
                    answer = socket.readLine(64);
                return !answer.isEmpty() || socket.state() != QLocalSocket::ConnectedState;
            },
            kAnswerTimeoutMs);
        // The connection closes with this start; the running instance then
        // forgets the request.
        if (m_cancelled)
            return Answer::kCancelled;
        if (answer.isEmpty() && socket.canReadLine())
            answer = socket.readLine(64);
        if (answer == kHeldAnswer && !std::exchange(held, true))
            emit waitingForRunningInstance(
                tr("Armdeck is asking whether to end; this start waits for the answer."));
    } while (answer == kHeldAnswer);
    socket.abort();
    return answer == kRaisedAnswer ? Answer::kRaised : Answer::kEnding;
}

void SingleInstance::WaitUntilGone() {
    Await(
        [this] {
            QLocalSocket probe;
            probe.connectToServer(m_socketPath);
            const bool listening = probe.waitForConnected(50);
            probe.abort();
            return !listening;
        },
        kEndingTimeoutMs);
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A connection that says nothing is not kept open; a held request
        // stays until it is answered.
        QTimer::singleShot(kRequestTimeoutMs, socket, [this, socket] {
            if (std::any_of(m_held.begin(), m_held.end(),
                            [socket](const HeldRequest& held) { return held.socket == socket; }))
                return;
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnRequest(socket); });
        if (socket->bytesAvailable() > 0)
            OnRequest(socket);
    }
}

void SingleInstance::OnRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        // Too long to be a request: dropped unread.
        if (socket->bytesAvailable() > kMaxInstanceRequestBytes) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    // Answered once: what follows is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const std::optional<InstanceRequest> request =
        DecodeInstanceRequest(socket->readLine(kMaxInstanceRequestBytes + 1));
    if (!request) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    emit raiseRequested(request->file);
    const HandOver answer = m_receiver ? m_receiver(request->file) : HandOver::kTaken;
    if (answer != HandOver::kLater) {
        Reply(socket, answer);
        return;
    }
    m_held.push_back({socket, request->file});
    Reply(socket, answer);
    m_holdReminder.start();
}

void SingleInstance::Reply(QLocalSocket* socket, HandOver answer) {
    switch (answer) {
        case HandOver::kLater:
            socket->write(kHeldAnswer);
            socket->flush();
            return;
        case HandOver::kTaken:
            socket->write(kRaisedAnswer);
            break;
        case HandOver::kEnding:
            socket->write(kEndingAnswer);
            break;
    }
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace gui::app
