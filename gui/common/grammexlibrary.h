#pragma once

// The syntax-check library, bound at run time. Each check loads
// libGrammex.so.1 (its soname) by absolute path from the program's folder (never through
// the search path: beside the program, else in the installed library folder,
// see programlibrary.h), looks up its entry, calls it once with room for
// kGrammexCapacity findings and unloads it. A missing library or entry
// makes the check do nothing: the caller gets no answer and shows nothing.

#include "grammex/grammex.h"

#include <QLibrary>
#include <QString>

#include <optional>
#include <vector>

namespace gui::common {

inline constexpr int kGrammexCapacity = 100;

// The entries the library exports.
inline constexpr char kGrammexEntry[] = "Grammex";
inline constexpr char kGrammexIONameEntry[] = "IONChk";
inline constexpr char kGrammexPointNameEntry[] = "PNmChk";

// The texts of one check, 8-bit and CR LF ended as the library reads them.
// Empty texts are passed as null.
struct GrammexTexts {
    QByteArray program;
    QByteArray common;
    QByteArray pointNames;
    QByteArray ioNames;
};

// The library loaded with one entry resolved, unloaded when this goes. A
// check loads it before it touches anything, so that without the library it
// changes nothing at all.
class GrammexLibrary {
public:
    explicit GrammexLibrary(const char* entry = kGrammexEntry);
    ~GrammexLibrary();
    GrammexLibrary(const GrammexLibrary&) = delete;
    GrammexLibrary& operator=(const GrammexLibrary&) = delete;

    // Both the library and the entry were found.
    bool IsLoaded() const { return m_function != nullptr; }
    // The findings in the library's order (at most kGrammexCapacity); none
    // when not loaded. Calls are serialised: the library is not re-entrant.
    // `stopped` (if given) tells whether the check stopped at the capacity
    // with more findings than it returned.
    std::vector<GrammexResult> Run(const GrammexTexts& texts, bool* stopped = nullptr) const;

private:
    QLibrary m_library;
    GrammexEntry m_function = nullptr;
    GrammexStoppedEntry m_stopped = nullptr;
};

// Loads the library, runs `entry` over `texts` and unloads it. Nothing when
// the library or the entry is missing. `stopped` as for Run().
std::optional<std::vector<GrammexResult>> RunGrammexCheck(const GrammexTexts& texts,
                                                          const char* entry = kGrammexEntry,
                                                          bool* stopped = nullptr);

// The library's absolute path, found from the program's folder
// (ProgramFolder()), unless a folder was set here: then the file in that
// folder (tests without the application set the build's library folder; an
// empty text restores the search).
QString GrammexLibraryPath();
void SetGrammexLibraryFolder(const QString& folder);

}  // namespace gui::common
