#pragma once
// The reason for a Windows error in the words the Linux program uses
// ("No such file or directory"), so that a report reads the same on both.

#include <string>

namespace platform {

std::string SystemReason(unsigned long error);

}  // namespace platform
