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

// The wide members ("NaW", "NWW" and "WP" alike); on pBasicData and
// pCorrectScode where not given.
int CkOpStrNWCS(TCorrectScode& cs, std::int32_t i);
int CkOpStrNWCS(std::int32_t i);
int RemoveNoOprndOpSemiColnNWCS(TCorrectScode& cs, std::int32_t n);
int RemoveNoOprndOpSemiColnNWCS(std::int32_t n);
bool AnalystOPNWCS(TCorrectScode& cs, std::int32_t n);
bool AnalystOPNWCS(std::int32_t n);
