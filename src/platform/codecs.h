#pragma once
// Conversions between UTF-8, UTF-16 and CP932, independent of the process
// locale. CP932 uses the Microsoft mapping (0x815F -> U+FF3C, 0x8160 -> U+FF5E).
// Lenient conversions turn each character they cannot convert into '?' and
// keep the rest of the text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
bool IsCp932LeadByte(unsigned char byte);
// True for a byte that may follow a lead byte (0x40-0x7E, 0x80-0xFC).
bool IsCp932TrailByte(unsigned char byte);

// Byte length of the CP932 character starting at text[pos]: 2 for a lead
// byte followed by a trail byte, 1 otherwise (also for a lead byte at the
// end, and for the half-width katakana 0xA1-0xDF), 0 at or past the end.
// Replaces mblen for narrow source text.
std::size_t Cp932CharLength(std::string_view text, std::size_t pos);

// Strict UTF-8 -> UTF-16: nullopt on any invalid sequence (overlong forms,
// surrogates and values above U+10FFFF included).
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
// Lenient UTF-8 -> UTF-16: each invalid byte becomes '?'.
std::u16string Utf8ToUtf16Lenient(std::string_view utf8);
// UTF-16 -> UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// CP932 -> UTF-16. The lenient form turns each undecodable character into
// '?' and keeps the rest of the text; the strict form gives nullopt.
std::u16string Cp932ToUtf16(std::string_view cp932);
std::optional<std::u16string> Cp932ToUtf16Strict(std::string_view cp932);

// UTF-16 -> CP932. The lenient form writes '?' for each character CP932
// lacks; the strict form gives nullopt.
std::string Utf16ToCp932(std::u16string_view utf16);
std::optional<std::string> Utf16ToCp932Strict(std::u16string_view utf16);

// Convenience compositions.
std::string Utf8ToCp932(std::string_view utf8);   // lenient
std::string Cp932ToUtf8(std::string_view cp932);  // lenient
// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The text with each invalid UTF-8 byte replaced by '?'.
std::string SanitizeUtf8(std::string_view text);
// The length of the text without a UTF-8 sequence that its end cuts short
// (a lead byte missing some of its continuation bytes); the whole length
// when the text ends on a character boundary. For text cut off after a
// number of bytes, so that the rest of a character is not taken for bad
// bytes.
std::size_t CompleteUtf8Length(std::string_view text);
// The same in an encoding (a terminal's): for UTF-8 as above; otherwise the
// longest prefix, at most three bytes shorter, that converts and converts
// back unchanged (the whole length when none does).
std::size_t CompleteEncodingLength(std::string_view text, const std::string& encoding);
// True for a name of UTF-8 ("UTF-8", "utf8", "UTF_8" ...).
bool IsUtf8Name(std::string_view encoding);

// Between UTF-16 or UTF-8 and an arbitrary iconv encoding (the terminal's),
// lenient. An encoding iconv does not know gives '?' for every non-ASCII
// character.
std::string Utf16ToEncoding(std::u16string_view utf16, const std::string& encoding);
std::u16string EncodingToUtf16(std::string_view bytes, const std::string& encoding);
std::string Utf8ToEncoding(std::string_view utf8, const std::string& encoding);
// Strict decoding: nullopt when a byte sequence is invalid in the encoding.
std::optional<std::u16string> EncodingToUtf16Strict(std::string_view bytes,
                                                    const std::string& encoding);

// True when iconv can convert between UTF-8 and the encoding.
bool IsKnownEncoding(const std::string& encoding);

}  // namespace platform
