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
//
// Within a ScopedLabelIndex of the storage (constants/label_index.h) the
// labels are found through the index, with the same first match.

#include <cstdint>
#include <string_view>

#include "constants/label_index.h"
#include "model/line_access.h"

namespace constants {

struct NameTarget {
    enum class Kind { kNone, kProgram, kLabel };
    Kind kind = Kind::kNone;
    std::int32_t address = 0;
};

// The target of `name` for line `line`; marks it. Kind::kNone when nothing
// matches (nothing is marked then). A is a record storage of line_access.
template <class A>
NameTarget ResolveAdrName(const line_access::Ctx& c, std::int32_t line, typename A::View name)
{
    const std::int32_t prg = A::ProgramOfLine(c, line);
    for (std::int32_t p = 0; p < A::ProgramCount(c); ++p) {
        if (p == prg || A::PrgName(c, p) != name) continue;
        A::SetCalled(c, p, true);
        return NameTarget{NameTarget::Kind::kProgram, A::PrgStartAdr(c, p)};
    }
    if (LabelIndex<A>* index = ScopedLabelIndex<A>::Active(c)) {
        const auto l = index->LabelLine(c, prg, name);
        auto* rec = l ? A::Line(c, *l) : nullptr;
        if (rec == nullptr) return {};
        rec->LabelUsedFlag = true;
        return NameTarget{NameTarget::Kind::kLabel, rec->LineAdr};
    }
    const auto span = A::Program(c, prg);
    if (!span) return {};
    for (std::int32_t l = span->start; l < span->end; ++l) {
        auto* rec = A::Line(c, l);
        if (rec == nullptr) break;
        if (rec->LabelText.empty() || typename A::View(rec->LabelText) != name) continue;
        rec->LabelUsedFlag = true;
        return NameTarget{NameTarget::Kind::kLabel, rec->LineAdr};
    }
    return {};
}

}  // namespace constants
