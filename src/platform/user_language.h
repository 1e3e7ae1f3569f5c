#pragma once

namespace platform {

// The user's interface language as Windows numbers it: 1041 Japanese, else
// 1033. On Windows the user's UI language; on Linux Japanese when the first
// set (non-empty) of LC_ALL, LC_MESSAGES and LANG starts with "ja".
int UserDefaultUILanguage();

// The same rule on given values (null or empty when unset).
int UserDefaultUILanguageFor(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace platform
