#pragma once

namespace platform {

// The platform word of the start-up banner: "x64  " or "Win32  ".
const char* BuildPlatformWord();

}  // namespace platform
