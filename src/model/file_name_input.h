#pragma once
// The file and folder names the user types. A name is used as typed, only
// trimmed: nothing here goes through a shell, so there is nothing to quote
// and no backslash to double.

#include <string>

// Discards pending console input, reads one line (at most 989 characters)
// and returns it trimmed (NormFilePathA). An empty line, or the
// end of input, prints "No Input Error!" and gives "".
std::string GetFilenameStrA_TPO();

// out := in trimmed of blanks, TABs and full-width spaces at its start and
// of blanks and full-width spaces at its end. Returns 0, or -1 (out empty)
// when in is empty.
int NormFilePathA(std::string& out, const std::string& in);
