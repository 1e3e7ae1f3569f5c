#include "structure/label_uses.h"

#include <algorithm>

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/msg_list.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide members ---------------------------------------------

const Script kDuplicateW{
    {kArg1, " 行目 と ", kArg2, " 行目： ", "同じラベル ", kArg3, " が二つある。", kBr,
     "ラベルは同一プログラムの中で唯一(unique)でなければならない。", kBr,
     "ラベルを同一プログラムの中で二重に定義してはならない。 ", kBr},
    {"line=", kArg1, " and line=", kArg2, " ", kBr, "Duplication of a label of ", kArg3, ". ", kBr, "The label ", kArg3,
     " is already defined. ", kBr, "Each of the labels must be unique in a program. ", kBr,
     "The same label must not be defined twice within a program.", kBr},
};
const Script kUnreferencedW{
    {"ラベル ", kArg1, " は一度も参照されない。 ", kBr},
    {kArg1, " Unreferenced label  ", kBr},
};

const LabelInUseDesc kCkLabelInUseNWBD{findings::kNW, &kUnreferencedW};

}  // namespace

const LabelDoubleDesc kCkLabelDoubleNWCS{findings::kNW, &kDuplicateW};

template <class R>
int CkLabelDouble(TBasicData& b, TCorrectScode& cs, const LabelDoubleDesc& d, std::int32_t start, std::int32_t end)
{
    using View = typename R::View;
    const auto& lines = R::Lines(b);
    if (lines.empty()) return 0;
    const std::int32_t first = std::max<std::int32_t>(start, 0);
    const std::int32_t last = std::min<std::int32_t>(end, static_cast<std::int32_t>(lines.size()) - 1);
    auto label = [&lines](std::int32_t i) { return View(lines[static_cast<std::size_t>(i)].LabelText); };
    for (std::int32_t i = first; i <= last; ++i) {
        if (label(i).empty()) continue;
        for (std::int32_t j = i + 1; j <= last; ++j) {
            if (label(j) != label(i)) continue;
            findings::Finding f(d.pipe, cs, findings::Kind::Error);
            f.Subject(label(i)).RecordLine(i).Prefix();
            // The texts name the label as written; only the record's subject
            // is quoted.
            Say(f, *d.duplicate,
                {Num(static_cast<std::int64_t>(i) + 1), Num(static_cast<std::int64_t>(j) + 1),
                 std::basic_string<typename View::value_type>(label(i))});
            return -1;
        }
    }
    return 0;
}

template <class R>
int CkLabelInUse(TBasicData& b, const LabelInUseDesc& d)
{
    using View = typename R::View;
    const auto& lines = R::Lines(b);
    for (const auto& prg : R::Prgs(b)) {
        for (std::int32_t i = prg.StartLine + 1; i < prg.EndLine; ++i) {
            const auto* line = At(lines, i);
            if (line == nullptr) break;
            if (line->LabelText.empty() || line->LabelUsedFlag) continue;
            const View label = line->LabelText;
            // Counted as a note, filed as a memo, with the head in the record.
            findings::Finding f(d.pipe, b, findings::Kind::Note);
            f.RecordKind(kMsgKindMemo).HeadInRecord().Subject(label).Head(i);
            Say(f, *d.unreferenced, {text::Quote(label)});
        }
    }
    return 0;
}

template int CkLabelDouble<WideRecords>(TBasicData&, TCorrectScode&, const LabelDoubleDesc&, std::int32_t,
                                        std::int32_t);
template int CkLabelDouble<NarrowRecords>(TBasicData&, TCorrectScode&, const LabelDoubleDesc&, std::int32_t,
                                          std::int32_t);
template int CkLabelInUse<WideRecords>(TBasicData&, const LabelInUseDesc&);
template int CkLabelInUse<NarrowRecords>(TBasicData&, const LabelInUseDesc&);

}  // namespace structure

int CkLabelDoubleNWCS(std::int32_t start, std::int32_t end)
{
    return structure::CkLabelDouble<structure::WideRecords>(*pBasicData, *pCorrectScode, structure::kCkLabelDoubleNWCS,
                                                            start, end);
}

int CkLabelInUseNWBD()
{
    return structure::CkLabelInUse<structure::WideRecords>(*pBasicData, structure::kCkLabelInUseNWBD);
}
