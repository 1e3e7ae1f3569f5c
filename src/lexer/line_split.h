#pragma once
// Splitting the lines of a program into label, opcode word and operand field.
// Runs per program after the comment cut, so the working texts hold code
// only (a ';' survives inside apostrophes, behind an unclosed apostrophe, and
// on the END line). All later checks of the program read these fields.

#include <cstdint>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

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

// The members: name, template, access, description. The narrow split serves
// "NA" and "AP" alike: it stores no operand field.
#define ORVANE_LINE_SPLIT_MEMBERS(X)                                                          \
    X(SplitLabelOpOprndNA, lexer::SplitLabelOpOprnd, NarrowInline, lexer::kPipeNA)            \
    X(TakeOutOpStrNA, lexer::TakeOutOpStr, NarrowInline, lexer::kPipeNA)                      \
    X(TakeOutOprndComStrNA, lexer::TakeOutOprndComStr, NarrowInline, lexer::kPipeNA)          \
    X(SplitLabelOpOprndNW, lexer::SplitLabelOpOprnd, WideInline, lexer::kPipeNW)              \
    X(SplitLabelOpOprndNWP, lexer::SplitLabelOpOprnd, WideBuffer, lexer::kPipeWP)             \
    X(TakeOutOpStrNW, lexer::TakeOutOpStr, WideInline, lexer::kPipeNW)                        \
    X(TakeOutOprndComStrNW2BD, lexer::TakeOutOprndComStr, WideInline, lexer::kPipeNW)         \
    X(TakeOutOprndComStrNWP2BD, lexer::TakeOutOprndComStr, WideBuffer, lexer::kPipeWP)

ORVANE_LINE_SPLIT_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
