/*
 * Finds the START and END lines of a source file and checks that they pair up into programs. On
 * success it records each program's span and the program count, then copies every working text.
 * StartEnd20 is one template over a line-access policy A. A SplitDesc picks the findings pipeline,
 * the space checks that run when a keyword is missing, a cap on the number of programs and the
 * char table's return codes. A missing keyword or unequal counts return at once, so a file with no
 * START is never searched for END. The session gets LastStartLine and LastEndLine, and c.b gets
 * PrgKazuInFile.
 */
#include "structure/program_split.h"

#include <cstdint>
#include <vector>

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "model/text_utils_convert.h"
#include "model/text_utils_numbers.h"
#include "structure/start_end_presence.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

using findings::Kind;
using findings::kSetNarrowRecords;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------

inline constexpr SplitFindings kSplitFindings{
    .no_start = Msg(Kind::Error)
                    .Ja("{prefix}START アセンブラ命令 が どこにもない。 {br}START の左に空白が必要です{br}")
                    .En("{prefix}Missing START assembler statement. {br}A half-width space is expected before START. {br}")
                    .Ja(findings::kSetNarrow, "{prefix}START アセンブラ命令 が どこにもない。 {br}START の左に空白が必要。{br}")
                    .En(findings::kSetNarrow,
                        "{prefix}START is not found anywhere. {br}A space is expected at the left side of the START. {br}"),
    .start_without_label = Msg(Kind::Error)
                               .Ja("{head}START アセンブラ命令の左にプログラム名（ラベル）が必要です。 {br}")
                               .En("{head}A program name is requiered before START statement. {br}")
                               .Ja(kSetNarrowRecords, "{head}START アセンブラ命令の左にラベルが必要です。 {br}")
                               .En(kSetNarrowRecords,
                                   "{head}A label is expected at the left side of the START assembler instruction. {br}")
                               .Ja(findings::kSetNH, "{head}START アセンブラ命令の左にラベルが必要。 {br}")
                               .En(findings::kSetNH, "{head}A label name is expected at the left side of START. {br}"),
    .no_end = Msg(Kind::Error)
                  .Ja("{prefix}END アセンブラ命令 が どこにもない。{br}END 命令は、プログラムの終わりを定義する。{br}"
                      "END の左には、空白が必要です。{br}")
                  .En("{prefix}END directive is not found anywhere. {br}The END statement defines the end of a program.{br}"
                      "A space is expected at the left side of the END. {br}")
                  .En(kSetNarrowRecords,
                      "{prefix}END is not found anywhere. {br}The END instruction defines the end of a program.{br}"
                      "A space is expected at the left side of the END. {br}")
                  .Ja(findings::kSetNH, "{prefix}END アセンブラ命令 が どこにもない。 {br}END の左に空白が必要。{br}")
                  .En(findings::kSetNH, "{prefix}END is not found anywhere. {br}A space is expected at the left side of END. {br}"),
    .end_with_label = Msg(Kind::Error)
                          .Ja("{head}END アセンブラ命令の左にラベルがある。 {br}END アセンブラ命令の左のラベルには、"
                              "CASL2 仕様上の役目はないので不要である。{br}")
                          .En("{head}A label is found at the left side of the END assembler statement. {br}"
                              "It is of no use. {br}")
                          .En(kSetNarrowRecords,
                              "{head}There is a label at the left side of the END assembler instruction. It is of no use. {br}")
                          .Ja(findings::kSetNH, "{head}END アセンブラ命令の左にラベルがある。 {br}")
                          .En(findings::kSetNH,
                              "{head}A label is found at the left side of END assembler instruction. {br}"
                              "A label at the left side of the END is of no use. {br}"),
    .start_gt_end = Msg(Kind::Error)
                        .Ja("{prefix}(START > END): プログラムが正しく閉じていない。{br}"
                            "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはずです。 {br}"
                            "START アセンブラ命令 が ファイル({1} ) の中に全部で {2} 個ある。 {br}"
                            "END アセンブラ命令 が ファイル({1} ) の中に全部で {3} 個ある。 {br}")
                        .En("{prefix}(START > END): The program is not correctly closed. {br}"
                            "Mismached number of START and END assembler statements. {br}"
                            "The number of START and END must be equal. {br}"
                            "There are {2} START assembler instructions in {1}. {br}"
                            "There are {3} END assembler instructions in {1}. {br}")
                        .Ja(findings::kSetNarrow,
                            "{prefix}*(START > END): プログラムが正しく閉じていない。{br}"
                            "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 {br}"
                            "START アセンブラ命令 が ファイル({1} ) の中に全部で {2} 個ある。 {br}"
                            "END アセンブラ命令 が ファイル({1} ) の中に全部で {3} 個ある。 {br}")
                        .En(kSetNarrowRecords,
                            "{prefix}(START > END): The program is not correctly closed. {br}"
                            "The number of the START assembler instructions is different from that of the END's. {br}"
                            "They should be the same. {br}"
                            "There are {2} START assembler instructions in {1}. {br}"
                            "There are {3} END assembler instructions in {1}. {br}")
                        .En(findings::kSetNH,
                            "{prefix}(START > END): The program is not correctly closed. {br}"
                            "The number of START assembler instruction is different from from that of END's. "
                            "They should be the same. {br}"
                            "There are {2} START assembler instructions in {1}. {br}"
                            "There are {3} END assembler instructions in {1}. {br}"),
    .start_lt_end = Msg(Kind::Error)
                        .Ja("{prefix}(START < END): プログラムが正しく閉じていない。 {br}"
                            "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 {br}"
                            "同数のはずです。{br}"
                            "START アセンブラ命令 が ファイル( {1} ) の中に全部で {2} 個ある。 {br}"
                            "END アセンブラ命令 が ファイル( {1} ) の中に全部で {3} 個ある。 {br}")
                        .En("{prefix}(START < END): The program is not correctly closed.{br}"
                            "Mismach between START and END statement. {br}"
                            "The number of START and END must be equal. {br}"
                            "{2}{sel2:|START assembler directive is found |START assembler directives are found }"
                            "in {1}. {br}"
                            "{3}END assembler directives are found in {1}. {br}")
                        .Ja(findings::kSetNarrow,
                            "{prefix}(START < END): プログラムが正しく閉じていない。 {br}"
                            "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 {br}"
                            "同数のはず。{br}"
                            "START アセンブラ命令 が ファイル( {1} ) の中に全部で {2} 個ある。 {br}"
                            "END アセンブラ命令 が ファイル( {1} ) の中に全部で {3} 個ある。 {br}")
                        .En(findings::kSetNarrow,
                            "{prefix}(START < END): The program is not correctly closed. {br}"
                            "Mismatched number of START and END statements. {br}"
                            "There are {2} START assembler instructions in {1}. {br}"
                            "There are {3} END assembler instructions in {1}. {br}"),
    .out_of_order = Msg(Kind::Error)
                        .Ja("{head}START と END アセンブラ命令 が逆順です。 {br}")
                        .En("{head}START and END are out of order. {br}START should be followed by END. {br}")
                        .Ja(findings::kSetNarrow, "{head}START と END アセンブラ命令 が逆順。 {br}")
                        .En(kSetNarrowRecords, "{head}START and END are out of order. {br}END should follow START.{br}")
                        .En(findings::kSetNH, "{head}START and END are out of order. {br}"),
    .start_before_end = Msg(Kind::Error)
                            .Ja("{head} START と END アセンブラ命令 が逆順です。 {br}")
                            .Ja(findings::kSetNarrow, "{head} START と END アセンブラ命令 が逆順。 {br}")
                            .En("{head}START and END are out of order. {br}START should be followed by END.{br}")
                            .En(findings::kSetNH, "{head}START and END are out of order. {br}"),
    // Filed with kind 0 and counted nowhere; an empty line follows.
    .count = Msg(Kind::Note)
                 .Counts(findings::Counter::None)
                 .RecordKind(0)
                 .Ja("  {1} 個のプログラムがある。 {br}{br}")
                 .En("{sel1:|One program is found in it.| {1} programs are found in it.}{br}{br}")
                 .En(kSetNarrowRecords,
                     "{sel1:|There is one program found in it.|There are {1} programs found in it.}{br}{br}")
                 .Ja(findings::kSetNH, "  {1} 個のプログラムがある。{br}{br}")
                 .En(findings::kSetNH,
                     "{sel1:|There is 1 program in it. (Assembler)|There are {1} programs in it. (Assembler)}{br}{br}"),
    // {1} the program's number, {2} its index (the narrow suffix).
    .no_ret = Msg(Kind::Warning)
                  .Ja("{head}{1} 番目のプログラム： {br}RET 命令が一つもない。 暴走の可能性が大きい。 {br}"
                      "あるいは、無限ループに入り、実行が終了しない。{br}意図的でなければ修正が必要です。 {br}"
                      "NOTE: RET の 右 又は 左 に空白が必要です。 {br}")
                  .En("{head}The {o1} program: No RET instruction is found in the program. {br}"
                      "It may run out of control. It may go into an infinite loop. {br}"
                      "Is this your intention? If not, you should add RET instructions to the program. {br}"
                      "Note: A space is expected at the both sides of RET. {br}")
                  .Ja(findings::kSetNarrow,
                      "{head}{1} 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 "
                      "あるいは、無限ループに入り、実行が終了しない。意図的でなければ修正が必要です。 "
                      "あるいは、RET の 右 又は 左 に空白が必要です。 {br}")
                  .En(kSetNarrowRecords,
                      "{head}The {1}{sel2:st |nd |rd |th }program: No RET instruction is found in the program. "
                      "It may run out of control. It may go into an infinite loop. Is this your intention? "
                      "If not, you should add a RET code at least. A space is expected at the both sides of RET. {br}")
                  .En(findings::kSetNH,
                      "{head}The {1}{sel2:st |nd |rd |th }program: There is not any RET opcode at all there. "
                      "It may run out of control. It may go into an infinite loop. Is this your intention? "
                      "If not, you should add the code. A space is expected at the both sides of RET. {br}"),
    // The char table's limit of programs.
    .too_many_start = Msg(Kind::Error)
                          .Ja("{prefix}START アセンブラ命令の数を減らす必要がある。 {br}"
                              "このアセンブラでは、一つのファイルの中のプログラムの数は {br}{1} 個に制限されています。{br}")
                          .En("{prefix}The number of START assembler instructions should be reduced. {br}"
                              "The number of the programs in a src fileis limited to {1}.{br}"),
    .too_many_end = Msg(Kind::Error)
                        .Ja("{prefix}END アセンブラ命令の数を減らす必要がある。{br}"
                            " このアセンブラでは、一つのファイルの中のプログラムの数は {br}{1} 個以下に制限されています。{br}")
                        .En("{prefix}The number of END assembler instructions should be reduced. {br}"
                            "The number of the programs is limited to {1} in a source code file. {br}"),
};

