#pragma once

// Keeps the program to one running instance per user: the first instance
// listens on a local socket named after the instance name in the user's
// runtime folder; a later one connects, asks it to raise its window and
// ends.

#include <QLocalServer>
#include <QObject>

namespace gui::app {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kName = "__KORVELL_Armdeck__";

    // `name` is the socket's file name in the runtime folder.
    explicit SingleInstance(const QString& name = QString::fromLatin1(kName),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one instance. False when another
    // instance answered; it has been asked to raise its window.
    bool Acquire();
    void Release();

    QString SocketPath() const { return m_socketPath; }

signals:
    // Another instance was started and asks for the window.
    void raiseRequested();

private:
    void OnNewConnection();
    bool AskRunningInstance();

    QString m_socketPath;
    QLocalServer m_server;
};

}  // namespace gui::app
