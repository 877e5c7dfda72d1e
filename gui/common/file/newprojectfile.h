#pragma once

// Free default names for new project files: "Armdeck.prj", else
// "Armdeck1.prj", "Armdeck2.prj", ... in a folder.

#include <QString>

namespace gui::common::file {

// Finds the first free name "<folder>/Armdeck[<n>]<extension>" and creates
// that file empty. `path` receives the name even when the file could not be
// created (false); a name taken by a folder ends the search with that name.
bool CreateNewProjectFile(QString& path, const QString& extension, const QString& folder);

// A free ".prj" name in the common application folder (the file found is
// created and removed again).
QString GetNewProjectFileName();

}  // namespace gui::common::file
