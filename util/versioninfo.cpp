/*
 * Answers version-string queries from a fixed table compiled into the program, with one
 * translation. Both version entries come from a macro the build may define, or a fallback when it
 * does not.
 */
#include "util/versioninfo.h"

#include <algorithm>
#include <iterator>

#ifndef ARMDECK_VERSION
// Used for FileVersion and ProductVersion when the build supplies no version.
#define ARMDECK_VERSION "0.0.0"
#endif

namespace util {
namespace {

struct VersionString {
    const char* name;
    const char* value;
};

// The one string table, US English in Unicode (0x0409, 0x04B0).
constexpr VersionString kStrings[] = {
    {"CompanyName", "Korvell"},
    {"FileDescription", "Armdeck"},
    {"FileVersion", ARMDECK_VERSION},
    {"InternalName", "Armdeck"},
    {"LegalCopyright", "Copyright (C) Korvell"},
    {"OriginalFilename", "Armdeck"},
    {"ProductName", "Armdeck"},
    {"ProductVersion", ARMDECK_VERSION},
};

}  // namespace

// One translation only, so PreferredTranslation() index 0 names it.
CVersionInfo::CVersionInfo() : m_translations{{0x0409, 0x04B0}} {}

bool CVersionInfo::GetString(const QString& name, QString& value) const {
    // Linear search with an exact, case-sensitive name match; "fileversion" finds nothing.
    const auto* found =
        std::find_if(std::begin(kStrings), std::end(kStrings),
                     [&](const VersionString& s) { return name == QLatin1String(s.name); });
    if (found == std::end(kStrings)) {
        value.clear();
        return false;
    }
    value = QString::fromLatin1(found->value);
    return true;
}

}  // namespace util
