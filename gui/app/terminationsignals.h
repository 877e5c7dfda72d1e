#pragma once

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C in a terminal, a
// closed terminal) turned into a Qt signal on the user-interface thread. The
// handler only writes the signal's number into a pipe; a socket notifier
// reads it in the message loop (and in every wait that pumps it). One
// object at a time; the handlers it replaced come back when it goes.

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace gui::app {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe or a handler could not be set up (the signals then
    // keep their default action).
    bool IsInstalled() const { return m_installed; }

    // SIGTERM, SIGINT and SIGHUP.
    static constexpr int kSignalCount = 3;

signals:
    void received(int signalNumber);

private:
    void OnReadable();

    int m_fds[2] = {-1, -1};
    struct sigaction m_previous[kSignalCount] = {};
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_installed = false;
};

// Ends the process as the default action of `signalNumber` does, so that
// whoever started it (a shell, a launcher) sees it ended by that signal.
// Nothing more runs: no destructor, no exit handler.
[[noreturn]] void EndBySignal(int signalNumber);

}  // namespace gui::app
