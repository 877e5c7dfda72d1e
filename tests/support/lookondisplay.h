#pragma once

// The programs that show windows on a real display for a look at them (or a
// screenshot), not tests:  name [en|ja|zh] [seconds]. The first argument
// names the language loaded; the run ends after the seconds of the second,
// or without them once the user closes the windows.
//
//   int main(int argc, char** argv) {
//       QApplication app(argc, argv);
//       testsupport::LoadLookLanguage(argc, argv, ARMDECK_PROGRAM_DIR);
//       ... the windows shown ...
//       return testsupport::RunLook(app, argc, argv);
//   }

#include "gui/app/languagelibrary.h"
#include "util/language.h"

#include <QApplication>
#include <QString>
#include <QTimer>

namespace testsupport {

// The language of the first argument ("ja", "zh"; English otherwise) loaded
// from the language libraries in `programFolder`.
inline void LoadLookLanguage(int argc, char** argv, const QString& programFolder) {
    const QString language = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("en");
    if (language == QLatin1String("ja"))
        gui::app::LoadLanguageLibrary(util::kLangJapanese, programFolder);
    else if (language == QLatin1String("zh"))
        gui::app::LoadLanguageLibrary(util::kLangChinese, programFolder);
}

// Runs the application until the seconds of the second argument have passed
// (none: until it quits); its exit code.
inline int RunLook(QApplication& app, int argc, char** argv) {
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 0;
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

}  // namespace testsupport
