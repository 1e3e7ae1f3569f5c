#include "structure/start_end_labels.h"

#include "model/message.h"
#include "model/global_objects.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------

inline constexpr Msg kStartWithoutLabel =
    Msg(Kind::Error)
        .Ja("{head}START アセンブラ命令の左にラベルが必要{br}")
        .En("{head}A label is expected at the left side of the START assembler instruction. {br}");
// {1} the END line's raw text, kept in the record's subject, not in its lines.
inline constexpr Msg kEndWithLabel =
    Msg(Kind::Error)
        .Ja("{s1}{head}{rec-off}{q1}{br}{rec-on}END アセンブラ命令の左にラベルがある。 {br}"
            "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） {br}")
        .En("{s1}{head}{rec-off}{q1}{br}{rec-on}A label is found at the left side of the END assembler instruction. "
            "{rec-br}It is of no use. {br}");

const StartEndLabelDesc kStartEndNWCS{findings::kNW};

}  // namespace

template <class R>
int StartEndLabels(TBasicData& b, TCorrectScode& cs, const StartEndLabelDesc& d, std::int32_t i)
{
    using Char = typename R::Char;
    using View = typename R::View;
    auto& lines = R::Lines(b);
    const auto* prg = At(R::Prgs(b), i);
    if (prg == nullptr) return 1;
    auto* start = At(lines, prg->StartLine);
    auto* end = At(lines, prg->EndLine);
    if (start == nullptr || end == nullptr || prg->StartLine > prg->EndLine) return 1;

    const View start_text = start->RawText;
    if (start_text.empty()) return 1;
    if (text::StartsWithWhite<Char>(start_text)) {
        findings::Report(d.pipe, cs, kStartWithoutLabel, prg->StartLine);
        return 1;
    }
    const View end_text = end->RawText;
    if (end_text.empty()) return 1;
    if (text::StartsWithWhite<Char>(end_text)) {
        for (std::int32_t k = prg->StartLine; k < prg->EndLine; ++k) lines[static_cast<std::size_t>(k)].PrgNrOfLine = i;
        return 0;
    }
    findings::Report(d.pipe, cs, kEndWithLabel, prg->EndLine, {end_text});
    return 1;
}

template int StartEndLabels<WideRecords>(TBasicData&, TCorrectScode&, const StartEndLabelDesc&, std::int32_t);
template int StartEndLabels<NarrowRecords>(TBasicData&, TCorrectScode&, const StartEndLabelDesc&, std::int32_t);

}  // namespace structure

int StartEndNWCS(std::int32_t i)
{
    return structure::StartEndLabels<structure::WideRecords>(*pBasicData, *pCorrectScode, structure::kStartEndNWCS,
                                                             i);
}
