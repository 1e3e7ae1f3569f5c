#pragma once
// Literal character constants: the first ='...' of every instruction line
// of a program must be closed, and the operand field is brought into the
// form the later steps read: the blanks after the first "=" go, and before
// the "=" the blanks around commas go and a ";" ends the text. DC lines are
// left as they are.
//
// The pass works on one line at a time in the checker's work buffer
// (chMoziH narrow, wchMoziH wide), which exists only while the pass runs. An
// unclosed literal is reported twice (the closing test, then the pass) and
// counts two errors; the line is normalised and written back all the same.

#include <cstdint>
#include <string_view>

#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace constants {

struct LiteralClosingDesc {
    findings::Pipeline pipe;
    // A work buffer left from an earlier run is reported as a program error
    // before it is replaced (the narrow pass); the wide pass replaces it
    // silently.
    bool reports_stale_buffer = false;
};

extern const LiteralClosingDesc kLiteralClosingNarrow;  // "NA", "AP"
extern const LiteralClosingDesc kLiteralClosingWide;    // "NaW"/"NWW", "WP"

// Always 0; the findings are counted on the checker.
template <class A>
int CheckLiteralClosing(const line_access::Ctx& c, const LiteralClosingDesc& d, std::int32_t prg);

// At entry `pos` is on the opening apostrophe; it ends on the closing one
// (a doubled apostrophe is a character of the constant), or at the end.
template <class C>
void FindCharConstEnd(std::size_t& pos, std::basic_string_view<C> text);

// What follows the closing apostrophe at `pos`: 10, 20, 30 (the end, ",",
// ";" right after it), 40, 50, 60 (",", ";", the end after blanks; `pos`
// follows the blanks), 0 when `pos` is on another character, -1 when the
// constant is not closed (reported, one error).
template <class C>
int CharConstClosing(TCorrectScode& cs, const findings::Pipeline& pipe, std::int32_t line, std::size_t& pos,
                     std::basic_string_view<C> text);

}  // namespace constants

// The members, on program i: name, template, access, description.
#define CONSTANTS_LITERAL_CLOSING_MEMBERS(X)                                                                   \
    X(CkStrConstLiteralNA10CS, constants::CheckLiteralClosing, NarrowInline, constants::kLiteralClosingNarrow) \
    X(CkStrConstLiteralNW, constants::CheckLiteralClosing, WideInline, constants::kLiteralClosingWide)

CONSTANTS_LITERAL_CLOSING_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)

// The scan and the closing test, narrow and wide.
int DetStrConstGL10(int& pos, std::string_view text);
int DetStrConstGL10(int& pos, std::u16string_view text);
int IsStrConstClosedGL10(std::int32_t line, int& pos, std::string_view text);
int IsStrConstClosedGL10(std::int32_t line, int& pos, std::u16string_view text);
