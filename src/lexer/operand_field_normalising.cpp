#include "lexer/operand_field_normalising.h"

#include <cstdint>
#include <cstring>

#include "model/casl_chars.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_text_steps.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/text_utils_trim.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {

// Every step acts on a blank, a TAB or a ';', except that a field whose
// first '=' ends it loses the '=': a field with none of these that does not
// end in '=' comes out of every class's steps as it went in.
template <class C>
bool NormalisesToItself(View<C> field)
{
    // Eight bytes a step (the step runs over every field once per program):
    // a unit equal to one of the three shows as a zero unit of the word
    // XORed with it.
    constexpr std::uint64_t kOnes = ~std::uint64_t{0} / ((std::uint64_t{1} << (8 * sizeof(C))) - 1);
    constexpr std::uint64_t kHigh = kOnes << (8 * sizeof(C) - 1);
    constexpr std::size_t kUnits = sizeof(std::uint64_t) / sizeof(C);
    auto has_zero_unit = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHigh) != 0; };
    std::size_t i = 0;
    for (; i + kUnits <= field.size(); i += kUnits) {
        std::uint64_t v;
        std::memcpy(&v, field.data() + i, sizeof v);
        if (has_zero_unit(v ^ (kOnes * ' ')) || has_zero_unit(v ^ (kOnes * '\t')) || has_zero_unit(v ^ (kOnes * ';'))) {
            return false;
        }
    }
    for (; i < field.size(); ++i) {
        const C ch = field[i];
        if (ch == C(' ') || ch == C('\t') || ch == C(';')) return false;
    }
    return field.empty() || field.back() != C('=');
}

template <class C>
Text<C> Normalise(const LineDesc& d, View<C> op, View<C> field)
{
    if (NormalisesToItself(field)) return Text<C>(field);
    Text<C> s;
    switch (OprndClassOf(op)) {
    case OprndClass::kNone:
        return Text<C>(field);
    case OprndClass::kSimple:
        s = CutAtSemiColn(field);
        s = AllTabsToSpace(View<C>(s));
        s = CollapseAllSpace(View<C>(s));
        if (d.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
        if (d.cut_at_blank_equal_after_apost) s = CutAtBlankEqualAfterApost(View<C>(s));
        break;
    case OprndClass::kDc:
        s = DelComAfterSemiColn(field);
        s = TabToSpaceOutsideApost(View<C>(s));
        s = CollapseSpaceBeforeApost(View<C>(s));
        s = RemoveSpaceAroundComma(View<C>(s));
        break;
    case OprndClass::kInstruction:
        s = DelComAfterSemiColn(field);
        s = TabToSpaceOutsideApost(View<C>(s));
        s = CollapseSpaceBeforeApost(View<C>(s));
        if (d.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
        if (d.cut_at_blank_equal_after_apost) s = CutAtBlankEqualAfterApost(View<C>(s));
        s = RemoveSpaceAfterFirstEqual(View<C>(s));
        break;
    }
    return Trim(View<C>(s));
}

}  // namespace

std::string NormaliseOprndField(const LineDesc& d, std::string_view op, std::string_view field)
{
    return Normalise(d, op, field);
}
std::u16string NormaliseOprndField(const LineDesc& d, std::u16string_view op, std::u16string_view field)
{
    return Normalise(d, op, field);
}

// The step runs once per program over every line of the file. A field that
// normalises to itself (most fields, once normalised: what keeps a blank is
// mostly a character constant) is passed over, so a file of many programs
// does not normalise nearly all its fields again for each of them.
template <class A>
int TrimZenOprndCom(const Ctx& c, const LineDesc& d)
{
    const std::int32_t count = A::LineCount(c);
    for (std::int32_t j = 0; j < count; ++j) {
        const auto op = A::Opcode(c, j);
        const auto field = A::Field(c, j);
        if (op.empty() || field.empty() || NormalisesToItself(field)) continue;
        A::SetField(c, j, Normalise(d, op, field));
    }
    return 0;
}

template <class A>
int TrimOprndComStr(const Ctx& c, const LineDesc&, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        // Written only where the trim changes it.
        const auto field = A::Field(c, j);
        if (TrimmedView(field).size() != field.size()) A::SetField(c, j, Trim(field));
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(A)                                  \
    template int TrimZenOprndCom<A>(const Ctx&, const LineDesc&);    \
    template int TrimOprndComStr<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

ORVANE_OPERAND_FIELD_FILE_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
ORVANE_OPERAND_FIELD_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
