#pragma once

// The Japanese and Chinese texts live in two shared libraries of the
// program, each holding one compiled translation as an embedded resource.
// A library is loaded by its absolute path, never through the search path:
// beside the program, else in the installed tree's folder for the program's
// own libraries (gui/common/programlibrary.h). One that is missing or broken
// leaves the English texts, silently.

#include <QString>
#include <QStringList>

class QTranslator;

namespace util {
class CAppIniFile;
}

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

// The program's language for a desktop whose languages are `uiLanguages`
// (most wanted first, as QLocale::uiLanguages() gives them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG): the first of them the program has,
// Japanese, Chinese or English; English when it has none of them.
int DesktopLanguage(const QStringList& uiLanguages);

// The language chosen: the one stored in `settings` (the menu's choice), or
// the desktop's while none is stored.
int ChosenLanguage(util::CAppIniFile& settings);
// The language to start in: ChosenLanguage; on the first start, when none is
// stored yet, the desktop's is stored at once, so that it stays until the
// user chooses another in the menu.
int StartLanguage(util::CAppIniFile& settings);

}  // namespace gui::app
