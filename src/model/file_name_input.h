#pragma once
// The file and folder names the user types. A name is used as typed, only
// trimmed: nothing here goes through a shell, so there is nothing to quote
// and no backslash to double.

#include <optional>
#include <string>

// Discards pending console input, reads one line (at most 989 characters)
// and returns it trimmed (NormFilePathA). An empty line, or the
// end of input, prints "No Input Error!" and gives "". nullopt when the
// name was refused (RefuseNameWithNul).
std::optional<std::string> GetFilenameStrA_TPO();

// A typed name holding a NUL byte (Ctrl+@ on a terminal) names no file: the
// system would take it only up to the NUL, so that a folder would be listed
// under one name and its entries looked at under another. Such a name is
// refused before anything is tried with it, by a notice that names it with
// its control characters shown as ^@, ^A ... (none reaches the console
// raw). True when the name was refused.
bool RefuseNameWithNul(const std::string& name);

// out := in trimmed of blanks, TABs and full-width spaces at its start and
// of blanks and full-width spaces at its end. Returns 0, or -1 (out empty)
// when in is empty.
int NormFilePathA(std::string& out, const std::string& in);
