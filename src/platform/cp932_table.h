#pragma once
// The CP932 double-byte table (Microsoft's mapping), shared by every build
// so that a text converts the same on every system.

namespace platform::cp932 {

// Lead bytes 0x81-0x9F and 0xE0-0xFC, in that order.
inline constexpr int kLeadCount = 60;
// Trail bytes 0x40-0xFC (0x7F among them, which pairs with nothing).
inline constexpr int kTrailCount = 189;

extern const char16_t kDoubleByte[kLeadCount][kTrailCount];

}  // namespace platform::cp932
