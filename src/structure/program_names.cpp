#include "structure/program_names.h"

#include <string>

#include "model/message.h"
#include "model/global_objects.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

constexpr std::size_t kMaxNameLen = 8;

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// The plain head, or the named head with the quoted name (not recorded)
// between the prefix and the line number.

inline constexpr NameFindings kNameFindings{
    .label_expected = Msg(Kind::Error)
                          .Ja("{head}START アセンブラ命令の左にラベルが必要です。{br}")
                          .En("{head}A label is expected at the left side of the START assembler instruction. {br}"),
    .first_letter = Msg(Kind::Error)
                        .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベルの先頭文字は英大文字であること。 "
                            "先頭文字に数字は使えない。{br}")
                        .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}"
                            "The first letter of a label must be a capital alphabetical letter. {rec-br}"
                            "A numeral is not allowed to be used as the first letter of a label. {br}"),
    .invalid_chars = Msg(Kind::Error)
                         .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベル {q1}{rec-br} の第 {2} "
                             "文字目に英大文字、 数字 以外の文字が使われている。 {br}")
                         .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}A non-alpha-numeral character is found "
                             "in the label of '{q1}'. {br}"),
    // No head.
    .lowercase = Msg(Kind::Error)
                     .Ja("{s1}ラベル {q1} の第 {2} 文字目に英小文字が使われている。 英小文字は使えない。 {br}")
                     .En("{s1}A lowercase letter is found in the label. It is not allowed to be used in a lebel of CASL2. {br}"),
    .length = Msg(Kind::Error)
                  .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベル の長さは８文字までの制限（仕様）がある。。 {br}"
                      "{q1}: {2} 文字ある。{br}")
                  .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}A label must be 1 to 8 characters in length. {br}"
                      "Label: {q1}: There are {2} letters in it. {br}"),
    // The plain head in Japanese.
    .reserved = Msg(Kind::Error)
                    .Ja("{s1}{head}ラベルに予約語(GR0 - GR7) は使えない。{br}")
                    .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}The reserved words(GR0-GR7) are not allowed in a label. {br}"),
};

// {1} the name, {2} and {3} the program numbers, {4} and {5} the line numbers
// of their START lines.
inline constexpr Msg kDuplicateName =
    Msg(Kind::Error)
        .Ja("{s1}{prefix}プログラム名の重複： {q1} が二つある。 {br}プログラム{2} と プログラム{3} の名前 {br}"
            "{4} 行目 と {5} 行目にある。{br}")
        .En("{s1}{prefix}{q1} is already defined. Duplication of the program name. {br}"
            "Program {2}, line {4} and Program {3}, line {5}.{br}Their names must be unique each other. {br}");

// {1} the name, as written.
inline constexpr Msg kNeverCalled =
    Msg(Kind::Warning)
        .Ja("{rec-head}{head}{br}プログラム {1} は他のプログラムから呼び出しがなく一度も実行されない。 {br}")
        .En("{rec-head}{head}{br}A program of the \"{1}\" is never executed, becasue it is not called "
            "by any other program. {br}");

// ---- The wide members, described -------------------------------------------

const PrgNameDesc kCkPrgNameNWCS{
    .pipe = findings::kNW,
    .zen_space_in_name = {.wide = AnalystZenKSpace20NW},
    .found = &kNameFindings,
};
const PrgNameDoubleDesc kCkPrgNameDoubleNWBD{findings::kNW};
const PrgNameInUseDesc kCkPrgNameInUseNWBD{findings::kNW};

template <class View>
void ReportName(TCorrectScode& cs, const findings::Pipeline& pipe, const findings::Msg& msg, std::int32_t line,
                View name, std::int64_t number = 0)
{
    findings::Report(pipe, cs, msg, line, {name, number});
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
        ReportName(cs, d.pipe, d.found->label_expected, s, View());
        return -1;
    }
    const View name = text::FirstWord<Char>(work);
    d.zen_space_in_name(cs, name, s);
    if (!text::StartsWithUpper<Char>(name)) {
        ReportName(cs, d.pipe, d.found->first_letter, s, name);
        return -2;
    }
    if (const int q = text::FirstNonUpAlnumPos<Char>(name); q > 0) {
        ReportName(cs, d.pipe, d.found->invalid_chars, s, name, q);
        if (const int lower = text::FirstLowerPos<Char>(name); lower > 0) {
            ReportName(cs, d.pipe, d.found->lowercase, s, name, lower);
        }
        return -3;
    }
    if (name.size() > kMaxNameLen) {
        ReportName(cs, d.pipe, d.found->length, s, name, static_cast<std::int64_t>(name.size()));
        return -4;
    }
    for (const std::string& reg : cs.RegNameStr) {
        if (reg.empty()) break;
        if (text::Ascii<Char>(reg) == name) {
            ReportName(cs, d.pipe, d.found->reserved, s, name);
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
            findings::Report(d.pipe, b, kDuplicateName, prgs[i].StartLine,
                             {View(prgs[i].PrgName), static_cast<std::int64_t>(i) + 1,
                              static_cast<std::int64_t>(j) + 1, static_cast<std::int64_t>(prgs[i].StartLine) + 1,
                              static_cast<std::int64_t>(prgs[j].StartLine) + 1});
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
        findings::Report(d.pipe, b, kNeverCalled, prgs[k].StartLine, {typename R::View(prgs[k].PrgName)});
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
