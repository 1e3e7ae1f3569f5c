/*
 * Checks the label on each program's START line as that program's name, reports programs that
 * share a name, and warns about programs that are never called. Each check is a template over a
 * line-access policy A, which supplies line texts, program spans and the name cells. A descriptor
 * picks the findings pipeline and the switches that set the char-table path apart, such as when
 * names are stored and what the duplicate check returns. CkPrgName stores the names that
 * CkPrgNameDouble then reads, and a program with an empty name is left out of the duplicate
 * search.
 */
#include "structure/program_names.h"

#include <string>
#include <unordered_map>

#include "model/message.h"
#include "model/register_name.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

// The limit counts units of the View. A name of nine upper-case letters passes the letter checks
// and then gets the length finding, with 9 as {2} and a result of -4.
constexpr std::size_t kMaxNameLen = 8;

using findings::Kind;
using findings::kSetNarrowRecords;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// The plain head, or the named head with the quoted name (not recorded)
// between the prefix and the line number.

inline constexpr NameFindings kNameFindings{
    .label_expected = Msg(Kind::Error)
                          .Ja("{head}START アセンブラ命令の左にラベルが必要です。{br}")
                          .Ja(findings::kSetNH, "{head}START アセンブラ命令の左にラベルが必要。{br}")
                          .En("{head}A label is expected at the left side of the START assembler instruction. {br}")
                          .En(kSetNarrowRecords, "{head}A label is expected at the left side of START statement. {br}"),
    .first_letter = Msg(Kind::Error)
                        .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベルの先頭文字は英大文字であること。 "
                            "先頭文字に数字は使えない。{br}")
                        .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}"
                            "The first letter of a label must be a capital alphabetical letter. {rec-br}"
                            "A numeral is not allowed to be used as the first letter of a label. {br}")
                        .En(kSetNarrowRecords,
                            "{s1}{prefix}{rec-off}{q1}{rec-on}{line}"
                            "The first letter of a label must be a uppercase alphabetical letter. "
                            "A numeral is not allowed to be used as the first letter of a label. {br}")
                        .Ja(findings::kSetNH, "{head}ラベルの先頭文字は英大文字であること。{br}先頭文字に数字は使えない。{br}")
                        .En(findings::kSetNH,
                            "{head}The first letter of a label must be a capital alphabetical letter. {br}"
                            "A numeral is not allowed to be used as the first letter of a label. {br}"),
    .invalid_chars = Msg(Kind::Error)
                         .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベル {q1}{rec-br} の第 {2} "
                             "文字目に英大文字、 数字 以外の文字が使われている。 {br}")
                         .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}A non-alpha-numeral character is found "
                             "in the label of '{q1}'. {br}")
                         .Ja(findings::kSetNH, "{head}ラベル '{1}' に英大文字、 数字 以外の文字が使われている。 {br}")
                         .En(findings::kSetNH, "{head}There is non-alpha-numeral character in the label of '{1}'. {br}"),
    // No head.
    .lowercase = Msg(Kind::Error)
                     .Ja("{s1}ラベル {q1} の第 {2} 文字目に英小文字が使われている。 英小文字は使えない。 {br}")
                     .En("{s1}A lowercase letter is found in the label. It is not allowed to be used in a lebel of CASL2. {br}")
                     .En(kSetNarrowRecords,
                         "{s1}A lowercase letter is found in the label. A lowercase letter is not allowed "
                         "to be used in a lebel of casl2. {br}")
                     .Ja(findings::kSetNH, "ラベルに英小文字が使われている。　英小文字は使えない。 {br}")
                     .En(findings::kSetNH, "There is a small letter in the label. A small letter is not allowed for casl2. {br}"),
    .length = Msg(Kind::Error)
                  .Ja("{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベル の長さは８文字までの制限（仕様）がある。。 {br}"
                      "{q1}: {2} 文字ある。{br}")
                  .Ja(kSetNarrowRecords,
                      "{s1}{prefix}{rec-off}{q1}{rec-on}{line}ラベル の長さは８文字まで。 {br}{q1}: {2} 文字ある。{br}")
                  .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}A label must be 1 to 8 characters in length. {br}"
                      "Label: {q1}: There are {2} letters in it. {br}")
                  .Ja(findings::kSetNH, "{head}ラベルの長さは８文字まで。 {br}{2} 文字ある。{br}")
                  .En(findings::kSetNH, "{head}A label must be 1 to 8 characters in length. {br}There are {2} letters. {br}"),
    // The wide Japanese text has the plain head.
    .reserved = Msg(Kind::Error)
                    .Ja("{s1}{head}ラベルに予約語(GR0 - GR7) は使えない。{br}")
                    .En("{s1}{prefix}{rec-off}{q1}{rec-on}{line}The reserved words(GR0-GR7) are not allowed in a label. {br}")
                    .Ja(kSetNarrowRecords, "{prefix}{q1}{line}ラベルに予約語(GR0 - GR7) は使えない。{br}")
                    .En(kSetNarrowRecords,
                        "{prefix}{q1}{line}The reserved words(GR0-GR7) are not allowed to be used in a label. {br}")
                    .En(findings::kSetNH, "{head}The reserved words(GR0-GR7) are not allowed in a label of casl2. {br}"),
};

