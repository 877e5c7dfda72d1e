#pragma once

// Secrets stored in settings files (login passwords): encrypted for the
// current user under a key of their own (the file "protect.key", mode 0600,
// in the per-user application folder) and written as text with a prefix.
// A stored value without the prefix is a plain value from an older file and
// reads as it stands.

#include <QString>

namespace util {

inline constexpr const char* kProtectedPrefix = "sbx1:";

// The protected form of `plain`; empty for an empty text, and empty when no
// key can be had (the secret is then not stored at all).
QString ProtectText(const QString& plain);
// The plain text of a stored value. A protected value that cannot be opened
// (another user's, damaged) reads as empty.
QString UnprotectText(const QString& stored);
bool IsProtectedText(const QString& stored);

// Where the key lives; tests may point it elsewhere (empty: the default).
void SetProtectionKeyFile(const QString& path);
QString ProtectionKeyFile();

}  // namespace util
