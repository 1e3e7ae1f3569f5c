#include "structure/start_end_spaces.h"

#include <string>

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/session_data.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide members ------------------------------------------
// kArg1: the text found, quoted; kArg2: the same unquoted.

const Script kStartLrLeadW{
    {"START の文字はある。けれども、 ", kRecBr},
    {kRecOff, " ", kBr, kRecOn},
};
const Script kStartLrSW{
    {"START の右に１個以上の空白が必要です。 ", kBr, "（４．２　言語の仕様（４）オペランドなしの命令の場合） ", kBr},
    {"A space is expected at the right side of START instruction. ", kBr,
     "(Spec. of CASL2: 4.2 (4) in a case of Without operand.)  ", kBr},
};
const Script kStartLrRW{
    {"START の右に全角の空白がある。 全角の空白文字は使えない。　", kBr},
    {"A full-width space is found at the right side of START statement. ", kBr,
     "A full-width space is not allowed in CASL2. ", kBr,
     "A full-width space should be deleted or replaced with a half-width space. ", kBr},
};
const Script kStartLrLW{
    {"START の左に全角の空白がある。 全角の空白文字は使えない。　", kBr},
    {"A full-width space is found before START statement. ", kBr,
     "A full-width space is not allowed for use in CASL2. ", kBr,
     "A full-width space should be deleted or replaced with a half-width space. ", kBr},
};

// The END surroundings message of the wide pipelines leaves its line open.
const Script kEndLrLeadW{
    {"END の文字はある。けれども、 "},
    {},
};
const Script kEndLrSW{
    {" END の右に１個以上の空白が必要です。 ", "' END;'はエラー、' END' または 'END 'と記述する。 ",
     " （２．１　言語の仕様（４）　オペランドのない命令の場合） "},
    {" A space is expected at the right side of END instruction. ",
     "(Spce. of CASl2: 2.1  (4) in a case of Without operand. "},
};
const Script kEndLrRW{
    {" ENDの右に全角の空白がある。 全角の空白文字は使えない。　"},
    {" A full-width space is found at the right side of END instruction. ", "It is not allowed for use in CASL2. ",
     "It should be deleted or replaced with a half-width space. "},
};
const Script kEndLrLW{
    {" ENDの左に全角の空白がある。 全角の空白文字は使えない。　"},
    {" A full-width space is found at the left side of END instruction. ", "It is not allowed to be used in CASL2. ",
     "It should be deleted or replaced with a half-width space. "},
};

const Script kStartZenRightW{
    {kArg1, " ", "START の右（直後）に全角の空白がある。　", " CASL2では全角の空白は使えない。　", " CASL2では半角の空白を使う。"},
    {kArg1, " ", "A full-width space is found at the end of START. ", kBr,
     "A full-width space is not allowed to be used in casl2. ", kBr,
     "A half-width space is allowed to be used in casl2. ", kBr,
     "A full-width space should be deleted or replaced with a half-width space. ", kBr},
};
const Script kStartZenLeftW{
    {kArg1, " ", "START の左（直前）に全角の空白がある。　", kBr, " CASL2では全角の空白は使えない。　", kBr,
     " CASL2では半角の空白を使う。", kBr},
    {kArg1, " ", "A full-width space at the front of START. ", kBr,
     "A full-width space is not allowed to be used in casl2. ", kBr,
     "A half-width space is allowed to be used in casl2. ", kBr, "The full-width space should be deleted ",
     "or replaced with a half-width space. ", kBr},
};

// The record keeps one line per text, the first with the quoted pattern.
const Script kEndZenRightW{
    {kArg1, " ", "END の右（直後）に全角の空白がある。　", kRecBr, " CASL2では全角の空白は使えない。　", kRecBr,
     " CASL2では半角の空白を使う。"},
    {kArg1, " ", "A full-width space is found at the end of END. ", kBr,
     "A full-width space is not allowed to be used in casl2. ", kBr,
     "Delete the full-width space at the end of the END. ", kBr},
};
const Script kEndZenLeftW{
    {kArg1, " ", "END の左（直前）に全角の空白がある。　", kBr, " CASL2では全角の空白は使えない。　", kRecBr,
     " CASL2では半角の空白を使う。", kBr},
    {kArg1, " ", "A full-width space is found at the front of END. ", kBr,
     "A full-width space is not allowed to be used in casl2. ", kBr,
     "A half-width space is allowed to be used in casl2.  ", kBr,
     "Delete the full-width space at the front of the END. ", kBr},
};

// ---- The wide members, described ------------------------------------------

