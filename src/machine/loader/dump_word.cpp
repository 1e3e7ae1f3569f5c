#include "machine/loader/dump_word.h"

#include <cstddef>

namespace loader {

namespace {

// Writes n right-aligned in the `width` characters that end at `end`
// (blanks before it); the caller's width holds every digit.
char* RightAligned(char* end, std::size_t width, unsigned n, char sign)
{
    char* p = end;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (sign != 0) *--p = sign;
    while (p > end - width) *--p = ' ';
    return end;
}

}  // namespace

// A dump writes one form per memory row: the 45 characters are put in place,
// without a string per part.
char* PutMryWord(char* at, int w)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const unsigned u = static_cast<unsigned>(w) & 0xFFFFu;
    char* p = at;
    *p++ = ' ';
    if (u >= 32 && u <= 126) {
        *p++ = '\'';
        *p++ = static_cast<char>(u);
        *p++ = '\'';
    } else {
        *p++ = ' ';
        *p++ = ' ';
        *p++ = ' ';
    }
    *p++ = ':';
    *p++ = '#';
    for (int shift = 12; shift >= 0; shift -= 4) *p++ = kHex[(u >> shift) & 0xFu];
    *p++ = ':';
    p = RightAligned(p + 5, 5, u, 0);
    *p++ = ':';
    const int s = static_cast<int>(static_cast<short>(static_cast<unsigned short>(u)));
    p = RightAligned(p + 6, 6, static_cast<unsigned>(s < 0 ? -s : s), s < 0 ? '-' : '+');
    *p++ = ':';
    static constexpr char kNibbles[16][5] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    for (int shift = 12; shift >= 0; shift -= 4) {
        *p++ = ' ';
        const char* bits = kNibbles[(u >> shift) & 0xFu];
        for (int k = 0; k < 4; ++k) *p++ = bits[k];
    }
    *p++ = ':';
    return p;
}

void AppendMryWord(std::string& out, int w)
{
    char text[kMryWordChars];
    out.append(text, static_cast<std::size_t>(PutMryWord(text, w) - text));
}

}  // namespace loader

void DspMryWordA(std::ostream& os, int w)
{
    std::string text;
    loader::AppendMryWord(text, w);
    os << text;
}
