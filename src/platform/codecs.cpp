#include "platform/codecs.h"

#include <array>
#include <cstdint>
#include <memory>

#include "platform/codecs_system.h"
#include "platform/cp932_table.h"

namespace platform {

// ---------------------------------------------------------------- UTF-8

std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

namespace {

// Walks a UTF-8 text: on_char(code point, its bytes) for each well-formed
// sequence, on_bad() for each byte that starts none (the walk goes on after
// that byte while on_bad returns true). False when on_bad stopped the walk.
template <class OnChar, class OnBad>
bool WalkUtf8(std::string_view text, OnChar on_char, OnBad on_bad)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8At(text, pos, cp);
        if (len == 0) {
            if (!on_bad()) return false;
            ++pos;
        } else {
            on_char(cp, text.substr(pos, len));
            pos += len;
        }
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}


// Every character of a text below 0x80: in CP932, UTF-8 and UTF-16 such a
// text is the same sequence of code units.
bool AllAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}
bool AllAscii(std::u16string_view text)
{
    for (const char16_t unit : text) {
        if (unit >= 0x80) return false;
    }
    return true;
}

// The text widened code unit by code unit (ASCII only).
std::u16string WidenAscii(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}
// The text narrowed code unit by code unit (ASCII only).
std::string NarrowAscii(std::u16string_view text)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return out;
}

// ---------------------------------------------------------------- CP932 table

// The character of a double-byte code, or 0 when the pair stands for none.
char16_t DecodeCp932Pair(unsigned char lead, unsigned char trail)
{
    if (!IsCp932LeadByte(lead) || trail < 0x40 || trail > 0xFC) return 0;
    const int row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return cp932::kDoubleByte[row][trail - 0x40];
}

// The CP932 code of each UTF-16 unit (a byte below 0x100, else two), 0 for
// none; built once from the double-byte table.
class Cp932Encoder {
public:
    Cp932Encoder()
    {
        for (unsigned byte = 1; byte < 0x80; ++byte) codes_[byte] = static_cast<std::uint16_t>(byte);
        for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) codes_[0xFF61 + byte - 0xA1] = static_cast<std::uint16_t>(byte);
        // Where two codes stand for one character, the first one in code
        // order is written, except that the rows 0xED and 0xEE (NEC's copy
        // of IBM's extensions) give way to IBM's own rows 0xFA-0xFC.
        for (const bool nec_copy : {false, true}) {
            for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
                if (!IsCp932LeadByte(static_cast<unsigned char>(lead)) || (lead == 0xED || lead == 0xEE) != nec_copy) {
                    continue;
                }
                for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                    const char16_t unit =
                        DecodeCp932Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                    if (unit != 0 && codes_[unit] == 0) codes_[unit] = static_cast<std::uint16_t>(lead << 8 | trail);
                }
            }
        }
        // Characters written with the code of a look-alike they are often
        // taken for.
        static constexpr std::uint16_t kLookAlikes[][2] = {
            {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00A5, 0x005C}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
            {0x2016, 0x8161}, {0x203E, 0x007E}, {0x2212, 0x817C}, {0x301C, 0x8160},
        };
        for (const auto& pair : kLookAlikes) codes_[pair[0]] = pair[1];
    }

    // Appends the code of the unit; false when CP932 has none (U+0000 is 0).
    bool Append(std::string& out, char16_t unit) const
    {
        const std::uint16_t code = codes_[unit];
        if (code == 0 && unit != 0) return false;
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        return true;
    }

private:
    std::array<std::uint16_t, 0x10000> codes_{};
};

const Cp932Encoder& Encoder()
{
    static const std::unique_ptr<const Cp932Encoder> encoder = std::make_unique<Cp932Encoder>();
    return *encoder;
}

