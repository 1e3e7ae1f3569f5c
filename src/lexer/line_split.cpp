#include "lexer/line_split.h"

#include "model/casl_chars.h"
#include "lexer/long_field_warning.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/msg_list.h"
#include "model/text_utils_trim.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {

template <class C>
std::size_t FirstWhite(View<C> s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsWhite(s[i])) return i;
    }
    return kNone;
}

// The most characters the inline store of the operand field keeps.
constexpr std::size_t kInlineFieldLimit = SrcDataW::kOprndComAryLimit;
static_assert(SrcDataA::kOprndComAryLimit == kInlineFieldLimit);

// The tag of the operand-field buffers this step allocates.
const std::string& SplitBufferTag()
{
    static const std::string tag = SrcLineLocStrEx("TakeOutOprndComStrNWP2BD", 98, "9F25");
    return tag;
}

}  // namespace

template <class A>
int SplitLabelOpOprnd(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    const LineRange r = ProgramLines<A>(c, i, EndLine::kIncluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        // The working text is read in place: the label and the text after
        // it are records of their own.
        const View<C> work = A::Work(c, j);
        if (work.empty()) continue;
        const std::size_t white = FirstWhite(work);
        if (white == kNone) {
            A::SetLabel(c, j, work);
            A::SetAfterLabel(c, j, {});
        } else {
            A::SetLabel(c, j, work.substr(0, white));
            A::SetAfterLabel(c, j, casl::chars::TrimmedLeftView(work.substr(white + 1)));
        }
    }
    TakeOutOpStr<A>(c, d, i);
    TakeOutOprndComStr<A>(c, d, i);
    return 0;
}

template <class A>
int TakeOutOpStr(const Ctx& c, const LineDesc&, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kIncluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        const auto after = A::AfterLabel(c, j);
        A::SetOpcode(c, j, after.substr(0, FirstWhite(after)));
    }
    return 0;
}

template <class A>
int TakeOutOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    const LineRange r = ProgramLines<A>(c, i, EndLine::kIncluded);
    const LineRange block = DcDsBlock<A>(c, d, i);
    bool warned = false;
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (j >= block.first && j < block.end) continue;
        const View<C> after = A::AfterLabel(c, j);
        if (after.empty()) continue;
        const std::size_t white = FirstWhite(after);
        // Read in place: the field and its store are records of their own.
        const View<C> field = white == kNone ? View<C>() : casl::chars::TrimmedLeftView(after.substr(white + 1));
        A::SetField(c, j, field);
        if (!d.split_stores_field) continue;

        if constexpr (!A::kBuffers) {
            if (field.size() > kInlineFieldLimit && !warned) {
                warned = true;
                ReportLongOprndField(d.out, c.b, LongFieldStep::kSplit, j, static_cast<std::int64_t>(field.size()));
            }
            A::SetOprnd(c, j, 0, CutWholeChars(field, kInlineFieldLimit));
        } else {
            // A buffer that cannot be had has been reported; nothing is
            // copied into a buffer that is not there.
            if (A::MakeFieldStore(c, j, field.size(), SplitBufferTag())) A::SetOprnd(c, j, 0, field);
        }
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(A)                                                 \
    template int SplitLabelOpOprnd<A>(const Ctx&, const LineDesc&, std::int32_t);   \
    template int TakeOutOpStr<A>(const Ctx&, const LineDesc&, std::int32_t);        \
    template int TakeOutOprndComStr<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE
template int TakeOutOprndComStr<line_access::CharTable>(const Ctx&, const LineDesc&, std::int32_t);

}  // namespace lexer

ORVANE_LINE_SPLIT_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
