#include "structure/program_names.h"

#include <string>

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

constexpr std::size_t kMaxNameLen = 8;

// ---- Texts of the wide members ---------------------------------------------

const Script kLabelExpectedW{
    {"START アセンブラ命令の左に", "ラベルが必要です。", kBr},
    {"A label is expected at the left side of the START assembler instruction. ", kBr},
};
const Script kFirstLetterW{
    {"ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。", kBr},
    {"The first letter of a label must be a capital alphabetical letter. ", kRecBr,
     "A numeral is not allowed to be used as the first letter of a label. ", kBr},
};
const Script kInvalidCharsW{
    {"ラベル ", kArg1, kRecBr, " の第 ", kArg2, " 文字目に英大文字、 数字 以外の文字が使われている。 ", kBr},
    {"A non-alpha-numeral character is found ", "in the label of '", kArg1, "'. ", kBr},
};
const Script kLowercaseW{
    {"ラベル ", kArg1, " の第 ", kArg2, " 文字目に英小文字が使われている。 英小文字は使えない。 ", kBr},
    {"A lowercase letter is found in the label. ", "It is not allowed to be used in a lebel of CASL2. ", kBr},
};
const Script kLengthW{
    {"ラベル の長さは８文字までの制限（仕様）がある。。 ", kBr, kArg1, ": ", kArg2, " 文字ある。", kBr},
    {"A label must be 1 to 8 characters in length. ", kBr, "Label: ", kArg1, ": There are ", kArg2,
     " letters in it. ", kBr},
};
const Script kReservedW{
    {"ラベルに予約語(GR0 - GR7) は使えない。", kBr},
    {"The reserved words(GR0-GR7) are not allowed in a label. ", kBr},
};

const Script kDuplicateW{
    {"プログラム名の重複： ", kArg1, " が二つある。 ", kBr, "プログラム", kArg2, " と ", "プログラム", kArg3, " の名前 ",
     kBr, kArg4, " 行目 と ", kArg5, " 行目にある。", kBr},
    {kArg1, " is already defined. ", "Duplication of the program name. ", kBr, "Program ", kArg2, ", line ", kArg4,
     " and ", "Program ", kArg3, ", line ", kArg5, ".", kBr, "Their names must be unique each other. ", kBr},
};

const Script kNeverCalledW{
    {kBr, "プログラム ", kArg1, " は他のプログラムから呼び出しがなく一度も実行されない。 ", kBr},
    {kBr, "A program of the ", "\"", kArg1, "\" ", "is never executed, becasue it is not called ",
     "by any other program. ", kBr},
};

// ---- The wide members, described -------------------------------------------

const PrgNameDesc kCkPrgNameNWCS{
    .pipe = findings::kNW,
    .zen_space_in_name = {.wide = AnalystZenKSpace20NW},
    .label_expected = {NameHead::kPlain, &kLabelExpectedW},
    .first_letter = {NameHead::kNamed, &kFirstLetterW},
    .invalid_chars = {NameHead::kNamed, &kInvalidCharsW},
    .lowercase = {NameHead::kNone, &kLowercaseW},
    .length = {NameHead::kNamed, &kLengthW},
    .reserved = {NameHead::kPlainJaNamedEn, &kReservedW},
};
const PrgNameDoubleDesc kCkPrgNameDoubleNWBD{findings::kNW, &kDuplicateW};
const PrgNameInUseDesc kCkPrgNameInUseNWBD{findings::kNW, &kNeverCalledW};

template <class View>
void ReportName(TCorrectScode& cs, const findings::Pipeline& pipe, const NameFinding& nf, std::int32_t line,
                View name, std::int64_t number = 0)
{
    const auto quoted = text::Quote(name);
    findings::Finding f(pipe, cs, findings::Kind::Error);
    if (!name.empty()) f.Subject(name);
    f.RecordLine(line);
    bool named = nf.head == NameHead::kNamed || (nf.head == NameHead::kPlainJaNamedEn && !f.Japanese());
    if (nf.head != NameHead::kNone) {
        f.Prefix();
        if (named) f.RecordOff().Src(View(quoted)).RecordOn();
        f.LineNr(line);
    }
    Say(f, *nf.script, {quoted, Num(number)});
}

}  // namespace

