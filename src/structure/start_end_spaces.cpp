/*
 * Explains a missing START or END by looking, line by line in the working texts, for the spacing
 * faults around the keyword that these texts describe: the keyword between a blank and a
 * semicolon, or a full-width space directly after or before it. SurroundingsCheck tries all three
 * patterns and ZenSpaceCheck the two full-width ones. Each stops at the first matching line,
 * reports one finding through its description's pipeline and answers that description's result
 * code. The descriptions pair a keyword, a pipeline and the texts, and are bundled per storage
 * into StartEndSpaceChecks for StartEnd10 to run when a keyword is absent.
 */
#include "structure/start_end_spaces.h"

#include <string>

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

using findings::Kind;
using findings::kSetNarrow;
using findings::kSetNarrowRecords;
using findings::Msg;

// ---- Findings ----------------------------------------------------------------
// START surroundings: the wide record keeps the texts after the head, its
// first line in Japanese the lead. The narrow texts print no line end at
// all, and no head in English.
inline constexpr SurroundFindings kStartSurroundings{
    .s = Msg(Kind::Error)
             .Ja("{head-}START の文字はある。けれども、 {rec-br}START の右に１個以上の空白が必要です。 {br}"
                 "（４．２　言語の仕様（４）オペランドなしの命令の場合） {br}")
             .En("{head-}{rec-off} {br}{rec-on}A space is expected at the right side of START instruction. {br}"
                 "(Spec. of CASL2: 4.2 (4) in a case of Without operand.)  {br}")
             .Ja(kSetNarrow,
                 "{head}START の文字はある。けれども、  START の右に１個以上の空白が必要です。 "
                 "（４．２　言語の仕様（４）オペランドなしの命令の場合） ")
             .En(kSetNarrow,
                 " A space is expected at the right side of START instruction. "
                 "(Spec. 4.2 (4) in a case of Without operand.)  "),
    .r = Msg(Kind::Error)
             .Ja("{head-}START の文字はある。けれども、 {rec-br}START の右に全角の空白がある。 全角の空白文字は使えない。　{br}")
             .En("{head-}{rec-off} {br}{rec-on}A full-width space is found at the right side of START statement. {br}"
                 "A full-width space is not allowed in CASL2. {br}"
                 "A full-width space should be deleted or replaced with a half-width space. {br}")
             .Ja(kSetNarrow, "{head}START の文字はある。けれども、  START の右に全角の空白がある。 全角の空白文字は使えない。　")
             .En(kSetNarrow,
                 " There is a 2-byte space at the right side of START instruction. "
                 "The 2-byte space is not allowed for use in CASL2. It should be replaced with a 1-byte space, or deleted. "),
    .l = Msg(Kind::Error)
             .Ja("{head-}START の文字はある。けれども、 {rec-br}START の左に全角の空白がある。 全角の空白文字は使えない。　{br}")
             .En("{head-}{rec-off} {br}{rec-on}A full-width space is found before START statement. {br}"
                 "A full-width space is not allowed for use in CASL2. {br}"
                 "A full-width space should be deleted or replaced with a half-width space. {br}")
             .Ja(kSetNarrow, "{head}START の文字はある。けれども、  START の左に全角の空白がある。 全角の空白文字は使えない。　")
             .En(kSetNarrow,
                 " There is a 2-byte space at the left side of START instruction. "
                 "The 2-byte space is not allowed for use in CASL2. It should be replaced with a 1-byte space, or deleted. "),
};
// END surroundings: no head in English, no line end anywhere; nothing filed.
// The char table breaks its lines and ends every message.
inline constexpr SurroundFindings kEndSurroundings{
    .s = Msg(Kind::Error)
             .Files(findings::kSetNone)
             .Ja("{head}END の文字はある。けれども、  END の右に１個以上の空白が必要です。 "
                 "' END;'はエラー、' END' または 'END 'と記述する。  （２．１　言語の仕様（４）　オペランドのない命令の場合） ")
             .En(" A space is expected at the right side of END instruction. "
                 "(Spce. of CASl2: 2.1  (4) in a case of Without operand. ")
             .En(kSetNarrowRecords,
                 " A space is expected at the right side of END instruction. "
                 "(Spce. 2.1 (4) in a case of Without operand. ")
             .Ja(findings::kSetNH,
                 "{head}END の文字はある。けれども、 {br} END の右に１個以上の空白が必要です。 {br}"
                 "' END;'はエラー、' END' または 'END 'と記述する。 {br} （２．１　言語の仕様（４）　オペランドのない命令の場合） {br}")
             .En(findings::kSetNH, " A space is expected at the right side of END instruction. {br}Spce. of CASL2: 2.1 (4) {br}"),
    .r = Msg(Kind::Error)
             .Files(findings::kSetNone)
             .Ja("{head}END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　")
             .En(" A full-width space is found at the right side of END instruction. "
                 "It is not allowed for use in CASL2. It should be deleted or replaced with a half-width space. ")
             .En(kSetNarrowRecords,
                 " There is a 2-byte space at the right side of END instruction. "
                 "The 2-byte space is not allowed for use in CASL2. It should be replaced with a 1-byte space, or deleted. ")
             .Ja(findings::kSetNH, "{head}END の文字はある。けれども、 {br} ENDの右に全角の空白がある。 全角の空白文字は使えない。　{br}")
             .En(findings::kSetNH,
                 "A full-width space is found at the right side of END instruction. {br}"
                 "A full-width space is not allowed in CASL2. {br}"
                 "The full-width space should be deleted or replaced with a half - width space. {br}"),
    .l = Msg(Kind::Error)
             .Files(findings::kSetNone)
             .Ja("{head}END の文字はある。けれども、  ENDの左に全角の空白がある。 全角の空白文字は使えない。　")
             .En(" A full-width space is found at the left side of END instruction. "
                 "It is not allowed to be used in CASL2. It should be deleted or replaced with a half-width space. ")
             .En(kSetNarrowRecords,
                 " There is a 2-byte space at the left side of END instruction. "
                 "The 2-byte space is not allowed for use in CASL2. It should be replaced with a 1-byte space, or deleted. ")
             .Ja(findings::kSetNH, "{head}END の文字はある。けれども、 {br} ENDの左に全角の空白がある。 全角の空白文字は使えない。　{br}")
             .En(findings::kSetNH,
                 "A full-width space is found at the left side of END instruction. {br}"
                 "A full-width space is not allowed in CASL2. {br}"
                 "The full-width space should be deleted or replaced with a half - width space. {br}"),
};

