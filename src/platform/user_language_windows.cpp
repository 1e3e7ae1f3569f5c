#include <windows.h>

#include "platform/user_language.h"

namespace platform {

// Japanese in any of its variants is 1041; every other language is English.
int UserDefaultUILanguage()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? 1041 : 1033;
}

}  // namespace platform
