#pragma once

// Whether another program holds a serial device, by the conventions of the
// system: a UUCP lock file naming a live process, the device's exclusive
// mode (TIOCEXCL, which does not keep root out), or an flock on it.

#include <QString>
#include <QStringList>

namespace core::conn {

// The folders that hold UUCP lock files.
QStringList DefaultLockFolders();

// A lock file "LCK..<name>" of the device in one of `folders` names a
// process that still runs. <name> is the device's file name, or its path
// below /dev/ with "/" as "_"; the file holds the process id as text (or,
// in the old binary form, as four bytes).
bool IsLockedByLockFile(const QString& devicePath,
                        const QStringList& folders = DefaultLockFolders());

// 0 when the open device `fd` is free, EBUSY when another opener set it
// exclusive or holds an flock on it. An flock taken here stays with `fd`
// when `keepLock`, else it is released again.
int ClaimOpenDevice(int fd, bool keepLock);

}  // namespace core::conn
