#pragma once

namespace platform {

// The user's interface language as Windows numbers it: 1041 Japanese when the
// first set of LC_ALL, LC_MESSAGES and LANG starts with "ja", else 1033.
int UserDefaultUILanguage();

}  // namespace platform
