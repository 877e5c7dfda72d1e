#pragma once

// Keeps the program to one running instance per user: the first instance
// listens on a local socket named after the instance name in the user's
// private runtime folder; a later one connects, hands over the file it was
// asked to open (if any) and asks it to raise its window. It ends only when
// the first one answers that it did; an instance that is going away (or
// does not answer) is waited for a moment and then taken over. An instance
// that cannot tell yet (its user is asked whether to end) holds the request
// and says so again and again until it knows: the later start waits as long
// as it hears that, or until it is told to stop; a held request whose start
// has gone is forgotten.
//
// Only the same user gets through: the socket lives in a folder only the
// user may enter, is itself the user's alone, and each side checks the
// other's user id. A request that breaks the rules below is dropped
// unanswered, and the connection with it.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QLocalSocket;

namespace gui::app {

// One request is one line: "raise\n", or "open <path>\n" where <path> is an
// absolute path, in the file system's bytes, percent-encoded (so no byte of
// it is a blank or a line end). Both ask for the window; "open" also for the
// file. The answer is one line too: "ok\n" (taken), "ending\n", or "wait\n"
// again and again while the request is held, then one of the other two.
struct InstanceRequest {
    // Empty: raise only.
    QString file;
};
// How the running instance answers a request.
enum class HandOver {
    // The window was raised and the file (if any) taken.
    kTaken,
    // This instance is ending: the later start runs on its own.
    kEnding,
    // Not known yet (the user is asked whether to end): the request is held
    // until AnswerHeldRequests() or Release().
    kLater,
};

// The longest line taken; anything longer is dropped unread.
inline constexpr qsizetype kMaxInstanceRequestBytes = 16384;
// The longest path a request may carry, in bytes (the system's PATH_MAX).
inline constexpr qsizetype kMaxInstancePathBytes = 4096;

// The request line for `file` (empty: raise only). `file` is made absolute
// from the current folder.
QByteArray EncodeInstanceRequest(const QString& file);
// The request `line` holds (its line end included), or nothing when it
// breaks a rule: not one whole line, too long, an unknown word, a path that
// is empty, relative, holds a NUL byte or is longer than the system allows.
std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray& line);

// The folder for the socket: the runtime folder the desktop gives the
// user, else one of the user's own under the temporary folder. Empty when
// neither is the user's alone (then the program runs without the guard).
QString PrivateSocketFolder();
// `folder` exists, is no symbolic link, belongs to this user and nobody
// else may enter or change it.
bool IsPrivateFolder(const QString& folder);

class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kName = "__KORVELL_Armdeck__";

    // `name` is the socket's file name in the private socket folder.
    explicit SingleInstance(const QString& name = QString::fromLatin1(kName),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asked when another instance wants the window, with the file it hands
    // over (empty when none). Unset: always taken.
    void SetReceiver(std::function<HandOver(const QString& file)> receiver) {
        m_receiver = std::move(receiver);
    }
    // The receiver is asked again about each request it held; those it
    // still holds stay held.
    void AnswerHeldRequests();

    // True when this process is now the one instance (or, where the guard
    // cannot be set up, runs without it). False when another instance
    // answered that it raised its window and took `file` (empty: none);
    // Report() says so. While the running instance holds the request, this
    // waits for its answer (pumping). False too, with no report, when
    // CancelWait() was called meanwhile.
    bool Acquire(const QString& file = {});
    // True while Acquire() asks the running instance or waits for it.
    bool IsAsking() const { return m_asking; }
    // Acquire() stops asking and waiting, and returns false at once. Its
    // connection closes with it, and the running instance forgets the
    // request: whatever its user answers, it takes nothing for this start.
    void CancelWait() { m_cancelled = true; }
    // Stops answering: a later start runs on its own. Held requests are
    // answered that this instance is ending.
    void Release();

    QString SocketPath() const { return m_socketPath; }
    // Why Acquire() ended the program, or what it could not do; empty when
    // all went well.
    QString Report() const { return m_report; }

signals:
    // Another instance was started and asks for the window (and `file`,
    // when not empty).
    void raiseRequested(const QString& file);
    // Acquire() waits while the running instance holds its request; `report`
    // says so.
    void waitingForRunningInstance(const QString& report);

private:
    enum class Answer { kNobody, kRaised, kEnding, kCancelled };

    void OnNewConnection();
    void OnRequest(QLocalSocket* socket);
    // Sends `answer` (a held request stays open).
    void Reply(QLocalSocket* socket, HandOver answer);
    Answer AskRunningInstance(const QByteArray& request);
    // Waits (bounded) until no instance listens any more.
    void WaitUntilGone();
    // Pumps until `condition` holds, CancelWait() is called or `timeoutMs`
    // has passed; true when `condition` held.
    bool Await(const std::function<bool()>& condition, int timeoutMs);
    // Drops the held requests whose start has gone: nobody waits for them.
    void ForgetGoneRequests();

    QString m_socketPath;
    QLocalServer m_server;
    std::function<HandOver(const QString&)> m_receiver;
    // Requests held until the receiver knows its answer, and the reminder
    // that keeps their starts waiting.
    struct HeldRequest {
        QPointer<QLocalSocket> socket;
        QString file;
    };
    std::vector<HeldRequest> m_held;
    QTimer m_holdReminder;
    QString m_report;
    bool m_asking = false;
    bool m_cancelled = false;
};

}  // namespace gui::app
