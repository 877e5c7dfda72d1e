#pragma once

// A start without a display. Qt's window-system plugin cannot connect, and Qt
// ends the process with an abort and a hint about reinstalling that does not
// fit. While a watch lives (around the construction of the application
// object) and neither DISPLAY nor WAYLAND_DISPLAY names a display, Qt's
// messages are held back; when Qt gives up, the watch writes its one line to
// the standard error instead and ends the process with kExitCode. When the
// watch goes, the messages held are handed on as they came. With a display
// named, the watch does nothing (Qt says why it cannot reach it).

#include <QString>

namespace gui::app {

class NoDisplayWatch {
public:
    static constexpr int kExitCode = 1;

    // True when DISPLAY or WAYLAND_DISPLAY names a display.
    static bool DisplayNamed();

    // `text`: the line said when the window system cannot start.
    explicit NoDisplayWatch(const QString& text);
    ~NoDisplayWatch();
    NoDisplayWatch(const NoDisplayWatch&) = delete;
    NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;

private:
    bool m_watching = false;
};

}  // namespace gui::app
