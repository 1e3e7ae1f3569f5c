#pragma once
// The small text helpers every subsystem uses to build messages and to
// prepare source text. Names ending in A take narrow text, in W wide text.
//
// Narrow text here is CP932 (Shift-JIS) bytes, as read from a source file;
// wide text is UTF-16 (std::u16string). None of these depends on the process
// locale. Each takes its input by value (or as a view) and returns a new text.

#include "model/text_utils_chars.h"
#include "model/text_utils_convert.h"
#include "model/text_utils_numbers.h"
#include "model/text_utils_trim.h"
