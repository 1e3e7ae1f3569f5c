#include "structure/label_syntax.h"

#include <algorithm>

#include "model/message.h"
#include "model/register_name.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_records.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

using findings::Kind;
using findings::kSetNarrowRecords;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// {1} the label, {2} the longest length allowed, {3} the label's length.

inline constexpr Msg kLabelOnly =
    Msg(Kind::Error)
        .Ja("{s1}{head}: {q1}: ラベルはあるが、命令語の記述がない。{br}")
        .En("{s1}{head}{q1}: A label is detected. But there is not any instruction code in the line. {br}");
inline constexpr Msg kFirstLetter =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}: ラベルの先頭文字は英大文字であること。{br}先頭文字に数字は使えない。{br}")
        .En("{s1}{head}{q1}: The first letter of a label must be a capital alphabetical letter. {br}"
            "A numeral cannot be used as the first letter of a label. {br}")
        .Ja(kSetNarrowRecords, "{s1}{head}{q1}: ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。{br}")
        .En(kSetNarrowRecords,
            "{s1}{head}{q1}: The first letter of a label must be a capital alphabetical letter. "
            "A numeral cannot be used as the first letter of a label. {br}");
inline constexpr Msg kInvalidChars =
    Msg(Kind::Error)
        .Ja("{s1}{head}ラベル {1} に英大文字、 数字 以外の文字が使われている。 {br}")
        .En("{s1}{head}Non uppercase alphanumeric characters are found in the label of '{1}'. {br}")
        .Ja(kSetNarrowRecords, "{head}ラベル {q1} に英大文字、 数字 以外の文字が使われている。 {br}{br}")
        .En(kSetNarrowRecords, "{head-}: \"{q1}{br}An invalid character is found in the label.{br}{br}");
// Printed on one line; the Japanese record keeps the quoted label apart.
inline constexpr Msg kLength =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}{rec-br} ラベルの長さは {2} 文字までに制限されている。 {3} 文字ある。{br}")
        .En("{s1}{head}{q1}  A label must be 1 to 8 characters in length. It includes {3} characters in it. {br}")
        .Ja(kSetNarrowRecords, "{head}{q1} ラベルの長さは {2} 文字まで。 {3} 文字ある。{br}")
        .En(kSetNarrowRecords, "{head}{q1} A label must be 1 to 8 characters in length. It includes {3} characters in it. {br}");
inline constexpr Msg kReserved =
    Msg(Kind::Error)
        .Ja("{s1}{head}ラベルに予約語(GR0 - GR7) は使えない。{rec-br}CASL2の仕様　2.1（注）{br}")
        .En("{s1}{head}{1} is one of the reserved words(GR0-GR7). {br}"
            "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) {br}")
        .En(kSetNarrowRecords,
            "{head}{1} is one of the reserved words(GR0-GR7). "
            "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const LabelSyntaxDesc kLabel35GNWCS{
    .pipe = findings::kNW,
    .reports_label_only_lines = true,
    .zen_space_in_label = {.wide = lexer::ZenKSpace20NW},
    .doubles = &kCkLabelDoubleNWCS,
};
const LabelSyntaxDesc kLabel35GNACS{
    .pipe = findings::kNA,
    .reports_label_only_lines = true,
    .zen_space_in_label = {.narrow = lexer::ZenKSpace20NA},
    .doubles = &kCkLabelDoubleNACS,
};

template <class A>
int Label35G(const Ctx& c, const LabelSyntaxDesc& d, std::int32_t start, std::int32_t end)
{
    using Char = typename A::Char;
    using View = typename A::View;
    TCorrectScode& cs = c.cs;
    const std::int32_t first = std::max<std::int32_t>(start, 0);
    const std::int32_t last = std::min<std::int32_t>(end, A::LineCount(c) - 1);
    auto report = [&](std::int32_t i, const findings::Msg& msg) {
        const View label = A::Label(c, i);
        findings::Report(d.pipe, cs, msg, i, {label, cs.LabelMaxLen, static_cast<std::int64_t>(label.size())});
    };

    // Step 1: take the labels out.
    for (std::int32_t i = first; i <= last; ++i) {
        const View work = A::Work(c, i);
        if (work.empty() || text::IsWhite(work.front())) {
            A::SetLabel(c, i, {});
            continue;
        }
        const View word = text::FirstWord<Char>(work);
        A::SetLabel(c, i, word);
        if (word.size() == work.size() && d.reports_label_only_lines) report(i, kLabelOnly);
    }
    auto has_label = [&](std::int32_t i) { return !A::Label(c, i).empty(); };
    // Step 2: first letter.
    for (std::int32_t i = first; i <= last; ++i) {
        if (has_label(i) && !text::StartsWithUpper<Char>(A::Label(c, i))) report(i, kFirstLetter);
    }
    // Step 3: characters; only the first such label of the range.
    for (std::int32_t i = first; i <= last; ++i) {
        if (!has_label(i) || text::FirstNonUpAlnumPos<Char>(A::Label(c, i)) == 0) continue;
        report(i, kInvalidChars);
        d.zen_space_in_label(cs, A::Label(c, i), i);
        break;
    }
    // Step 4: length.
    for (std::int32_t i = first; i <= last; ++i) {
        if (has_label(i) && A::Label(c, i).size() > static_cast<std::size_t>(std::max(cs.LabelMaxLen, 0))) {
            report(i, kLength);
        }
    }
    // Step 5: register names.
    for (std::int32_t i = first; i <= last; ++i) {
        if (has_label(i) && casl::IsRegisterName(A::Label(c, i))) report(i, kReserved);
    }
    // Step 6: duplicates over the same range.
    CkLabelDouble<A>(c, *d.doubles, start, end);
    return 0;
}

#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int Label35G<A>(const Ctx&, const LabelSyntaxDesc&, std::int32_t, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

ORVANE_LABEL_SYNTAX_MEMBERS(ORVANE_DEFINE_RANGE_MEMBER)