template <class R>
int CkPrgName(TBasicData& b, TCorrectScode& cs, const PrgNameDesc& d, std::int32_t p)
{
    using Char = typename R::Char;
    using View = typename R::View;
    auto* prg = At(R::Prgs(b), p);
    if (prg == nullptr) return -1;
    const std::int32_t s = prg->StartLine;
    auto* start = At(R::Lines(b), s);
    if (start == nullptr) return -1;

    const View work = start->WorkText;
    if (work.empty() || text::IsWhite(work.front())) {
        ReportName(cs, d.pipe, d.label_expected, s, View());
        return -1;
    }
    const View name = text::FirstWord<Char>(work);
    d.zen_space_in_name(cs, name, s);
    if (!text::StartsWithUpper<Char>(name)) {
        ReportName(cs, d.pipe, d.first_letter, s, name);
        return -2;
    }
    if (const int q = text::FirstNonUpAlnumPos<Char>(name); q > 0) {
        ReportName(cs, d.pipe, d.invalid_chars, s, name, q);
        if (const int lower = text::FirstLowerPos<Char>(name); lower > 0) {
            ReportName(cs, d.pipe, d.lowercase, s, name, lower);
        }
        return -3;
    }
    if (name.size() > kMaxNameLen) {
        ReportName(cs, d.pipe, d.length, s, name, static_cast<std::int64_t>(name.size()));
        return -4;
    }
    for (const std::string& reg : cs.RegNameStr) {
        if (reg.empty()) break;
        if (text::Ascii<Char>(reg) == name) {
            ReportName(cs, d.pipe, d.reserved, s, name);
            return -5;
        }
    }
    prg->PrgName = typename R::Text(name);
    start->LabelText = typename R::Text(name);
    return 0;
}

template <class R>
int CkPrgNameDouble(TBasicData& b, const PrgNameDoubleDesc& d)
{
    using View = typename R::View;
    const auto& prgs = R::Prgs(b);
    for (std::size_t i = 0; i < prgs.size(); ++i) {
        // A program whose name was refused has none to share.
        if (prgs[i].PrgName.empty()) continue;
        for (std::size_t j = i + 1; j < prgs.size(); ++j) {
            if (prgs[j].PrgName != prgs[i].PrgName) continue;
            const View name = prgs[i].PrgName;
            findings::Finding f(d.pipe, b, findings::Kind::Error);
            f.Subject(name).RecordLine(prgs[i].StartLine).Prefix();
            Say(f, *d.duplicate,
                {text::Quote(name), Num(static_cast<std::int64_t>(i) + 1), Num(static_cast<std::int64_t>(j) + 1),
                 Num(static_cast<std::int64_t>(prgs[i].StartLine) + 1),
                 Num(static_cast<std::int64_t>(prgs[j].StartLine) + 1)});
            f.Done();
            return -b.ErrorKazu;
        }
    }
    return 0;
}

template <class R>
int CkPrgNameInUse(TBasicData& b, const PrgNameInUseDesc& d)
{
    const auto& prgs = R::Prgs(b);
    for (std::size_t k = 1; k < prgs.size(); ++k) {
        if (prgs[k].CalledFlag) continue;
        findings::Finding f(d.pipe, b, findings::Kind::Warning);
        f.HeadInRecord().Head(prgs[k].StartLine);
        Say(f, *d.never_called, {prgs[k].PrgName});
    }
    return 0;
}

template int CkPrgName<WideRecords>(TBasicData&, TCorrectScode&, const PrgNameDesc&, std::int32_t);
template int CkPrgName<NarrowRecords>(TBasicData&, TCorrectScode&, const PrgNameDesc&, std::int32_t);
template int CkPrgNameDouble<WideRecords>(TBasicData&, const PrgNameDoubleDesc&);
template int CkPrgNameDouble<NarrowRecords>(TBasicData&, const PrgNameDoubleDesc&);
template int CkPrgNameInUse<WideRecords>(TBasicData&, const PrgNameInUseDesc&);
template int CkPrgNameInUse<NarrowRecords>(TBasicData&, const PrgNameInUseDesc&);

}  // namespace structure

int CkPrgNameNWCS(std::int32_t p)
{
    return structure::CkPrgName<structure::WideRecords>(*pBasicData, *pCorrectScode, structure::kCkPrgNameNWCS, p);
}

int CkPrgNameDoubleNWBD()
{
    return structure::CkPrgNameDouble<structure::WideRecords>(*pBasicData, structure::kCkPrgNameDoubleNWBD);
}

int CkPrgNameInUseNWBD()
{
    return structure::CkPrgNameInUse<structure::WideRecords>(*pBasicData, structure::kCkPrgNameInUseNWBD);
}
