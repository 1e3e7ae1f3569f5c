#include "machine/loader/dump_word.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "machine/loader/dump_text.h"

namespace loader {

namespace {

// " 0000 0000" to " 1111 1111": the bits of a word, a byte per step.
constexpr std::array<std::array<char, 10>, 256> kByteBits = [] {
    std::array<std::array<char, 10>, 256> bits{};
    for (std::size_t b = 0; b < 256; ++b) {
        auto& text = bits[b];
        text[0] = ' ';
        text[5] = ' ';
        for (std::size_t k = 0; k < 8; ++k) text[k < 4 ? 1 + k : 2 + k] = (b >> (7 - k)) & 1u ? '1' : '0';
    }
    return bits;
}();

}  // namespace

// A dump writes one form per memory row: the 45 characters are put in place,
// without a string per part, the numbers two digits per step and the bits
// a byte per step.
char* PutMryWord(char* at, int w)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const unsigned u = static_cast<unsigned>(w) & 0xFFFFu;
    char* p = at;
    if (u >= 32 && u <= 126) {
        std::memcpy(p, " ' ':#", 6);
        p[2] = static_cast<char>(u);
    } else {
        std::memcpy(p, "    :#", 6);
    }
    p += 6;
    p[0] = kHex[u >> 12];
    p[1] = kHex[(u >> 8) & 0xFu];
    p[2] = kHex[(u >> 4) & 0xFu];
    p[3] = kHex[u & 0xFu];
    p[4] = ':';
    p += 5;
    // Unsigned in five columns, signed in six: both always fit.
    std::memcpy(p, "     :      :", 13);
    PutDigitsBefore(p + 5, u);
    const int s = static_cast<int>(static_cast<short>(static_cast<unsigned short>(u)));
    char* const sign = PutDigitsBefore(p + 12, static_cast<unsigned>(s < 0 ? -s : s)) - 1;
    *sign = s < 0 ? '-' : '+';
    p += 13;
    std::memcpy(p, kByteBits[u >> 8].data(), 10);
    std::memcpy(p + 10, kByteBits[u & 0xFFu].data(), 10);
    p[20] = ':';
    return p + 21;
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
