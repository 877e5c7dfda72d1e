/*
 * Chooses the user-interface language and loads its translations. The language comes from the
 * settings file when its Application section has a Lang key; otherwise it comes from the desktop's
 * preferred languages, and StartLanguage writes that choice back. A language library is a shared
 * object whose one exported function gives the resource path of its translation.
 * LoadLanguageLibrary loads the library, reads that path and installs a translator, and
 * LoadQtTranslation installs Qt's own strings. English has no library, so both return nullptr for
 * it.
 */
#include "gui/app/languagelibrary.h"

#include "gui/common/programlibrary.h"
#include "util/appinifile.h"
#include "util/language.h"
#include "util/privateprofile.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace gui::app {
namespace {

// The one entry of a language library: the resource path of its translation.
using TranslationFileFunction = const char* (*)();
constexpr const char* kEntryName = "ArmdeckTranslationFile";

// On success qApp becomes the translator's parent and owns it. On failure the unique_ptr deletes
// the translator and nullptr is returned.
QTranslator* Install(std::unique_ptr<QTranslator> translator) {
    if (!QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    translator->setParent(qApp);
    return translator.release();
}

// An unreadable file counts as stored, so the value from GetLang is used and StartLanguage writes
// nothing. The key is matched in any letter case, so "LANG" counts.
bool IsLanguageStored(const QString& settingsPath) {
    util::PrivateProfile ini;
    // A file that exists but cannot be read is left as it is.
    if (!ini.Load(settingsPath))
        return true;
    for (const QString& key : ini.Keys(u"Application"))
        if (key.compare(QLatin1String("Lang"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

int DesktopLanguage(const QStringList& uiLanguages) {
    // The first entry, in the desktop's order, that is Japanese, Chinese or English wins. For
    // example, {"de-DE", "ja-JP", "en-US"} gives Japanese; a list with none of the three gives
    // English.
    for (const QString& name : uiLanguages) {
        switch (QLocale(name).language()) {
            case QLocale::Japanese:
                return util::kLangJapanese;
            case QLocale::Chinese:
                return util::kLangChinese;
            case QLocale::English:
                return util::kLangEnglish;
            default:
                break;
        }
    }
    return util::kLangEnglish;
}

int ChosenLanguage(util::CAppIniFile& settings) {
    if (IsLanguageStored(settings.Path()))
        return settings.GetLang();
    return DesktopLanguage(QLocale::system().uiLanguages());
}

int StartLanguage(util::CAppIniFile& settings) {
    if (IsLanguageStored(settings.Path()))
        return settings.GetLang();
    // ChosenLanguage finds the key still absent and returns the desktop language. Saving that
    // value means the next start finds it stored.
    settings.GetLang() = ChosenLanguage(settings);
    // A settings file that cannot be written is told when the program ends.
    settings.SaveAppSettings();
    return settings.GetLang();
}

QString LanguageLibraryName(int languageId) {
    switch (languageId) {
        case util::kLangJapanese:
            return QStringLiteral("libArmdeckResJpn.so");
        case util::kLangChinese:
            return QStringLiteral("libArmdeckResChn.so");
        default:
            return {};
    }
}

QTranslator* LoadLanguageLibrary(int languageId, const QString& folder) {
    const QString name = LanguageLibraryName(languageId);
    if (name.isEmpty() || folder.isEmpty())
        return nullptr;
    // Stays loaded for the life of the process: its resource is in use.
    auto* library = new QLibrary(
        common::ProgramLibraryPath(folder, common::ProgramLibraryKind::Private, name), qApp);
    // Only a library that fails to load is deleted. Once loaded, it stays parented to qApp even if
    // a later step fails.
    if (!library->load()) {
        delete library;
        return nullptr;
    }
    const auto entry = reinterpret_cast<TranslationFileFunction>(library->resolve(kEntryName));
    const char* resource = entry ? entry() : nullptr;
    if (!resource)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromUtf8(resource)))
        return nullptr;
    return Install(std::move(translator));
}

QTranslator* LoadQtTranslation(int languageId) {
    QString name;
    if (languageId == util::kLangJapanese)
        name = QStringLiteral("qtbase_ja");
    else if (languageId == util::kLangChinese)
        name = QStringLiteral("qtbase_zh_CN");
    else
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // Loads qtbase_ja or qtbase_zh_CN from Qt's translations folder; if the file is missing or
    // unreadable, nullptr is returned.
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return Install(std::move(translator));
}

}  // namespace gui::app