// {1} the name, {2} and {3} the program numbers, {4} and {5} the line numbers
// of their START lines.
inline constexpr Msg kDuplicateName =
    Msg(Kind::Error)
        .Ja("{s1}{prefix}プログラム名の重複： {q1} が二つある。 {br}プログラム{2} と プログラム{3} の名前 {br}"
            "{4} 行目 と {5} 行目にある。{br}")
        .En("{s1}{prefix}{q1} is already defined. Duplication of the program name. {br}"
            "Program {2}, line {4} and Program {3}, line {5}.{br}Their names must be unique each other. {br}")
        .En(kSetNarrowRecords,
            "{prefix}{q1} is already defined. Duplication of the program name. {br}"
            "Program {2}, line {4} and Program {3}, line {5}.{br}")
        .Ja(findings::kSetNH, "{prefix}プログラム名の重複： {q1} ２ 個ある。 {br}{2} 番目と {3} 番目のプログラムが同名である。 {br}")
        .En(findings::kSetNH,
            "{prefix}{q1} Duplication of the program name. The program name has been already defined "
            "in both Program {2} and Program {3}. {br}Each of the names must be unique. {br}");

// {1} the name, as written.
inline constexpr Msg kNeverCalled =
    Msg(Kind::Warning)
        .Ja("{rec-head}{head}{br}プログラム {1} は他のプログラムから呼び出しがなく一度も実行されない。 {br}")
        .En("{rec-head}{head}{br}A program of the \"{1}\" is never executed, becasue it is not called "
            "by any other program. {br}")
        .Ja(findings::kSetNarrow, "{head}プログラム {1} は他のプログラムから呼び出しがなく一度も実行されない。 {br}")
        .En(kSetNarrowRecords,
            "{head}A program of the \"{1}\" is never executed. Becasue it is not called by any other program. {br}")
        .En(findings::kSetNH,
            "{head}A program of the '{1}' is never executed. Becasue it is not called by any other program. {br}");

// Quotes the name as {1} and passes number as {2}, which is a character position or a length.
// Findings without {2} get the default 0. These errors are filed with the TCorrectScode.
template <class View>
void ReportName(TCorrectScode& cs, const findings::Pipeline& pipe, const findings::Msg& msg, std::int32_t line,
                View name, std::int64_t number = 0)
{
    findings::Report(pipe, cs, msg, line, {name, number});
}

}  // namespace

// ---- The members, described -------------------------------------------------

