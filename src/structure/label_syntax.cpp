/*
 * Takes each line's label out of its working text and stores it, then tests the labels in passes
 * over the clamped range: first letter, allowed characters, length, register names and last
 * duplicates. Every pass reads the views kept in a local vector rather than the stored labels.
 * Each report passes the same three values: the label, LabelMaxLen and the label's length. A
 * description chooses the pipeline, whether label-only lines are reported, how character-table
 * rows without a label are stored, the full-width space check and the duplicate check. No finding
 * stops the later passes.
 */
#include "structure/label_syntax.h"

#include <algorithm>
#include <vector>

#include "model/message.h"
#include "model/register_name.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"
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
// Reported on every failing line, unlike kInvalidChars.
inline constexpr Msg kFirstLetter =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}: ラベルの先頭文字は英大文字であること。{br}先頭文字に数字は使えない。{br}")
        .En("{s1}{head}{q1}: The first letter of a label must be a capital alphabetical letter. {br}"
            "A numeral cannot be used as the first letter of a label. {br}")
        .Ja(kSetNarrowRecords, "{s1}{head}{q1}: ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。{br}")
        .En(kSetNarrowRecords,
            "{s1}{head}{q1}: The first letter of a label must be a capital alphabetical letter. "
            "A numeral cannot be used as the first letter of a label. {br}")
        .Ja(findings::kSetNH, "{head}ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。{br}")
        .En(findings::kSetNH,
            "{head}The first letter of a label must be a capital alphabetical letter. "
            "A numeral cannot be used as the first letter. {br}");
// Reported for the first failing label of the range only.
inline constexpr Msg kInvalidChars =
    Msg(Kind::Error)
        .Ja("{s1}{head}ラベル {1} に英大文字、 数字 以外の文字が使われている。 {br}")
        .En("{s1}{head}Non uppercase alphanumeric characters are found in the label of '{1}'. {br}")
        .Ja(kSetNarrowRecords, "{head}ラベル {q1} に英大文字、 数字 以外の文字が使われている。 {br}{br}")
        .En(kSetNarrowRecords, "{head-}: \"{q1}{br}An invalid character is found in the label.{br}{br}")
        .En(findings::kSetNH, "{head}An invalid character is found in the label of '{1}'. {br}");
// Printed on one line; the Japanese record keeps the quoted label apart.
inline constexpr Msg kLength =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}{rec-br} ラベルの長さは {2} 文字までに制限されている。 {3} 文字ある。{br}")
        .En("{s1}{head}{q1}  A label must be 1 to 8 characters in length. It includes {3} characters in it. {br}")
        .Ja(kSetNarrowRecords, "{head}{q1} ラベルの長さは {2} 文字まで。 {3} 文字ある。{br}")
        .Ja(findings::kSetNH, "{head}{q1} ラベルの長さは {2} 文字まで。 {3} 文字ある。{br}")
        .En(kSetNarrowRecords, "{head}{q1} A label must be 1 to 8 characters in length. It includes {3} characters in it. {br}")
        .En(findings::kSetNH, "{head}{q1}: A label must be 1 to 8 characters in length. There are {3} characters in it. {br}");
// The English text names the label as {1}; the Japanese text lists the reserved words instead.
inline constexpr Msg kReserved =
    Msg(Kind::Error)
        .Ja("{s1}{head}ラベルに予約語(GR0 - GR7) は使えない。{rec-br}CASL2の仕様　2.1（注）{br}")
        .En("{s1}{head}{1} is one of the reserved words(GR0-GR7). {br}"
            "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) {br}")
        .En(findings::kSetNarrow,
            "{head}{1} is one of the reserved words(GR0-GR7). "
            "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const LabelSyntaxDesc kLabel35GNWCS{
    .pipe = findings::kNW,
    .reports_label_only_lines = true,
    .char_table_rows = false,
    .zen_space_in_label = {.wide = lexer::ZenKSpace20NW},
    .doubles = &kCkLabelDoubleNWCS,
};
// Narrow pipeline; reports label-only lines and runs the narrow full-width space check.
const LabelSyntaxDesc kLabel35GNACS{
    .pipe = findings::kNA,
    .reports_label_only_lines = true,
    .char_table_rows = false,
    .zen_space_in_label = {.narrow = lexer::ZenKSpace20NA},
    .doubles = &kCkLabelDoubleNACS,
};
// No label-only reports; character-table rows without a label are marked as described in step 1.
const LabelSyntaxDesc kLabel35GN{
    .pipe = findings::kNH,
    .reports_label_only_lines = false,
    .char_table_rows = true,
    .zen_space_in_label = {.narrow = lexer::ZenKSpace20},
    .doubles = &kCkLabelDouble,
};

