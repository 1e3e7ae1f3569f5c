#include "structure/label_uses.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "model/msg_list.h"
#include "structure/structure_text.h"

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
            "The same label must not be defined twice within a program.{br}")
        .Ja(findings::kSetNarrow, "{prefix}{1} 行目 と {2} 行目： 同じラベル {3} が二つある。{br}")
        .En(findings::kSetNarrow,
            "{prefix}The label {3} is already defined. Duplication of the same label of {3}. "
            "line={1} and line={2} Each of the labels must be unique in a program. {br}");
// Counted as a note, filed as a memo, with the head in the record; {1} the
// label.
inline constexpr Msg kUnreferenced = Msg(Kind::Note)
                                         .RecordKind(kMsgKindMemo)
                                         .Ja("{rec-head}{s1}{head}ラベル {q1} は一度も参照されない。 {br}")
                                         .En("{rec-head}{s1}{head}{q1} Unreferenced label  {br}")
                                         .En(findings::kSetNarrow, "{head}{q1}Unreferenced label  {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const LabelInUseDesc kCkLabelInUseNWBD{findings::kNW, false};
const LabelInUseDesc kCkLabelInUseNABD{findings::kNA, false};
const LabelInUseDesc kCkLabelInUse{findings::kNH, true};

const LabelDoubleDesc kCkLabelDoubleNWCS{findings::kNW, false};
const LabelDoubleDesc kCkLabelDoubleNACS{findings::kNA, false};
const LabelDoubleDesc kCkLabelDouble{findings::kNH, true};

namespace {

// A label cell of one blank stands for a line without a label.
template <class View>
bool IsLabel(View label)
{
    return !label.empty() && !(label.size() == 1 && label[0] == typename View::value_type(' '));
}

}  // namespace

// The reported pair is the one a scan of every line i for its first later
// twin j finds first: the label whose first line comes first among the
// labels written twice, with its second line. One pass notes the first two
// lines of every label, a second finds that label, so a program of many
// labels costs time in proportion to its lines.
template <class A>
int CkLabelDoubleOf(const Ctx& c, const LabelDoubleDesc& d, std::int32_t start, std::int32_t end,
                    const std::function<typename A::View(std::int32_t)>& label_of)
{
    using View = typename A::View;
    const std::int32_t first = std::max<std::int32_t>(start, 0);
    const std::int32_t last = std::min<std::int32_t>(end, A::LineCount(c) - 1);
    if (last < first) return 0;

    if (d.reports_every_pair) {
        // Each line's first later twin, found from the last line up.
        std::unordered_map<View, std::int32_t> later;
        std::vector<std::int32_t> twin(static_cast<std::size_t>(last - first + 1), -1);
        for (std::int32_t i = last; i >= first; --i) {
            const View label = label_of(i);
            if (!IsLabel(label)) continue;
            const auto [at, added] = later.try_emplace(label, i);
            if (!added) {
                twin[static_cast<std::size_t>(i - first)] = at->second;
                at->second = i;
            }
        }
        for (std::int32_t i = first; i <= last; ++i) {
            const std::int32_t j = twin[static_cast<std::size_t>(i - first)];
            if (j < 0) continue;
            findings::Report(d.pipe, c.cs, kDuplicate, i,
                             {static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1, label_of(i)});
        }
        return 0;
    }

    struct Lines {
        std::int32_t first;
        std::int32_t second = -1;
    };
    std::unordered_map<View, Lines> seen;
    seen.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int32_t i = first; i <= last; ++i) {
        const View label = label_of(i);
        if (!IsLabel(label)) continue;
        const auto [at, added] = seen.try_emplace(label, Lines{i});
        if (!added && at->second.second < 0) at->second.second = i;
    }
    for (std::int32_t i = first; i <= last; ++i) {
        const View label = label_of(i);
        if (!IsLabel(label)) continue;
        const Lines& lines = seen.at(label);
        if (lines.first != i || lines.second < 0) continue;
        findings::Report(d.pipe, c.cs, kDuplicate, i,
                         {static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(lines.second) + 1, label});
        return -1;
    }
    return 0;
}

template <class A>
int CkLabelDouble(const Ctx& c, const LabelDoubleDesc& d, std::int32_t start, std::int32_t end)
{
    return CkLabelDoubleOf<A>(c, d, start, end, [&c](std::int32_t i) { return A::Label(c, i); });
}

template <class A>
int CkLabelInUse(const Ctx& c, const LabelInUseDesc& d)
{
    if (d.every_row) {
        for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
            if (!text::StartsWithUpper<typename A::Char>(A::Label(c, i)) || A::LabelUsed(c, i)) continue;
            findings::Report(d.pipe, c.cs, kUnreferenced, i, {A::Label(c, i)});
        }
        return 0;
    }
    for (std::int32_t p = 0; p < A::ProgramCount(c); ++p) {
        const line_access::LineSpan prg = *A::Program(c, p);
        for (std::int32_t i = prg.start + 1; i < prg.end; ++i) {
            if (!A::HasLine(c, i)) break;
            if (A::Label(c, i).empty() || A::LabelUsed(c, i)) continue;
            findings::Report(d.pipe, c.b, kUnreferenced, i, {A::Label(c, i)});
        }
    }
    return 0;
}

#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int CkLabelDouble<A>(const Ctx&, const LabelDoubleDesc&, std::int32_t, std::int32_t); \
    template int CkLabelDoubleOf<A>(const Ctx&, const LabelDoubleDesc&, std::int32_t, std::int32_t, \
                                    const std::function<typename A::View(std::int32_t)>&);        \
    template int CkLabelInUse<A>(const Ctx&, const LabelInUseDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

ORVANE_LABEL_DOUBLE_MEMBERS(ORVANE_DEFINE_RANGE_MEMBER)
ORVANE_LABEL_IN_USE_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
