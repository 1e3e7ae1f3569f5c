#include "lexer/operand_copies.h"

#include "model/casl_chars.h"
#include "lexer/long_field_warning.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {

// The tag of the buffers this step allocates.
constexpr std::string_view kCopyBufferTag = "CopyOprndComStr 6E31";

// The most characters the inline store of the operand field keeps.
constexpr std::size_t kInlineFieldLimit = SrcDataW::kOprndComAryLimit;
static_assert(SrcDataA::kOprndComAryLimit == kInlineFieldLimit);

template <class A>
void CopyInline(const Ctx& c, const LineDesc& d, LineRange r)
{
    // The first over-long line is reported; the scan ends at the second.
    int long_lines = 0;
    for (std::int32_t j = r.first; j < r.end && long_lines < 2; ++j) {
        const std::size_t length = A::Field(c, j).size();
        if (length <= kInlineFieldLimit) continue;
        if (++long_lines == 1) {
            ReportLongOprndField(d.out, c.b, LongFieldStep::kCopy, j, static_cast<std::int64_t>(length));
        }
    }
    for (std::int32_t j = r.first; j < r.end; ++j) A::SetOprnd(c, j, 0, CutWholeChars(A::Field(c, j), kInlineFieldLimit));
}

template <class A>
void CopyToBuffer(const Ctx& c, const LineDesc& d, LineRange r)
{
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (d.buffer_copy_needs_opcode && A::Opcode(c, j).empty()) continue;
        // A buffer that cannot be had has been reported; the line then has
        // no copy, which the later steps treat as an empty one.
        const auto field = A::Field(c, j);
        if (A::MakeFieldStore(c, j, field.size(), kCopyBufferTag)) A::SetOprnd(c, j, 0, field);
    }
}

}  // namespace

template <class A>
int CopyOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    if constexpr (A::kBuffers) {
        CopyToBuffer<A>(c, d, r);
    } else {
        CopyInline<A>(c, d, r);
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(A) template int CopyOprndComStr<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

ORVANE_OPERAND_COPY_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
