#pragma once

// A start where the window system cannot be reached: no display named, or
// one named that does not answer (no X server on it, a socket gone). Qt's
// window-system plugin cannot connect, and Qt ends the process with an abort
// and a hint about reinstalling that does not fit. While a watch lives
// (around the construction of the application object), Qt's messages are
// held back; when Qt gives up, the watch writes its one line to the standard
// error instead and ends the process with kExitCode. When the watch goes,
// the messages held are handed on as they came.

#include <QString>

namespace gui::app {

class NoDisplayWatch {
public:
    static constexpr int kExitCode = 1;

    // `text`: the line said when the window system cannot start.
    explicit NoDisplayWatch(const QString& text);
    ~NoDisplayWatch();
    NoDisplayWatch(const NoDisplayWatch&) = delete;
    NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;
};

}  // namespace gui::app
