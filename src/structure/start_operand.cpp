/*
 * Gives a START line its object words from its operand, or reports why the operand cannot be used.
 * One template, built for each record storage and for the char table, reads and writes lines
 * through the line access A. A description for each member picks the pipeline, whether a program
 * name is accepted, how the words are written and which full-width checks run. The operand is
 * tested in a fixed order: empty, leading letter (char table only), characters, full-width
 * characters, length, labels of its own program, then program names. A match writes the jump word,
 * an address and a word count; each rejection reports one finding, returns 1 and writes no words.
 */
#include "structure/start_operand.h"

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

// The first word written for both a label operand and a program-name operand.
constexpr std::int32_t kJumpWord = 0x6400;  // JUMP adr, no index register
// Step 4 tests against this limit: an 8-character operand passes, and a 9-character one such as
// "ABCDEFGHI" is reported and rejected.
constexpr std::size_t kMaxOperandLen = 8;

using findings::Kind;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrowRecords;
using findings::kSetNW;
using findings::kSetWP;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// {1} the operand, {2} its length. "WP" files its findings with the head in
// the record; "NaW"/"NWW" files none and writes the operand before the head
// of an invalid character, as "NA" does; "AP" explains where a program
// starts.

inline constexpr Msg kInvalidChar =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}{q1} アドレス定数に英大文字と数字以外の文字がある。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{br}No uppercase alphanumeric characters are found in the address constant of {q1}. {br}"
            "The address constant must be written in uppercase alphanumeric letters. {br}")
        .Ja(kSetNW, "{s1}{1}: {head}{q1} アドレス定数に英大文字と数字以外の文字がある。{br}")
        .En(kSetNW,
            "{s1}{1}: {head}A non-alphanumeric letter is found in the address constant of {q1}. "
            "The address constant should be written in uppercase alphanumeric letters. {br}")
        .Ja(kSetNA | findings::kSetNH, "{1}: {head}{q1} アドレス定数に英大文字と数字以外の文字がある。{br}")
        .En(kSetNA | findings::kSetNH,
            "{1}: {head}There is a non-alphanumeric letter in the address constant of {q1}. "
            "The address constant should be written in capital alphanumeric letters. {br}")
        .Ja(kSetAP,
            "{head}{q1} アドレス定数に英大文字と数字以外の文字がある。{br}"
            "実行開始番地は、そのプログラム内で定義されたラベルで指定する。{br}CASL2の仕様: 2.3 (1){br}")
        .En(kSetAP,
            "{head}An invalid character is found in the address constant of {q1}. "
            "The address constant should be written in uppercase alphanumerals. {br}"
            "The label name that is defined within this program specifies the execution start address. {br}"
            "(CASl2 Spec:  2.3 (1)){br}");
// {2} is the operand's length as a 64-bit number; for example, "LOOPSTART1" gives 10.
inline constexpr Msg kTooLong =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetWP, "{rec-head}{s1}{head}{q1}{br} アドレス定数は８文字以内の制限がある。{br}{2} 文字ある。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{q1}{br}An address constant must be 1 to 8 characters in length. {br}"
            "There are {2} in it.{br}")
        .Ja(kSetNW | findings::kSetNarrow, "{s1}{head}{q1} アドレス定数は８文字以内。{2} 文字ある。{br}")
        .En(kSetNW | kSetNarrowRecords, "{s1}{head}{q1}An address constant must be 1 to 8 characters in length. {br}{br}")
        .En(findings::kSetNH, "{head}{q1} An address constant must be 1 to 8 characters in length. {br}{br}");
