#pragma once
// The five-notation form of one 16-bit word in the dump files: character,
// hexadecimal, unsigned and signed decimal, and binary, 45 characters:
//
//   " 'A':#0041:   65:   +65: 0000 0000 0100 0001:"
//   "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"

#include <cstddef>
#include <ostream>
#include <string>

namespace loader {

inline constexpr std::size_t kMryWordChars = 45;

// Writes the form of the low 16 bits of w at `at`, kMryWordChars
// characters; returns the place after them.
char* PutMryWord(char* at, int w);

// Appends the form of the low 16 bits of w.
void AppendMryWord(std::string& out, int w);

}  // namespace loader

// The same on a narrow output stream.
void DspMryWordA(std::ostream& os, int w);
