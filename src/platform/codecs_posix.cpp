// The encodings other than UTF-8 through iconv: a terminal may use any
// multibyte code set its locale names (EUC-JP, Shift_JIS, ...).
#include <iconv.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/code_pages.h"
#include "platform/codecs.h"
#include "platform/codecs_system.h"

namespace platform {
namespace {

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

}  // namespace

std::optional<std::string> SystemFromUtf16(std::u16string_view utf16, const std::string& encoding)
{
    return Iconv(ToUtf16LeBytes(utf16), "UTF-16LE", encoding, true, SkipUtf16Le);
}

std::optional<std::string> SystemFromUtf8(std::string_view utf8, const std::string& encoding)
{
    return Iconv(utf8, "UTF-8", encoding, true, SkipUtf8);
}

std::optional<std::u16string> SystemToUtf16(std::string_view bytes, const std::string& encoding, bool lenient)
{
    const bool cp932 = lenient && encoding == Cp932Name();
    auto utf16 = Iconv(bytes, encoding, "UTF-16LE", lenient, cp932 ? SkipCp932 : SkipOneByte);
    if (!utf16) return std::nullopt;
    return FromUtf16LeBytes(*utf16);
}

bool SystemKnowsEncoding(const std::string& encoding)
{
    std::lock_guard<std::mutex> hold(CacheLock());
    return Cache().Get("UTF-8", encoding) != IconvCache::Invalid() &&
           Cache().Get(encoding, "UTF-8") != IconvCache::Invalid();
}

// Linux has no ANSI code page: text is read in the terminal's encoding only.
unsigned AnsiCodePage() { return 0; }

std::optional<std::u16string> SystemCodePageToUtf16(std::string_view, unsigned, bool) { return std::nullopt; }

bool SystemIsLeadByte(unsigned, unsigned char) { return false; }

}  // namespace platform
