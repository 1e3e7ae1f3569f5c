#include "lexer/full_width_checks.h"

#include <string>

#include "lexer/lexer_chars.h"
#include "lexer/line_analysis_texts.h"
#include "model/correct_scode.h"
#include "model/finding.h"
#include "model/text_utils_convert.h"

namespace {

namespace t = lexer::texts;
using findings::Finding;
using findings::Kind;

// The member's own stream and filing, whatever pipeline calls it.
constexpr findings::Pipeline kNarrowService = findings::kNA;
constexpr findings::Pipeline kWideService = findings::kNW;

enum class ZenMozi { kFound, kSingleOnly, kNothing };

// Walks the text (up to a NUL) until the first double-byte character.
template <class C>
ZenMozi FindZenMozi(lexer::View<C> text)
{
    text = lexer::UpToNul(text);
    bool single_seen = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const lexer::MoziAt m = lexer::ClassifyMozi(text, pos);
        switch (m.kind) {
        case lexer::MoziClass::kDouble: return ZenMozi::kFound;
        case lexer::MoziClass::kInvalid: return ZenMozi::kNothing;
        case lexer::MoziClass::kSingle: single_seen = true; break;
        }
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
    return 0;
}

// One line: head, quoted text, ": " and the text of the member.
void ReportZenMoziA(TCorrectScode& cs, std::string_view text, std::int32_t line, std::string_view english)
{
    Finding f(kNarrowService, cs, Kind::Error);
    f.Head(line).Quoted(text).Text(": ");
    if (f.Japanese()) {
        f.Text(t::kZenMoziJ1).Text(t::kZenMoziJ2);
    } else {
        f.Text(english);
    }
    f.Endl();
}

// AnalystZenKSpace20 and AnalystZenKSpace20W: the head, a line with the
// quoted text, then the explanation; the record holds every printed line.
void ReportZenSpace20(TCorrectScode& cs, std::u16string_view text, std::int32_t line, bool wide_member)
{
    Finding f(kWideService, cs, Kind::Error);
    f.HeadInRecord().Subject(text).RecordLine(line).Prefix();
    if (f.Japanese()) {
        f.LineNr(line).Endl();
        f.Quoted(text).Text(t::kZenSpaceJ1).Endl();
        f.Text(t::kZenSpaceJ2).Endl();
        f.Text(t::kZenSpaceJ3).Endl();
        return;
    }
    f.LineNo(line).Text(": ").Quoted(text).Endl();
    f.Text(wide_member ? t::kZenSpace20WE1 : t::kZenSpace20E1).Endl();
    f.Text(wide_member ? t::kZenSpace20WE2 : t::kZenSpace20E2).Endl();
    f.Text(t::kZenSpaceCasl2E3).Endl();
    f.Text(wide_member ? t::kZenSpace20WE4 : t::kZenSpace20E4).Endl();
}

}  // namespace

// ---- Double-byte characters -------------------------------------------------------

int AnalystZenKakuMoziStrA(TCorrectScode& cs, std::string_view text, std::int32_t line, std::string_view)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) ReportZenMoziA(cs, lexer::UpToNul(text), line, t::kZenMoziStrAE);
    return ZenMoziResult(z);
}

int AnalystZenKMoziA(TCorrectScode& cs, std::string_view text, std::int32_t line, std::string_view)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) ReportZenMoziA(cs, lexer::UpToNul(text), line, t::kZenMoziAE);
    return ZenMoziResult(z);
}

int AnalystZenKakuMoziStrW(TCorrectScode& cs, std::u16string_view text, std::int32_t line, std::string_view)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) {
        Finding f(kWideService, cs, Kind::Error);
        f.NoRecord().Head(line).Quoted(lexer::UpToNul(text)).Text(": ");
        if (f.Japanese()) {
            f.Text(t::kZenMoziStrWJ1).Endl().Text(t::kZenMoziStrWJ2).Endl();
        } else {
            f.Text(t::kZenMoziStrWE1).Endl().Text(t::kZenMoziStrWE2).Endl().Text(t::kZenMoziStrWE3).Endl();
        }
    }
    return ZenMoziResult(z);
}

