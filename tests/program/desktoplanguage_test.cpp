// The language of the first start follows the desktop's; once stored (the
// first start stores it, the menu changes it) the stored one wins.

#include "tests/program/programprocess.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ProgramProcess;

TEST(DesktopLanguage, TheFirstStartTakesTheDesktopsLanguageAndStoresIt) {
    const struct {
        const char* name;
        QList<QPair<QString, QString>> environment;
        QByteArray stored;    // Armdeck.ini before the start; empty: none
        const char* library;  // the language library loaded; empty: English
        const char* lang;     // the Lang line stored afterwards
    } cases[] = {
        {"Japanese desktop", {{"LANG", "ja_JP.UTF-8"}}, "", "libArmdeckResJpn.so", "Lang=1"},
        {"Chinese desktop", {{"LANG", "zh_CN.UTF-8"}}, "", "libArmdeckResChn.so", "Lang=2"},
        {"LC_ALL over LANG",
         {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}},
         "",
         "libArmdeckResJpn.so",
         "Lang=1"},
        {"LANGUAGE's first known language",
         {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr_FR:zh_CN:ja_JP"}},
         "",
         "libArmdeckResChn.so",
         "Lang=2"},
        {"German desktop", {{"LANG", "de_DE.UTF-8"}}, "", "", "Lang=0"},
        {"English chosen in the menu",
         {{"LANG", "ja_JP.UTF-8"}},
         "[Application]\r\nLang=0\r\n",
         "",
         "Lang=0"},
        {"Chinese chosen in the menu",
         {{"LANG", "ja_JP.UTF-8"}},
         "[Application]\r\nLang=2\r\n",
         "libArmdeckResChn.so",
         "Lang=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramProcess program;
        for (const auto& [name, value] : c.environment)
            program.SetEnv(name, value);
        if (!c.stored.isEmpty()) {
            ASSERT_TRUE(program.WriteSettings(c.stored));
        }
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(program.WaitUntilRunning()) << program.Error().toStdString();
        // Stored from the start on, before any exit.
        EXPECT_TRUE(program.Settings().contains(QLatin1String(c.lang)))
            << program.Settings().toStdString();
        const bool loaded = program.Error().contains(QLatin1String("loaded library: "));
        if (*c.library) {
            EXPECT_TRUE(program.Error().contains(QLatin1String(c.library)))
                << program.Error().toStdString();
        } else {
            EXPECT_FALSE(loaded) << program.Error().toStdString();
        }
    }
}

}  // namespace
