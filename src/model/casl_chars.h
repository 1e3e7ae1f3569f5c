#pragma once
// Character helpers of the CASL2 checks, written once for narrow text
// (CP932 bytes, char) and wide text (UTF-16, char16_t).
//
// Narrow text is walked character by character wherever a letter, a digit
// or the full-width space is looked for: the trail byte of a double-byte
// character (0x40-0x7E, 0x80-0xFC) is never taken for one. The syntax
// characters of CASL2 (blank, TAB, apostrophe, comma, ';', '=') are all
// below 0x40 and never a trail byte, so the tests for them alone may look
// at single bytes.
//
// Positions that messages print count elements of the text: bytes in narrow
// text, code units in wide text.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/bounded_text.h"
#include "model/text_utils_trim.h"
#include "platform/codecs.h"

namespace casl::chars {

template <class C>
using Text = std::basic_string<C>;
template <class C>
using View = std::basic_string_view<C>;

inline constexpr std::size_t kNone = std::string_view::npos;

// ---- Single characters ---------------------------------------------------------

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

template <class C>
constexpr bool IsSign(C c)
{
    return c == C('+') || c == C('-');
}

// The character at i; NUL at and past the end, as in a terminated array.
template <class C>
constexpr C CharAt(View<C> s, std::size_t i)
{
    return i < s.size() ? s[i] : C(0);
}
constexpr char CharAt(std::string_view s, std::size_t i) { return CharAt<char>(s, i); }
constexpr char16_t CharAt(std::u16string_view s, std::size_t i) { return CharAt<char16_t>(s, i); }

// Length of the character that starts at pos (the CP932 length in narrow
// text, one code unit in wide text); 0 at or past the end.
// An ASCII byte is never a lead byte: only the others ask the codec.
inline std::size_t CharLen(std::string_view t, std::size_t pos)
{
    if (pos < t.size() && static_cast<unsigned char>(t[pos]) < 0x80) return 1;
    return platform::Cp932CharLength(t, pos);
}
inline std::size_t CharLen(std::u16string_view t, std::size_t pos) { return pos < t.size() ? 1 : 0; }

// Characters of a text: whole CP932 characters of narrow text, code units of
// wide text.
inline std::size_t CharCount(std::string_view t)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < t.size(); ++n) {
        const std::size_t len = CharLen(t, pos);
        pos += len > 0 ? len : 1;
    }
    return n;
}
inline std::size_t CharCount(std::u16string_view t) { return t.size(); }

// The text up to its first NUL: the one helper of the model.
using ::UpToNul;

// The full-width space as it stands in the text.
template <class C>
constexpr View<C> FullWidthSpace()
{
    if constexpr (sizeof(C) == 1) {
        return "\x81\x40";
    } else {
        return u"\u3000";
    }
}

// ---- Apostrophes -------------------------------------------------------------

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

// The apostrophe that closes the quoted text (a character constant) opened
// at `open`, or kNone when the text ends inside it; a doubled apostrophe is
// data.
template <class C>
constexpr std::size_t ClosingApost(View<C> s, std::size_t open)
{
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (!IsApost(s[i])) continue;
        if (i + 1 < s.size() && IsApost(s[i + 1])) {
            ++i;
            continue;
        }
        return i;
    }
    return kNone;
}

// A position outside quoted text in the first/last-apostrophe model: before
// the first apostrophe (every position of a text without one), or after the
// last one.
constexpr bool OutsideApostRange(std::size_t pos, std::size_t first_apost, std::size_t last_apost)
{
    if (first_apost == kNone) return true;
    return pos < first_apost || pos > last_apost;
}

// ---- ASCII words and searches ------------------------------------------------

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

// First position at or after `from` where a character starts and `pattern`
// follows; kNone when there is none.
template <class C>
std::size_t Find(View<C> text, View<C> pattern, std::size_t from = 0)
{
    if (pattern.empty()) return from <= text.size() ? from : kNone;
    // Where every unit starts a character (UTF-16 units, a CP932 text of
    // ASCII bytes only), the plain search finds the same place.
    bool units_are_characters = true;
    if constexpr (sizeof(C) == 1) {
        for (const C ch : text) {
            if (static_cast<unsigned char>(ch) >= 0x80) {
                units_are_characters = false;
                break;
            }
        }
    }
    if (units_are_characters) return text.find(pattern, from);
    for (std::size_t pos = 0; pos < text.size();) {
        // The first unit is compared first: most places start no match.
        if (pos >= from && text[pos] == pattern[0] && text.size() - pos >= pattern.size() &&
            text.compare(pos, pattern.size(), pattern) == 0) {
            return pos;
        }
        const std::size_t len = CharLen(text, pos);
        pos += len > 0 ? len : 1;
    }
    return kNone;
}