int AnalystZenKMoziW(TCorrectScode& cs, std::u16string_view text, std::int32_t line, std::string_view)
{
    const ZenMozi z = FindZenMozi(text);
    if (z == ZenMozi::kFound) {
        text = lexer::UpToNul(text);
        // English puts the number right behind the prefix, without "line ".
        Finding f(kWideService, cs, Kind::Error);
        f.HeadInRecord().Subject(text).RecordLine(line).Prefix();
        if (f.Japanese()) {
            f.LineNr(line).Quoted(text).Text(": ").Endl();
            f.Text(t::kZenKMoziWJ1).Endl().Text(t::kZenKMoziWJ2).Endl().Text(t::kZenKMoziWJ3).Endl();
        } else {
            f.LineNo(line).Quoted(text).Text(": ").Endl();
            f.Text(t::kZenKMoziWE1).Endl().Text(t::kZenKMoziWE2).Endl();
            f.Text(t::kZenKMoziWE3).Endl().Text(t::kZenKMoziWE4).Endl();
        }
    }
    return ZenMoziResult(z);
}

// ---- Full-width spaces -------------------------------------------------------------

int AnalystZenKSpace20(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    text = lexer::UpToNul(text);
    if (text.empty()) return 0;
    std::u16string wide;
    MbChToNewWCs(text.size() + 1, wide, text);
    if (lexer::FindZenSpace(std::u16string_view(wide)) == lexer::kNone) return 0;
    ReportZenSpace20(cs, wide, line, false);
    return 1;
}

int AnalystZenKSpace20W(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    text = lexer::UpToNul(text);
    if (lexer::FindZenSpace(text) == lexer::kNone) return 0;
    ReportZenSpace20(cs, text, line, true);
    return 1;
}

int AnalystZenKSpace20NA(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    if (text.size() < 2) return 0;
    const std::size_t pos = lexer::FindZenSpace(text);
    if (pos == lexer::kNone) return 0;
    Finding f(kNarrowService, cs, Kind::Error);
    f.Head(line).Quoted(text);
    if (f.Japanese()) {
        f.Text(t::kZenSpaceNJ1).Text(t::kZenSpaceNJ2).Text(t::kZenSpaceNJ3);
    } else {
        f.Text(": ").Text(t::kZenSpaceNAE);
    }
    f.Endl();
    return static_cast<int>(pos);
}

int AnalystZenKSpace20NW(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    const std::size_t pos = lexer::FindZenSpace(text);
    if (pos == lexer::kNone) return 0;
    Finding f(kWideService, cs, Kind::Error);
    f.Head(line);
    if (f.Japanese()) {
        // One printed line, four record lines.
        f.Quoted(text).RecordBreak().Text(t::kZenSpaceNJ1).RecordBreak();
        f.Text(t::kZenSpaceNJ2).RecordBreak().Text(t::kZenSpaceNJ3).Endl();
    } else {
        f.Quoted(text).Text(": ").Endl();
        f.Text(t::kZenSpaceNWE1).Quoted(text).Text(".").Endl();
        f.Text(t::kZenSpaceNWE2).Endl();
        f.Text(t::kZenSpaceNWE3).Endl();
        f.Endl();
    }
    return static_cast<int>(pos);
}

int AnalystZenKSpace20NWP(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    const std::u16string copy(text);
    return AnalystZenKSpace20NW(cs, copy, line);
}

// ---- On the checker of the process -------------------------------------------------

int AnalystZenKakuMoziStrA(std::string_view text, std::int32_t line, std::string_view caller)
{
    return AnalystZenKakuMoziStrA(*pCorrectScode, text, line, caller);
}
int AnalystZenKakuMoziStrW(std::u16string_view text, std::int32_t line, std::string_view caller)
{
    return AnalystZenKakuMoziStrW(*pCorrectScode, text, line, caller);
}
int AnalystZenKMoziA(std::string_view text, std::int32_t line, std::string_view caller)
{
    return AnalystZenKMoziA(*pCorrectScode, text, line, caller);
}
int AnalystZenKMoziW(std::u16string_view text, std::int32_t line, std::string_view caller)
{
    return AnalystZenKMoziW(*pCorrectScode, text, line, caller);
}
int AnalystZenKSpace20(std::string_view text, std::int32_t line) { return AnalystZenKSpace20(*pCorrectScode, text, line); }
int AnalystZenKSpace20W(std::u16string_view text, std::int32_t line)
{
    return AnalystZenKSpace20W(*pCorrectScode, text, line);
}
int AnalystZenKSpace20NA(std::string_view text, std::int32_t line)
{
    return AnalystZenKSpace20NA(*pCorrectScode, text, line);
}
int AnalystZenKSpace20NW(std::u16string_view text, std::int32_t line)
{
    return AnalystZenKSpace20NW(*pCorrectScode, text, line);
}
int AnalystZenKSpace20NWP(std::u16string_view text, std::int32_t line)
{
    return AnalystZenKSpace20NWP(*pCorrectScode, text, line);
}
