#include "lexer/operand_copies.h"

#include "lexer/lexer_chars.h"
#include "lexer/long_field_warning.h"
#include "model/basic_data.h"

namespace lexer {

namespace {

// The tag of the buffers this step allocates.
constexpr std::string_view kCopyBufferTag = "CopyOprndComStr 6E31";

template <class Rec>
void CopyInline(const LinePipe<Rec>& pipe, TBasicData& b, LineRange r)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    // The first over-long line is reported; the scan ends at the second.
    int long_lines = 0;
    for (std::int32_t j = r.first; j < r.end && long_lines < 2; ++j) {
        const Rec& line = lines[static_cast<std::size_t>(j)];
        if (line.OprndField.size() <= Rec::kOprndComAryLimit) continue;
        if (++long_lines == 1) {
            ReportLongOprndField(pipe.out, b, LongFieldStep::kCopy, j,
                                 static_cast<std::int64_t>(line.OprndField.size()));
        }
    }
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        line.OprndComAry = CutWholeChars(View<C>(line.OprndField), Rec::kOprndComAryLimit);
    }
}

template <class Rec>
void CopyToBuffer(const LinePipe<Rec>& pipe, TBasicData& b, LineRange r)
{
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (pipe.buffer_copy_needs_opcode && line.OpText.empty()) continue;
        line.OprndComLen = line.OprndField.size();
        // A buffer that cannot be had has been reported; the line then has
        // no copy, which the later steps treat as an empty one.
        if (line.NewOprndComChHP(kCopyBufferTag) == 0 && line.OprndComChH) {
            line.OprndComChH->Set(line.OprndField);
        }
    }
}

}  // namespace

template <class Rec>
int CopyOprndComStr(const LinePipe<Rec>& pipe, TBasicData& b, std::int32_t i)
{
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    if (pipe.store == OprndStore::kInline) {
        CopyInline(pipe, b, r);
    } else {
        CopyToBuffer(pipe, b, r);
    }
    return 0;
}

template int CopyOprndComStr(const LinePipe<SrcDataA>&, TBasicData&, std::int32_t);
template int CopyOprndComStr(const LinePipe<SrcDataW>&, TBasicData&, std::int32_t);

}  // namespace lexer

int CopyOprndComStrToChWH2BD(TBasicData& b, std::int32_t i) { return lexer::CopyOprndComStr(lexer::kPipeNW, b, i); }
int CopyOprndComStrToChWH2BD(std::int32_t i) { return CopyOprndComStrToChWH2BD(*pBasicData, i); }
int CopyOprndComStrToChWH_WP3BD(TBasicData& b, std::int32_t i) { return lexer::CopyOprndComStr(lexer::kPipeWP, b, i); }
int CopyOprndComStrToChWH_WP3BD(std::int32_t i) { return CopyOprndComStrToChWH_WP3BD(*pBasicData, i); }
