#pragma once

// A journey run once in each language:
//
//   INSTANTIATE_TEST_SUITE_P(Languages, Suite, testsupport::BothLanguages(),
//                            testsupport::LanguageName);
//
// names its runs ".../English" and ".../Japanese".

#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline auto BothLanguages() {
    return ::testing::Values(kEnglish, kJapanese);
}

inline std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    return info.param == kEnglish ? "English" : "Japanese";
}

}  // namespace testsupport
