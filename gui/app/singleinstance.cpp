#include "gui/app/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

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
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kOpenWord = QByteArrayLiteral("open ");
const QByteArray kRaisedAnswer = QByteArrayLiteral("ok\n");
const QByteArray kEndingAnswer = QByteArrayLiteral("ending\n");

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
    QByteArray request = EncodeInstanceRequest(file);
    // A path longer than any the system opens is not sent: the running
    // instance would drop the request and seem to be ending.
    if (!DecodeInstanceRequest(request))
        request = EncodeInstanceRequest(QString());
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (AskRunningInstance(request)) {
            case Answer::kRaised:
                m_report =
                    file.isEmpty()
                        ? tr("Armdeck is already running; its window has been brought to the "
                             "front.")
                        : tr("Armdeck is already running; it opens %1.").arg(file);
                return false;
            case Answer::kEnding:
                // Going away: its place is free once it has gone.
                WaitUntilGone();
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
    if (m_server.isListening())
        m_server.close();
}

SingleInstance::Answer SingleInstance::AskRunningInstance(const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!PumpUntil([&] { return socket.state() != QLocalSocket::ConnectingState; },
                   kConnectTimeoutMs) ||
        socket.state() != QLocalSocket::ConnectedState)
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
    // longer runs.
    QByteArray answer;
    PumpUntil(
        [&] {
            if (socket.canReadLine())
                answer = socket.readLine(64);
            return !answer.isEmpty() || socket.state() != QLocalSocket::ConnectedState;
        },
        kAnswerTimeoutMs);
    socket.abort();
    return answer == kRaisedAnswer ? Answer::kRaised : Answer::kEnding;
}

void SingleInstance::WaitUntilGone() {
    PumpUntil(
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
        // A connection that says nothing is not kept open.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] {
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
    const bool raised = !m_receiver || m_receiver(request->file);
    socket->write(raised ? kRaisedAnswer : kEndingAnswer);
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace gui::app
