#pragma once
// Decimal texts and English ordinals.

#include <cstdint>
#include <string>

std::string IntToStrA(std::int32_t n);
std::u16string IntToStrW(std::int32_t n);
std::u16string IntToStrAW(std::int32_t n);

// "1st", "2nd", "3rd"; every other n gives its decimal text and "th"
// (so 11th, 21th, 22th, 0th).
std::string OrdinalStrA(std::int32_t n);
std::u16string OrdinalStrW(std::int32_t n);