// Reported in step 7, when neither a label of the current program nor any program name equals the
// operand.
inline constexpr Msg kNoMatch =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .En(kSetWP, "{rec-head}{s1}{head}{q1}{br}No label or program name matches the address constant of {q1}. {br}")
        .Ja(kSetNW | findings::kSetNarrow, "{s1}{head}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .En(kSetNW, "{s1}{head}{q1}. {br}The address constant does not match any label or program name. {br}")
        .En(kSetNA, "{head}{q1} : {br}No label or program name matches the addres constant. {br}")
        .En(kSetAP, "{head}No label or program name matches the address constant of the {q1}. {br}")
        .En(findings::kSetNH, "{head}No label or program name matches the address constant of {q1}. {br}");
// The narrow pipelines refuse a program name; {2} the opcode of the line.
inline constexpr Msg kProgramName =
    Msg(Kind::Error)
        .Ja("{head} START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
            "ラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。{br}")
        .En("{head}START assembler instruction defines a top of the program. A top of the address at which a program "
            "starts is specified by a label defined in a program. (Spec. 2.3 (1)) The address constant at the right "
            "side of the START is expected to be corrected. {br}")
        .Ja(findings::kSetNH,
            "{head}{2} 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
            "ラベルで指定する。（仕様 2・3（１））{2} 命令の右にあるアドレス定数を修正する必要がある。{br}")
        .En(findings::kSetNH,
            "{head}{2} assembler instruction defines a top of the program. A top of the address at which a program "
            "starts is specified by a label defined in a program. {br}(Spec. of CASL2: 2.3 (1)) {2}: The address "
            "constant at the right side of the {2} is expected to be corrected. {br}");
// The char table: an operand that does not start with A-Z; {1} the opcode.
inline constexpr Msg kNotALabel =
    Msg(Kind::Error)
        .Ja("{head}{1} 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
            "ラベルで指定する。（仕様 2・3（１））{br}")
        .En("{head}{1} assembler instruction defines a top of the program. A top of the address at which a program "
            "starts is specified by a label defined in a program. {br}(Spec. of CASL2: 2.3 (1)) {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

// Side by side: the wide members, which accept a program name, and the
// narrow ones.
const StartOperandDesc kCkStartAdrOperandWP{
    .pipe = findings::kWP,
    .program_name = ProgramNameOperand::kCallsTheProgram,
    .no_operand_clears_word2 = true,
    .label_sets_word_count = true,
    .zen_space_on_operand = {.wide = lexer::ZenKSpace20W},
    .zen_mozi_on_operand = {.wide = lexer::ZenKakuMoziStrW},
    .zen_space_after_no_match = {.wide = lexer::ZenKSpace20NW},
    .char_table_rules = false,
};
// Like WP, except that no full-width checks run on the operand itself.
const StartOperandDesc kCkStartAdrOperandNW{
    .pipe = findings::kNW,
    .program_name = ProgramNameOperand::kCallsTheProgram,
    .no_operand_clears_word2 = true,
    .label_sets_word_count = true,
    .zen_space_on_operand = {},
    .zen_mozi_on_operand = {},
    .zen_space_after_no_match = {.wide = lexer::ZenKSpace20NW},
    .char_table_rules = false,
};
// Narrow pipeline: a program name is refused, word 2 and the word count are kept, and the narrow
// full-width checks run on the operand.
const StartOperandDesc kCkStartAdrOperandAP{
    .pipe = findings::kAP,
    .program_name = ProgramNameOperand::kRefused,
    .no_operand_clears_word2 = false,
    .label_sets_word_count = false,
    .zen_space_on_operand = {.narrow = lexer::ZenKSpace20},
    .zen_mozi_on_operand = {.narrow = lexer::ZenKakuMoziStrA},
    .zen_space_after_no_match = {.narrow = lexer::ZenKSpace20NA},
    .char_table_rules = false,
};
// Like AP, but without the full-width checks on the operand.
const StartOperandDesc kCkStartAdrOperandNA{
    .pipe = findings::kNA,
    .program_name = ProgramNameOperand::kRefused,
    .no_operand_clears_word2 = false,
    .label_sets_word_count = false,
    .zen_space_on_operand = {},
    .zen_mozi_on_operand = {},
    .zen_space_after_no_match = {.narrow = lexer::ZenKSpace20NA},
    .char_table_rules = false,
};

// The char table: the operand must start with A-Z, a program name is refused, a label sets the
// word count to 2, and the label line's address is written.
const StartOperandDesc kCkStartAdrOperandN{
    .pipe = findings::kNH,
    .program_name = ProgramNameOperand::kRefused,
    .no_operand_clears_word2 = false,
    .label_sets_word_count = true,
    .zen_space_on_operand = {},
    .zen_mozi_on_operand = {},
    .zen_space_after_no_match = {.narrow = lexer::ZenKSpace20NA},
    .char_table_rules = true,
};

// Each return point leaves either no new words or one complete SetWords call, so the line's words
// are never partly updated.
template <class A>
int CkStartAdrOperand(const Ctx& c, const StartOperandDesc& d, std::int32_t prg_i, std::int32_t line_i)
{
    using Text = typename A::Text;
    using View = typename A::View;
    // Every finding of this check is counted here.
    TCorrectScode& cs = c.cs;
    const std::optional<line_access::LineSpan> prg = A::Program(c, prg_i);
    // If the program or line index lies outside the records, the function returns 1 with no
    // finding and no words written.
    if (!prg || !A::HasLine(c, line_i)) return 1;

    // The operand is slot 1 of the START line; it is held in op so that every View(op) below
    // refers to the same text.
    const Text op(A::SlotCopy(c, line_i, 1));
    // Step 1: no operand, one word 0.
    const line_access::LineWords before = A::Words(c, line_i);
    if (op.empty()) {
        // Example: if the previous word 2 is 5, WP and NW write {0, 0, 1}, while AP and NA write
        // {0, 5, 1}.
        A::SetWords(c, line_i, {0, d.no_operand_clears_word2 ? 0 : before.word2, 1});
        return 0;
    }

    // The char table: a label starts with A-Z.
    if (d.char_table_rules && !text::StartsWithUpper<typename A::Char>(View(op))) {
        // {1} is the opcode. An operand such as "1ABC" stops here, before the character and length
        // steps.
        findings::Report(d.pipe, cs, kNotALabel, line_i, {A::Opcode(c, line_i)});
        // The full-width space check that otherwise follows "no match" also runs on this
        // rejection.
        d.zen_space_after_no_match(cs, View(op), line_i);
        return 1;
    }
    // Step 2: only A-Z and 0-9. The check goes on after a finding.
    if (text::FirstNonUpAlnumPos<typename A::Char>(op) > 0) {
        // This finding does not reject the operand: the later steps still run, and a matching
        // label can still give the line its words.
        findings::Report(d.pipe, cs, kInvalidChar, line_i, {View(op)});
    }
    // Step 3: full-width characters, reported by the shared checks.
    d.zen_space_on_operand(cs, View(op), line_i);
    // Both full-width checks only report; neither changes the result or stops the steps that
    // follow.
    d.zen_mozi_on_operand(cs, View(op), line_i);
    // Step 4: at most 8 characters.
    if (op.size() > kMaxOperandLen) {
        // A rejection here returns before any label or program name is compared.
        findings::Report(d.pipe, cs, kTooLong, line_i, {View(op), static_cast<std::int64_t>(op.size())});
        return 1;
    }
    // Step 5: a label of the program. Its address is the program's start
    // address plus the words of the lines before it, so it is right in the
    // check stage, before the later lines have addresses of their own.
    std::int64_t adr = A::PrgStartAdr(c, prg_i);
    // adr starts at the program's start address and grows by each earlier line's word count.
    // Example: start 100, with two earlier lines of 1 and 2 words, gives 103 at the third line.
    for (std::int32_t k = prg->start; k < prg->end; ++k) {
        // At the first line outside the records the label scan ends and the search moves on to
        // program names.
        if (!A::HasLine(c, k)) break;
        if (A::Label(c, k) == View(op)) {
            // The word count becomes 2 for the wide members and the char table; the other narrow
            // members keep the count the line already had.
            A::SetWords(c, line_i, {kJumpWord, static_cast<std::int32_t>(adr), d.label_sets_word_count ? 2 : before.kazu});
            A::SetLabelUsed(c, k, true);
            // Only the char table stores the computed address on the label's line.
            if (d.char_table_rules) A::SetLineAdr(c, k, static_cast<std::int32_t>(adr));
            return 0;
        }
        // The count is added only after the comparison, so a label's address leaves out its own
        // line's words.
        adr += A::Words(c, k).kazu;
    }
    // Step 6: the name of a program of the file.
    for (std::int32_t p = 0; p < A::ProgramCount(c); ++p) {
        // Every program of the file is searched, including the one being checked; the first whose
        // name matches and whose START line exists is used.
        if (A::PrgName(c, p) != View(op)) continue;
        const std::int32_t other_start = A::Program(c, p)->start;
        // A matching program whose START line lies outside the records is skipped, and the search
        // continues.
        if (!A::HasLine(c, other_start)) continue;
        if (d.program_name == ProgramNameOperand::kRefused) {
            // {1} is the operand and {2} the opcode of the START line.
            findings::Report(d.pipe, cs, kProgramName, line_i, {View(op), A::Opcode(c, line_i)});
            if (d.char_table_rules) d.zen_space_after_no_match(cs, View(op), line_i);
            return 1;
        }
        // The address is the absolute address of the named program's START line, and the word
        // count is always 2.
        A::SetWords(c, line_i, {kJumpWord, A::Address(c, other_start).abs, 2});
        A::SetLabelUsed(c, other_start, true);
        // The named program is marked as called, and its START line's label as used.
        A::SetCalled(c, p, true);
        return 0;
    }
    // Step 7: nothing matches.
    findings::Report(d.pipe, cs, kNoMatch, line_i, {View(op)});
    // The full-width space check on the operand runs after the finding has been reported.
    d.zen_space_after_no_match(cs, View(op), line_i);
    return 1;
}

// Explicit instantiations for each record storage and for the char table, so the member
// definitions below have code to call.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int CkStartAdrOperand<A>(const Ctx&, const StartOperandDesc&, std::int32_t, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Each generated member passes the global line context and its own description; its third argument
// is ignored.
#define ORVANE_DEFINE_START_OPERAND_MEMBER(name, fn, access, desc)                 \
    int name(std::int32_t prg, std::int32_t line, std::int32_t /*unused*/)          \
    {                                                                               \
        return fn<line_access::access>(line_access::Globals(), desc, prg, line);    \
    }
// Defines the four members named in the member list: AP, NA, WP and NW.
ORVANE_START_OPERAND_MEMBERS(ORVANE_DEFINE_START_OPERAND_MEMBER)

int CkStartAdrOperand(std::int32_t line, std::int32_t /*unused*/)
{
    const line_access::Ctx c = line_access::Globals();
    // The char-table entry reads the program index from PrgNrCS in the session's counting data
    // rather than taking it as an argument.
    return structure::CkStartAdrOperand<line_access::CharTable>(c, structure::kCkStartAdrOperandN, c.cs.PrgNrCS, line);
}
