/*
 * Starts a private Xvfb server and an openbox window manager as child processes, and gives tests
 * their own XCB connection to read window frames and inject pointer input. XSession::Start runs
 * StartServer, which learns the display number through a pipe handed to Xvfb's -displayfd and
 * exports DISPLAY; then StartWindowManager, which depends on that DISPLAY; then
 * WaitForWindowManager, which polls the root window's check property. Both children append to one
 * log file, whose text is put into the error messages. XFrames connects to whatever DISPLAY names,
 * so it must be built after Start has succeeded. Its input methods end with a round trip, so the
 * server has processed the fake events before they return.
 */
#include "tests/xserver/xsession.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds for a slow, busy machine; the waits end as soon as the state holds.
constexpr auto kStartTimeout = std::chrono::seconds(60);
// How long Stop waits after SIGTERM before it sends SIGKILL.
constexpr auto kStopTimeout = std::chrono::seconds(10);
// The pause between checks in Stop and WaitForWindowManager.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// XCB replies are malloc'd and belong to the caller, so they are released with free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    // A null reply (a failed request) gives an empty Reply, which callers test as false.
    return Reply<T>(reply, &std::free);
}

// Runs `argv` (its first entry a full path) in a child process whose output
// goes to the file `log`, and which gets SIGTERM when this process ends
// first. `inherit`: a descriptor the child keeps open.
pid_t Spawn(const QList<QByteArray>& argv, const QByteArray& log, int inherit = -1) {
    // The argument pointers are built before fork, so the child does no allocation before exec.
    std::vector<char*> args;
    for (const QByteArray& arg : argv)
        args.push_back(const_cast<char*>(arg.constData()));
    args.push_back(nullptr);
    // Recorded before fork so the child can tell whether its parent died before prctl took effect.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    // The parent gets the child's pid, or -1 when fork failed; callers treat any value <= 0 as not
    // started.
    if (pid != 0)
        return pid;
    // The child: nothing but system calls until exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent had already ended, the death signal would never come, so the child gives up
    // rather than run orphaned.
    if (getppid() != parent)
        _exit(127);
    // O_APPEND lets the server and the window manager share one log without overwriting each
    // other. The dup2 copies lack close-on-exec, so stdout and stderr survive exec while `output`
    // itself closes.
    const int output = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    // Standard input comes from /dev/null, so the child never reads the test's terminal.
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input >= 0)
        dup2(input, STDIN_FILENO);
    // Clears close-on-exec (the pipe was made with O_CLOEXEC), so only this descriptor crosses
    // exec.
    if (inherit >= 0)
        fcntl(inherit, F_SETFD, 0);
    // execv does not search PATH, which is why the first entry must be a full path.
    execv(args[0], args.data());
    // Reached only when exec failed; _exit skips the parent's atexit handlers and stdio buffers
    // copied by fork.
    _exit(127);
}

