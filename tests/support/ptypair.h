#pragma once

#include <QString>

namespace testsupport {

// A pseudo-terminal pair standing in for a serial line: the master end is
// the controller's side, devicePath() the device the program opens. The pair
// keeps a descriptor of the device open itself, so the master end never
// reads as hung up between two opens, and sets the line raw.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool valid() const { return m_master >= 0 && m_slave >= 0; }
    // Non-blocking.
    int masterFd() const { return m_master; }
    // The pair's own descriptor of the device, e.g. to read the line settings.
    int slaveFd() const { return m_slave; }
    QString devicePath() const { return m_path; }

    // The controller's side goes away: the device then reads as hung up.
    void CloseMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

}  // namespace testsupport
