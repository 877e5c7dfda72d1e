#pragma once

// Path helpers and the program's folders.
//
// Paths keep the length limit the stored files were made for: a built path
// longer than kMaxBuiltPath characters is refused (left empty).

#include <QString>

namespace util {

inline constexpr int kMaxBuiltPath = 258;
inline constexpr const char* kCompanyFolder = "Korvell";
inline constexpr const char* kProgramName = "Armdeck";

// The per-user application folder (settings store, key of protected texts):
// <config>/Korvell/Armdeck. Created when missing; empty when the system names
// no such location.
QString PerUserFolder();
// The common application folder (application settings, new projects):
// <data>/Korvell/Armdeck. Created when missing.
QString CommonFolder();
// The program's common data folder, <data>/<company>/<product>/ with the
// version block's names; only the log folder lives there.
QString GetCommonDataFolder();

// The running program's own full path.
QString GetModulePath();

// `path` becomes `text`, or empty (and false) when `text` is longer than
// kMaxBuiltPath characters.
bool FormatPath(QString& path, const QString& text);

// A copy of at most 256 characters; empty for a null text.
QString CopyPathText(const QString& source);

struct PathParts {
    QString drive;   // always empty here
    QString folder;  // with its trailing separator
    QString name;
    QString extension;  // with its dot
};
PathParts SplitPath(const QString& fullPath);

// A name that stays one file in the folder it is put in: no "/", no NUL
// character and no "..".
bool IsSafeFileName(const QString& name);

// The path exists and is not a folder.
bool IsExistingFile(const QString& path);
// Why a whole file cannot be written at `path`, as the system says it, after
// the path ("<path>: <reason>"); empty when a write would start there. Tried
// as the program's file writes do (a new file beside the old one, renamed
// over it), without changing anything.
QString UnwritablePathText(const QString& path);

}  // namespace util
