#pragma once
// The opcode word check: after the lines of a program have been split, the
// opcode word of every line must be one of the 36 instruction words of
// CASL2 (exactly, case included). The check stops at the first line whose
// word is not; for that line it reports the unrecognised word and then looks
// for the usual reasons: a full-width space, a comment mark written right
// behind an instruction without operand, a lowercase letter, a comma right
// behind the word. Every finding is an error of the checker.

#include <cstdint>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;
class TCorrectScode;

namespace lexer {

// 0 when every opcode word of program i is known; otherwise minus the
// checker's ErrorKazu after the findings about the first unknown word.
template <class A>
int CkOpStr(const Ctx& c, const LineDesc& d, std::int32_t i);

// Line n: an instruction without operand (NOP, RPUSH, RPOP, RET, END, the
// first found inside the opcode word) written in the raw line directly
// before a ';'. -1 after reporting (one error), else 0.
template <class A>
int RemoveNoOprndOpSemiColn(const Ctx& c, const LineDesc& d, std::int32_t n);

// Line n: the opcode word ends with a comma. True after reporting (one error).
template <class A>
bool AnalystOP(const Ctx& c, const LineDesc& d, std::int32_t n);

}  // namespace lexer

// The members: name, template, access, description. The narrow members
// serve "NA" and "AP", the wide ones all wide pipelines: "WP" runs the
// "NaW"/"NWW" members. The narrow comma check is part of CkOpStrNACS.
#define ORVANE_OPCODE_CHECK_MEMBERS(X)                                                        \
    X(CkOpStrNACS, lexer::CkOpStr, NarrowInline, lexer::kPipeNA)                              \
    X(RemoveNoOprndOpSemiColnNACS, lexer::RemoveNoOprndOpSemiColn, NarrowInline, lexer::kPipeNA) \
    X(CkOpStrNWCS, lexer::CkOpStr, WideInline, lexer::kPipeNW)                                \
    X(RemoveNoOprndOpSemiColnNWCS, lexer::RemoveNoOprndOpSemiColn, WideInline, lexer::kPipeNW)
// The comma check answers true after its finding.
#define ORVANE_OPCODE_COMMA_MEMBERS(X) X(AnalystOPNWCS, lexer::AnalystOP, WideInline, lexer::kPipeNW)

ORVANE_OPCODE_CHECK_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
#define ORVANE_DECLARE_OPCODE_COMMA_MEMBER(name, fn, access, desc) bool name(std::int32_t n);
ORVANE_OPCODE_COMMA_MEMBERS(ORVANE_DECLARE_OPCODE_COMMA_MEMBER)
#undef ORVANE_DECLARE_OPCODE_COMMA_MEMBER
