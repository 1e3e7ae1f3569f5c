#pragma once
// Small text pieces of the dump files, appended to a string: padding to a
// column width. A width counts the columns the
// caller measured (the records' own measure), not UTF-8 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace loader {

inline void AppendBlanks(std::string& out, std::size_t n) { out.append(n, ' '); }

// A non-negative number right-aligned in `width` columns (wider when it
// needs more), as AppendRight does with its decimal text.
inline void AppendNumberRight(std::string& out, std::uint64_t n, std::size_t width)
{
    char digits[20];
    std::size_t k = sizeof digits;
    do {
        digits[--k] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    const std::size_t length = sizeof digits - k;
    if (length < width) AppendBlanks(out, width - length);
    out.append(digits + k, length);
}

// An address as four hexadecimal digits at least, as machine::Hex4 writes it.
inline void AppendHex4(std::string& out, std::uint32_t v)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char digits[8];
    std::size_t k = sizeof digits;
    do {
        digits[--k] = kHex[v & 0xFu];
        v >>= 4;
    } while (v != 0 || sizeof digits - k < 4);
    out.append(digits + k, sizeof digits - k);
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
