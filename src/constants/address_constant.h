#pragma once
// Address constants: the address operand of a two-word instruction, checked
// and resolved into the line's second word (or, for a literal, into the
// line's literal record, which the literal pool places later).
//
// Forms, by the first character: a name (a label of the line's program or
// another program's name, constants/adr_names.h); "#hhhh"; a decimal
// constant with or without sign; a literal "=#hhhh", "=[+|-]ddd" or "='...'".
// Every malformed form is reported at once and counted on the checker; a
// register in the address place is a name that no label can match. The address pass calls the check once per two-word line, in the
// check stage and again in the link stage.
//
// One template over the line storage, one description per pipeline. The
// second word and every literal value are made as 16-bit words
// (constants::Word16); messages print what was written.

#include <cstdint>
#include <string_view>

#include "model/finding_pipeline.h"
#include "model/line_access.h"

namespace constants {

// Results of the check, the same in every pipeline.
enum AdrConstResult : int {
    kAdrConstOk = 0,             // resolved (a tolerated finding may have been reported)
    kAdrConstBadSignedDec = -1,  // a signed decimal with a non-digit; or a numeric literal failed its check
    kAdrConstHashAlone = -2,     // "#" with nothing behind it
    kAdrConstBadUnsignedDec = -4,
    kAdrConstBadStart = -5,      // the first character starts no form
    kAdrConstTooLong = -7,       // a name of more than 8 characters
    kAdrConstUndefined = -8,     // neither a program name nor a label of the program
    kAdrConstHexTooShort = -9,   // "#" and one to three digits
    kAdrConstNoFieldStore = 1,   // buffer storages: the line has no operand-field buffer
    kAdrConstNoOperandStore = 2, // buffer storages: the line has no buffer for operand k
};

// What differs between the pipelines' members besides their texts.
struct AdrConstDesc {
    findings::Pipeline pipe;
    // Narrow members: when the line already holds two word records, the
    // second one's tag names the numeric form ("Hex AdrConst", "Dec
    // AdrConst"), and a hexadecimal constant is converted for it a second
    // time.
    bool tags_second_word = false;
    // The bad-start path counts one more error even when it found no
    // lowercase letter ("WP" counts it only with the lowercase finding).
    bool bad_start_counts_always = true;
};

extern const AdrConstDesc kAdrConstNA;
extern const AdrConstDesc kAdrConstAP;
extern const AdrConstDesc kAdrConstNW;
extern const AdrConstDesc kAdrConstWP;

// Operand text k of line `line` (0 the operand-field copy, 1..4 the slots).
// A non-zero result always has a counted error behind it.
template <class A>
int CheckAdrConst(const line_access::Ctx& c, const AdrConstDesc& d, std::int32_t line, std::int32_t k);

// The bad-character report of an address constant: the first character that
// is not A-Z or 0-9. 1 after reporting it (one error), its 0-based position
// in `pos`; 0 without a report when there is none.
template <class C>
int ReportNonAdrConstMozi(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                          std::int32_t line, std::int32_t& pos);

}  // namespace constants

// The members, on the global objects: line index and operand number.
int CkAdrConst20NA(std::int32_t i, std::int32_t k);
int CkAdrConst20AP(std::int32_t i, std::int32_t k);
int CkAdrConst20NW(std::int32_t i, std::int32_t k);
int CkAdrConst20NWP(std::int32_t i, std::int32_t k);

// The bad-character report: narrow (no line number in its text) and wide.
int DetNonAdrConstMoziPosAW(std::string_view text, std::int32_t& pos);
int DetNonAdrConstMoziPosAW(std::u16string_view text, std::int32_t i, std::int32_t& pos);
