#include "platform/build_info.h"

namespace platform {

// The word is set at compile time by the macro.
const char* BuildPlatformWord() { return ORVANE_PLATFORM_WORD; }

}  // namespace platform
