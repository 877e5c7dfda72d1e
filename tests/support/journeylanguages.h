#pragma once

// A journey run once in each language:
//
//   INSTANTIATE_TEST_SUITE_P(Languages, Suite, testsupport::BothLanguages(),
//                            testsupport::LanguageName);
//
// names its runs ".../English" and ".../Japanese"; AllLanguages() adds
// ".../Chinese".

#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline auto BothLanguages() {
    return ::testing::Values(kEnglish, kJapanese);
}

inline auto AllLanguages() {
    return ::testing::Values(kEnglish, kJapanese, kChinese);
}

inline std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    switch (info.param) {
        case kJapanese:
            return "Japanese";
        case kChinese:
            return "Chinese";
        default:
            return "English";
    }
}

}  // namespace testsupport
