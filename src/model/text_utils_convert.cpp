/*
 * Converts between CP932, UTF-8, ASCII and UTF-16 through platform/codecs.h, and copies texts
 * within a size limit. Empty input returns empty text without calling a codec. Utf8ToStrW reads
 * the bytes as CP932 when they are not valid UTF-8.
 */
#include "model/text_utils_convert.h"

#include "model/bounded_text.h"

#include "platform/codecs.h"
#include "platform/console_sink.h"

std::u16string StrAToStrW(std::string_view cp932) {
    if (cp932.empty()) return std::u16string();
    return platform::Cp932ToUtf16(cp932);
}

std::string StrWToStrA(std::u16string_view utf16) {
    if (utf16.empty()) return std::string();
    return platform::Utf16ToCp932(utf16);
}

std::u16string AsciiToStrW(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string Utf8ToStrW(std::string_view utf8) {
    if (std::optional<std::u16string> wide = platform::Utf8ToUtf16(utf8)) return *wide;
    return StrAToStrW(utf8);
}

std::string Utf8ToStrA(std::string_view utf8) { return StrWToStrA(Utf8ToStrW(utf8)); }

int MbChToNewWCs(std::size_t n, std::u16string& dest, std::string_view src) {
    int error = 0;
    std::optional<std::u16string> strict = platform::Cp932ToUtf16Strict(src);
    if (strict) {
        dest = std::move(*strict);
    } else {
        dest = platform::Cp932ToUtf16(src);
        error = kMbChIllegalSequence;
    }
    // n counts a terminating NUL, so n = 5 keeps at most 4 units and n = 0 keeps none. On success
    // the result is the units kept plus one: 3 units return 4.
    const std::size_t room = n == 0 ? 0 : n - 1;
    if (dest.size() > room) {
        dest.resize(room);
        if (error == 0) error = kMbChTruncated;
    }
    if (error != 0) {
        platform::OutA() << "ert=" << error << "=mbsrtowcs_s() has failed." << platform::endl;
        platform::OutA() << "MbChToNewWCs() ";
        return error;
    }
    return static_cast<int>(dest.size() + 1);
}

std::u16string& wcsCopyTLStd(std::u16string& dest, std::size_t n, std::u16string_view src) {
    src = src.substr(0, WStrLen(src));
    // Room must stay for the NUL: with n = 4, a text of 3 units is copied, and one of 4 units
    // clears dest.
    if (src.size() < n) {
        dest.assign(src);
    } else {
        platform::OutA() << "Error: wcsCopyTLStd(): the wide text does not fit its buffer; "
                            "wcsncpy_s() has failed."
                         << platform::endl;
        dest.clear();
    }
    return dest;
}

std::size_t WStrLen(std::u16string_view text) { return UpToNul(text).size(); }

std::string LimitCopyA(std::string_view cp932, std::size_t limit) {
    std::size_t end = 0;
    while (end < cp932.size()) {
        const std::size_t len = platform::Cp932CharLength(cp932, end);
        // Stops before a character that would cross the limit, so the copy never ends inside a
        // double-byte character.
        if (end + len > limit) break;
        end += len;
    }
    return std::string(cp932.substr(0, end));
}