// Full-width space beside START: {1} the text found. Nothing filed. The
// narrow texts print no line end.
inline constexpr Msg kStartZenRight =
    Msg(Kind::Error)
        .Files(findings::kSetNone)
        .Ja("{head}{q1} START の右（直後）に全角の空白がある。　 CASL2では全角の空白は使えない。　 CASL2では半角の空白を使う。")
        .En("{head}{q1} A full-width space is found at the end of START. {br}"
            "A full-width space is not allowed to be used in casl2. {br}"
            "A half-width space is allowed to be used in casl2. {br}"
            "A full-width space should be deleted or replaced with a half-width space. {br}")
        .En(kSetNarrowRecords,
            "{head}{q1} There is a 2-byte space at the end of START. A 2-byte space is not allowed to be used in casl2. "
            "A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the end of the START. ")
        .En(findings::kSetNH,
            "{head}{q1} A full-width space is found after START statement, which is not allowed to be used in CASL2. "
            "It should be deleted or replaced with half-width space. ");
// The left-hand texts are reached only when the line holds no right-hand pattern, because
// ZenSpaceCheck tries the right side first.
inline constexpr Msg kStartZenLeft =
    Msg(Kind::Error)
        .Files(findings::kSetNone)
        .Ja("{head}{q1} START の左（直前）に全角の空白がある。　{br} CASL2では全角の空白は使えない。　{br}"
            " CASL2では半角の空白を使う。{br}")
        .En("{head}{q1} A full-width space at the front of START. {br}"
            "A full-width space is not allowed to be used in casl2. {br}"
            "A half-width space is allowed to be used in casl2. {br}"
            "The full-width space should be deleted or replaced with a half-width space. {br}")
        .Ja(kSetNarrow,
            "{head}{q1} START の左（直前）に全角の空白がある。　 CASL2では全角の空白は使えない。　 CASL2では半角の空白を使う。")
        .En(kSetNarrowRecords,
            "{head}{q1} There is a 2-byte space at the front of START. A 2-byte space is not allowed to be used in casl2. "
            "A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the front of the START. ")
        .En(findings::kSetNH,
            "{head}{q1} A full-width space is found before START, which is not allowed to be used in CASL2.  "
            "It should be deleted or replaced with a half-width space. ");
