#pragma once

// An X server of the test program's own (Xvfb, on a display number it finds
// free) with a window manager on it (openbox), for what only a window
// manager does: frame the windows and place them. Both end with the
// session, and with the test program should it die first.
//
// XFrames reads from that server, apart from the toolkit, where the window
// manager put a window's frame.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <sys/types.h>

struct xcb_connection_t;

namespace testsupport {

// The screen the X server tests run on: ARMDECK_XSERVER_SCREEN as
// "<width>x<height>", else 1600 x 1000.
QSize XServerScreen();

class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server with one screen of `screen` and the window manager
    // on it, and waits (bounded) until the manager runs; then DISPLAY names
    // the server and the toolkit's platform is xcb. False, with `error`
    // saying why, otherwise; what did start is stopped by the destructor.
    bool Start(const QSize& screen, QString& error);

private:
    bool StartServer(const QSize& screen, QString& error);
    bool StartWindowManager(QString& error);
    bool WaitForWindowManager(QString& error) const;
    QString Log() const;

    QString m_logPath;
    QByteArray m_display;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

class XFrames {
public:
    // A connection of its own to the server DISPLAY names.
    XFrames();
    ~XFrames();
    XFrames(const XFrames&) = delete;
    XFrames& operator=(const XFrames&) = delete;

    bool IsConnected() const;
    // The root window's rectangle.
    QRect Screen() const;
    // Where the window manager put the frame of `window` (a shown top-level
    // widget): the rectangle, on the root, of the window it reparented
    // `window` into, border included. Empty while it has not framed it.
    QRect Frame(const QWidget& window) const;
    // Where the inside of `window` is on the root, as the server has it.
    QRect Inside(const QWidget& window) const;
    // The left mouse button pressed and released `clicks` times at `at` on
    // the root, as the user clicks whatever shows there (a frame's title bar
    // too; two clicks are a double-click); true once the server has taken
    // the input.
    bool Click(QPoint at, int clicks = 1) const;
    // A drag with the left mouse button in its three strokes, as the user
    // makes it, so that the program may be watched following the pointer in
    // between: pressed at `at`, the pointer moved to `to`, released there.
    // Each true once the server has taken the input.
    bool Press(QPoint at) const;
    bool MoveTo(QPoint to) const;
    bool Release() const;

private:
    bool Taken() const;

    xcb_connection_t* m_connection = nullptr;
};

}  // namespace testsupport
