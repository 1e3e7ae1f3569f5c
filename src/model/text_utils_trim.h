#pragma once
// Trimming and quoting. A blank is 0x20, a TAB 0x09; the full-width space is
// the CP932 pair 0x81 0x40 in narrow text and U+3000 in wide text.

#include <cstddef>
#include <string>
#include <string_view>

// Leading, trailing, or both: blanks and TABs.
std::string TrimLeftStrA(std::string_view text);
std::u16string TrimLeftStrW(std::u16string_view text);
std::string TrimRightStrA(std::string_view text);
std::u16string TrimRightStrW(std::u16string_view text);
std::string TrimStrA(std::string_view text);
std::u16string TrimStrW(std::u16string_view text);

// Leading blanks, TABs and full-width spaces; trailing blanks and full-width
// spaces, but not TABs. A lone 0x40 byte is not a full-width space.
std::string TrimZenStrA(std::string_view text);
std::u16string TrimZenStrW(std::u16string_view text);

// Trims leading and trailing blanks (not TABs) of `buffer` in place and keeps
// at most n-1 bytes of the result, as a buffer of n characters would. An
// empty buffer stays untouched. Returns 0.
int TrimChH(std::string& buffer, std::size_t n);

// A blank, a double quote, the text, a double quote and a blank.
std::string QuoteStrA(std::string_view text);
std::u16string QuoteStrW(std::u16string_view text);
// The same; kept as separate names for the call sites that used the locale.
std::string QuoteStrLocA(std::string_view text);
std::u16string QuoteStrLocW(std::u16string_view text);

// TrimZenStrA for a file name. File names are UTF-8, where the full-width
// space is E3 80 80; E3 never continues a character, so a match always
// starts one, and no byte pair inside a Japanese name is mistaken for it.
std::string TrimZenFileNameA(std::string_view name);

// Empty name -> empty; otherwise the name trimmed as TrimZenStrA trims,
// returned unchanged when it starts with a double quote, else put in double
// quotes. File names are UTF-8, so the full-width space here is U+3000 in
// UTF-8.
std::string QuoteFileNameA(std::string_view name);
