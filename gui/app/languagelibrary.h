#pragma once

// The Japanese and Chinese texts live in two shared libraries of the
// program, each holding one compiled translation as an embedded resource.
// A library is loaded by its absolute path, never through the search path:
// beside the program, else in the installed tree's folder for the program's
// own libraries (gui/common/programlibrary.h). One that is missing or broken
// leaves the English texts, silently.

#include <QString>

class QTranslator;

namespace gui::app {

// The file name of a language's library ("libArmdeckResJpn.so" for 1,
// "libArmdeckResChn.so" for 2), empty for every other language id.
QString LanguageLibraryName(int languageId);

// Loads the library of `languageId`, found from the program's folder
// `folder`, and installs its translation in the application. Returns the
// installed translator (owned by the application object), or nullptr when
// English stays.
QTranslator* LoadLanguageLibrary(int languageId, const QString& folder);

// Installs Qt's own translation of its standard texts (the buttons of message
// boxes and dialogs) for `languageId` from Qt's translation folder. Returns
// the translator (owned by the application object), or nullptr when there is
// none for that language.
QTranslator* LoadQtTranslation(int languageId);

}  // namespace gui::app
