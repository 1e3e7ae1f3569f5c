#pragma once
// Character-level helpers of line analysis, written once for narrow text
// (CP932 bytes, char) and wide text (UTF-16, char16_t).
//
// The syntax characters of CASL2 (blank, TAB, apostrophe, comma, ';', '=')
// are all below 0x40, so they never occur as the trail byte of a CP932
// double-byte character: narrow text may be scanned byte by byte for them.
// Letters and the full-width space are another matter; the helpers that look
// for those walk whole characters.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/bounded_text.h"
#include "platform/codecs.h"

namespace lexer {

template <class C>
using Text = std::basic_string<C>;
template <class C>
using View = std::basic_string_view<C>;

inline constexpr std::size_t kNone = std::string_view::npos;

template <class C>
constexpr bool IsWhite(C c)
{
    return c == C(' ') || c == C('\t');
}

template <class C>
constexpr bool IsApost(C c)
{
    return c == C('\'');
}

// ASCII digits and capital letters. In narrow text they may be trail bytes
// of a double-byte character: a caller that walks bytes tests lead bytes
// first, or stops at the first character these do not accept.
template <class C>
constexpr bool IsDigit(C c)
{
    return c >= C('0') && c <= C('9');
}

template <class C>
constexpr bool IsUpperLetter(C c)
{
    return c >= C('A') && c <= C('Z');
}

// The character at i; NUL at and past the end, as in a terminated array.
template <class C>
constexpr C At(View<C> s, std::size_t i)
{
    return i < s.size() ? s[i] : C(0);
}

// The text up to its first NUL: the one helper of the model.
using ::UpToNul;

template <class C>
constexpr std::size_t FirstApost(View<C> s)
{
    return s.find(C('\''));
}

template <class C>
constexpr std::size_t LastApost(View<C> s)
{
    return s.rfind(C('\''));
}

// A position outside quoted text in the first/last-apostrophe model: before
// the first apostrophe (every position of a text without one), or after the
// last one.
constexpr bool OutsideApostRange(std::size_t pos, std::size_t first_apost, std::size_t last_apost)
{
    if (first_apost == kNone) return true;
    return pos < first_apost || pos > last_apost;
}

// An ASCII word in the text type of the caller.
template <class C>
Text<C> Ascii(std::string_view ascii)
{
    return Text<C>(ascii.begin(), ascii.end());
}

// Exact, case-sensitive comparison with an ASCII word.
template <class C>
constexpr bool EqualsAscii(View<C> s, std::string_view ascii)
{
    if (s.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != C(static_cast<unsigned char>(ascii[i]))) return false;
    }
    return true;
}

template <class C>
std::size_t FindAscii(View<C> s, std::string_view ascii)
{
    return s.find(Ascii<C>(ascii));
}

// Position of the first full-width space, or kNone: U+3000 in wide text, the
// CP932 pair 0x81 0x40 at the start of a character in narrow text (a trail
// byte 0x81 followed by '@' is not one).
std::size_t FindZenSpace(std::string_view cp932);
std::size_t FindZenSpace(std::u16string_view utf16);

// How a character classifies for the full-width character checks.
enum class MoziClass {
    kSingle,   // a single-byte character
    kDouble,   // a double-byte (full-width) character
    kInvalid,  // not a valid character start
};

// The class of the character at pos, and its length in code units.
// Narrow: a CP932 lead byte (0x81-0x9F, 0xE0-0xFC) with a trail byte is
// double-byte; a lead byte without one is invalid; every other byte, the
// half-width katakana 0xA1-0xDF among them, is single-byte.
// Wide: a code point of U+0080 or above outside U+FF61-U+FF9F is double-byte
// (also one that CP932 lacks); a lone surrogate is invalid.
struct MoziAt {
    MoziClass kind;
    std::size_t length;
};
MoziAt ClassifyMozi(std::string_view cp932, std::size_t pos);
MoziAt ClassifyMozi(std::u16string_view utf16, std::size_t pos);

// The first `limit` code units of a text at most, never cutting a character
// in two (a CP932 double-byte character, a UTF-16 surrogate pair).
std::string CutWholeChars(std::string_view cp932, std::size_t limit);
std::u16string CutWholeChars(std::u16string_view utf16, std::size_t limit);

}  // namespace lexer
