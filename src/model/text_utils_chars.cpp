/*
 * Finds the first character of a text that fails or meets a class test, and turns it into a
 * 1-based position or a 0/1 flag. FindPosA walks CP932 text with platform::Cp932CharLength, so a
 * double-byte character counts as one position. FindPosW tests each UTF-16 unit. The hex checks
 * first drop a leading "#" through HexPartA or HexPartW.
 */
#include "model/text_utils_chars.h"

#include <string>

#include "model/text_utils_convert.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

bool IsUpAlnum(char16_t ch) { return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z'); }
bool IsLower(char16_t ch) { return ch >= u'a' && ch <= u'z'; }
bool IsUpHexDigit(char16_t ch) { return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F'); }

// Position (from 1, in characters) of the first character of a CP932 text
// that meets `pred`; a double-byte character never does. 0 when none does.
template <typename Pred>
int FindPosA(std::string_view text, Pred pred) {
    int position = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = platform::Cp932CharLength(text, pos);
        ++position;
        // A double-byte character reaches the test as 0xFFFF, which lies outside every range
        // tested here. It therefore fails IsLower but meets the negated tests: for
        // DetNonUpAlnumMoziPosA, a double-byte character in second place returns 2.
        const char16_t single = len == 1 ? static_cast<unsigned char>(text[pos]) : char16_t(0xFFFF);
        if (pred(single)) return position;
        pos += len;
    }
    return 0;
}

template <typename Pred>
int FindPosW(std::u16string_view text, Pred pred) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pred(text[i])) return static_cast<int>(i + 1);
    }
    return 0;
}

void ReportMissingHash() {
    platform::OutA() << "Prg. Error: This function should have "
                     << "been called at # in such as #8A5F." << platform::endl;
}

// The narrow text the hex-digit tests look at: the part after the "#", or the
// whole text (after the report) when it has none.
std::string_view HexPartA(std::string_view text) {
    if (!text.empty() && text.front() == '#') return text.substr(1);
    ReportMissingHash();
    return text;
}

std::u16string_view HexPartW(std::u16string_view text) {
    if (!text.empty() && text.front() == u'#') return text.substr(1);
    return text;
}

}  // namespace

int DetNonUpAlnumMoziPosA(std::string_view text) {
    return FindPosA(text, [](char16_t ch) { return !IsUpAlnum(ch); });
}
int DetNonUpAlnumMoziPosW(std::u16string_view text) {
    return FindPosW(text, [](char16_t ch) { return !IsUpAlnum(ch); });
}

int DetLowerMoziPosA(std::string_view text) { return FindPosA(text, IsLower); }
int DetLowerMoziPosW(std::u16string_view text) { return FindPosW(text, IsLower); }

int CkMozi10NA(std::string_view text) {
    // Positions count from the character after "#": for "#1G" the part tested is "1G", and 'G'
    // gives 2.
    return FindPosA(HexPartA(text), [](char16_t ch) { return !IsUpHexDigit(ch); });
}
int CkMozi10NW(std::u16string_view text) {
    return FindPosW(HexPartW(text), [](char16_t ch) { return !IsUpHexDigit(ch); });
}

int CkMozi20ACS(std::string_view text) { return CkMozi10NA(text) > 0 ? 1 : 0; }
int CkMozi20WCS(std::u16string_view text) {
    // The view is cut at its first NUL, so characters after an embedded NUL are not tested.
    text = text.substr(0, WStrLen(text));
    return CkMozi10NW(text) > 0 ? 1 : 0;
}

int IsLowerMoziChH(std::string_view text) {
    std::u16string wide;
    // On an illegal sequence, MbChToNewWCs prints its error but still leaves a converted text in
    // wide. Only an empty result falls back to the narrow test.
    MbChToNewWCs(text.size() + 9, wide, text);
    if (!wide.empty()) return FindPosW(wide, IsLower) > 0 ? 1 : 0;
    // Nothing converted: look at the characters themselves.
    return DetLowerMoziPosA(text) > 0 ? 1 : 0;
}

bool IsSpaceTabW(char16_t ch) { return ch == u' ' || ch == u'\t'; }
