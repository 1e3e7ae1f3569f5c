#include "structure/program_split.h"

#include <cstdint>
#include <vector>

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/session_data.h"
#include "model/text_utils_convert.h"
#include "model/text_utils_numbers.h"
#include "structure/keyword_text.h"
#include "structure/start_end_presence.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide member ----------------------------------------------
// START > END and START < END: kArg1 the file name, kArg2 the number of START
// lines, kArg3 the number of END lines, kArg4 (English START < END) the
// wording after the START count.

const SplitTexts kSplitTextsW{
    .no_start = {{"START アセンブラ命令 が どこにもない。 ", kBr, "START の左に空白が必要です", kBr},
                 {"Missing START assembler statement. ", kBr, "A half-width space is expected before START. ", kBr}},
    .start_without_label = {{"START アセンブラ命令の左にプログラム名（ラベル）が必要です。 ", kBr},
                            {"A program name is requiered before START statement. ", kBr}},
    .no_end = {{"END アセンブラ命令 が どこにもない。", kBr, "END 命令は、プログラムの終わりを定義する。", kBr,
                "END の左には、空白が必要です。", kBr},
               {"END directive is not found anywhere. ", kBr, "The END statement defines the end of a program.", kBr,
                "A space is expected at the left side of the END. ", kBr}},
    .end_with_label = {{"END アセンブラ命令の左にラベルがある。 ", kBr, "END アセンブラ命令の左のラベルには、",
                        "CASL2 仕様上の役目はないので不要である。", kBr},
                       {"A label is found at the left side of the END ", "assembler statement. ", kBr,
                        "It is of no use. ", kBr}},
    .start_gt_end = {{"(START > END): プログラムが正しく閉じていない。", kBr,
                      "START アセンブラ命令の個数と END アセンブラ命令の", "個数が異なる。 同数のはずです。 ", kBr,
                      "START アセンブラ命令 が ファイル(", kArg1, " ) の中に", "全部で ", kArg2, " 個ある。 ", kBr,
                      "END アセンブラ命令 が ファイル(", kArg1, " ) の中に全部で ", kArg3, " 個ある。 ", kBr},
                     {"(START > END): The program is not correctly closed. ", kBr,
                      "Mismached number of START and END assembler statements. ", kBr,
                      "The number of START and END must be equal. ", kBr, "There are ", kArg2,
                      " START assembler instructions ", "in ", kArg1, ". ", kBr, "There are ", kArg3,
                      " END assembler instructions ", "in ", kArg1, ". ", kBr}},
    .start_lt_end = {{"(START < END): プログラムが正しく閉じていない。 ", kBr,
                      "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 ", kBr, "同数のはずです。", kBr,
                      "START アセンブラ命令 が ファイル( ", kArg1, " ) の中に全部で ", kArg2, " 個ある。 ", kBr,
                      "END アセンブラ命令 が ファイル( ", kArg1, " ) の中に全部で ", kArg3, " 個ある。 ", kBr},
                     {"(START < END): The program is not correctly closed.", kBr,
                      "Mismach between START and END statement. ", kBr, "The number of START and END must be equal. ",
                      kBr, kArg2, kArg4, "in ", kArg1, ". ", kBr, kArg3, "END assembler directives are found ", "in ",
                      kArg1, ". ", kBr}},
    .out_of_order = {{"START と END アセンブラ命令 が逆順です。 ", kBr},
                     {"START and END are out of order. ", kBr, "START should be followed by END. ", kBr}},
    .start_before_end = {{" ", "START と END アセンブラ命令 が逆順です。 ", kBr},
                         {"START and END are out of order. ", kBr, "START should be followed by END.", kBr}},
    .count_one = {{"  ", kArg1, " 個のプログラムがある。 ", kBr, kBr}, {"One program is found in it.", kBr, kBr}},
    .count_many = {{"  ", kArg1, " 個のプログラムがある。 ", kBr, kBr},
                   {" ", kArg1, " programs are found in it.", kBr, kBr}},
    .no_ret = {{kArg1, " 番目のプログラム： ", kBr, "RET 命令が一つもない。 暴走の可能性が大きい。 ", kBr,
                "あるいは、無限ループに入り、実行が終了しない。", kBr, "意図的でなければ修正が必要です。 ", kBr,
                "NOTE: RET の 右 又は 左 に空白が必要です。 ", kBr},
               {"The ", kArg2, " ", "program: ", "No RET instruction is found in the program. ", kBr,
                "It may run out of control. ", "It may go into an infinite loop. ", kBr, "Is this your intention? ",
                "If not, you should add RET instructions to the program. ", kBr,
                "Note: A space is expected at the both sides of RET. ", kBr}},
    .start_count_one = "START assembler directive is found ",
    .start_count_many = "START assembler directives are found ",
};

const SplitDesc kStartEnd20NW{
    .pipe = findings::kNW,
    .texts = &kSplitTextsW,
    .spaces = &kStartEndSpaceChecksW,
    .start_checks_after_no_start = true,
};

void FileFinding(TSessionData& s, const SplitDesc& d, const Script& script,
                 std::initializer_list<ScriptArg> args = {})
{
    findings::Finding f(d.pipe, s, findings::Kind::Error);
    f.RecordLine(0).Prefix();
    Say(f, script, args);
    f.Done();  // filed and counted before any explaining check prints
}

