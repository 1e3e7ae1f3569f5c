/*
 * Full-width character and full-width space checks, as services that take the checker, plus the
 * members on the global pCorrectScode generated from the header's X-macro lists. The double-byte
 * checks share FindZenMozi, which walks character by character, and ZenMoziResult, which maps its
 * three outcomes to -2, 1 and 0; only kFound is reported. The space checks search with
 * FindZenSpace and differ in stream, message entry and whether they return 1 or the position
 * found. Every report uses the service's own pipeline constant, not the caller's.
 */
#include "lexer/full_width_checks.h"

#include <string>

#include "model/casl_chars.h"
#include "lexer/line_analysis_texts.h"
#include "model/correct_scode.h"
#include "model/message.h"
#include "model/text_utils_convert.h"

namespace {

namespace t = lexer::texts;
using findings::Report;

// The member's own stream and filing, whatever pipeline calls it.
constexpr findings::Pipeline kNarrowService = findings::kNA;
// ZenKSpace20 takes narrow text yet reports with this wide constant, after widening it.
constexpr findings::Pipeline kWideService = findings::kNW;

// Outcome of a scan: a double-byte character met, only single-byte characters met, or neither
// (empty text, or an invalid character before any double-byte one).
enum class ZenMozi { kFound, kSingleOnly, kNothing };

// Walks the text (up to a NUL) until the first double-byte character.
template <class C>
ZenMozi FindZenMozi(casl::chars::View<C> text)
{
    text = casl::chars::UpToNul(text);
    bool single_seen = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const casl::chars::MoziAt m = casl::chars::ClassifyMozi(text, pos);
        switch (m.kind) {
        // The first double-byte character ends the walk; nothing after it is looked at.
        case casl::chars::MoziClass::kDouble: return ZenMozi::kFound;
        // An invalid character ends the walk even after single-byte characters, so the result is
        // kNothing rather than kSingleOnly and nothing is reported.
        case casl::chars::MoziClass::kInvalid: return ZenMozi::kNothing;
        case casl::chars::MoziClass::kSingle: single_seen = true; break;
        }
        // Stepping by the character's length keeps a CP932 trail byte from being classified on its
        // own.
        pos += m.length;
    }
    return single_seen ? ZenMozi::kSingleOnly : ZenMozi::kNothing;
}

int ZenMoziResult(ZenMozi z)
{
    switch (z) {
    case ZenMozi::kFound: return -2;
    case ZenMozi::kSingleOnly: return 1;
    case ZenMozi::kNothing: return 0;
    }
    // Only reached for a value outside the three enumerators; every path then still returns.
    return 0;
}

}  // namespace

namespace lexer {

// ---- Double-byte characters -------------------------------------------------------

int ZenKakuMoziStrA(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    const ZenMozi z = FindZenMozi(text);
    // The message quotes the text cut at its first NUL, the same part that was scanned.
    if (z == ZenMozi::kFound) Report(kNarrowService, cs, t::kZenMoziStrA, line, {casl::chars::UpToNul(text)});
    return ZenMoziResult(z);
}

int ZenKMoziA(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) Report(kNarrowService, cs, t::kZenKMoziA, line, {casl::chars::UpToNul(text)});
    return ZenMoziResult(z);
}

int ZenKakuMoziStrW(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) Report(kWideService, cs, t::kZenMoziStrW, line, {casl::chars::UpToNul(text)});
    return ZenMoziResult(z);
}

int ZenKMoziW(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    const ZenMozi z = FindZenMozi(text);
    // Only this member passes the line index as a second argument, used by the {n2} of its English
    // text.
    if (z == ZenMozi::kFound) Report(kWideService, cs, t::kZenKMoziW, line, {casl::chars::UpToNul(text), line});
    return ZenMoziResult(z);
}

// ---- Full-width spaces -------------------------------------------------------------

int ZenKSpace20(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    text = casl::chars::UpToNul(text);
    // An empty text is neither widened nor reported.
    if (text.empty()) return 0;
    std::u16string wide;
    // The search runs on the widened copy, and the report quotes that copy.
    MbChToNewWCs(text.size() + 1, wide, text);
    if (casl::chars::FindZenSpace(std::u16string_view(wide)) == casl::chars::kNone) return 0;
    Report(kWideService, cs, t::kZenSpace20, line, {std::u16string_view(wide), line});
    return 1;
}

int ZenKSpace20W(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    text = casl::chars::UpToNul(text);
    if (casl::chars::FindZenSpace(text) == casl::chars::kNone) return 0;
    Report(kWideService, cs, t::kZenSpace20W, line, {text, line});
    return 1;
}

int ZenKSpace20NA(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    // A text shorter than two bytes cannot hold the two-byte CP932 space.
    if (text.size() < 2) return 0;
    const std::size_t pos = casl::chars::FindZenSpace(text);
    if (pos == casl::chars::kNone) return 0;
    Report(kNarrowService, cs, t::kZenSpace20N, line, {text});
    // For "LD" followed by a full-width space the result is 2, the byte offset of the space.
    return static_cast<int>(pos);
}

int ZenKSpace20NW(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    const std::size_t pos = casl::chars::FindZenSpace(text);
    if (pos == casl::chars::kNone) return 0;
    Report(kWideService, cs, t::kZenSpace20N, line, {text});
    return static_cast<int>(pos);
}

int ZenKSpace20NWP(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    // Works on its own copy of the text; apart from that it is ZenKSpace20NW.
    const std::u16string copy(text);
    return ZenKSpace20NW(cs, copy, line);
}

}  // namespace lexer

// Each listed member calls its service on *pCorrectScode; the caller name taken by the double-byte
// members is unnamed and unused.
#define ORVANE_DEFINE_ZEN_MOZI_MEMBER(name, fn, text_type) \
    int name(text_type text, std::int32_t line, std::string_view) { return fn(*pCorrectScode, text, line); }
#define ORVANE_DEFINE_ZEN_SPACE_MEMBER(name, fn, text_type) \
    int name(text_type text, std::int32_t line) { return fn(*pCorrectScode, text, line); }
ORVANE_ZEN_MOZI_MEMBERS(ORVANE_DEFINE_ZEN_MOZI_MEMBER)
ORVANE_ZEN_SPACE_MEMBERS(ORVANE_DEFINE_ZEN_SPACE_MEMBER)
