#pragma once
// What an address-constant name stands for: the one lookup that address
// operands and DC address constants share.
//
// A name is first compared with the names of the file's other programs (the
// line's own program is skipped, so its name is found below as the label of
// its START line), then with the labels of the line's own program from its
// START line up to, not including, its END line. Comparisons are exact. The
// first match wins and is marked: a program as called, a label's line as
// referenced. The address is the one the target holds at that moment: a
// program's start address, or the address the latest address pass gave the
// label's line.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "model/basic_data.h"
#include "model/line_access.h"

namespace constants {

struct NameTarget {
    enum class Kind { kNone, kProgram, kLabel };
    Kind kind = Kind::kNone;
    std::int32_t address = 0;
    std::int32_t index = -1;  // the program index or the label's line index
};

// The target of `name` for line `line`; marks it. Kind::kNone when nothing
// matches (nothing is marked then). A is a record storage of line_access.
template <class A>
NameTarget ResolveAdrName(const line_access::Ctx& c, std::int32_t line, typename A::View name)
{
    std::int32_t prg = 0;
    if constexpr (std::is_same_v<typename A::Record, SrcDataW>) {
        prg = GetPrgNrOfLineW(c.b, line);
    } else {
        prg = GetPrgNrOfLineA(c.b, line);
    }
    auto& prgs = PrgsOf<typename A::Record>(c.b);
    for (std::size_t p = 0; p < prgs.size(); ++p) {
        if (static_cast<std::int32_t>(p) == prg || typename A::View(prgs[p].PrgName) != name) continue;
        prgs[p].CalledFlag = true;
        return NameTarget{NameTarget::Kind::kProgram, prgs[p].AbAdrAtStart, static_cast<std::int32_t>(p)};
    }
    const auto span = A::Program(c, prg);
    if (!span) return {};
    for (std::int32_t l = span->start; l < span->end; ++l) {
        auto* rec = A::Line(c, l);
        if (rec == nullptr) break;
        if (rec->LabelText.empty() || typename A::View(rec->LabelText) != name) continue;
        rec->LabelUsedFlag = true;
        return NameTarget{NameTarget::Kind::kLabel, rec->LineAdr, l};
    }
    return {};
}

}  // namespace constants
