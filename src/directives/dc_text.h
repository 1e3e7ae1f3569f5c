#pragma once
// Text helpers of the DC and DS steps, for CP932 (char) and UTF-16 (char16_t)
// text alike. The syntax characters they look for (apostrophe, comma, blank,
// TAB, '#', '+', '-') lie below 0x40 and are never the trail byte of a CP932
// double-byte character, so narrow text may be scanned byte by byte for them.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "constants/adr_names.h"
#include "model/casl_chars.h"
#include "model/const_records.h"
#include "model/text_utils_convert.h"
#include "model/text_utils_trim.h"

namespace directives {

using casl::chars::CharAt;
using casl::chars::ClosingApost;
using casl::chars::EqualsAscii;
using casl::chars::IsApost;
using casl::chars::IsDigit;
using casl::chars::IsSign;
using casl::chars::IsUpperLetter;
using casl::chars::IsWhite;
using casl::chars::kNone;
using casl::chars::Trim;

// Source text as UTF-16: CP932 through the one codec, wide text as it is.
inline std::u16string AsUtf16(std::string_view cp932) { return StrAToStrW(cp932); }
inline std::u16string AsUtf16(std::u16string_view utf16) { return std::u16string(utf16); }

// The text of a DC operand record, and its kind tag (an ASCII word).
inline CompactText<char>& TextOf(TLiteConst& rec) { return rec.StrA; }
inline CompactText<char16_t>& TextOf(TConstOprndW& rec) { return rec.StrW; }
inline const CompactText<char>& TextOf(const TLiteConst& rec) { return rec.StrA; }
inline const CompactText<char16_t>& TextOf(const TConstOprndW& rec) { return rec.StrW; }
inline std::string_view ViewOf(const TLiteConst& rec) { return rec.StrA; }
inline std::u16string_view ViewOf(const TConstOprndW& rec) { return rec.StrW; }
inline void SetTag(TLiteConst& rec, std::string_view ascii) { rec.DataTypeStrFlag = ascii; }
inline void SetTag(TConstOprndW& rec, std::string_view ascii)
{
    // The tags are short words: widened on the stack, not in a string.
    char16_t wide[16];
    if (ascii.size() > std::size(wide)) {
        rec.DataTypeStrFlag = AsciiToStrW(ascii);
        return;
    }
    for (std::size_t i = 0; i < ascii.size(); ++i) wide[i] = static_cast<char16_t>(ascii[i]);
    rec.DataTypeStrFlag = std::u16string_view(wide, ascii.size());
}

// Runs fn(line) on each line of program `prg` (its START line up to, not
// including, its END line) whose opcode is exactly `opcode`, while fn returns
// true. False when fn stopped the walk.
template <class A, class Fn>
bool ForEachLineOf(const line_access::Ctx& c, std::int32_t prg, std::string_view opcode, Fn&& fn)
{
    const auto span = A::Program(c, prg);
    if (!span) return true;
    for (std::int32_t line = span->start; line < span->end; ++line) {
        if (EqualsAscii(A::Opcode(c, line), opcode) && !fn(line)) return false;
    }
    return true;
}

// What a DC address constant names, found as an instruction's address
// operand finds it, and marked. A DC operand that names another program also
// marks the DC line's own label as referenced.
template <class A>
constants::NameTarget ResolveDcName(const line_access::Ctx& c, std::int32_t line, typename A::View name)
{
    const constants::NameTarget target = constants::ResolveAdrName<A>(c, line, name);
    if (target.kind == constants::NameTarget::Kind::kProgram) A::MarkLabelUsed(c, line);
    return target;
}

}  // namespace directives
