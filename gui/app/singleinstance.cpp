#include "gui/app/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

#include <chrono>
#include <thread>

namespace gui::app {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2000;
// How long an instance that is going away is given to go.
constexpr int kEndingTimeoutMs = 5000;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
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

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_socketPath = QDir(folder).filePath(name);
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::Acquire() {
    m_report.clear();
    if (m_server.isListening())
        return true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (AskRunningInstance()) {
            case Answer::kRaised:
                m_report =
                    tr("Armdeck is already running; its window has been brought to the "
                       "front.");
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

SingleInstance::Answer SingleInstance::AskRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!PumpUntil([&] { return socket.state() != QLocalSocket::ConnectingState; },
                   kConnectTimeoutMs) ||
        socket.state() != QLocalSocket::ConnectedState)
        return Answer::kNobody;
    socket.write(kRaiseRequest);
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRaiseRequest.size())
                    socket->abort();
                return;
            }
            if (socket->readLine(64) == kRaiseRequest) {
                emit raiseRequested();
                const bool raised = !m_raiser || m_raiser();
                socket->write(raised ? kRaisedAnswer : kEndingAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace gui::app
