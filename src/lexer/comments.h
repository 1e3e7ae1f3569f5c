#pragma once
// Comments and literal figures. A code line may end in a comment that begins
// with ';'; a ';' inside a character constant belongs to the constant. Four
// steps separate comments from code at different moments of a program's
// checks, and the literal-figure edit tidies =+5, =-3, =#1A:
//   1. the comment cut (mode loop, right after the split into programs);
//   2. the operand-field comment split of the instructions whose operands
//      hold no character constant (check driver);
//   3. the copy of the operand field into the working text, and the
//      literal-figure edit;
//   4. the working-text comment split.
// Every step works on the lines of program i from its START line up to, not
// including, its END line.

#include <cstdint>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;
class TCorrectScode;

namespace lexer {

// Cuts WorkText at the first ';' outside apostrophes ('' inside or outside
// a constant leaves the inside flag as it is); the comment is dropped.
template <class A>
int CutComOutsideApost(const Ctx& c, const LineDesc& d, std::int32_t i);

// For each line whose opcode takes no character constant: OprndField is
// split at its first ';' (the rest goes to ComText). Returns 0.
template <class A>
int SearchApostInPrg(const Ctx& c, const LineDesc& d, std::int32_t i);
template <class A>
int SearchApostForNonCharConstOP(const Ctx& c, const LineDesc& d, std::int32_t line);

// WorkText := OprndField. Returns 0.
template <class A>
int CopyOprndComStrToWork(const Ctx& c, const LineDesc& d, std::int32_t i);

// The white characters right behind the first '=' of each working text go
// (and the '=' too when nothing else follows); no apostrophe may stand
// before that '='. A blank or TAB left behind "=+", "=-" or "=#" is then an
// error: reported for the first such line, result -1; else 0.
template <class A>
int Edit30c(const Ctx& c, const LineDesc& d, std::int32_t i);

// Moves a comment behind code from WorkText to ComText. Returns 0.
template <class A>
int SplitComAtSemicolon(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The members: name, template, access, description; the one-line split takes
// a line index, the others a program index.
#define ORVANE_COMMENT_MEMBERS(X)                                                                   \
    X(CutComOutsideApostA, lexer::CutComOutsideApost, NarrowInline, lexer::kPipeNA)                 \
    X(SearchApostInPrgNA, lexer::SearchApostInPrg, NarrowInline, lexer::kPipeNA)                    \
    X(SearchApostForNonCharConstOP_NAWCS, lexer::SearchApostForNonCharConstOP, NarrowInline, lexer::kPipeNA) \
    X(CopyOprndComStrToWorkNA, lexer::CopyOprndComStrToWork, NarrowInline, lexer::kPipeNA)          \
    X(edit30cNACS, lexer::Edit30c, NarrowInline, lexer::kPipeNA)                                    \
    X(SplitComAtSemicolonNA, lexer::SplitComAtSemicolon, NarrowInline, lexer::kPipeNA)              \
    X(CutComOutsideApostW, lexer::CutComOutsideApost, WideInline, lexer::kPipeNW)                   \
    X(SearchApostInPrgNW, lexer::SearchApostInPrg, WideInline, lexer::kPipeNW)                      \
    X(SearchApostForNonCharConstOP_NWCS, lexer::SearchApostForNonCharConstOP, WideInline, lexer::kPipeNW) \
    X(CopyOprndComStrToWorkNW, lexer::CopyOprndComStrToWork, WideInline, lexer::kPipeNW)            \
    X(edit30cNWCS, lexer::Edit30c, WideInline, lexer::kPipeNW)                                      \
    X(SplitComAtSemicolonNW, lexer::SplitComAtSemicolon, WideInline, lexer::kPipeNW)

ORVANE_COMMENT_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
