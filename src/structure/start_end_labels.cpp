#include "structure/start_end_labels.h"

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide member ----------------------------------------------

const Script kStartWithoutLabelW{
    {"START アセンブラ命令の左にラベルが必要", kBr},
    {"A label is expected at the left side ", "of the START assembler instruction. ", kBr},
};
// The quoted line is kept in the record's subject, not in its lines.
const Script kEndWithLabelW{
    {kRecOff, kArg1, kBr, kRecOn, "END アセンブラ命令の左にラベルがある。 ", kBr, "END アセンブラ命令の左のラベルは",
     "不要です。（CASL2 の仕様） ", kBr},
    {kRecOff, kArg1, kBr, kRecOn, "A label is found at the left side ", "of the END assembler instruction. ", kRecBr,
     "It is of no use. ", kBr},
};

const StartEndLabelDesc kStartEndNWCS{findings::kNW, &kStartWithoutLabelW, &kEndWithLabelW};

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
        findings::Finding f(d.pipe, cs, findings::Kind::Error);
        f.Head(prg->StartLine);
        Say(f, *d.start_without_label);
        return 1;
    }
    const View end_text = end->RawText;
    if (end_text.empty()) return 1;
    if (text::StartsWithWhite<Char>(end_text)) {
        for (std::int32_t k = prg->StartLine; k < prg->EndLine; ++k) lines[static_cast<std::size_t>(k)].PrgNrOfLine = i;
        return 0;
    }
    findings::Finding f(d.pipe, cs, findings::Kind::Error);
    f.Subject(end_text).Head(prg->EndLine);
    Say(f, *d.end_with_label, {text::Quote(end_text)});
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
