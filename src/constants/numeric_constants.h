#pragma once
// Decimal and hexadecimal constants: the syntax checks and conversions of
// "#hhhh" and "[+|-]ddd", as address constants and literals use them.
//
// Each service exists in a narrow form (CP932 text, narrow console, no
// message record; used by "AP" and "NA") and a wide form (UTF-16 text, wide
// console, one MsgRecW per finding; used by "NaW"/"NWW" and "WP"). The text
// type picks the form; the pipeline picks the texts (its set's variants of
// the entries in numeric_constant_texts.h). Findings count on the checker.
//
//   line  0-based line index, printed as line + 1
//   k     0-based constant index, printed as k + 1 (the conversion failure
//         prints k itself)
//
// The conversions return the value as read, saturated to 32 bits; the
// caller makes the memory word (constants::Word16).

#include <cstdint>
#include <string_view>

#include "model/finding_pipeline.h"

class TCorrectScode;

namespace constants {

// Results of the hexadecimal check.
enum HexConstResult : int {
    kHexOk = 0,
    kHexBadChar = -1,   // a character outside 0-9, A-F (tested first)
    kHexTooLong = -2,   // more than four digits
    kHexEmpty = -3,     // nothing after "#"
    kHexTooShort = -4,  // one to three digits
};

// "#" and four characters of 0-9, A-F (capital letters only).
template <class C>
int CheckHexConst(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                  std::int32_t line, std::int32_t k);
// The value of "#..." read as hexadecimal digits of either case; a character
// that stops the reading before the end is reported (one error) and the
// value read so far is returned.
template <class C>
std::int32_t HexConstValue(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                           std::int32_t line, std::int32_t k);
// An optional sign, then digits only (nothing after the sign passes): 0, or
// -1 after the finding.
template <class C>
int CheckDecConst(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                  std::int32_t line, std::int32_t k);
// The value of a decimal text, sign included; outside -32768..32767 a
// warning says that memory keeps the lower 16 bits.
template <class C>
std::int32_t DecConstValue(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                           std::int32_t line, std::int32_t k);

}  // namespace constants

// The entry points, on the global checker. GA: narrow form; G: wide form.
int CkHexConstGA(std::string_view text, std::int32_t line, std::int32_t k);
int CkHexConstG(std::u16string_view text, std::int32_t line, std::int32_t k);
std::int32_t HexStrToIntGA(std::string_view text, std::int32_t line, std::int32_t k);
std::int32_t HexStrToIntG(std::u16string_view text, std::int32_t line, std::int32_t k);
int CkDecConstGA(std::string_view text, std::int32_t line, std::int32_t k);
int CkDecConstG(std::u16string_view text, std::int32_t line, std::int32_t k);
std::int32_t DecStrToIntGA(std::string_view text, std::int32_t line, std::int32_t k);
std::int32_t DecStrToIntG(std::u16string_view text, std::int32_t line, std::int32_t k);
