#pragma once
// The four record pipelines of line analysis, as data.
//
// Line analysis is written once; each step takes the description of the
// pipeline it runs in. The description says which records the pipeline uses
// (its text type follows from the record type), where it keeps the copy of
// the operand field and the operand slots, how it prints and files its
// findings, and the few places where its steps behave differently. The texts
// that differ between pipelines are in lexer/line_analysis_texts.h.
//
//              records     operand field/slots    findings        filed
//   "NA"       vecSrcA     inline arrays          narrow stream   no
//   "AP"       vecSrcA     separate buffers       narrow stream   no
//   "NaW"/"NWW" vecSrcW    inline arrays          wide stream     MsgRecW
//   "WP"       vecSrcW     separate buffers       wide stream     MsgRecW
//
// The char-table pipeline ("NH") works on fixed rows and has steps of its
// own.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/basic_data.h"
#include "model/finding_pipeline.h"
#include "model/prg_data.h"
#include "model/src_data.h"

namespace lexer {

// Where the copy of the operand field and the operand slots live.
enum class OprndStore {
    kInline,  // OprndComAry (at most kOprndComAryLimit characters), OprndAry1..4, OprndStrN1..4
    kBuffer,  // OprndComChH sized to the field, Oprnd1ChH..4, OprndStrP1..4
};

// How the working-text comment split treats a ';' when an apostrophe stands
// before the first ';'.
enum class ComSplitRule {
    kLastSemicolonAfterLastApost,  // narrow: split at the last ';' when it follows the last apostrophe
    kOnlySemicolonAfterLastApost,  // wide: split only when the line holds one ';' and it follows the last apostrophe
};

template <class Rec>
struct LinePipe {
    using Record = Rec;
    using Char = typename Rec::Char;

    findings::Pipeline out;  // stream, prefixes, records; picks the pipeline's wordings
    OprndStore store;
    // The split into label, opcode and operand field already stores the
    // field in the pipeline's store (the wide members do; the narrow ones
    // leave that to the copy step).
    bool split_stores_field;
    // The copy into a separate buffer visits only lines that have an opcode
    // ("WP"; "AP" copies every line).
    bool buffer_copy_needs_opcode;
    // The operand-field normalising removes the blanks beside commas for
    // every opcode class (narrow); the wide pipelines do it for DC only.
    bool comma_step_all_classes;
    ComSplitRule com_split;
};

inline constexpr LinePipe<SrcDataA> kPipeNA{findings::kNA, OprndStore::kInline, false, false, true,
                                            ComSplitRule::kLastSemicolonAfterLastApost};
inline constexpr LinePipe<SrcDataA> kPipeAP{findings::kAP, OprndStore::kBuffer, false, false, true,
                                            ComSplitRule::kLastSemicolonAfterLastApost};
inline constexpr LinePipe<SrcDataW> kPipeNW{findings::kNW, OprndStore::kInline, true, false, false,
                                            ComSplitRule::kOnlySemicolonAfterLastApost};
inline constexpr LinePipe<SrcDataW> kPipeWP{findings::kWP, OprndStore::kBuffer, true, true, false,
                                            ComSplitRule::kOnlySemicolonAfterLastApost};

// ---- The records of a pipeline ----------------------------------------------

// The records of a pipeline: the model's accessors of a record family.
using ::LinesOf;
using ::PrgsOf;
using ::At;

// The lines [first, end) of a program, clamped to the line vector; empty for
// an index that is not a program of the file.
struct LineRange {
    std::int32_t first = 0;
    std::int32_t end = 0;
};

enum class EndLineIs { kIncluded, kExcluded };

template <class Rec>
LineRange ProgramLines(TBasicData& b, std::int32_t i, EndLineIs end_line)
{
    const auto* found = At(PrgsOf<Rec>(b), i);
    if (found == nullptr) return {};
    const auto& prg = *found;
    const auto size = static_cast<std::int64_t>(LinesOf<Rec>(b).size());
    const std::int64_t first = std::max<std::int64_t>(prg.StartLine, 0);
    std::int64_t end = static_cast<std::int64_t>(prg.EndLine) + (end_line == EndLineIs::kIncluded ? 1 : 0);
    end = std::min(end, size);
    if (end < first) return {};
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(end)};
}

}  // namespace lexer
