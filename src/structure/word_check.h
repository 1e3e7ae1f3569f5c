#pragma once
// A full-width check on one word (a label, a program name, a START operand),
// as a member's description names it: the service of line analysis for wide
// text, the one for narrow text, or none. The services report and count by
// themselves; their results play no part in the structure checks.

#include <cstdint>
#include <string_view>

class TCorrectScode;

namespace structure {

struct WordCheck {
    int (*wide)(TCorrectScode&, std::u16string_view, std::int32_t) = nullptr;
    int (*narrow)(TCorrectScode&, std::string_view, std::int32_t) = nullptr;

    void operator()(TCorrectScode& cs, std::u16string_view word, std::int32_t line) const
    {
        if (wide != nullptr) wide(cs, word, line);
    }
    void operator()(TCorrectScode& cs, std::string_view word, std::int32_t line) const
    {
        if (narrow != nullptr) narrow(cs, word, line);
    }
};

}  // namespace structure