// Whether the child `pid` still runs (reaping it when it has ended).
bool Running(pid_t pid) {
    // waitpid returns 0 while the child runs. It returns the pid once the child has ended (and
    // reaps it), or -1 on error; both give false.
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

// Ends the child with SIGTERM, then SIGKILL after kStopTimeout. It always leaves `pid` at -1, so a
// second call, or a call for a process that never started, does nothing.
void Stop(pid_t& pid) {
    if (!Running(pid)) {
        pid = -1;
        return;
    }
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + kStopTimeout;
    while (Running(pid) && Clock::now() < deadline)
        std::this_thread::sleep_for(kPollInterval);
    // If Running already reaped the child, waitpid returns -1 here rather than 0, so no SIGKILL is
    // sent.
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// only_if_exists is 0, so the atom is created if the server lacks it; no reply gives
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a window property names, or none.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // Only one 32-bit item of type WINDOW is asked for; a missing property or one of another type
    // yields fewer than four value bytes.
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// The first screen's root; Xvfb is started with screen 0 only.
xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

// For example, "1280x800" gives 1280 x 800. "1280", "0x800" or "ax800" fail the two-part, parse or
// positivity test and give 1600 x 1000.
QSize XServerScreen() {
    const QList<QByteArray> size = qgetenv("ARMDECK_XSERVER_SCREEN").split('x');
    bool wide = false;
    bool high = false;
    const int width = size.size() == 2 ? size[0].toInt(&wide) : 0;
    const int height = size.size() == 2 ? size[1].toInt(&high) : 0;
    return wide && high && width > 0 && height > 0 ? QSize(width, height) : QSize(1600, 1000);
}

// The window manager is stopped before its server. A partly started session is handled because
// Stop ignores pids that are -1 or already ended.
XSession::~XSession() {
    Stop(m_windowManager);
    Stop(m_server);
}

bool XSession::Start(const QSize& screen, QString& error) {
    // The log lives in the runtime folder, or the temporary folder when there is none. Its name is
    // fixed and it is opened for appending, so earlier sessions' output stays in it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_logPath =
        QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("x.log"));
    // The steps run in order and stop at the first failure; whatever already started keeps running
    // until the destructor.
    if (!StartServer(screen, error) || !StartWindowManager(error) || !WaitForWindowManager(error))
        return false;
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // QT_QPA_PLATFORM is set only on success; a Qt application made afterwards reads it and uses
    // xcb on that DISPLAY.
    return true;
}

bool XSession::StartServer(const QSize& screen, QString& error) {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed (scripts/deps.sh installs it)");
        return false;
    }
    // The server writes its display number to `ready` once it takes
    // connections, on the first number free.
    int ready[2];
    // Both ends are close-on-exec; Spawn makes only the write end inheritable, for Xvfb.
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = QStringLiteral("no pipe: %1").arg(qt_error_string(errno));
        return false;
    }
    const QByteArray size =
        QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
    // -nolisten tcp keeps the server on local connections only.
    m_server = Spawn({QFile::encodeName(server), "-displayfd", QByteArray::number(ready[1]),
                      "-screen", "0", size, "-nolisten", "tcp"},
                     QFile::encodeName(m_logPath), ready[1]);
    // The parent's copy of the write end is closed, so the read sees end of file when Xvfb exits
    // rather than waiting out the deadline.
    close(ready[1]);
    QByteArray number;
    const auto deadline = Clock::now() + kStartTimeout;
    // Reads until a newline ends the number; a failed fork (m_server <= 0) skips the loop.
    while (m_server > 0 && !number.endsWith('\n')) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{ready[0], POLLIN, 0};
        // The time left is the poll timeout; once the deadline has passed, polled is 0 and the
        // loop ends.
        const int polled = left.count() > 0 ? poll(&readable, 1, int(left.count())) : 0;
        // A signal interrupting poll is no failure, so the wait resumes with the time left.
        if (polled < 0 && errno == EINTR)
            continue;
        char bytes[16];
        // End of file (the server quit), a read error or a timeout ends the loop without a number.
        const ssize_t got = polled > 0 ? read(ready[0], bytes, sizeof bytes) : 0;
        if (got <= 0)
            break;
        number.append(bytes, got);
    }
    close(ready[0]);
    if (m_server <= 0 || !number.endsWith('\n')) {
        error = QStringLiteral("the X server did not start:\n") + Log();
        return false;
    }
    // For example, "1\n" gives ":1".
    m_display = ':' + number.trimmed();
    ::setenv("DISPLAY", m_display.constData(), 1);
    return true;
}

bool XSession::StartWindowManager(QString& error) {
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (manager.isEmpty()) {
        error = QStringLiteral("openbox is not installed (scripts/deps.sh installs it)");
        return false;
    }
    // DISPLAY names the server by now.
    m_windowManager =
        Spawn({QFile::encodeName(manager), "--sm-disable"}, QFile::encodeName(m_logPath));
    // Only a failed fork shows here; a failed exec is seen by WaitForWindowManager as the process
    // ending.
    if (m_windowManager <= 0) {
        error = QStringLiteral("openbox did not start: %1").arg(qt_error_string(errno));
        return false;
    }
    return true;
}