template <class C>
bool Contains(View<C> text, View<C> pattern)
{
    return Find(text, pattern) != kNone;
}

// An ASCII word found at the start of a character.
template <class C>
std::size_t FindAscii(View<C> s, std::string_view ascii)
{
    const Text<C> pattern = Ascii<C>(ascii);
    return Find(s, View<C>(pattern));
}

// A keyword line: somewhere a blank or TAB, then the keyword, then the end of
// the text, a blank or a TAB. A longer word that begins with the keyword
// (STARTX, ENDLOOP, RETRY) does not count.
template <class C>
bool HoldsKeyword(View<C> text, View<C> keyword)
{
    for (std::size_t pos = Find(text, keyword); pos != kNone; pos = Find(text, keyword, pos + 1)) {
        const std::size_t after = pos + keyword.size();
        if (pos > 0 && IsWhite(text[pos - 1]) && (after == text.size() || IsWhite(text[after]))) return true;
    }
    return false;
}

// The text without the blanks and TABs at its start, in place.
template <class C>
View<C> TrimmedLeftView(View<C> text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsWhite(text[begin])) ++begin;
    return text.substr(begin);
}

// The text without the blanks and TABs at its ends, in place.
template <class C>
View<C> TrimmedView(View<C> text)
{
    text = TrimmedLeftView(text);
    std::size_t end = text.size();
    while (end > 0 && IsWhite(text[end - 1])) --end;
    return text.substr(0, end);
}

// The text up to its first blank or TAB (the whole text when it has none).
template <class C>
View<C> FirstWord(View<C> text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsWhite(text[i])) return text.substr(0, i);
    }
    return text;
}

template <class C>
bool StartsWithWhite(View<C> text)
{
    return !text.empty() && IsWhite(text.front());
}

// ---- Letters ----------------------------------------------------------------

// Position (from 1, in elements of the text) of the first character that is
// not A-Z or 0-9; 0 when there is none. A double-byte character is never a
// letter.
template <class C>
int FirstNonUpAlnumPos(View<C> text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = CharLen(text, pos);
        const C c = text[pos];
        if (len != 1 || !((c >= C('A') && c <= C('Z')) || (c >= C('0') && c <= C('9')))) {
            return static_cast<int>(pos + 1);
        }
        pos += len;
    }
    return 0;
}

// Position (from 1, in elements) of the first a-z; 0 when there is none.
template <class C>
int FirstLowerPos(View<C> text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = CharLen(text, pos);
        const C c = text[pos];
        if (len == 1 && c >= C('a') && c <= C('z')) return static_cast<int>(pos + 1);
        pos += len > 0 ? len : 1;
    }
    return 0;
}

template <class C>
bool StartsWithUpper(View<C> text)
{
    return !text.empty() && text.front() >= C('A') && text.front() <= C('Z');
}

// ---- Full-width characters --------------------------------------------------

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

// ---- Trimming and quoting ---------------------------------------------------

// Blanks and TABs removed at the left, the right, or both ends.
inline std::string TrimLeft(std::string_view t) { return TrimLeftStrA(t); }
inline std::u16string TrimLeft(std::u16string_view t) { return TrimLeftStrW(t); }
inline std::string TrimRight(std::string_view t) { return TrimRightStrA(t); }
inline std::u16string TrimRight(std::u16string_view t) { return TrimRightStrW(t); }
inline std::string Trim(std::string_view t) { return TrimStrA(t); }
inline std::u16string Trim(std::u16string_view t) { return TrimStrW(t); }
// Blanks, TABs and full-width spaces, as the comment copy trims them.
inline std::string TrimZen(std::string_view t) { return TrimZenStrA(t); }
inline std::u16string TrimZen(std::u16string_view t) { return TrimZenStrW(t); }

// A blank, a double quote, the text, a double quote and a blank.
inline std::string Quote(std::string_view t) { return QuoteStrA(t); }
inline std::u16string Quote(std::u16string_view t) { return QuoteStrW(t); }

}  // namespace casl::chars
