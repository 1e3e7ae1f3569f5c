#pragma once
// The reason for a Windows error in the words the Linux program uses
// ("No such file or directory"), so that a report reads the same on both.

#include <string>

namespace platform {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr unsigned long kDiskQuotaExceeded = 1295;

std::string SystemReason(unsigned long error);

}  // namespace platform
