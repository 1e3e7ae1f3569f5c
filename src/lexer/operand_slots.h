#pragma once
// Operand slots: the copy of each line's operand field is cut into up to four
// operand slots, and the operands are counted. An operand keeps the comma
// that follows it (so a check sees that a further operand was announced);
// blanks beside a comma are skipped; a blank without a comma also ends an
// operand; a literal character constant ='...' is taken whole; three
// operands are split and the fourth slot takes whatever text remains.
// A literal whose closing apostrophe is missing, or is followed by something
// other than a separator, is an error of the checker.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/casl_chars.h"
#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;
class TCorrectScode;

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

// The splitting state the caller keeps from call to call.
template <class C>
struct SplitState {
    std::int32_t line = 0;          // the line index (for messages)
    View<C> src;                    // the copy of the operand field
    std::array<Text<C>, 4> slots;   // slot k is slots[k - 1]
    int k = 1;                      // the slot being filled
    std::size_t pos = 0;            // the read position in src
};

// Fills slot k from pos (slot k starts empty). 0: the operand ended and the
// field may go on (k raised by one); 1: the field is exhausted (k raised),
// or a literal error was reported (k unchanged). `out` picks the stream,
// the filing and the texts.
template <class C>
int ExtractOprnd(const findings::Pipeline& out, TCorrectScode& cs, SplitState<C>& st);

// The slots of every line of program i from START up to (not including)
// END, except DC lines. Returns 0.
template <class A>
int ExtractOprndsInPrg(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The splitters on the checker of the process: wide ("NaW", "NWW", "WP")
// and narrow ("NA", "AP").
int ExtractOprnd5NW(lexer::SplitState<char16_t>& st);
int ExtractOprnd4NA(lexer::SplitState<char>& st);

// The per-program members: name, template, access, description.
#define ORVANE_OPERAND_SLOT_MEMBERS(X)                                                 \
    X(ExtractOprndsInPrgNA, lexer::ExtractOprndsInPrg, NarrowInline, lexer::kPipeNA)   \
    X(operand20m15AP_CS, lexer::ExtractOprndsInPrg, NarrowBuffer, lexer::kPipeAP)      \
    X(ExtractOprndsInPrgNW, lexer::ExtractOprndsInPrg, WideInline, lexer::kPipeNW)     \
    X(operand20m15NWPCS, lexer::ExtractOprndsInPrg, WideBuffer, lexer::kPipeWP)

ORVANE_OPERAND_SLOT_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
