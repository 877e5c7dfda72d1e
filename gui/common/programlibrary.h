#pragma once

// The libraries the program loads at run time (the syntax check, the
// languages) are found by absolute path computed from the program's folder,
// never through the search path: beside the program first (the build
// folder's layout), then in the installed tree's folder for them, relative
// to the program's folder.

#include <QString>

namespace gui::common {

enum class ProgramLibraryKind {
    Shared,   // a library other programs use too (libGrammex.so)
    Private,  // one only the program loads (the language libraries)
};

// The absolute path of `fileName` for a program in `programFolder`: the
// first of the two places that holds it, or the place beside the program
// when neither does.
QString ProgramLibraryPath(const QString& programFolder, ProgramLibraryKind kind,
                           const QString& fileName);

// The program's own folder, which libraries loaded later (each syntax check
// loads its library anew) are found from: the folder the application was
// started with, else the running executable's folder. The application sets
// it at its start; an empty text goes back to the executable's folder.
// User-interface thread only.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

}  // namespace gui::common