// A finding about the whole file (record line 0).
void FileFinding(TSessionData& s, const SplitDesc& d, const findings::Msg& msg,
                 std::initializer_list<findings::MsgArg> args = {})
{
    // The args fill {1} onward.
    findings::Report(d.pipe, s, msg, 0, args);
}

void LineFinding(TSessionData& s, const SplitDesc& d, std::int32_t line, const findings::Msg& msg)
{
    findings::Report(d.pipe, s, msg, line);
}

}  // namespace

// ---- The members, described -------------------------------------------------

const SplitDesc kStartEnd20NW{
    .pipe = findings::kNW,
    .texts = &kSplitFindings,
    .spaces = &kStartEndSpaceChecksW,
    .start_checks_after_no_start = true,
    .max_programs = 0,
    .char_table_results = false,
};
// The narrow records skip the START space checks when no START is found; the wide records, above,
// run them.
const SplitDesc kStartEnd20NA{
    .pipe = findings::kNA,
    .texts = &kSplitFindings,
    .spaces = &kStartEndSpaceChecksA,
    .start_checks_after_no_start = false,
    .max_programs = 0,
    .char_table_results = false,
};
// The char table caps the programs at TBasicData::kMaxPrgN, reports every out-of-order pair
// instead of stopping, and returns the char-table codes.
const SplitDesc kStartEnd20N{
    .pipe = findings::kNH,
    .texts = &kSplitFindings,
    .spaces = &kStartEndSpaceChecksN,
    .start_checks_after_no_start = false,
    .max_programs = TBasicData::kMaxPrgN,
    .char_table_results = true,
};