const PrgNameDesc kCkPrgNameNWCS{
    .pipe = findings::kNW,
    .zen_space_in_name = {.wide = lexer::ZenKSpace20NW},
    .zen_space_in_invalid_name = {},
    .found = &kNameFindings,
    .char_table_rules = false,
};
// The narrow records run the narrow full-width-space check on every name taken out, as the wide
// records run the wide one.
const PrgNameDesc kCkPrgNameNACS{
    .pipe = findings::kNA,
    .zen_space_in_name = {.narrow = lexer::ZenKSpace20},
    .zen_space_in_invalid_name = {},
    .found = &kNameFindings,
    .char_table_rules = false,
};
// The char table runs the full-width-space check only on names that hold invalid characters, and
// it follows the char-table rules in CkPrgName.
const PrgNameDesc kCkPrgNameN{
    .pipe = findings::kNH,
    .zen_space_in_name = {},
    .zen_space_in_invalid_name = {.narrow = lexer::ZenKSpace20},
    .found = &kNameFindings,
    .char_table_rules = true,
};
// The second field is result_one. Only the char-table member returns 1 after a duplicate; the
// others return minus the error count.
const PrgNameDoubleDesc kCkPrgNameDoubleNWBD{findings::kNW, false};
const PrgNameDoubleDesc kCkPrgNameDoubleNABD{findings::kNA, false};
const PrgNameDoubleDesc kCkPrgNameDoubleBD{findings::kNH, true};
const PrgNameInUseDesc kCkPrgNameInUseNWBD{findings::kNW};
const PrgNameInUseDesc kCkPrgNameInUseNABD{findings::kNA};
const PrgNameInUseDesc kCkPrgNameInUseBD{findings::kNH};

// The tests run in a fixed order and stop at the first failure. So a name gets at most one of the
// first-letter, invalid-character, length and register findings, plus the lowercase finding that
// may follow an invalid-character one. Examples: "1ABC" gives -2, "AB-C" gives -3 and "GR3" gives
// -5.
template <class A>
int CkPrgName(const Ctx& c, const PrgNameDesc& d, std::int32_t p)
{
    using Char = typename A::Char;
    using View = typename A::View;
    TCorrectScode& cs = c.cs;
    const std::optional<line_access::LineSpan> prg = A::Program(c, p);
    if (!prg || !A::HasLine(c, prg->start)) return -1;
    const std::int32_t s = prg->start;

    // The char table sets the START line's address to the program's start address before any test,
    // so it is set even for an invalid name. It also marks the first program's START label as
    // used.
    if (d.char_table_rules) {
        A::SetLineAdr(c, s, A::PrgStartAdr(c, p));
        if (p == 0) A::SetLabelUsed(c, s, true);
    }
    const typename A::Text work(A::Work(c, s));
    // No text, or white space in the first column, means the START line has no label. The finding
    // then quotes an empty name.
    if (work.empty() || text::IsWhite(work.front())) {
        ReportName(cs, d.pipe, d.found->label_expected, s, View());
        return -1;
    }
    // The name is the first word of the working text, and the full-width-space check sees it
    // before any test.
    const View name = text::FirstWord<Char>(View(work));
    d.zen_space_in_name(cs, name, s);
    // The name cell keeps what fits; the findings quote the whole name.
    if (d.char_table_rules) A::SetPrgName(c, p, name);
    if (!text::StartsWithUpper<Char>(name)) {
        ReportName(cs, d.pipe, d.found->first_letter, s, name);
        return -2;
    }
    // A hit needs q > 0. The value of q goes into the finding as {2}, the position of the
    // offending character.
    if (const int q = text::FirstNonUpAlnumPos<Char>(name); q > 0) {
        ReportName(cs, d.pipe, d.found->invalid_chars, s, name, q);
        d.zen_space_in_invalid_name(cs, name, s);
        // Lower-case letters are not upper-case alphanumerics, so they show up first as invalid
        // characters. The lowercase finding then adds where the first one stands.
        if (const int lower = text::FirstLowerPos<Char>(name); lower > 0) {
            ReportName(cs, d.pipe, d.found->lowercase, s, name, lower);
        }
        return -3;
    }
    if (name.size() > kMaxNameLen) {
        ReportName(cs, d.pipe, d.found->length, s, name, static_cast<std::int64_t>(name.size()));
        return -4;
    }
    if (casl::IsRegisterName(name)) {
        ReportName(cs, d.pipe, d.found->reserved, s, name);
        return -5;
    }
    // The other paths write the name as PrgName and as the START line's label only after every
    // test has passed. A name that fails a test is not written by this call.
    if (!d.char_table_rules) {
        A::SetPrgName(c, p, name);
        A::SetLabel(c, s, name);
    }
    return 0;
}

