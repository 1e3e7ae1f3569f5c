#pragma once
// Upper-case hexadecimal texts of the machine's messages.

#include <cstdint>
#include <string>

namespace machine {

// v in upper-case hexadecimal, zero-filled to at least min_digits digits.
inline std::string HexText(std::uint32_t v, int min_digits = 1) {
    static const char kDigits[] = "0123456789ABCDEF";
    char buf[8];
    int n = 0;
    do {
        buf[n++] = kDigits[v & 0xF];
        v >>= 4;
    } while (v != 0);
    std::string text;
    for (int i = n; i < min_digits; ++i) text += '0';
    while (n > 0) text += buf[--n];
    return text;
}

// A 16-bit word (the low 16 bits of an int as held) as four digits.
inline std::string Word4(int word) { return HexText(static_cast<std::uint32_t>(word) & 0xFFFFu, 4); }

// A non-negative number such as an address or PR, at least four digits.
inline std::string Hex4(int v) { return HexText(static_cast<std::uint32_t>(v), 4); }

// The same without a minimum width.
inline std::string Hex(int v) { return HexText(static_cast<std::uint32_t>(v)); }

}  // namespace machine
