/*
 * Checks and converts CASL2 hexadecimal ("#hhhh") and decimal ("[+|-]ddd") constants for CP932 and
 * UTF-16 text alike, reporting each finding through the given pipeline on the checker. Checks only
 * judge the form and return a code. Conversions read the value, saturated to 32 bits, and report
 * only unreadable or out-of-range input. The templates are defined here and instantiated for char
 * and char16_t, and the entry points at the end bind the narrow form to kNA and the wide form to
 * kWP.
 */
#include "constants/numeric_constants.h"

#include <string>

#include "constants/numbers.h"
#include "constants/numeric_constant_texts.h"
#include "constants/constant_text.h"
#include "model/correct_scode.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace constants {

namespace {

template <class C>
using View = std::basic_string_view<C>;

using text::IsDigit;
using text::IsUpperHexDigit;

// The text without its leading "#" (the callers pass "#..."; a text without
// one is read whole).
template <class C>
View<C> AfterHash(View<C> text)
{
    return (!text.empty() && text.front() == C('#')) ? text.substr(1) : text;
}

}  // namespace

template <class C>
int CheckHexConst(TCorrectScode& cs, const findings::Pipeline& pipe, View<C> text, std::int32_t line, std::int32_t k)
{
    // The character test runs before any length test, so "#12G45" reports a bad character, not
    // five digits; n counts digits without the "#".
    const View<C> digits = AfterHash(text);
    const auto n = static_cast<std::int64_t>(digits.size());
    for (const C c : digits) {
        if (!IsUpperHexDigit(c)) {
            findings::Report(pipe, cs, texts::kHexBadChar, line, {text, n, k});
            return kHexBadChar;
        }
    }
    // Too long is tested before empty, and empty before too short, so each length falls into
    // exactly one case: 5+, 0, 1-3, or 4.
    if (n > 4) {
        findings::Report(pipe, cs, texts::kHexTooLong, line, {text, n, k});
        return kHexTooLong;
    }
    if (n == 0) {
        findings::Report(pipe, cs, texts::kHexEmpty, line, {text, n, k});
        return kHexEmpty;
    }
    // One finding built from two messages; the second picks singular or plural, e.g. "#1A" gives n
    // = 2 and "There are only 2 letters in it."
    if (n < 4) {
        findings::Finding f(pipe, cs, texts::kHexTooShort.GetKind());
        findings::Configure(f, texts::kHexTooShort);
        findings::Say(f, texts::kHexTooShort, line, {text, n, k});
        findings::Say(f, n == 1 ? texts::kHexTooShortOne : texts::kHexTooShortMany, line, {text, n, k});
        return kHexTooShort;
    }
    return kHexOk;
}

template <class C>
std::int32_t HexConstValue(TCorrectScode& cs, const findings::Pipeline& pipe, View<C> text, std::int32_t line,
                           std::int32_t k)
{
    // Unlike the check, lowercase digits are accepted here; "#12G4" reads 0x12, stops at index 3 <
    // 5, reports the failure and still returns 0x12.
    const std::size_t from = (!text.empty() && text.front() == C('#')) ? 1 : 0;
    const ParsedNumber n = ParseHexDigits(text, from);
    if (!n.digits || n.end < text.size()) {
        // Line and k are passed again as {n4} and {5}; this message prints k itself, not k + 1.
        findings::Report(pipe, cs, texts::kHexConversionFailed, line, {text, 0, k, line, k});
    }
    return n.value;
}

template <class C>
int CheckDecConst(TCorrectScode& cs, const findings::Pipeline& pipe, View<C> text, std::int32_t line, std::int32_t k)
{
    View<C> body = text;
    // Only one sign is stripped, so "+" alone leaves an empty body that passes; the finding quotes
    // the text without its sign.
    if (!body.empty() && (body.front() == C('+') || body.front() == C('-'))) body.remove_prefix(1);
    for (const C c : body) {
        if (!IsDigit(c)) {
            findings::Report(pipe, cs, texts::kDecNonDigit, line, {body, 0, k});
            return -1;
        }
    }
    return 0;
}

template <class C>
std::int32_t DecConstValue(TCorrectScode& cs, const findings::Pipeline& pipe, View<C> text, std::int32_t line,
                           std::int32_t k)
{
    const std::int32_t value = ParseDecimal(text).value;
    // The sum is taken in 64 bits so a saturated 2147483647 cannot overflow; e.g. 40000 + 32768 =
    // 72768 > 65535 warns, as does -32769.
    if (static_cast<std::int64_t>(value) + 32768 > 65535 || value < -32768) {
        findings::Report(pipe, cs, texts::kDecOutOfRange, line, {text, value, k});
    }
    // The value goes back unchanged; the caller applies Word16 to make the memory word.
    return value;
}

#define CONSTANTS_NUMERIC_FORMS(C)                                                                                \
    template int CheckHexConst<C>(TCorrectScode&, const findings::Pipeline&, View<C>, std::int32_t, std::int32_t); \
    template std::int32_t HexConstValue<C>(TCorrectScode&, const findings::Pipeline&, View<C>, std::int32_t,      \
                                           std::int32_t);                                                          \
    template int CheckDecConst<C>(TCorrectScode&, const findings::Pipeline&, View<C>, std::int32_t, std::int32_t); \
    template std::int32_t DecConstValue<C>(TCorrectScode&, const findings::Pipeline&, View<C>, std::int32_t,      \
                                           std::int32_t);
// The definitions live in this file, so both character forms must be instantiated here for other
// files to link against them.
CONSTANTS_NUMERIC_FORMS(char)
CONSTANTS_NUMERIC_FORMS(char16_t)
#undef CONSTANTS_NUMERIC_FORMS

}  // namespace constants

// The narrow form prints as the narrow pipelines do, the wide form as the
// wide ones; each set shares its texts.
#define NUMERIC_MEMBER(name, result, fn, Char, pipe)                                    \
    result name(std::basic_string_view<Char> text, std::int32_t line, std::int32_t k) \
    {                                                                                   \
        return constants::fn<Char>(*pCorrectScode, pipe, text, line, k);                \
    }
// GA entry points take narrow text and print as "NA"; G entry points take UTF-16 and print as
// "WP".
NUMERIC_MEMBER(CkHexConstGA, int, CheckHexConst, char, findings::kNA)
NUMERIC_MEMBER(CkHexConstG, int, CheckHexConst, char16_t, findings::kWP)
NUMERIC_MEMBER(HexStrToIntGA, std::int32_t, HexConstValue, char, findings::kNA)
NUMERIC_MEMBER(HexStrToIntG, std::int32_t, HexConstValue, char16_t, findings::kWP)
NUMERIC_MEMBER(CkDecConstGA, int, CheckDecConst, char, findings::kNA)
NUMERIC_MEMBER(CkDecConstG, int, CheckDecConst, char16_t, findings::kWP)
NUMERIC_MEMBER(DecStrToIntGA, std::int32_t, DecConstValue, char, findings::kNA)
NUMERIC_MEMBER(DecStrToIntG, std::int32_t, DecConstValue, char16_t, findings::kWP)
#undef NUMERIC_MEMBER