template <class A>
int CkPrgNameDouble(const Ctx& c, const PrgNameDoubleDesc& d)
{
    // The pair reported is the one a scan of every program i for its first
    // later twin j finds first. One pass notes the first two programs of
    // every name, a second finds the first program that has a twin, so a
    // file of many programs costs time in proportion to their number.
    using View = typename A::View;
    // Holds the first program with a given name and, once one is seen, the second. While the name
    // is unique, second stays -1.
    struct Firsts {
        std::int32_t first;
        std::int32_t second = -1;
    };
    const std::int32_t count = A::ProgramCount(c);
    std::unordered_map<View, Firsts> seen;
    for (std::int32_t i = 0; i < count; ++i) {
        // A program whose name was refused has none to share.
        const View name = A::PrgName(c, i);
        if (name.empty()) continue;
        // try_emplace keeps the first index on later hits, and second is written only once, so a
        // third program with the name changes nothing.
        const auto [at, added] = seen.try_emplace(name, Firsts{i});
        if (!added && at->second.second < 0) at->second.second = i;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const View name = A::PrgName(c, i);
        if (name.empty()) continue;
        // Every non-empty name was inserted by the first pass, so at finds it.
        const Firsts& twins = seen.at(name);
        // Only the first program of a name that has a twin reports. Example: names A, B, A, B give
        // the pair of programs 1 and 3 for A. B is not reported, because the function returns
        // after that pair.
        if (twins.first != i || twins.second < 0) continue;
        const std::int32_t j = twins.second;
        const std::int32_t start_i = A::Program(c, i)->start;
        const std::int32_t start_j = A::Program(c, j)->start;
        // The numbers are 1-based: {2} and {3} are i + 1 and j + 1, and {4} and {5} are the START
        // lines + 1. The finding stands at the first program's START line and is filed with
        // TBasicData.
        findings::Report(d.pipe, c.b, kDuplicateName, start_i,
                         {name, static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1,
                          static_cast<std::int64_t>(start_i) + 1, static_cast<std::int64_t>(start_j) + 1});
        // One call reports one pair at most.
        return d.result_one ? 1 : -c.b.ErrorKazu;
    }
    return 0;
}

template <class A>
int CkPrgNameInUse(const Ctx& c, const PrgNameInUseDesc& d)
{
    // The loop starts at 1, so the first program is never warned about, whether or not it is
    // called.
    for (std::int32_t k = 1; k < A::ProgramCount(c); ++k) {
        if (A::Called(c, k)) continue;
        findings::Report(d.pipe, c.b, kNeverCalled, A::Program(c, k)->start, {A::PrgName(c, k)});
    }
    return 0;
}

// The templates are defined in this file, so every access type used elsewhere needs an explicit
// instantiation here: the record storages and the char table.
#define ORVANE_STRUCTURE_INSTANTIATE(A)                                        \
    template int CkPrgName<A>(const Ctx&, const PrgNameDesc&, std::int32_t);  \
    template int CkPrgNameDouble<A>(const Ctx&, const PrgNameDoubleDesc&);     \
    template int CkPrgNameInUse<A>(const Ctx&, const PrgNameInUseDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Expands the header's member lists into the definitions of the index members and the file
// members.
ORVANE_PRG_NAME_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
ORVANE_PRG_NAME_FILE_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