void LineFinding(TSessionData& s, const SplitDesc& d, std::int32_t line, const Script& script)
{
    findings::Finding f(d.pipe, s, findings::Kind::Error);
    f.Head(line);
    Say(f, script);
}

}  // namespace

template <class R>
int StartEnd20(TBasicData& b, TSessionData& s, const SplitDesc& d)
{
    using Char = typename R::Char;
    using Text = typename R::Text;
    using View = typename R::View;
    const Text kStart = text::Ascii<Char>("START");
    const Text kEnd = text::Ascii<Char>("END");
    const Text kRet = text::Ascii<Char>("RET");
    const SplitTexts& t = *d.texts;
    auto& lines = R::Lines(b);
    const auto line_count = static_cast<std::int32_t>(lines.size());
    auto work = [&lines](std::int32_t i) { return View(lines[static_cast<std::size_t>(i)].WorkText); };

    // Step 1: START lines.
    std::vector<std::int32_t> starts;
    s.LastStartLine = kNoLine;
    for (std::int32_t i = 0; i < line_count; ++i) {
        if (text::HoldsKeyword<Char>(work(i), kStart)) {
            starts.push_back(i);
            s.LastStartLine = i;
        }
    }
    if (starts.empty()) {
        FileFinding(s, d, t.no_start);
        if (d.start_checks_after_no_start) {
            ZenSpaceCheck<R>(b, s, *d.spaces->start_zen);
            SurroundingsCheck<R>(b, s, *d.spaces->start_lr);
        }
        return -1;
    }
    // Step 2: the last START line names its program.
    if (text::StartsWithWhite<Char>(work(s.LastStartLine))) LineFinding(s, d, s.LastStartLine, t.start_without_label);

    // Step 3: END lines.
    std::vector<std::int32_t> ends;
    s.LastEndLine = kNoLine;
    for (std::int32_t i = 0; i < line_count; ++i) {
        if (text::HoldsKeyword<Char>(work(i), kEnd)) {
            ends.push_back(i);
            s.LastEndLine = i;
        }
    }
    if (ends.empty()) {
        FileFinding(s, d, t.no_end);
        SurroundingsCheck<R>(b, s, *d.spaces->end_lr);
        return -3;
    }
    // Step 4: a label on the last END line has no use.
    if (!text::StartsWithWhite<Char>(work(s.LastEndLine))) LineFinding(s, d, s.LastEndLine, t.end_with_label);

    // Step 5: counts.
    const auto n = static_cast<std::int64_t>(starts.size());
    const auto m = static_cast<std::int64_t>(ends.size());
    const Text file_name = R::SrcFileName(s);
    if (n > m) {
        FileFinding(s, d, t.start_gt_end, {file_name, n, m});
        SurroundingsCheck<R>(b, s, *d.spaces->end_lr);
        return -4;
    }
    if (n < m) {
        FileFinding(s, d, t.start_lt_end,
                    {file_name, n, m, Utf8ToStrW(n == 1 ? t.start_count_one : t.start_count_many)});
        return -5;
    }

    // Step 6: order. Every program k: END k-1 < START k < END k.
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (starts[k] >= ends[k]) {
            LineFinding(s, d, ends[k], t.out_of_order);
            return -6;
        }
    }
    for (std::size_t k = 1; k < starts.size(); ++k) {
        if (starts[k] <= ends[k - 1]) {
            LineFinding(s, d, ends[k - 1], t.start_before_end);
            return -7;
        }
    }

    // Step 7: the number of programs.
    b.PrgKazuInFile = static_cast<std::int32_t>(n);
    {
        findings::Finding f(d.pipe, s, findings::Kind::Note);
        f.NoCount().RecordKind(0).RecordLine(0);
        Say(f, n == 1 ? t.count_one : t.count_many, {n});
    }

    // Step 8: the first program without a RET line is warned about.
    for (std::size_t k = 0; k < starts.size(); ++k) {
        bool has_ret = false;
        for (std::int32_t i = starts[k]; i <= ends[k] && !has_ret; ++i) has_ret = text::HoldsKeyword<Char>(work(i), kRet);
        if (has_ret) continue;
        const auto nr = static_cast<std::int32_t>(k + 1);
        findings::Finding f(d.pipe, s, findings::Kind::Warning);
        f.Head(ends[k]);
        Say(f, t.no_ret, {Num(nr), OrdinalStrW(nr)});
        break;
    }

    // Steps 9 and 10: the program records and the copies of the working texts.
    auto& prgs = R::Prgs(b);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        typename R::Prg prg;
        prg.StartLine = starts[k];
        prg.EndLine = ends[k];
        prgs.push_back(prg);
    }
    for (auto& line : lines) line.CopyText = line.WorkText;

    return s.ErrorKazu > 0 ? -s.ErrorKazu : 0;
}

template int StartEnd20<WideRecords>(TBasicData&, TSessionData&, const SplitDesc&);
template int StartEnd20<NarrowRecords>(TBasicData&, TSessionData&, const SplitDesc&);

}  // namespace structure

int StartEnd20NW()
{
    return structure::StartEnd20<structure::WideRecords>(*pBasicData, *pSessionData, structure::kStartEnd20NW);
}
