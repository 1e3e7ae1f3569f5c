#pragma once
// Operand extraction by opcode class: after the operand slots, each line gets
// the first values that follow from its opcode alone, before the instruction
// checks set the final ones: the jumps and calls take two words; POP and DS
// have one operand, the instructions without operand none; START makes no
// word of its own. DC lines go to the pipeline's DC operand preparation (of
// the DC checks). For POP, DS and the instructions without operand, a line
// without a comment gets its operand text as comment.

#include <cstdint>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;
class TCorrectScode;

namespace lexer {

// The DC operand preparation of a pipeline (the DC checks own it, and work on
// the objects of the process): takes a line index, returns 0 or 1 after a
// reported error. The result is not used here; the check driver stops on the
// counted errors.
using DcOperandPreparation = int (*)(std::int32_t line);

// Program i, START up to (not including) END. `prepare_dc` may be null (no
// DC preparation in this step). Returns 0.
template <class A>
int ExtractAllOprnds(const Ctx& c, const LineDesc& d, std::int32_t i, DcOperandPreparation prepare_dc);

// Line j: when OprndField is not empty and ComText is, ComText := OprndField
// without blanks, TABs and full-width spaces at its ends. Returns 0.
template <class A>
int CopyOprndToCom(const Ctx& c, const LineDesc& d, std::int32_t j);

}  // namespace lexer

// The members: name, template, access, description. The caller passes the DC
// operand preparation of the pipeline: OprndAtDCtoChH_APCS ("AP"),
// OprndAtDCtoChH_NWCS ("NaW", "NWW") or OprndAtDCtoChH_NWPCS ("WP"); "NA"
// calls none here.
#define ORVANE_EXTRACTION_MEMBERS(X)                                                   \
    X(ExtractAllOprndsNA10CS, lexer::ExtractAllOprnds, NarrowInline, lexer::kPipeNA)   \
    X(ExtractAllOprndsAP_CS, lexer::ExtractAllOprnds, NarrowBuffer, lexer::kPipeAP)    \
    X(ExtractAllOprndsNWCS, lexer::ExtractAllOprnds, WideInline, lexer::kPipeNW)       \
    X(ExtractAllOprndsNWPCS, lexer::ExtractAllOprnds, WideBuffer, lexer::kPipeWP)
// The comment copies take a line index.
#define ORVANE_COMMENT_COPY_MEMBERS(X)                                                 \
    X(CopyOprndToComNW, lexer::CopyOprndToCom, WideInline, lexer::kPipeNW)             \
    X(CopyOprndToComNA, lexer::CopyOprndToCom, NarrowInline, lexer::kPipeNA)

#define ORVANE_DECLARE_EXTRACTION_MEMBER(name, fn, access, desc) \
    int name(std::int32_t i, lexer::DcOperandPreparation prepare_dc);
ORVANE_EXTRACTION_MEMBERS(ORVANE_DECLARE_EXTRACTION_MEMBER)
#undef ORVANE_DECLARE_EXTRACTION_MEMBER
ORVANE_COMMENT_COPY_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