// Full-width space beside END: the record keeps one line per text, the first
// with the quoted pattern. The narrow lines show the rest of the line, in
// apostrophes in most texts.
inline constexpr Msg kEndZenRight =
    Msg(Kind::Error)
        .Ja("{head}{q1} END の右（直後）に全角の空白がある。　{rec-br} CASL2では全角の空白は使えない。　{rec-br}"
            " CASL2では半角の空白を使う。")
        .En("{head}{q1} A full-width space is found at the end of END. {br}"
            "A full-width space is not allowed to be used in casl2. {br}"
            "Delete the full-width space at the end of the END. {br}")
        .Ja(kSetNarrow, "{head}'{1}' END の右（直後）に全角の空白がある。　 CASL2では全角の空白は使えない。　 CASL2では半角の空白を使う。")
        .En(kSetNarrow,
            "{head}{q1} A full-width space is found at the end of END. {br}"
            "A full-width space is not allowed to be used in casl2.  {br}"
            "Delete the full-width space at the end of the END. {br}");
// Reached only when no END-then-full-width pattern is on the line. With a description that shows
// the rest of the line, {1} starts at the full-width space, so it begins with the space and then
// END and whatever follows.
inline constexpr Msg kEndZenLeft =
    Msg(Kind::Error)
        .Ja("{head}{q1} END の左（直前）に全角の空白がある。　{br} CASL2では全角の空白は使えない。　{rec-br}"
            " CASL2では半角の空白を使う。{br}")
        .En("{head}{q1} A full-width space is found at the front of END. {br}"
            "A full-width space is not allowed to be used in casl2. {br}"
            "A half-width space is allowed to be used in casl2.  {br}"
            "Delete the full-width space at the front of the END. {br}")
        .Ja(kSetNarrow,
            "{head}'{1}' END の左（直前）に全角の空白がある。　{br} CASL2では全角の空白は使えない。　{br}"
            " CASL2では半角の空白を使う。{br}")
        .En(kSetNarrow,
            "{head}'{1}' A full-width space is found at the front of END. {br}"
            "A full-width space is not allowed to be used in casl2. {br}"
            "A half-width space is allowed to be used in casl2.  {br}"
            "Delete the full-width space at the beginnig of the END. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

// Side by side: the wide members ("NaW", "NWW", "WP") and the narrow ones
// ("NA", "AP"). The narrow END check shows the rest of the line and answers
// 1 whichever side the space is on.
const SurroundDesc kCkSTART_LR_W{
    .pipe = findings::kNW,
    .keyword = "START",
    .result_on_finding = -1,
    .found = &kStartSurroundings,
};
// The narrow START surroundings differ from the wide one only in pipeline. Both share the texts
// and answer -1, so the caller can tell a finding from a clean file.
const SurroundDesc kCkSTART_LR_A{
    .pipe = findings::kNA,
    .keyword = "START",
    .result_on_finding = -1,
    .found = &kStartSurroundings,
};
// For END the texts are kEndSurroundings; here too -1 marks a finding and 0 none.
const SurroundDesc kCkEnd_LR_W{
    .pipe = findings::kNW,
    .keyword = "END",
    .result_on_finding = -1,
    .found = &kEndSurroundings,
};
// Same keyword and result as the wide END check. Only the pipeline, and so which text set is
// chosen, differs.
const SurroundDesc kCkEnd_LR_A{
    .pipe = findings::kNA,
    .keyword = "END",
    .result_on_finding = -1,
    .found = &kEndSurroundings,
};
// The wide START check quotes only the pattern it matched, never the rest of the line, and answers
// -1 for a space after START, -2 for one before it, and 0 for none.
const ZenSpaceDesc kDetSTARTatZenKakuSpaceW{
    .pipe = findings::kNW,
    .keyword = "START",
    .show_rest_of_line = false,
    .result_right = -1,
    .result_left = -2,
    .right = &kStartZenRight,
    .left = &kStartZenLeft,
};
// The narrow START check keeps the wide one's results and display and differs only in pipeline,
// unlike the narrow END check below.
const ZenSpaceDesc kDetSTARTatZenKakuSpaceA{
    .pipe = findings::kNA,
    .keyword = "START",
    .show_rest_of_line = false,
    .result_right = -1,
    .result_left = -2,
    .right = &kStartZenRight,
    .left = &kStartZenLeft,
};
// Wide END check, on the same scheme as wide START: -1 right, -2 left, the pattern shown.
const ZenSpaceDesc kDetENDatZenKakuSpaceW{
    .pipe = findings::kNW,
    .keyword = "END",
    .show_rest_of_line = false,
    .result_right = -1,
    .result_left = -2,
    .right = &kEndZenRight,
    .left = &kEndZenLeft,
};
const ZenSpaceDesc kDetENDatZenKakuSpace{
    .pipe = findings::kNA,
    .keyword = "END",
    .show_rest_of_line = true,
    .result_right = 1,
    .result_left = 1,
    .right = &kEndZenRight,
    .left = &kEndZenLeft,
};

// The char table ("NH") over its rows: the surroundings checks answer 0
// after a finding too; its START check shows the rest of the row, as the
// narrow END check does, which it shares.
const SurroundDesc kCkSTART_LR{
    .pipe = findings::kNH,
    .keyword = "START",
    .result_on_finding = 0,
    .found = &kStartSurroundings,
};
// With 0 on both outcomes, the caller learns of a finding only through the session's count.
const SurroundDesc kCkEnd_LR{
    .pipe = findings::kNH,
    .keyword = "END",
    .result_on_finding = 0,
    .found = &kEndSurroundings,
};
// Apart from keyword, pipeline and texts, this is the same as kDetENDatZenKakuSpace: 1 for right
// or left, 0 for none.
const ZenSpaceDesc kDetSTARTatZenKakuSpace{
    .pipe = findings::kNH,
    .keyword = "START",
    .show_rest_of_line = true,
    .result_right = 1,
    .result_left = 1,
    .right = &kStartZenRight,
    .left = &kStartZenLeft,
};
// Char-table END check; kDetENDatZenKakuSpace differs from it only in the narrow pipeline.
const ZenSpaceDesc kDetENDatZenKakuSpaceN{
    .pipe = findings::kNH,
    .keyword = "END",
    .show_rest_of_line = true,
    .result_right = 1,
    .result_left = 1,
    .right = &kEndZenRight,
    .left = &kEndZenLeft,
};

// Each bundle gathers the surroundings and full-width checks for START and END of one storage.
// StartEnd10 runs the START pair when START is missing and the END pair when END is missing.
const StartEndSpaceChecks kStartEndSpaceChecksW{&kCkSTART_LR_W, &kCkEnd_LR_W, &kDetSTARTatZenKakuSpaceW,
                                                &kDetENDatZenKakuSpaceW};
// The narrow bundle takes kDetENDatZenKakuSpace, the END check that shows the rest of the line and
// answers 1.
const StartEndSpaceChecks kStartEndSpaceChecksA{&kCkSTART_LR_A, &kCkEnd_LR_A, &kDetSTARTatZenKakuSpaceA,
                                                &kDetENDatZenKakuSpace};
// The char-table bundle: all four checks on the NH pipeline.
const StartEndSpaceChecks kStartEndSpaceChecksN{&kCkSTART_LR, &kCkEnd_LR, &kDetSTARTatZenKakuSpace,
                                                &kDetENDatZenKakuSpaceN};

// ---- The checks ------------------------------------------------------------

template <class A>
int SurroundingsCheck(const Ctx& c, TSessionData& s, const SurroundDesc& d)
{
    using Char = typename A::Char;
    using Text = typename A::Text;
    // The keyword is built in the storage's own character type so that the searches compare like
    // with like.
    const Text k = text::Ascii<Char>(d.keyword);
    const Text fw(FullWidthSpace<Char>());
    // The keyword between a blank and a semicolon, as in ' END;'. A line starting 'END;' with no
    // blank before it does not match. Where the keyword must end a word, ' END;' is not a keyword
    // line because ';' follows END, and this pattern explains that case.
    const Text pat_s = text::Ascii<Char>(" ") + k + text::Ascii<Char>(";");
    // The keyword directly followed, and on the next line preceded, by a full-width space.
    const Text pat_r = k + fw;
    const Text pat_l = fw + k;
    // Lines are tried in order and the first matching line ends the scan, so one call reports at
    // most one finding even when later lines are wrong too.
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
        const auto t = A::Work(c, i);
        // Within one line the semicolon pattern wins, then the right and then the left full-width
        // space: a line holding both ' END;' and a full-width space before END reports only the s
        // text.
        const findings::Msg* found = text::Contains<Char>(t, pat_s)   ? &d.found->s
                                     : text::Contains<Char>(t, pat_r) ? &d.found->r
                                     : text::Contains<Char>(t, pat_l) ? &d.found->l
                                                                      : nullptr;
        if (found == nullptr) continue;
        findings::Report(d.pipe, s, *found, i);
        // The description's result: -1 for the wide and narrow descriptions and 0 for the char
        // table.
        return d.result_on_finding;
    }
    return 0;
}

