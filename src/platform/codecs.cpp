#include "platform/codecs.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// ---------------------------------------------------------------- UTF-8

// Length of the valid UTF-8 sequence at text[pos] with its code point, or 0
// when the bytes there do not form one.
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

// UTF-16 as little-endian bytes (what iconv is given) and back.
std::string ToUtf16LeBytes(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string FromUtf16LeBytes(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

// ---------------------------------------------------------------- iconv

// How many input bytes make up the bad character at the front of rest.
using SkipRule = std::size_t (*)(std::string_view rest);

std::size_t SkipOneByte(std::string_view) { return 1; }

std::size_t SkipCp932(std::string_view rest) { return Cp932CharLength(rest, 0); }

std::size_t SkipUtf16Le(std::string_view rest)
{
    if (rest.size() >= 4) {
        const unsigned hi = static_cast<unsigned char>(rest[1]);
        const unsigned lo2 = static_cast<unsigned char>(rest[3]);
        if (hi >= 0xD8 && hi <= 0xDB && lo2 >= 0xDC && lo2 <= 0xDF) return 4;
    }
    return rest.size() >= 2 ? 2 : rest.size();
}

std::size_t SkipUtf8(std::string_view rest)
{
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8At(rest, 0, cp);
    return len == 0 ? 1 : len;
}

// Conversion descriptors are opened once per direction and reused; the
// state is reset before every conversion.
class IconvCache {
public:
    // (iconv_t)-1 when iconv does not know one of the encodings.
    iconv_t Get(const std::string& from, const std::string& to)
    {
        auto key = std::make_pair(from, to);
        auto found = descriptors_.find(key);
        if (found != descriptors_.end()) return found->second;
        iconv_t cd = iconv_open(to.c_str(), from.c_str());
        descriptors_.emplace(std::move(key), cd);
        return cd;
    }

    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> descriptors_;
};

// Never destroyed: the console is still flushed after the static objects
// are gone. The lock keeps a descriptor to one conversion at a time.
IconvCache& Cache()
{
    static IconvCache* const cache = new IconvCache;
    return *cache;
}

std::mutex& CacheLock()
{
    static std::mutex* const lock = new std::mutex;
    return *lock;
}

// The bytes the replacement character '?' takes in the target encoding.
std::string Replacement(const std::string& to)
{
    if (to == "UTF-16LE") return std::string("?\0", 2);
    return "?";
}

// Converts input from one encoding to another. On a bad input character the
// lenient form writes the replacement and skips the character by the rule;
// the strict form gives nullopt. An unknown encoding gives nullopt.
std::optional<std::string> Iconv(std::string_view input, const std::string& from,
                                 const std::string& to, bool lenient, SkipRule skip)
{
    std::lock_guard<std::mutex> hold(CacheLock());
    iconv_t cd = Cache().Get(from, to);
    if (cd == IconvCache::Invalid()) return std::nullopt;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    std::string out;
    std::string buffer(input.size() * 4 + 32, '\0');
    const std::string replacement = Replacement(to);
    std::string_view rest = input;
    bool flushing = false;
    while (true) {
        char* in_ptr = const_cast<char*>(rest.data());
        std::size_t in_left = rest.size();
        char* out_ptr = buffer.data();
        std::size_t out_left = buffer.size();
        const std::size_t result = flushing
            ? iconv(cd, nullptr, nullptr, &out_ptr, &out_left)
            : iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        const int error = errno;
        out.append(buffer.data(), buffer.size() - out_left);
        if (!flushing) rest.remove_prefix(rest.size() - in_left);
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            flushing = true;  // write the shift sequence that ends the text
            continue;
        }
        if (error == E2BIG) continue;
        if (!lenient || flushing) return lenient ? std::optional<std::string>(out) : std::nullopt;
        // EILSEQ (an invalid or unconvertible character) or EINVAL (an
        // incomplete character at the end): replace it and go on after it.
        out += replacement;
        std::size_t n = error == EINVAL ? 1 : skip(rest);
        if (n == 0 || n > rest.size()) n = rest.empty() ? 0 : 1;
        rest.remove_prefix(n);
    }
    return out;
}

// glibc knows the Microsoft table under two names; take the first whose
// mapping is the Microsoft one (0x8160 -> U+FF5E, 0x815F -> U+FF3C).
const std::string& Cp932Name()
{
    static const std::string* const name = [] {  // never destroyed, like the cache
        for (const char* candidate : {"CP932", "WINDOWS-31J"}) {
            auto utf16 = Iconv("\x81\x60\x81\x5F", candidate, "UTF-16LE", false, SkipOneByte);
            if (utf16 && FromUtf16LeBytes(*utf16) == u"\uFF5E\uFF3C") return new std::string(candidate);
        }
        return new std::string("CP932");
    }();
    return *name;
}

// Without a converter, keep ASCII and write '?' for every other character.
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

// True when the CP932 converter maps each of the 128 ASCII codes to itself
// in both directions, as glibc's table does. Then a text of ASCII codes only
// (nearly every line of a source) is copied instead of going through iconv,
// with the same result; a converter that maps them otherwise keeps doing
// all the work.
bool Cp932KeepsAscii()
{
    static const bool keeps = [] {
        std::string narrow(128, '\0');
        std::u16string wide(128, u'\0');
        for (std::size_t i = 0; i < 128; ++i) {
            narrow[i] = static_cast<char>(i);
            wide[i] = static_cast<char16_t>(i);
        }
        const auto to_wide = Iconv(narrow, Cp932Name(), "UTF-16LE", false, SkipCp932);
        const auto from_wide = Iconv(ToUtf16LeBytes(wide), "UTF-16LE", Cp932Name(), false, SkipUtf16Le);
        const auto to_utf8 = Iconv(narrow, Cp932Name(), "UTF-8", false, SkipCp932);
        const auto from_utf8 = Iconv(narrow, "UTF-8", Cp932Name(), false, SkipUtf8);
        return to_wide && FromUtf16LeBytes(*to_wide) == wide && from_wide && *from_wide == narrow && to_utf8 &&
               *to_utf8 == narrow && from_utf8 && *from_utf8 == narrow;
    }();
    return keeps;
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
    if (AllAscii(cp932) && Cp932KeepsAscii()) return WidenAscii(cp932);
    auto bytes = Iconv(cp932, Cp932Name(), "UTF-16LE", true, SkipCp932);
    return bytes ? FromUtf16LeBytes(*bytes) : std::u16string();
}

std::optional<std::u16string> Cp932ToUtf16Strict(std::string_view cp932)
{
    if (AllAscii(cp932) && Cp932KeepsAscii()) return WidenAscii(cp932);
    auto bytes = Iconv(cp932, Cp932Name(), "UTF-16LE", false, SkipCp932);
    if (!bytes) return std::nullopt;
    return FromUtf16LeBytes(*bytes);
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    if (AllAscii(utf16) && Cp932KeepsAscii()) return NarrowAscii(utf16);
    auto bytes = Iconv(ToUtf16LeBytes(utf16), "UTF-16LE", Cp932Name(), true, SkipUtf16Le);
    return bytes ? *bytes : AsciiFallback(utf16);
}

std::optional<std::string> Utf16ToCp932Strict(std::u16string_view utf16)
{
    if (AllAscii(utf16) && Cp932KeepsAscii()) return NarrowAscii(utf16);
    return Iconv(ToUtf16LeBytes(utf16), "UTF-16LE", Cp932Name(), false, SkipUtf16Le);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    if (AllAscii(utf8) && Cp932KeepsAscii()) return std::string(utf8);
    auto bytes = Iconv(utf8, "UTF-8", Cp932Name(), true, SkipUtf8);
    return bytes ? *bytes : AsciiFallback(Utf8ToUtf16Lenient(utf8));
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    if (AllAscii(cp932) && Cp932KeepsAscii()) return std::string(cp932);
    auto bytes = Iconv(cp932, Cp932Name(), "UTF-8", true, SkipCp932);
    return bytes ? *bytes : std::string();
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
    auto bytes = Iconv(ToUtf16LeBytes(utf16), "UTF-16LE", encoding, true, SkipUtf16Le);
    return bytes ? *bytes : AsciiFallback(utf16);
}

std::string Utf8ToEncoding(std::string_view utf8, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return SanitizeUtf8(utf8);
    auto bytes = Iconv(utf8, "UTF-8", encoding, true, SkipUtf8);
    return bytes ? *bytes : AsciiFallback(Utf8ToUtf16Lenient(utf8));
}

std::u16string EncodingToUtf16(std::string_view bytes, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return Utf8ToUtf16Lenient(bytes);
    const bool cp932 = encoding == Cp932Name();
    auto utf16 = Iconv(bytes, encoding, "UTF-16LE", true, cp932 ? SkipCp932 : SkipOneByte);
    if (utf16) return FromUtf16LeBytes(*utf16);
    std::u16string out;  // no converter: keep ASCII
    for (char c : bytes) out += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?';
    return out;
}

std::optional<std::u16string> EncodingToUtf16Strict(std::string_view bytes,
                                                    const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return Utf8ToUtf16(bytes);
    auto utf16 = Iconv(bytes, encoding, "UTF-16LE", false, SkipOneByte);
    if (!utf16) return std::nullopt;
    return FromUtf16LeBytes(*utf16);
}

bool IsKnownEncoding(const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return true;
    std::lock_guard<std::mutex> hold(CacheLock());
    return Cache().Get("UTF-8", encoding) != IconvCache::Invalid() &&
           Cache().Get(encoding, "UTF-8") != IconvCache::Invalid();
}

}  // namespace platform
