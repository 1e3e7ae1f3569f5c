/*
 * Scans every line's working text for the last START and the last END keyword line, stores their
 * indexes in the session data, and reports the first of three whole-file problems it meets: no
 * START, no END, or the last END before the last START. When a keyword is missing, the
 * description's space checks run to point at a near miss; their results do not change the return
 * code.
 */
#include "structure/start_end_presence.h"

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

// ---- Findings -----------------------------------------------------------------
// About the whole file (record line 0), and about the last START line.

using findings::Kind;
using findings::Msg;

inline constexpr Msg kNoStart = Msg(Kind::Error)
                                    .Ja("{prefix}START アセンブラ命令 が どこにもない。{br}")
                                    .En(findings::kSetWide,
                                        "{prefix}START directive is not found anywhere. {br}"
                                        "START assembler instruction is expected. {br}")
                                    .En(findings::kSetNarrowRecords,
                                        "{prefix}START description is not found anywhere. {br}"
                                        "START assembler instruction is expected. {br}")
                                    .En(findings::kSetNH,
                                        "{prefix}START is not found anywhere. {br}"
                                        "START assembler instruction is expected. {br}");
inline constexpr Msg kNoEnd = Msg(Kind::Error)
                                  .Ja("{prefix}END アセンブラ命令 が どこにもない。{br}")
                                  .En(findings::kSetWide,
                                      "{prefix}END directive is not found anywhere. {br}"
                                      "END assembler instruction is expected. {br}")
                                  .En(findings::kSetNarrowRecords,
                                      "{prefix}END description is not found anywhere. {br}"
                                      "END assembler instruction is expected. {br}")
                                  .En(findings::kSetNH,
                                      "{prefix}END is not found anywhere. {br}"
                                      "END assembler instruction is expected. {br}");
// Reported on the last START line, the one that no END follows.
inline constexpr Msg kEndBeforeStart = Msg(Kind::Error)
                                           .Ja("{head}START アセンブラ命令 の後の行に END アセンブラ命令が必要。{br}")
                                           .En("{head}END is expected to be followed after START. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const PresenceDesc kStartEnd10NWB{findings::kNW, &kStartEndSpaceChecksW, false};
// Each description pairs a pipeline with the space checks of the same storage, so a missing
// keyword is explained in that storage's texts.
const PresenceDesc kStartEnd10NA{findings::kNA, &kStartEndSpaceChecksA, false};
const PresenceDesc kStartEnd10N{findings::kNH, &kStartEndSpaceChecksN, true};

namespace {

// The keyword stands somewhere in the text; with `ends_a_word`, followed by
// the end of the text, a blank or a TAB.
template <class Char>
bool HoldsWord(std::basic_string_view<Char> t, std::basic_string_view<Char> k, bool ends_a_word)
{
    // Without the word rule any occurrence counts, so ENDLOOP holds END.
    if (!ends_a_word) return text::Contains<Char>(t, k);
    // Every occurrence is tried, not only the first: in 'ENDX END' the match at 0 fails on 'X' and
    // the one at 5 ends the text. Only the character after the keyword is checked, so 'SEND '
    // holds END.
    for (std::size_t pos = text::Find<Char>(t, k); pos != std::basic_string_view<Char>::npos;
         pos = text::Find<Char>(t, k, pos + 1)) {
        const std::size_t after = pos + k.size();
        if (after == t.size() || text::IsWhite(t[after])) return true;
    }
    return false;
}

}  // namespace

template <class A>
int StartEnd10(const Ctx& c, TSessionData& s, const PresenceDesc& d)
{
    using Char = typename A::Char;
    using Text = typename A::Text;
    const Text start = text::Ascii<Char>("START");
    const Text end = text::Ascii<Char>("END");

    // Reset first so values from an earlier file cannot survive a return of -1 or -3.
    s.LastStartLine = kNoLine;
    s.LastEndLine = kNoLine;
    // The loop runs to the end and keeps the last match, not the first.
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
        if (HoldsWord<Char>(A::Work(c, i), start, d.keyword_ends_a_word)) s.LastStartLine = i;
    }
    if (s.LastStartLine == kNoLine) {
        findings::Report(d.pipe, s, kNoStart, 0);
        // Only the START checks run here, and END is never searched, so a file with neither
        // keyword gets no END finding.
        ZenSpaceCheck<A>(c, s, *d.spaces->start_zen);
        SurroundingsCheck<A>(c, s, *d.spaces->start_lr);
        return -1;
    }
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
        if (HoldsWord<Char>(A::Work(c, i), end, d.keyword_ends_a_word)) s.LastEndLine = i;
    }
    if (s.LastEndLine == kNoLine) {
        findings::Report(d.pipe, s, kNoEnd, 0);
        ZenSpaceCheck<A>(c, s, *d.spaces->end_zen);
        SurroundingsCheck<A>(c, s, *d.spaces->end_lr);
        return -3;
    }
    if (s.LastStartLine > s.LastEndLine) {
        findings::Report(d.pipe, s, kEndBeforeStart, s.LastStartLine);
        return -4;
    }
    return 0;
}

#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int StartEnd10<A>(const Ctx&, TSessionData&, const PresenceDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

ORVANE_PRESENCE_MEMBERS(ORVANE_DEFINE_SESSION_MEMBER)
