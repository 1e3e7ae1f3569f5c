/*
 * Reads the three locale variables in order and applies the shared language rule.
 */
#include <cstdlib>

#include "platform/user_language.h"

namespace platform {

int UserDefaultUILanguage()
{
    return UserDefaultUILanguageFor(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace platform
