#pragma once
// The characters of a character constant: the one walk over 'text' that the
// character literals, the DC word count and the DC words share.
//
// A character constant is written between apostrophes; an apostrophe inside
// it is written twice. Its characters are counted in UTF-16 code units, one
// memory word each. Narrow text (CP932) is widened through the one CP932
// codec first, so a double-byte character is one unit, whatever the locale.

#include <string>
#include <string_view>

namespace constants {

// The code units of a constant written from its opening apostrophe on: the
// text without its first and its last character, a doubled apostrophe giving
// one apostrophe (39). A text of fewer than two characters has none. Nothing
// outside the text is read, however the text ends.
std::u16string CharConstUnits(std::u16string_view text);
// The same for CP932 text, widened first.
std::u16string CharConstUnits(std::string_view cp932);

}  // namespace constants
