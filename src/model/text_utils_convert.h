#pragma once
// Conversions between narrow text (CP932 bytes), UTF-8 and UTF-16, and the
// bounded copies that stand where fixed-size buffers held text.

#include <cstddef>
#include <string>
#include <string_view>

// CP932 -> UTF-16. A character that cannot be decoded becomes '?' and the
// rest of the line is kept. Empty input gives the empty text.
std::u16string StrAToStrW(std::string_view cp932);
// UTF-16 -> CP932. A character CP932 lacks becomes '?'.
std::string StrWToStrA(std::u16string_view utf16);

// ASCII text (digits, names of our own) -> UTF-16, unit by unit.
std::u16string AsciiToStrW(std::string_view ascii);

// UTF-8 -> UTF-16; text that is not valid UTF-8 is decoded as CP932 instead.
std::u16string Utf8ToStrW(std::string_view utf8);
// UTF-8 -> CP932; a character CP932 lacks becomes '?'. Text that is not
// valid UTF-8 is taken as CP932 (as Utf8ToStrW does), so a Shift-JIS line
// comes back as it was.
std::string Utf8ToStrA(std::string_view utf8);

// Error codes of MbChToNewWCs.
inline constexpr int kMbChIllegalSequence = 42;  // an undecodable character
inline constexpr int kMbChTruncated = 80;        // the source had to be cut

// Converts the CP932 source into `dest` as a buffer of n wide characters
// would hold it: at most n-1 characters. Returns the number of characters
// written with the terminator counted (size + 1). When a character cannot
// be decoded (it becomes '?') or the text had to be cut, prints the failure
// on the narrow console stream and returns the error code instead; `dest`
// then holds what was converted.
int MbChToNewWCs(std::size_t n, std::u16string& dest, std::string_view src);

// Copies `src` (up to its first NUL, if any) into `dest` when it fits a
// buffer of n wide characters with its terminator; otherwise prints an
// "Error: " line on the narrow console stream and leaves `dest` empty.
// Returns `dest`.
std::u16string& wcsCopyTLStd(std::u16string& dest, std::size_t n, std::u16string_view src);

// Length of a wide text up to its first NUL (its size when it has none).
std::size_t WStrLen(std::u16string_view text);

// The first `limit` bytes of a CP932 text at most, never cutting a
// double-byte character in two: the copy a fixed narrow array would hold.
std::string LimitCopyA(std::string_view cp932, std::size_t limit);
