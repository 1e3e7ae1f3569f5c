#pragma once
// Splitting the lines of a program into label, opcode word and operand field.
// Runs per program after the comment cut, so the working texts hold code
// only (a ';' survives inside apostrophes, behind an unclosed apostrophe, and
// on the END line). All later checks of the program read these fields.

#include <cstdint>

#include "lexer/line_pipelines.h"

class TBasicData;

namespace lexer {

// The label split over the lines of program i (START to END, both
// included), then the opcode step and the operand-field step. Returns 0.
template <class A>
int SplitLabelOpOprnd(const Ctx& c, const LineDesc& d, std::int32_t i);

// OpText := AfterLabelText up to its first white character. Returns 0.
template <class A>
int TakeOutOpStr(const Ctx& c, const LineDesc& d, std::int32_t i);

// OprndField := the text behind the opcode word, left-trimmed. The wide
// pipelines also store it: inline (at most kOprndComAryLimit characters; the
// first longer line of the program is warned about) or in a buffer of its
// length + 25 characters. Returns 0.
template <class A>
int TakeOutOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The wide members; on pBasicData where not given.
int SplitLabelOpOprndNW(std::int32_t i);  // "NaW", "NWW"
int SplitLabelOpOprndNW(TBasicData& b, std::int32_t i);
int SplitLabelOpOprndNWP(std::int32_t i);  // "WP"
int SplitLabelOpOprndNWP(TBasicData& b, std::int32_t i);
int TakeOutOpStrNW(std::int32_t i);
int TakeOutOpStrNW(TBasicData& b, std::int32_t i);
int TakeOutOprndComStrNW2BD(std::int32_t i);
int TakeOutOprndComStrNW2BD(TBasicData& b, std::int32_t i);
int TakeOutOprndComStrNWP2BD(std::int32_t i);
int TakeOutOprndComStrNWP2BD(TBasicData& b, std::int32_t i);