// Always returns 0; findings only add to the counts.
template <class A>
int Label35G(const Ctx& c, const LabelSyntaxDesc& d, std::int32_t start, std::int32_t end)
{
    using Char = typename A::Char;
    using View = typename A::View;
    TCorrectScode& cs = c.cs;
    // Clamped to the stored lines: start -3 and end 100 over 50 lines give 0..49.
    const std::int32_t first = std::max<std::int32_t>(start, 0);
    const std::int32_t last = std::min<std::int32_t>(end, A::LineCount(c) - 1);
    // The labels as taken out of the texts; a store may keep less of them.
    std::vector<View> labels(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    auto label_of = [&](std::int32_t i) { return labels[static_cast<std::size_t>(i - first)]; };
    auto report = [&](std::int32_t i, const findings::Msg& msg) {
        const View label = label_of(i);
        // Every message gets the same three arguments; a message uses only the ones it names.
        findings::Report(d.pipe, cs, msg, i, {label, cs.LabelMaxLen, static_cast<std::int64_t>(label.size())});
    };

    // Step 1: take the labels out.
    for (std::int32_t i = first; i <= last; ++i) {
        const View work = A::Work(c, i);
        // A line that is empty or starts with a blank or TAB has no label, and its labels entry
        // stays empty.
        if (work.empty() || text::IsWhite(work.front())) {
            // In the character table a row longer than one character gets a one-blank label cell,
            // which the duplicate check treats as no label: "\tLD" gives " ". An empty or
            // one-character row gets an empty label and a word count of 0.
            const bool blank_label = d.char_table_rows && work.size() > 1;
            A::SetLabel(c, i, blank_label ? text::Ascii<Char>(" ") : typename A::Text());
            if (d.char_table_rows && !blank_label) A::SetWordKazu(c, i, 0);
            continue;
        }
        // The label ends at the first blank or TAB.
        const View word = text::FirstWord<Char>(work);
        labels[static_cast<std::size_t>(i - first)] = word;
        A::SetLabel(c, i, word);
        // The word is the whole text, so the line holds a label and nothing else.
        if (word.size() == work.size() && d.reports_label_only_lines) report(i, kLabelOnly);
    }
    auto has_label = [&](std::int32_t i) { return !label_of(i).empty(); };
    // Step 2: first letter.
    for (std::int32_t i = first; i <= last; ++i) {
        // Fails on a lower-case letter, a digit or any other first character: "loop" and "1A" are
        // both reported.
        if (has_label(i) && !text::StartsWithUpper<Char>(label_of(i))) report(i, kFirstLetter);
    }
    // Step 3: characters; only the first such label of the range.
    for (std::int32_t i = first; i <= last; ++i) {
        if (!has_label(i) || text::FirstNonUpAlnumPos<Char>(label_of(i)) == 0) continue;
        report(i, kInvalidChars);
        // The full-width space check runs only on the label that was reported.
        d.zen_space_in_label(cs, label_of(i), i);
        break;
    }
    // Step 4: length.
    for (std::int32_t i = first; i <= last; ++i) {
        // The max keeps a negative LabelMaxLen from turning into a huge limit. Length is counted
        // in text elements, so in narrow text a double-byte character counts as two: with
        // LabelMaxLen 8, "LOOPSTART" has 9 and is reported.
        if (has_label(i) && label_of(i).size() > static_cast<std::size_t>(std::max(cs.LabelMaxLen, 0))) {
            report(i, kLength);
        }
    }
    // Step 5: register names.
    for (std::int32_t i = first; i <= last; ++i) {
        // Only exact register names fail; "GR8" and "GR10" pass this step.
        if (has_label(i) && casl::IsRegisterName(label_of(i))) report(i, kReserved);
    }
    // Step 6: duplicates over the same range, on the labels as taken out.
    CkLabelDoubleOf<A>(c, *d.doubles, start, end, [&](std::int32_t i) {
        return i >= first && i <= last ? label_of(i) : View();
    });
    return 0;
}

// Explicit instantiations keep the template's definition in this file for every access type, the
// character table included.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int Label35G<A>(const Ctx&, const LabelSyntaxDesc&, std::int32_t, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Defines the range members listed by the header's macro.
ORVANE_LABEL_SYNTAX_MEMBERS(ORVANE_DEFINE_RANGE_MEMBER)
