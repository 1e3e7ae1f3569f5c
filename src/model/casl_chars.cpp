/*
 * Finds the full-width space, and classifies and cuts characters, in CP932 byte text and in UTF-16
 * text, with one overload for each. Narrow text is walked by whole characters through the
 * platform's CP932 length, so a trail byte is never taken for the start of a character.
 */
#include "model/casl_chars.h"

#include "model/text_utils_convert.h"

namespace casl::chars {

std::size_t FindZenSpace(std::string_view cp932)
{
    for (std::size_t pos = 0; pos < cp932.size();) {
        const std::size_t len = platform::Cp932CharLength(cp932, pos);
        if (len == 2 && static_cast<unsigned char>(cp932[pos]) == 0x81 &&
            static_cast<unsigned char>(cp932[pos + 1]) == 0x40) {
            return pos;
        }
        // A length of 0, from a lead byte without its trail, still moves one byte ahead, so the
        // loop always ends.
        pos += len == 0 ? 1 : len;
    }
    return kNone;
}

std::size_t FindZenSpace(std::u16string_view utf16)
{
    return utf16.find(u'\u3000');
}

MoziAt ClassifyMozi(std::string_view cp932, std::size_t pos)
{
    const auto byte = static_cast<unsigned char>(cp932[pos]);
    if (platform::IsCp932LeadByte(byte)) {
        if (platform::Cp932CharLength(cp932, pos) == 2) return {MoziClass::kDouble, 2};
        return {MoziClass::kInvalid, 1};
    }
    return {MoziClass::kSingle, 1};
}

MoziAt ClassifyMozi(std::u16string_view utf16, std::size_t pos)
{
    const char16_t unit = utf16[pos];
    // A high surrogate counts as one double-byte character of length 2 only when a low surrogate
    // follows it.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (pos + 1 < utf16.size() && utf16[pos + 1] >= 0xDC00 && utf16[pos + 1] <= 0xDFFF) {
            return {MoziClass::kDouble, 2};
        }
        return {MoziClass::kInvalid, 1};
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) return {MoziClass::kInvalid, 1};
    if (unit < 0x80) return {MoziClass::kSingle, 1};
    if (unit >= 0xFF61 && unit <= 0xFF9F) return {MoziClass::kSingle, 1};  // half-width katakana
    // Any other unit at or above 0x80 outside the half-width katakana range is double-byte with
    // length 1.
    return {MoziClass::kDouble, 1};
}

std::string CutWholeChars(std::string_view cp932, std::size_t limit)
{
    return LimitCopyA(cp932, limit);
}

std::u16string CutWholeChars(std::u16string_view utf16, std::size_t limit)
{
    if (utf16.size() <= limit) return std::u16string(utf16);
    std::size_t n = limit;
    // For example, with limit 3 and a high surrogate at index 2, n drops to 2, so the pair is not
    // split.
    if (n > 0 && utf16[n - 1] >= 0xD800 && utf16[n - 1] <= 0xDBFF) --n;  // keep a pair together
    return std::u16string(utf16.substr(0, n));
}

}  // namespace casl::chars
