#include "machine/loader/dump_word.h"

#include "machine/hex_text.h"
#include "machine/loader/dump_text.h"

namespace loader {

void AppendMryWord(std::string& out, int w)
{
    const unsigned u = static_cast<unsigned>(w) & 0xFFFFu;
    out += ' ';
    if (u >= 32 && u <= 126) {
        out += '\'';
        out += static_cast<char>(u);
        out += '\'';
    } else {
        out += "   ";
    }
    out += ":#";
    out += machine::HexText(u, 4);
    out += ':';
    AppendRight(out, std::to_string(u), 5);
    out += ':';
    const int s = static_cast<int>(static_cast<short>(static_cast<unsigned short>(u)));
    AppendRight(out, (s < 0 ? "-" : "+") + std::to_string(s < 0 ? -s : s), 6);
    out += ':';
    for (int group = 3; group >= 0; --group) {
        out += ' ';
        for (int bit = group * 4 + 3; bit >= group * 4; --bit) out += ((u >> bit) & 1u) != 0 ? '1' : '0';
    }
    out += ':';
}

}  // namespace loader

void DspMryWordA(std::ostream& os, int w)
{
    std::string text;
    loader::AppendMryWord(text, w);
    os << text;
}