// Return codes, given as records then char table: no START gives -1 or 1, no END -3 or 3, more
// STARTs than ENDs -4 or 2, and fewer -5 or 2. A pair out of order gives -6 or -7, on the records
// only. Otherwise the records return minus the session's error count, or 0 when it is zero, and
// the char table returns 0.
template <class A>
int StartEnd20(const Ctx& c, TSessionData& s, const SplitDesc& d)
{
    using Char = typename A::Char;
    using Text = typename A::Text;
    using View = typename A::View;
    // The keywords are built in the access type's Char, so the same search serves narrow and wide
    // lines.
    const Text kStart = text::Ascii<Char>("START");
    const Text kEnd = text::Ascii<Char>("END");
    const Text kRet = text::Ascii<Char>("RET");
    const SplitFindings& t = *d.texts;
    const std::int32_t line_count = A::LineCount(c);
    auto work = [&c](std::int32_t i) { return A::Work(c, i); };
    // result picks the char-table code when char_table_results is set, so each return site names
    // both codes.
    auto result = [&d](int records, int char_table) { return d.char_table_results ? char_table : records; };
    // The keyword lines, and how many there are; past the limit they are
    // counted, not kept.
    auto find = [&](const Text& keyword, std::vector<std::int32_t>& lines, std::int32_t& last) {
        // count takes every keyword line, while lines stops growing at max_programs, where 0 means
        // no cap. last ends as the last hit, or kNoLine when there is none. Example: with a cap of
        // 2 and three START lines, two lines are kept and 3 is returned.
        std::int64_t count = 0;
        last = kNoLine;
        for (std::int32_t i = 0; i < line_count; ++i) {
            if (!text::HoldsKeyword<Char>(work(i), keyword)) continue;
            ++count;
            last = i;
            if (d.max_programs == 0 || static_cast<std::int64_t>(lines.size()) < d.max_programs) lines.push_back(i);
        }
        return count;
    };

    // Step 1: START lines.
    std::vector<std::int32_t> starts;
    // find also sets the session's LastStartLine.
    const std::int64_t n = find(kStart, starts, s.LastStartLine);
    if (n == 0) {
        FileFinding(s, d, t.no_start);
        // Only the wide records check the full-width spaces and the surroundings of START here.
        if (d.start_checks_after_no_start) {
            ZenSpaceCheck<A>(c, s, *d.spaces->start_zen);
            SurroundingsCheck<A>(c, s, *d.spaces->start_lr);
        }
        return result(-1, 1);
    }
    // Step 2: the last START line names its program.
    if (text::StartsWithWhite<Char>(work(s.LastStartLine))) LineFinding(s, d, s.LastStartLine, t.start_without_label);

    // Step 3: END lines.
    std::vector<std::int32_t> ends;
    // The END search runs only when a START exists, and it sets LastEndLine.
    const std::int64_t m = find(kEnd, ends, s.LastEndLine);
    if (m == 0) {
        FileFinding(s, d, t.no_end);
        // Unlike START, the surroundings of END are checked on every path when no END is found.
        SurroundingsCheck<A>(c, s, *d.spaces->end_lr);
        return result(-3, 3);
    }
    // Step 4: a label on the last END line has no use.
    if (!text::StartsWithWhite<Char>(work(s.LastEndLine))) LineFinding(s, d, s.LastEndLine, t.end_with_label);

    // The limit of programs.
    const bool within_limit = d.max_programs == 0 || (n <= d.max_programs && m <= d.max_programs);
    // Each cap is reported on its own. Going over either one only turns off the recording in step
    // 7; the count and order checks still run on the kept lines.
    if (d.max_programs > 0 && n > d.max_programs) FileFinding(s, d, t.too_many_start, {std::int64_t{d.max_programs}});
    if (d.max_programs > 0 && m > d.max_programs) FileFinding(s, d, t.too_many_end, {std::int64_t{d.max_programs}});

    // Step 5: counts.
    const Text file_name = SrcFileName<Char>(s);
    // Example: three STARTs and two ENDs give start_gt_end with the file name as {1}, {2} = 3 and
    // {3} = 2. Then the END surroundings check runs and the result is -4 or 2.
    if (n > m) {
        FileFinding(s, d, t.start_gt_end, {View(file_name), n, m});
        SurroundingsCheck<A>(c, s, *d.spaces->end_lr);
        return result(-4, 2);
    }
    // More ENDs than STARTs runs no space check.
    if (n < m) {
        FileFinding(s, d, t.start_lt_end, {View(file_name), n, m});
        return result(-5, 2);
    }

    // Step 6: order. Every program k: END k-1 < START k < END k. The char
    // table reports every pair out of order and goes on.
    const bool go_on = d.char_table_results;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (starts[k] < ends[k]) continue;
        LineFinding(s, d, ends[k], t.out_of_order);
        // Example: with two pairs out of order, the char table gives two findings, while the
        // records give one and return -6.
        if (!go_on) return -6;
    }
    // Each START after the first must come after the previous program's END. The finding stands at
    // that END line.
    for (std::size_t k = 1; k < starts.size(); ++k) {
        if (starts[k] > ends[k - 1]) continue;
        LineFinding(s, d, ends[k - 1], t.start_before_end);
        if (!go_on) return -7;
    }

    // Step 7: the number of programs and their records.
    if (within_limit) {
        for (std::size_t k = 0; k < starts.size(); ++k) A::AddProgram(c, {starts[k], ends[k]});
        c.b.PrgKazuInFile = static_cast<std::int32_t>(n);
        findings::Report(d.pipe, s, t.count, 0, {n});
    }

    // Step 8: the first program without a RET line is warned about.
    for (std::size_t k = 0; k < starts.size(); ++k) {
        // Scans from START to END inclusive and stops at the first RET line.
        bool has_ret = false;
        for (std::int32_t i = starts[k]; i <= ends[k] && !has_ret; ++i) has_ret = text::HoldsKeyword<Char>(work(i), kRet);
        if (has_ret) continue;
        // The break limits the warning to the first program without a RET line, placed at its END
        // line. Example: if programs 1 and 3 lack RET, only program 1 is warned about. This step
        // runs on the kept lines even past the cap.
        findings::Report(d.pipe, s, t.no_ret, ends[k], {static_cast<std::int64_t>(k + 1), static_cast<std::int64_t>(k)});
        break;
    }

    // Step 9: the copies of the working texts.
    for (std::int32_t i = 0; i < line_count; ++i) A::SetCopy(c, i, work(i));

    // Example: with two errors counted in the session, the records return -2. The char table gets
    // 0 even after reporting pairs out of order.
    return result(s.ErrorKazu > 0 ? -s.ErrorKazu : 0, 0);
}

// Explicit instantiation for every record storage and for the char table, since the template is
// defined in this file.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int StartEnd20<A>(const Ctx&, TSessionData&, const SplitDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Defines the session members listed by ORVANE_PROGRAM_SPLIT_MEMBERS.
ORVANE_PROGRAM_SPLIT_MEMBERS(ORVANE_DEFINE_SESSION_MEMBER)
