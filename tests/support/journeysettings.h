#pragma once

// The set-up the settings and generation journeys share: Line1 with its
// window opened as the user opens it, a command of its menus chosen and the
// dialog it opens driven, the controller's answers as a script, and the
// lines the controller received since the window opened.
//
//   testsupport::settings::Line1Window line1;     // or line1(GetParam())
//   ASSERT_TRUE(line1.Open());
//   Script(*line1.fake, {{"$getcmu", "38400,8,1,1,1,0\rOK\r"}});
//   ASSERT_TRUE(line1.Run(cmd::kCommunicationSetting, "controllerCommSettingDialog",
//                         [&](QDialog& dialog) { ... clicks ... }));
//   EXPECT_EQ(line1.Sent(), "$getcmu");

#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

class QDialog;

namespace testsupport {

namespace settings {

// A controller's answer to a line, after `delayMs`.
struct Reply {
    QByteArray line;
    QByteArray reply;
    int delayMs = 0;
};

// Each line answered once, in this order.
void Script(FakeController& fake, const std::vector<Reply>& replies);
// The replies' lines, "|" between.
std::string Lines(const std::vector<Reply>& replies);
// The lines received since `from` but for the window's polling, "|"
// between; the dialogs' own queries of the access level and the sequence
// execution flag count.
std::string Sent(const FakeController& fake, qsizetype from);

// Each case of `cases` (each with its `name`) in each language, named
// "<case>_<language>".
template <typename Case, std::size_t N>
auto InEachLanguage(const Case (&cases)[N]) {
    return ::testing::Combine(AllLanguages(), ::testing::ValuesIn(cases));
}
template <typename Case>
std::string CaseInLanguageName(const ::testing::TestParamInfo<std::tuple<int, Case>>& info) {
    return std::string(std::get<1>(info.param).name) + "_" +
           LanguageName({std::get<0>(info.param), info.index});
}

// Line1's journey (see operation::Line1) with the settings journeys' steps.
class Line1Window : public operation::Line1 {
public:
    // Line1 in `language`, its opening scripted by `opening` (the window's
    // polling unless named), holding `programs`.
    explicit Line1Window(int language = kEnglish, const Journey::Script& opening = {},
                         const QByteArray& programs = {});

    // The window's command chosen from its menus by access keys; true once
    // every box and dialog the journey announced has been answered.
    bool Choose(int command);
    // The same, the dialog named `dialog` handed to `drive` when it shows.
    bool Run(int command, const QString& dialog, std::function<void(QDialog&)> drive);
    // The lines received since the window opened (see Sent() above).
    std::string Sent() const { return settings::Sent(*fake, opened); }
};

}  // namespace settings
}  // namespace testsupport