// A window manager that runs names its check window on the root window,
// and the check window names itself.
bool XSession::WaitForWindowManager(QString& error) const {
    // xcb_connect always returns a connection object, erroneous or not, and the guard disconnects
    // it on every return.
    xcb_connection_t* connection = xcb_connect(m_display.constData(), nullptr);
    const auto done = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection)) {
        error =
            QStringLiteral("no connection to the X server %1").arg(QString::fromLatin1(m_display));
        return false;
    }
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto deadline = Clock::now() + kStartTimeout;
    // Gives up early if openbox has exited.
    while (Clock::now() < deadline && Running(m_windowManager)) {
        const xcb_window_t window = WindowProperty(connection, Root(connection), check);
        // The root's property must name a window whose own property names itself.
        if (window != XCB_WINDOW_NONE && WindowProperty(connection, window, check) == window)
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    error = QStringLiteral("the window manager did not come up:\n") + Log();
    return false;
}

// Empty when the log cannot be opened.
QString XSession::Log() const {
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Connects to the display in DISPLAY; the other methods assume IsConnected is true.
XFrames::XFrames() : m_connection(xcb_connect(nullptr, nullptr)) {}

XFrames::~XFrames() {
    xcb_disconnect(m_connection);
}

bool XFrames::IsConnected() const {
    return !xcb_connection_has_error(m_connection);
}

QRect XFrames::Screen() const {
    // The first screen, the only one the session's server has.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

// Climbs parents from the widget's own window until the next parent is the root; the last window
// reached is the frame.
QRect XFrames::Frame(const QWidget& window) const {
    const auto inside = static_cast<xcb_window_t>(window.winId());
    xcb_window_t frame = inside;
    for (;;) {
        const auto tree =
            Own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, frame), nullptr));
        if (!tree)
            return {};
        // A null parent ends the climb as well as the root does.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        frame = tree->parent;
    }
    // A window that is itself a child of the root has not been reparented, so there is no frame
    // yet.
    if (frame == inside)
        return {};
    const auto attributes = Own(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, frame), nullptr));
    // A frame that is not viewable (unmapped, or inside an unmapped parent) counts as none.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    const auto geometry =
        Own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, frame), nullptr));
    if (!geometry)
        return {};
    // The reported width and height leave out the border on both sides; for example, width 800
    // with border 1 gives 802.
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

// The size comes from the window itself; the corner comes from translating its (0,0) into root
// coordinates.
QRect XFrames::Inside(const QWidget& window) const {
    const auto inside = static_cast<xcb_window_t>(window.winId());
    const auto geometry =
        Own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, inside), nullptr));
    const auto corner = Own(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, inside, Root(m_connection), 0, 0),
        nullptr));
    if (!geometry || !corner)
        return {};
    return QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
}

// An absolute motion on the root places the pointer, then each click is one press and one release
// of button 1.
bool XFrames::Click(QPoint at, int clicks) const {
    const xcb_window_t root = Root(m_connection);
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(at.x()),
                        int16_t(at.y()), 0);
    for (int click = 0; click < clicks; ++click) {
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME,
                            XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME,
                            XCB_WINDOW_NONE, 0, 0, 0);
    }
    // False when the round trip fails, that is, when the connection is broken.
    return Taken();
}

// Leaves button 1 down until Release, so the MoveTo calls in between are drag motion.
bool XFrames::Press(QPoint at) const {
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(m_connection),
                        int16_t(at.x()), int16_t(at.y()), 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME,
                        XCB_WINDOW_NONE, 0, 0, 0);
    return Taken();
}

// An absolute move on the root, with the button state as Press left it.
bool XFrames::MoveTo(QPoint to) const {
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(m_connection),
                        int16_t(to.x()), int16_t(to.y()), 0);
    return Taken();
}

// Releases button 1 wherever the pointer is.
bool XFrames::Release() const {
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME,
                        XCB_WINDOW_NONE, 0, 0, 0);
    return Taken();
}

// A round trip: the server has taken every request before it answers.
bool XFrames::Taken() const {
    // GetInputFocus is a cheap request that has a reply; a null reply means the connection failed.
    const auto focus =
        Own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return focus != nullptr;
}

}  // namespace testsupport
