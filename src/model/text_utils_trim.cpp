/*
 * Trims blanks, TABs and full-width spaces from narrow and wide text, and puts text or file names
 * in quotes. The narrow and wide variants share the templates in the unnamed namespace. Every
 * function returns a new string except TrimChH, which edits its buffer in place. TrimZenStrA walks
 * CP932 one whole character at a time, so only a real 0x81 0x40 pair counts as a full-width space.
 */
#include "model/text_utils_trim.h"

#include "platform/codecs.h"

namespace {

template <typename Ch>
bool IsWhite(Ch ch) {
    // Only blank and TAB; each encoding's full-width space is tested separately by its caller.
    return ch == Ch(' ') || ch == Ch('\t');
}

template <typename Ch>
std::basic_string<Ch> TrimLeft(std::basic_string_view<Ch> text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsWhite(text[begin])) ++begin;
    // An all-white text leaves begin at its size and gives the empty string.
    return std::basic_string<Ch>(text.substr(begin));
}

template <typename Ch>
std::basic_string<Ch> TrimRight(std::basic_string_view<Ch> text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhite(text[end - 1])) --end;
    // An all-white text brings end to 0, giving the empty string.
    return std::basic_string<Ch>(text.substr(0, end));
}

template <typename Ch>
std::basic_string<Ch> Quote(std::basic_string_view<Ch> text) {
    std::basic_string<Ch> quoted;
    // Room for two blanks and two quotes: ab becomes blank, quote, ab, quote, blank, six
    // characters.
    quoted.reserve(text.size() + 4);
    quoted += Ch(' ');
    quoted += Ch('"');
    quoted += text;
    quoted += Ch('"');
    quoted += Ch(' ');
    return quoted;
}

// The CP932 full-width space at byte position pos.
bool IsZenSpaceAt(std::string_view text, std::size_t pos) {
    // The pos + 1 bound keeps the second byte inside the text.
    return pos + 1 < text.size() && static_cast<unsigned char>(text[pos]) == 0x81 &&
           static_cast<unsigned char>(text[pos + 1]) == 0x40;
}

}  // namespace

std::string TrimLeftStrA(std::string_view text) { return TrimLeft(text); }
std::u16string TrimLeftStrW(std::u16string_view text) { return TrimLeft(text); }
std::string TrimRightStrA(std::string_view text) { return TrimRight(text); }
std::u16string TrimRightStrW(std::u16string_view text) { return TrimRight(text); }
// Left first, then right; on an all-white text the right trim gets the empty string.
std::string TrimStrA(std::string_view text) { return TrimRightStrA(TrimLeftStrA(text)); }
std::u16string TrimStrW(std::u16string_view text) { return TrimRightStrW(TrimLeftStrW(text)); }

std::string TrimZenStrA(std::string_view text) {
    // Walk whole characters, so a 0x40 byte that follows the trail byte 0x81
    // of another character is an '@', not half of a full-width space.
    std::size_t pos = 0;
    bool leading = true;
    std::size_t begin = 0;
    std::size_t end = 0;  // end of the last character that is kept at the tail
    while (pos < text.size()) {
        const std::size_t len = platform::Cp932CharLength(text, pos);
        const bool zen = len == 2 && IsZenSpaceAt(text, pos);
        const bool blank = len == 1 && text[pos] == ' ';
        const bool tab = len == 1 && text[pos] == '\t';
        if (leading) {
            if (zen || blank || tab) {
                // Leading white moves both begin and end past itself, so an all-white text ends
                // with begin equal to end and gives empty.
                begin = pos + len;
                end = begin;
            } else {
                leading = false;
            }
        }
        // A TAB after the first kept character counts as kept, so trailing TABs stay: A, TAB,
        // full-width space gives A and TAB.
        if (!leading && !zen && !blank) end = pos + len;
        pos += len;
    }
    return std::string(text.substr(begin, end - begin));
}

std::u16string TrimZenStrW(std::u16string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() &&
           (IsWhite(text[begin]) || text[begin] == u'\u3000')) {
        ++begin;
    }
    // Dropping the prefix first lets end be measured in what remains.
    text.remove_prefix(begin);
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\u3000')) --end;
    return std::u16string(text.substr(0, end));
}

int TrimChH(std::string& buffer, std::size_t n) {
    // A buffer of no characters holds nothing to trim.
    if (buffer.empty() || n == 0) return 0;
    std::size_t begin = buffer.find_first_not_of(' ');
    // A buffer of blanks only becomes empty.
    if (begin == std::string::npos) {
        buffer.clear();
        return 0;
    }
    std::size_t end = buffer.find_last_not_of(' ') + 1;
    std::string trimmed = buffer.substr(begin, end - begin);
    // The last place of a buffer of n goes to the terminator: abcd with n 3 keeps ab.
    if (trimmed.size() > n - 1) trimmed.resize(n - 1);
    buffer = std::move(trimmed);
    return 0;
}

std::string QuoteStrA(std::string_view text) { return Quote(text); }
std::u16string QuoteStrW(std::u16string_view text) { return Quote(text); }
std::string QuoteStrLocA(std::string_view text) { return Quote(text); }
std::u16string QuoteStrLocW(std::u16string_view text) { return Quote(text); }

std::string TrimZenFileNameA(std::string_view text) {
    constexpr std::string_view kZen = "\xE3\x80\x80";
    for (;;) {
        // At the front a blank or TAB goes; at the back only a blank.
        if (!text.empty() && IsWhite(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(kZen)) {
            text.remove_prefix(kZen.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        } else if (text.ends_with(kZen)) {
            text.remove_suffix(kZen.size());
        } else {
            break;
        }
    }
    return std::string(text);
}

std::string QuoteFileNameA(std::string_view name) {
    if (name.empty()) return std::string();
    std::string trimmed = TrimZenFileNameA(name);
    // A name that already opens with a quote is returned as trimmed, with no quotes added.
    if (!trimmed.empty() && trimmed.front() == '"') return trimmed;
    // A name of blanks only reaches here empty and becomes two quotes.
    return "\"" + trimmed + "\"";
}
