/*
 * Picks 1041 or 1033 from the first locale value that is set.
 */
#include "platform/user_language.h"

#include <string_view>

namespace platform {

int UserDefaultUILanguageFor(const char* lc_all, const char* lc_messages, const char* lang)
{
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        // "ja_JP.UTF-8" gives 1041; "C" gives 1033.
        return std::string_view(value).substr(0, 2) == "ja" ? 1041 : 1033;
    }
    return 1033;
}

}  // namespace platform