// Decodes CP932 into `out` (UTF-16). A byte or pair that stands for no
// character becomes '?' when lenient (a lead byte with its trail byte is one
// character) and stops the decoding otherwise; false then.
bool DecodeCp932(std::string_view cp932, std::u16string& out, bool lenient)
{
    out.reserve(out.size() + cp932.size());
    for (std::size_t pos = 0; pos < cp932.size();) {
        const unsigned char byte = static_cast<unsigned char>(cp932[pos]);
        const std::size_t len = Cp932CharLength(cp932, pos);
        char16_t unit = 0;
        if (byte < 0x80) {
            unit = byte;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            unit = static_cast<char16_t>(0xFF61 + byte - 0xA1);
        } else if (len == 2) {
            unit = DecodeCp932Pair(byte, static_cast<unsigned char>(cp932[pos + 1]));
        }
        if (unit == 0 && byte != 0) {
            if (!lenient) return false;
            unit = u'?';
        }
        out += unit;
        pos += len;
    }
    return true;
}

// Encodes UTF-16 as CP932 into `out`. A character CP932 lacks (a surrogate
// pair is one character, a lone surrogate another) becomes '?' when lenient
// and stops the encoding otherwise; false then.
bool EncodeCp932(std::u16string_view utf16, std::string& out, bool lenient)
{
    const Cp932Encoder& encoder = Encoder();
    out.reserve(out.size() + utf16.size() * 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit < 0xD800 || unit > 0xDFFF) {
            if (encoder.Append(out, unit)) continue;
        } else if (unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            ++i;  // CP932 has no character beyond U+FFFF
        }
        if (!lenient) return false;
        out += '?';
    }
    return true;
}

// Encodes UTF-8 as CP932, leniently: as from UTF-16, and each byte that
// starts no UTF-8 sequence becomes '?' too.
void EncodeCp932FromUtf8(std::string_view utf8, std::string& out)
{
    const Cp932Encoder& encoder = Encoder();
    out.reserve(out.size() + utf8.size());
    WalkUtf8(
        utf8,
        [&](char32_t cp, std::string_view) {
            if (cp >= 0x10000 || !encoder.Append(out, static_cast<char16_t>(cp))) out += '?';
        },
        [&] {
            out += '?';
            return true;
        });
}

}  // namespace

bool IsUtf8Name(std::string_view encoding)
{
    std::string folded;
    for (char c : encoding) {
        if (c == '-' || c == '_') continue;
        folded += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return folded == "UTF8";
}

std::string AsciiFallback(std::u16string_view utf16)
{
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            out += '?';
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() &&
                utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                ++i;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- CP932

bool IsCp932LeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCp932TrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

std::size_t Cp932CharLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) return 0;
    if (IsCp932LeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() &&
        IsCp932TrailByte(static_cast<unsigned char>(text[pos + 1]))) {
        return 2;
    }
    return 1;
}

std::u16string Cp932ToUtf16(std::string_view cp932)
{
    if (AllAscii(cp932)) return WidenAscii(cp932);
    std::u16string out;
    DecodeCp932(cp932, out, true);
    return out;
}

std::optional<std::u16string> Cp932ToUtf16Strict(std::string_view cp932)
{
    if (AllAscii(cp932)) return WidenAscii(cp932);
    std::u16string out;
    if (!DecodeCp932(cp932, out, false)) return std::nullopt;
    return out;
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    if (AllAscii(utf16)) return NarrowAscii(utf16);
    std::string out;
    EncodeCp932(utf16, out, true);
    return out;
}

std::optional<std::string> Utf16ToCp932Strict(std::u16string_view utf16)
{
    if (AllAscii(utf16)) return NarrowAscii(utf16);
    std::string out;
    if (!EncodeCp932(utf16, out, false)) return std::nullopt;
    return out;
}

std::string Utf8ToCp932(std::string_view utf8)
{
    if (AllAscii(utf8)) return std::string(utf8);
    std::string out;
    EncodeCp932FromUtf8(utf8, out);
    return out;
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    if (AllAscii(cp932)) return std::string(cp932);
    return Utf16ToUtf8(Cp932ToUtf16(cp932));
}

