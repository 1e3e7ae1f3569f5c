#pragma once
// Small text helpers of the literal steps, for CP932 and UTF-16 text alike.
// Every character they look for (blank, TAB, "=", "#", "+", "-", apostrophe,
// comma, ";", digits) lies below 0x40, so it is never the trail byte of a
// CP932 double-byte character: narrow text may be searched unit by unit.

#include <cstddef>
#include <string>
#include <string_view>

namespace constants::literal_text {

inline constexpr std::size_t kNone = std::string_view::npos;

template <class C>
constexpr bool IsDigit(C c)
{
    return c >= C('0') && c <= C('9');
}

template <class C>
constexpr bool IsWhite(C c)
{
    return c == C(' ') || c == C('\t');
}

// Exact comparison with an ASCII word.
template <class C>
bool Equals(std::basic_string_view<C> text, std::string_view ascii)
{
    if (text.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != C(static_cast<unsigned char>(ascii[i]))) return false;
    }
    return true;
}

// The first place of an ASCII pair (or word) in the text.
template <class C>
std::size_t Find(std::basic_string_view<C> text, std::string_view ascii, std::size_t from = 0)
{
    const std::basic_string<C> word(ascii.begin(), ascii.end());
    return text.find(word, from);
}

// The text without the blanks and TABs that directly follow its first "=".
template <class C>
std::basic_string<C> WithoutBlanksAfterFirstEq(std::basic_string_view<C> text)
{
    std::basic_string<C> out(text);
    const std::size_t eq = out.find(C('='));
    if (eq == kNone) return out;
    std::size_t end = eq + 1;
    while (end < out.size() && IsWhite(out[end])) ++end;
    out.erase(eq + 1, end - eq - 1);
    return out;
}

}  // namespace constants::literal_text
