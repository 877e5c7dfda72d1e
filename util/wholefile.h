#pragma once

// The one way this program writes a file: a temporary file in the target's
// folder takes the new bytes and replaces the target only once every byte is
// down. A full disk, a file size limit or an unwritable folder leaves the
// target as it was and comes back as the system's reason.

#include <QByteArray>
#include <QString>

namespace util {

// Writes `bytes` as the whole file at `path`. True when the file now holds
// them; else false, the target unchanged, no temporary file left, and the
// system's reason ("No space left on device") in `reason` when given.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

}  // namespace util
