#pragma once

// Keeps the program to one running instance per user: the first instance
// listens on a local socket named after the instance name in the user's
// runtime folder; a later one connects and asks it to raise its window. It
// ends only when the first one answers that it did; an instance that is
// going away (or does not answer) is waited for a moment and then taken
// over.

#include <QLocalServer>
#include <QObject>

#include <functional>

namespace gui::app {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kName = "__KORVELL_Armdeck__";

    // `name` is the socket's file name in the runtime folder.
    explicit SingleInstance(const QString& name = QString::fromLatin1(kName),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asked when another instance wants the window: true when a window was
    // raised, false while this instance is ending. Unset: always raised.
    void SetRaiser(std::function<bool()> raiser) { m_raiser = std::move(raiser); }

    // True when this process is now the one instance (or, where the guard
    // cannot be set up, runs without it). False when another instance
    // answered that it raised its window; Report() says so.
    bool Acquire();
    // Stops answering: a later start runs on its own.
    void Release();

    QString SocketPath() const { return m_socketPath; }
    // Why Acquire() ended the program, or what it could not do; empty when
    // all went well.
    QString Report() const { return m_report; }

signals:
    // Another instance was started and asks for the window.
    void raiseRequested();

private:
    enum class Answer { kNobody, kRaised, kEnding };

    void OnNewConnection();
    Answer AskRunningInstance();
    // Waits (bounded) until no instance listens any more.
    void WaitUntilGone();

    QString m_socketPath;
    QLocalServer m_server;
    std::function<bool()> m_raiser;
    QString m_report;
};

}  // namespace gui::app
