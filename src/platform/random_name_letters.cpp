#include "platform/random_name_letters.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

std::string RandomNameLetters(std::size_t count)
{
    // Seeded once from two clocks and where this process's stack lies (which
    // differs from process to process): a random_device may throw, and some
    // C libraries' gives every process the same numbers.
    static std::mt19937 random = [] {
        const int here = 0;
        const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        const std::uint64_t mixed = wall ^ (steady * 0x9E3779B97F4A7C15ULL) ^ reinterpret_cast<std::uintptr_t>(&here);
        return std::mt19937(static_cast<std::uint32_t>(mixed ^ (mixed >> 32)));
    }();
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string letters;
    for (std::size_t i = 0; i < count; ++i) letters += kLetters[random() % (sizeof kLetters - 1)];
    return letters;
}

}  // namespace platform
