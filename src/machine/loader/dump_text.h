#pragma once
// Small text pieces of the dump files, appended to a string: padding to a
// column width. A width counts the columns the
// caller measured (the records' own measure), not UTF-8 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace loader {

inline void AppendBlanks(std::string& out, std::size_t n) { out.append(n, ' '); }

// "00" to "99": a number is written two digits per step.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the decimal digits of n so that they end just before `end`;
// returns where they begin (at most 20 characters before `end`).
inline char* PutDigitsBefore(char* end, std::uint64_t n)
{
    while (n >= 100) {
        const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        end -= 2;
        std::memcpy(end, &kDigitPairs[pair], 2);
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(n) * 2], 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// The text right-aligned in `width` columns; `columns` is the text's own.
inline void AppendRight(std::string& out, std::string_view text, std::size_t width, std::size_t columns)
{
    if (columns < width) AppendBlanks(out, width - columns);
    out += text;
}
// The same for ASCII text, whose columns are its bytes.
inline void AppendRight(std::string& out, std::string_view ascii, std::size_t width)
{
    AppendRight(out, ascii, width, ascii.size());
}

// The text left-aligned in `width` columns.
inline void AppendLeft(std::string& out, std::string_view text, std::size_t width, std::size_t columns)
{
    out += text;
    if (columns < width) AppendBlanks(out, width - columns);
}

}  // namespace loader
