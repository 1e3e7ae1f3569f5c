#include "structure/label_uses.h"

#include <algorithm>

#include "model/message.h"
#include "model/global_objects.h"
#include "model/msg_list.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// A duplicate: {1} and {2} the line numbers of the pair, {3} the label. The
// texts name the label as written; only the record's subject is quoted.
inline constexpr Msg kDuplicate =
    Msg(Kind::Error)
        .Ja("{s3}{prefix}{1} 行目 と {2} 行目： 同じラベル {3} が二つある。{br}"
            "ラベルは同一プログラムの中で唯一(unique)でなければならない。{br}"
            "ラベルを同一プログラムの中で二重に定義してはならない。 {br}")
        .En("{s3}{prefix}line={1} and line={2} {br}Duplication of a label of {3}. {br}The label {3} is already defined. {br}"
            "Each of the labels must be unique in a program. {br}"
            "The same label must not be defined twice within a program.{br}");
// Counted as a note, filed as a memo, with the head in the record; {1} the
// label.
inline constexpr Msg kUnreferenced = Msg(Kind::Note)
                                         .RecordKind(kMsgKindMemo)
                                         .Ja("{rec-head}{s1}{head}ラベル {q1} は一度も参照されない。 {br}")
                                         .En("{rec-head}{s1}{head}{q1} Unreferenced label  {br}");

const LabelInUseDesc kCkLabelInUseNWBD{findings::kNW};

}  // namespace

const LabelDoubleDesc kCkLabelDoubleNWCS{findings::kNW};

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
            findings::Report(d.pipe, cs, kDuplicate, i,
                             {static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1, label(i)});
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
            findings::Report(d.pipe, b, kUnreferenced, i, {View(line->LabelText)});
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
