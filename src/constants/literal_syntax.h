#pragma once
// The literal syntax pass: per program, the literal of every instruction
// line must read as a decimal (=123, =-5), hexadecimal (=#00FF) or character
// (='ABC') constant; =LABEL is refused. It runs before the literals become
// records or words, reads each line's operand field and changes nothing.
//
// Lines from START up to END (excluded) whose opcode is not empty and none
// of DC, DS, NOP, RPUSH, RPOP, RET, START, END take part; an operand field
// without "=" is passed over. Blanks after the first "=" do not count
// (= 5 reads as =5). Every finding is an error of the checker.

#include <cstdint>

#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace constants {

struct LiteralSyntaxDesc {
    findings::Pipeline pipe;
    // The pass also stops after a character literal when errors have been
    // counted by then (the unreadable literal stops it in every pipeline).
    bool stops_after_char_check_errors = false;
    // "=#" at the end of the text is a hexadecimal literal of no digit
    // rather than an unreadable one.
    bool hash_at_end_is_hex = false;
    // The char table: the text is the row itself (nothing prepared, the
    // finding quotes the row), its rows end at the program's first DC/DS
    // row, only the first "=" before the sixth blank, TAB or comma counts and
    // the character right after it picks the check; the pass never stops and
    // answers 0, and after a sound literal the rest of the row ends at its
    // first ';' and keeps one blank of each run of blanks and TABs.
    bool char_table_rows = false;
};

extern const LiteralSyntaxDesc kLiteralSyntaxNA;
extern const LiteralSyntaxDesc kLiteralSyntaxAP;
extern const LiteralSyntaxDesc kLiteralSyntaxNW;
extern const LiteralSyntaxDesc kLiteralSyntaxWP;
extern const LiteralSyntaxDesc kLiteralSyntaxN;

// -1 when the checker's error counter is above 0 after the pass, else 0
// (the char table: 0).
template <class A>
int CheckLiteralSyntax(const line_access::Ctx& c, const LiteralSyntaxDesc& d, std::int32_t prg);

}  // namespace constants

// The members, on program i: name, template, access, description.
#define CONSTANTS_LITERAL_SYNTAX_MEMBERS(X)                                                    \
    X(CkLiteralNA, constants::CheckLiteralSyntax, NarrowInline, constants::kLiteralSyntaxNA)   \
    X(CkLiteral15AP, constants::CheckLiteralSyntax, NarrowBuffer, constants::kLiteralSyntaxAP) \
    X(CkLiteral15NW, constants::CheckLiteralSyntax, WideInline, constants::kLiteralSyntaxNW)   \
    X(CkLiteralNWP, constants::CheckLiteralSyntax, WideBuffer, constants::kLiteralSyntaxWP)    \
    X(CkLiteralN, constants::CheckLiteralSyntax, CharTable, constants::kLiteralSyntaxN)

CONSTANTS_LITERAL_SYNTAX_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
