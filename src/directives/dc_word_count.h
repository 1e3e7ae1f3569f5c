#pragma once
// The word count of DC lines (the opcode dispatchers call it through
// directives/dc_ds.h) and the character count of a character constant, which
// the DC memory words and the character literals use too.

#include <string_view>

// The characters of a character constant written with its apostrophes: the
// UTF-16 code units between them, a doubled apostrophe counting once. Narrow
// text is CP932 and is decoded through the CP932 codec, so a double-byte
// character counts one. A text that does not begin with an apostrophe is
// reported as a program error (nothing counted) and counted all the same.
int CountWordKazuAtCharConstNA(std::string_view cp932);
int CountWordKazuAtCharConstNW(std::u16string_view text);
