#pragma once
// What the parts of the file layer share: its common part
// (file_system.cpp) and each system's part.

#include <cstddef>
#include <string>

namespace platform {

// Letters and digits chosen at random, for a name that no file or folder is
// likely to have yet (it is still made exclusively).
std::string RandomNameLetters(std::size_t count);

#ifdef _WIN32
// The reason for a Windows error in the words the Linux program uses
// ("No such file or directory").
std::string SystemReason(unsigned long error);
#endif

}  // namespace platform
