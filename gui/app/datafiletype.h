#pragma once

// The file kinds the project window knows by extension, and the list of
// recent projects.

#include <QString>
#include <QStringView>

#include <deque>

namespace gui::app {

// Indexes of the data-file type table.
inline constexpr int kProjectFileType = 0;
inline constexpr int kPointNameFileType = 5;
inline constexpr int kDataFileTypeCount = 11;

// The index of an extension ("prj" or ".prj", any letter case, at most 256
// characters looked at) in the type table: 0 project, 1 to 10 data files;
// -1 for anything else.
int FindDataFileType(QStringView extension);

// Moves `path` to the front of `recent` (no duplicates, exact comparison)
// and keeps at most `maxEntries`.
void AddRecentProject(std::deque<QString>& recent, const QString& path, int maxEntries = 4);

}  // namespace gui::app
