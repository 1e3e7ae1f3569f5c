#include "constants/sign_blanks.h"

#include <algorithm>

#include "constants/literal_sign_texts.h"
#include "constants/constant_text.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace constants {

const SignBlankDesc kSignBlankNarrow{.pipe = findings::kNA};
const SignBlankDesc kSignBlankWide{.pipe = findings::kNW};

namespace {

template <class C>
constexpr bool IsSign(C c)
{
    return c == C('+') || c == C('-') || c == C('#');
}

// A sign followed by a blank or a TAB anywhere in the text, once the text has
// a sign that no apostrophe precedes.
template <class C>
bool HasBlankAfterSign(std::basic_string_view<C> t)
{
    const auto first_sign = std::find_if(t.begin(), t.end(), IsSign<C>);
    if (first_sign == t.end()) return false;
    const std::size_t apost = t.find(C('\''));
    if (apost != text::kNone && apost < static_cast<std::size_t>(first_sign - t.begin())) return false;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (IsSign(t[i]) && text::IsWhite(t[i + 1])) return true;
    }
    return false;
}

}  // namespace

template <class A>
int CheckSignBlanks(const line_access::Ctx& c, const SignBlankDesc& d, std::int32_t prg)
{
    const auto span = A::Program(c, prg);
    for (std::int32_t l = span ? span->start : 0; span && l < span->end; ++l) {
        const auto work = A::Work(c, l);
        if (!HasBlankAfterSign(work)) continue;
        findings::Report(d.pipe, c.cs, texts::kSignBlank, l, {work});
        return -1;
    }
    return 0;
}

}  // namespace constants

// The members: the narrow and the wide records, generated from one list.
#define SIGN_BLANK_MEMBER(name, access, desc)                                                                 \
    template int constants::CheckSignBlanks<line_access::access>(const line_access::Ctx&,                     \
                                                                 const constants::SignBlankDesc&, std::int32_t); \
    int name(std::int32_t prg)                                                                                 \
    {                                                                                                          \
        return constants::CheckSignBlanks<line_access::access>({*pBasicData, *pCorrectScode}, desc, prg);   \
    }
SIGN_BLANK_MEMBER(edit50NACS, NarrowInline, constants::kSignBlankNarrow)
SIGN_BLANK_MEMBER(edit50NWCS, WideInline, constants::kSignBlankWide)
#undef SIGN_BLANK_MEMBER
