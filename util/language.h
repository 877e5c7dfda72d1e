#pragma once

// The user-interface language of the process: 0 English, 1 Japanese,
// 2 Chinese. Any other value is kept as set and reads as English wherever a
// text is chosen by language.

namespace util {

inline constexpr int kLangEnglish = 0;
inline constexpr int kLangJapanese = 1;
inline constexpr int kLangChinese = 2;

int LanguageId();
void SetLanguageId(int id);

}  // namespace util