// ---------------------------------------------------------------- UTF-8 / UTF-16

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8)
{
    if (AllAscii(utf8)) return WidenAscii(utf8);
    std::u16string out;
    out.reserve(utf8.size());
    const bool valid = WalkUtf8(utf8, [&](char32_t cp, std::string_view) { AppendUtf16(out, cp); },
                                [] { return false; });
    if (!valid) return std::nullopt;
    return out;
}

std::u16string Utf8ToUtf16Lenient(std::string_view utf8)
{
    if (AllAscii(utf8)) return WidenAscii(utf8);
    std::u16string out;
    out.reserve(utf8.size());
    WalkUtf8(utf8, [&](char32_t cp, std::string_view) { AppendUtf16(out, cp); },
             [&] {
                 out += u'?';
                 return true;
             });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                (static_cast<char32_t>(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    if (AllAscii(text)) return true;
    return WalkUtf8(text, [](char32_t, std::string_view) {}, [] { return false; });
}

std::string SanitizeUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    WalkUtf8(text, [&](char32_t, std::string_view bytes) { out.append(bytes); },
             [&] {
                 out += '?';
                 return true;
             });
    return out;
}

std::size_t CompleteUtf8Length(std::string_view text)
{
    // Step back over the continuation bytes at the end to the byte that
    // starts their sequence (at most three back: no sequence is longer).
    std::size_t start = text.size();
    for (int back = 0; back < 3 && start > 0; ++back) {
        const unsigned char byte = static_cast<unsigned char>(text[start - 1]);
        if ((byte & 0xC0) != 0x80) {
            // The bytes its sequence takes; cut it when the text ends first.
            std::size_t need = 1;
            if ((byte & 0xE0) == 0xC0) {
                need = 2;
            } else if ((byte & 0xF0) == 0xE0) {
                need = 3;
            } else if ((byte & 0xF8) == 0xF0) {
                need = 4;
            }
            return text.size() - (start - 1) < need ? start - 1 : text.size();
        }
        --start;
    }
    return text.size();
}


// ---------------------------------------------------------------- other encodings

std::string Utf16ToEncoding(std::u16string_view utf16, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return Utf16ToUtf8(utf16);
    auto bytes = SystemFromUtf16(utf16, encoding);
    return bytes ? *bytes : AsciiFallback(utf16);
}

std::string Utf8ToEncoding(std::string_view utf8, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return SanitizeUtf8(utf8);
    auto bytes = SystemFromUtf8(utf8, encoding);
    return bytes ? *bytes : AsciiFallback(Utf8ToUtf16Lenient(utf8));
}

std::u16string EncodingToUtf16(std::string_view bytes, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return Utf8ToUtf16Lenient(bytes);
    auto utf16 = SystemToUtf16(bytes, encoding, true);
    if (utf16) return *utf16;
    std::u16string out;  // no converter: keep ASCII
    for (char c : bytes) out += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?';
    return out;
}

std::optional<std::u16string> EncodingToUtf16Strict(std::string_view bytes,
                                                    const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return Utf8ToUtf16(bytes);
    return SystemToUtf16(bytes, encoding, false);
}

std::size_t CompleteEncodingLength(std::string_view text, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return CompleteUtf8Length(text);
    const std::size_t size = text.size();
    for (std::size_t cut = size; cut > 0 && cut + 4 > size; --cut) {
        const std::string_view prefix = text.substr(0, cut);
        if (Utf16ToEncoding(EncodingToUtf16(prefix, encoding), encoding) == prefix) return cut;
    }
    return size;
}

bool IsKnownEncoding(const std::string& encoding)
{
    return IsUtf8Name(encoding) || SystemKnowsEncoding(encoding);
}

}  // namespace platform