const SurroundDesc kCkSTART_LR_W{
    .pipe = findings::kNW,
    .keyword = "START",
    .files_records = true,
    .head = HeadStyle::kNoEnglishColon,
    .result_on_finding = -1,
    .lead = &kStartLrLeadW,
    .s = &kStartLrSW,
    .r = &kStartLrRW,
    .l = &kStartLrLW,
};
const SurroundDesc kCkEnd_LR_W{
    .pipe = findings::kNW,
    .keyword = "END",
    .files_records = false,
    .head = HeadStyle::kNoEnglishHead,
    .result_on_finding = -1,
    .lead = &kEndLrLeadW,
    .s = &kEndLrSW,
    .r = &kEndLrRW,
    .l = &kEndLrLW,
};
const ZenSpaceDesc kDetSTARTatZenKakuSpaceW{
    .pipe = findings::kNW,
    .keyword = "START",
    .files_records = false,
    .show_rest_of_line = false,
    .result_right = -1,
    .result_left = -2,
    .right = &kStartZenRightW,
    .left = &kStartZenLeftW,
};
const ZenSpaceDesc kDetENDatZenKakuSpaceW{
    .pipe = findings::kNW,
    .keyword = "END",
    .files_records = true,
    .show_rest_of_line = false,
    .result_right = -1,
    .result_left = -2,
    .right = &kEndZenRightW,
    .left = &kEndZenLeftW,
};

}  // namespace

const StartEndSpaceChecks kStartEndSpaceChecksW{&kCkSTART_LR_W, &kCkEnd_LR_W, &kDetSTARTatZenKakuSpaceW,
                                                &kDetENDatZenKakuSpaceW};

// ---- The checks ------------------------------------------------------------

template <class R>
int SurroundingsCheck(TBasicData& b, TSessionData& s, const SurroundDesc& d)
{
    using Char = typename R::Char;
    using Text = typename R::Text;
    using View = typename R::View;
    const Text k = text::Ascii<Char>(d.keyword);
    const Text fw(R::kFullWidthSpace);
    const Text pat_s = text::Ascii<Char>(" ") + k + text::Ascii<Char>(";");
    const Text pat_r = k + fw;
    const Text pat_l = fw + k;
    const auto& lines = R::Lines(b);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const View t = lines[i].WorkText;
        const Script* found = text::Contains<Char>(t, pat_s)   ? d.s
                              : text::Contains<Char>(t, pat_r) ? d.r
                              : text::Contains<Char>(t, pat_l) ? d.l
                                                               : nullptr;
        if (found == nullptr) continue;
        findings::Finding f(d.pipe, s, findings::Kind::Error);
        if (!d.files_records) f.NoRecord();
        PutHead(f, d.head, static_cast<std::int32_t>(i));
        Say(f, *d.lead);
        Say(f, *found);
        return d.result_on_finding;
    }
    return 0;
}

template <class R>
int ZenSpaceCheck(TBasicData& b, TSessionData& s, const ZenSpaceDesc& d)
{
    using Char = typename R::Char;
    using Text = typename R::Text;
    using View = typename R::View;
    const Text k = text::Ascii<Char>(d.keyword);
    const Text fw(R::kFullWidthSpace);
    const Text right = k + fw;
    const Text left = fw + k;
    const auto& lines = R::Lines(b);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const View t = lines[i].WorkText;
        bool is_right = true;
        std::size_t pos = text::Find<Char>(t, right);
        if (pos == View::npos) {
            is_right = false;
            pos = text::Find<Char>(t, left);
        }
        if (pos == View::npos) continue;
        const Text shown = d.show_rest_of_line ? Text(t.substr(pos)) : (is_right ? right : left);
        findings::Finding f(d.pipe, s, findings::Kind::Error);
        if (!d.files_records) f.NoRecord();
        f.Head(static_cast<std::int32_t>(i));
        Say(f, is_right ? *d.right : *d.left, {text::Quote(View(shown)), shown});
        return is_right ? d.result_right : d.result_left;
    }
    return 0;
}

template int SurroundingsCheck<WideRecords>(TBasicData&, TSessionData&, const SurroundDesc&);
template int SurroundingsCheck<NarrowRecords>(TBasicData&, TSessionData&, const SurroundDesc&);
template int ZenSpaceCheck<WideRecords>(TBasicData&, TSessionData&, const ZenSpaceDesc&);
template int ZenSpaceCheck<NarrowRecords>(TBasicData&, TSessionData&, const ZenSpaceDesc&);

}  // namespace structure

int CkSTART_LR_W()
{
    return structure::SurroundingsCheck<structure::WideRecords>(*pBasicData, *pSessionData,
                                                                *structure::kStartEndSpaceChecksW.start_lr);
}

int CkEnd_LR_W()
{
    return structure::SurroundingsCheck<structure::WideRecords>(*pBasicData, *pSessionData,
                                                                *structure::kStartEndSpaceChecksW.end_lr);
}

int DetSTARTatZenKakuSpaceW()
{
    return structure::ZenSpaceCheck<structure::WideRecords>(*pBasicData, *pSessionData,
                                                            *structure::kStartEndSpaceChecksW.start_zen);
}

int DetENDatZenKakuSpaceW()
{
    return structure::ZenSpaceCheck<structure::WideRecords>(*pBasicData, *pSessionData,
                                                            *structure::kStartEndSpaceChecksW.end_zen);
}