template <class A>
int ZenSpaceCheck(const Ctx& c, TSessionData& s, const ZenSpaceDesc& d)
{
    using Char = typename A::Char;
    using Text = typename A::Text;
    using View = typename A::View;
    const Text k = text::Ascii<Char>(d.keyword);
    const Text fw(FullWidthSpace<Char>());
    const Text right = k + fw;
    const Text left = fw + k;
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
        const View t = A::Work(c, i);
        // The right side is searched over the whole line first, and the left only when the right
        // is absent, so a line with both reports the right.
        bool is_right = true;
        std::size_t pos = text::Find<Char>(t, right);
        if (pos == View::npos) {
            is_right = false;
            pos = text::Find<Char>(t, left);
        }
        if (pos == View::npos) continue;
        // With show_rest_of_line, {1} runs from the match to the end of the line: from the keyword
        // for the right pattern, from the full-width space for the left. Otherwise {1} is the
        // pattern itself, whatever surrounds it.
        const View shown = d.show_rest_of_line ? t.substr(pos) : View(is_right ? right : left);
        findings::Report(d.pipe, s, is_right ? *d.right : *d.left, i, {shown});
        return is_right ? d.result_right : d.result_left;
    }
    return 0;
}

// Both checks are instantiated for every record storage and the char table, the same set
// StartEnd10 is built for, because it calls them per storage.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int SurroundingsCheck<A>(const Ctx&, TSessionData&, const SurroundDesc&); \
    template int ZenSpaceCheck<A>(const Ctx&, TSessionData&, const ZenSpaceDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Defines the session-data members named in the header's member list.
ORVANE_START_END_SPACE_MEMBERS(ORVANE_DEFINE_SESSION_MEMBER)
