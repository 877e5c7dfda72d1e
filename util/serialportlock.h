#pragma once

// Whether another program holds a serial device, by the conventions of the
// system: a UUCP lock file naming a live process, the device's exclusive
// mode (TIOCEXCL, which does not keep root out), or an flock on it. The
// program's serial connections, its port list and libWirehub all ask here.

#include <QString>
#include <QStringList>

namespace util {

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

// Opens `path` for reading and writing, non-blocking (a modem line without
// carrier does not hang), as a serial port of this program: -1 with errno
// ENOENT when it is no terminal, EBUSY when another program holds it (lock
// file, exclusive mode, flock), else the open's own errno. The descriptor
// returned holds the device's flock.
int OpenFreeSerialDevice(const QString& path);

// True when `path` opens as a terminal at once and no other program holds
// it; the device is closed again.
bool CanOpenSerialPort(const QString& path);

}  // namespace util
