#pragma once

// File paths kept in the program's INI files (the project, the settings).
// A file name is the system's own bytes, not text of the process's code
// page: a path has to come back as it was, whatever the language when it
// was written and when it is read.
//
// A path that every language's code page writes and reads as the same bytes
// (printable ASCII as a rule) and that an INI value keeps (no blank at its
// ends, no enclosing quotes) is stored as it is, as it always was. Any other
// path is stored marked: "file://" and the path's UTF-8 bytes
// percent-encoded, which is ASCII and reads the same in every language. A
// value without the mark, such as every file written before, is the path
// itself; an older program reads a marked value as a file that does not
// exist.

#include <QString>
#include <QStringView>

namespace util {

// The text to store for `path`.
QString StoredPath(QStringView path);
// The path a stored text names.
QString PathFromStored(QStringView stored);

}  // namespace util
