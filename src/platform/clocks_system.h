#pragma once
// The clocks each system reads in its own way, behind the test hooks of
// clocks.h.

#include <cstdint>

#include "platform/clocks.h"

namespace platform {

// A monotonic counter in nanoseconds.
std::int64_t SystemMonotonicNs();
// The local date and time now; false when it cannot be determined.
bool SystemLocalNow(LocalDateTime& out);

}  // namespace platform
