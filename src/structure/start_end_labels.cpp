/*
 * Checks the two ends of one program: the raw START line must begin with a label and the raw END
 * line must not, a label being any non-white first character. At most one finding is reported per
 * call, and only when both rules hold are the program's lines stamped with its index.
 */
#include "structure/start_end_labels.h"

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------

inline constexpr Msg kStartWithoutLabel =
    Msg(Kind::Error)
        .Ja("{head}START アセンブラ命令の左にラベルが必要{br}")
        .Ja(findings::kSetNH, "{head}START アセンブラ命令の左にラベルが必要。{br}")
        .En("{head}A label is expected at the left side of the START assembler instruction. {br}");
// {1} the END line's raw text, kept in the record's subject, not in its lines.
inline constexpr Msg kEndWithLabel =
    Msg(Kind::Error)
        .Ja("{s1}{head}{rec-off}{q1}{br}{rec-on}END アセンブラ命令の左にラベルがある。 {br}"
            "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） {br}")
        .En("{s1}{head}{rec-off}{q1}{br}{rec-on}A label is found at the left side of the END assembler instruction. "
            "{rec-br}It is of no use. {br}")
        .Ja(findings::kSetNarrow,
            "{head}END アセンブラ命令の左にラベルがある。 {br}END アセンブラ命令の左のラベルには、"
            "CASL2 仕様上の役目はないので不要である。{br}")
        .En(findings::kSetNarrow,
            "{head}A label is found at the left side of the END assembler instruction. It is of no use. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const StartEndLabelDesc kStartEndNWCS{findings::kNW};
const StartEndLabelDesc kStartEndNACS{findings::kNA};
const StartEndLabelDesc kStartEndCS{findings::kNH};

template <class A>
int StartEndLabels(const Ctx& c, const StartEndLabelDesc& d, std::int32_t i)
{
    using Char = typename A::Char;
    const std::optional<line_access::LineSpan> prg = A::Program(c, i);
    // An index with no program, a line outside the file or a reversed span is not this check's
    // concern, so the answer is 1 with nothing reported.
    if (!prg || !A::HasLine(c, prg->start) || !A::HasLine(c, prg->end) || prg->start > prg->end) return 1;

    const auto start_text = A::Raw(c, prg->start);
    if (start_text.empty()) return 1;
    // START is judged first. When it lacks a label the END line is never read, so one call reports
    // one finding at most.
    if (text::StartsWithWhite<Char>(start_text)) {
        findings::Report(d.pipe, c.cs, kStartWithoutLabel, prg->start);
        return 1;
    }
    const auto end_text = A::Raw(c, prg->end);
    if (end_text.empty()) return 1;
    if (text::StartsWithWhite<Char>(end_text)) {
        for (std::int32_t k = prg->start; k < prg->end; ++k) A::SetPrgNrOfLine(c, k, i);
        return 0;
    }
    findings::Report(d.pipe, c.cs, kEndWithLabel, prg->end, {end_text});
    return 1;
}

// Explicit instantiations, so callers in other files link against these definitions for every
// record storage and for the char table.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int StartEndLabels<A>(const Ctx&, const StartEndLabelDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

ORVANE_START_END_LABEL_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
