#pragma once
// What the codecs share between their common part and the part each system
// builds: conversions to and from the encodings other than UTF-8 that the
// system offers (on Linux those of iconv, for a terminal's encoding; on
// Windows its code pages).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Length of the valid UTF-8 sequence at text[pos] with its code point, or 0
// when the bytes there do not form one.
std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, char32_t& cp);

// ASCII as it is, '?' for every other character (a surrogate pair is one).
std::string AsciiFallback(std::u16string_view utf16);

// Lenient conversions; nullopt when the system does not know the encoding.
std::optional<std::string> SystemFromUtf16(std::u16string_view utf16, const std::string& encoding);
std::optional<std::string> SystemFromUtf8(std::string_view utf8, const std::string& encoding);
// Lenient, or strict (nullopt on a byte sequence invalid in the encoding
// too); nullopt when the system does not know the encoding.
std::optional<std::u16string> SystemToUtf16(std::string_view bytes, const std::string& encoding, bool lenient);
bool SystemKnowsEncoding(const std::string& encoding);

// Windows code pages other than 932 (see code_pages.h): nullopt where the
// system has none or does not know this one.
std::optional<std::u16string> SystemCodePageToUtf16(std::string_view bytes, unsigned code_page, bool lenient);
bool SystemIsLeadByte(unsigned code_page, unsigned char byte);

}  // namespace platform
