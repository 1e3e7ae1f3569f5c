#pragma once
// Letters for names that no file or folder is likely to have yet.

#include <cstddef>
#include <string>

namespace platform {

// Letters and digits chosen at random (a name made of them is still made
// exclusively, another tried if taken). Throws nothing for a count that
// fits a short string's own room (up to 15).
std::string RandomNameLetters(std::size_t count);

}  // namespace platform
