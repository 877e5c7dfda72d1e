#pragma once

#include <QString>

#include <sys/types.h>

namespace testsupport {

// Another program holding a serial device the way serial programs do: a
// child process that opens it, sets it exclusive (TIOCEXCL) and locks it
// (flock) until the holder ends.
class PortHolder {
public:
    explicit PortHolder(const QString& devicePath);
    ~PortHolder();
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

    // The child holds the device.
    bool holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holding = false;
};

}  // namespace testsupport
