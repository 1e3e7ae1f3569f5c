#include "lexer/operand_field_normalising.h"

#include <vector>

#include "model/casl_chars.h"
#include "model/compact_text.h"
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
    for (const C ch : field) {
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

// What the last normalisation of a line wrote, for which opcode, and
// whether that text is known to normalise to itself. The texts are compact
// values: the memo holds one entry per line of the file.
template <class C>
struct NormalisedField {
    CompactText<C> op;
    CompactText<C> text;
    bool fixed = false;
};

// The step runs once per program over every line of the file, so a file of
// many programs would normalise each field once per program. A field that
// still holds what its last normalisation wrote, when that text normalises
// to itself, would only be written again as it is: it is passed over. The
// memo compares the texts themselves, so a field changed since is always
// normalised again. A file of one program runs the step once and keeps no
// memo; a file of several drops it after as many calls as it has programs.
template <class A>
int TrimZenOprndCom(const Ctx& c, const LineDesc& d)
{
    using C = typename A::Char;
    thread_local const LineDesc* memo_desc = nullptr;
    thread_local std::vector<NormalisedField<C>> memo;
    thread_local std::int32_t calls = 0;
    const std::int32_t programs = A::ProgramCount(c);
    const bool remember = programs > 1;
    if (memo_desc != &d || !remember) {
        std::vector<NormalisedField<C>>().swap(memo);
        memo_desc = &d;
        calls = 0;
    }
    const std::int32_t count = A::LineCount(c);
    for (std::int32_t j = 0; j < count; ++j) {
        const View<C> op = A::Opcode(c, j);
        const View<C> field = A::Field(c, j);
        if (op.empty() || field.empty()) continue;
        // Written back, such a field would stay as it is: the line is passed
        // over, and its memo entry, compared by its texts, stays harmless.
        if (NormalisesToItself(field)) continue;
        if (!remember) {
            A::SetField(c, j, Normalise(d, op, field));
            continue;
        }
        // The memo takes its room with the first line that needs it: a file
        // whose fields all pass over above keeps none.
        if (memo.size() < static_cast<std::size_t>(count)) memo.resize(static_cast<std::size_t>(count));
        NormalisedField<C>& last = memo[static_cast<std::size_t>(j)];
        if (last.fixed && last.text.view() == field && last.op.view() == op) continue;
        Text<C> out = Normalise(d, op, field);
        last.fixed = out == field;
        last.op.assign(op);
        last.text.assign(out);
        A::SetField(c, j, out);
    }
    if (remember && ++calls >= programs) {
        std::vector<NormalisedField<C>>().swap(memo);
        calls = 0;
    }
    return 0;
}

template <class A>
int TrimOprndComStr(const Ctx& c, const LineDesc&, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (!A::Field(c, j).empty()) A::SetField(c, j, Trim(A::Field(c, j)));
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
