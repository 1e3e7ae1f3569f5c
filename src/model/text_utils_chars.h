#pragma once
// Character classes. Narrow text is walked character by character (CP932),
// so the trail byte of a double-byte character is never taken for a letter
// or a digit. Positions count characters from 1; 0 means none found.

#include <string_view>

// First character that is not 0-9 or A-Z.
int DetNonUpAlnumMoziPosA(std::string_view text);
int DetNonUpAlnumMoziPosW(std::u16string_view text);

// First small letter a-z.
int DetLowerMoziPosA(std::string_view text);
int DetLowerMoziPosW(std::u16string_view text);

// For a text that starts with "#": position, counted from the character after
// the "#", of the first character that is not 0-9 or A-F; 0 when all are.
// The narrow form reports a text without the "#" as a program error and then
// tests the whole text; the wide form tests the whole text silently.
int CkMozi10NA(std::string_view text);
int CkMozi10NW(std::u16string_view text);

// 0 when every character after a leading "#" is 0-9 or A-F, else 1. The
// narrow form reports a text without the "#" as CkMozi10NA does.
int CkMozi20ACS(std::string_view text);
int CkMozi20WCS(std::u16string_view text);

// 1 when the narrow text holds a small letter a-z, else 0.
int IsLowerMoziChH(std::string_view text);

// A blank or a TAB.
bool IsSpaceTabW(char16_t ch);
