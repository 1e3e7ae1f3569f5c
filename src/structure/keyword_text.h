#pragma once
// Text searches of the structure checks, for CP932 (std::string) and UTF-16
// (std::u16string) alike. Narrow text is walked character by character, so a
// trail byte of a double-byte character is never taken for a letter, a blank
// or the start of a full-width space.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/text_utils_trim.h"
#include "platform/codecs.h"

namespace structure::text {

// Length of the character that starts at pos (1 for UTF-16 code units; the
// CP932 length for narrow text); 0 at or past the end.
inline std::size_t CharLen(std::string_view t, std::size_t pos) { return platform::Cp932CharLength(t, pos); }
inline std::size_t CharLen(std::u16string_view t, std::size_t pos) { return pos < t.size() ? 1 : 0; }

// An ASCII literal in the text type of the check.
template <class Char>
std::basic_string<Char> Ascii(std::string_view ascii)
{
    return std::basic_string<Char>(ascii.begin(), ascii.end());
}

template <class Char>
constexpr bool IsWhite(Char c)
{
    return c == Char(' ') || c == Char('\t');
}

// First position at or after `from` where a character starts and `pattern`
// follows; npos when there is none.
template <class Char>
std::size_t Find(std::basic_string_view<Char> text, std::basic_string_view<Char> pattern, std::size_t from = 0)
{
    using View = std::basic_string_view<Char>;
    if (pattern.empty()) return from <= text.size() ? from : View::npos;
    for (std::size_t pos = 0; pos < text.size();) {
        if (pos >= from && text.size() - pos >= pattern.size() && text.compare(pos, pattern.size(), pattern) == 0) {
            return pos;
        }
        const std::size_t len = CharLen(text, pos);
        pos += len > 0 ? len : 1;
    }
    return View::npos;
}

template <class Char>
bool Contains(std::basic_string_view<Char> text, std::basic_string_view<Char> pattern)
{
    return Find(text, pattern) != std::basic_string_view<Char>::npos;
}

// A keyword line: somewhere a blank or TAB, then the keyword, then the end of
// the text, a blank or a TAB. A longer word that begins with the keyword
// (STARTX, ENDLOOP, RETRY) does not count.
template <class Char>
bool HoldsKeyword(std::basic_string_view<Char> text, std::basic_string_view<Char> keyword)
{
    using View = std::basic_string_view<Char>;
    for (std::size_t pos = Find(text, keyword); pos != View::npos; pos = Find(text, keyword, pos + 1)) {
        const std::size_t after = pos + keyword.size();
        if (pos > 0 && IsWhite(text[pos - 1]) && (after == text.size() || IsWhite(text[after]))) return true;
    }
    return false;
}

// The text up to its first blank or TAB (the whole text when it has none).
template <class Char>
std::basic_string_view<Char> FirstWord(std::basic_string_view<Char> text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsWhite(text[i])) return text.substr(0, i);
    }
    return text;
}

template <class Char>
bool StartsWithWhite(std::basic_string_view<Char> text)
{
    return !text.empty() && IsWhite(text.front());
}

// Position (from 1, in elements of the text) of the first character that is
// not A-Z or 0-9, or of the first a-z; 0 when there is none. Elements are
// bytes in narrow text and code units in wide text, as the messages count
// them; a double-byte character is never taken for a letter.
template <class Char>
int FirstNonUpAlnumPos(std::basic_string_view<Char> text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = CharLen(text, pos);
        const Char c = text[pos];
        if (len != 1 || !((c >= Char('A') && c <= Char('Z')) || (c >= Char('0') && c <= Char('9')))) {
            return static_cast<int>(pos + 1);
        }
        pos += len;
    }
    return 0;
}

template <class Char>
int FirstLowerPos(std::basic_string_view<Char> text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = CharLen(text, pos);
        const Char c = text[pos];
        if (len == 1 && c >= Char('a') && c <= Char('z')) return static_cast<int>(pos + 1);
        pos += len > 0 ? len : 1;
    }
    return 0;
}

template <class Char>
bool StartsWithUpper(std::basic_string_view<Char> text)
{
    return !text.empty() && text.front() >= Char('A') && text.front() <= Char('Z');
}

}  // namespace structure::text

namespace structure::text {

// A blank, a double quote, the text, a double quote and a blank.
inline std::u16string Quote(std::u16string_view t) { return QuoteStrW(t); }
inline std::string Quote(std::string_view t) { return QuoteStrA(t); }

// Leading and trailing blanks and TABs removed.
inline std::u16string Trim(std::u16string_view t) { return TrimStrW(t); }
inline std::string Trim(std::string_view t) { return TrimStrA(t); }

}  // namespace structure::text
