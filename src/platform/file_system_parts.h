#pragma once
// What the parts of the file layer share: its common part
// (file_system.cpp) and each system's part.

#include <cstddef>
#include <string>

namespace platform {

// Letters and digits chosen at random, for a name that no file or folder is
// likely to have yet (it is still made exclusively).
std::string RandomNameLetters(std::size_t count);

}  // namespace platform
