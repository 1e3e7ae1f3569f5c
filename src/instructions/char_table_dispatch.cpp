/*
 * Handles the opcodes of the char-table pipeline in two passes. CutOpcodes copies each row's
 * opcode word into its opcode cell until the end mark. AnalystOP then checks the words between
 * StartRowCS and EndRowCS against the instruction list and gives up once more than three errors
 * are counted. It records the first DC or DS row as the program's ret_line and DefLineN, and
 * refuses any later row that is neither DC nor DS. OpCk reads ret_line together with start_line
 * and end_line, so it depends on AnalystOP having stored that value. It skips the DC/DS block and
 * routes every other row through RouteLine with kPipeNH.
 */
#include "instructions/char_table_dispatch.h"

#include <algorithm>
#include <array>
#include <string>

#include "instructions/char_table_dispatch_texts.h"
#include "instructions/dispatch.h"
#include "model/line_access.h"
#include "instructions/instruction_pipes.h"
#include "lexer/full_width_checks.h"
#include "lexer/line_analysis_texts.h"
#include "lexer/opcode_words.h"
#include "model/opcode_table.h"
#include "model/text_utils_chars.h"
#include "platform/codecs.h"

namespace instructions {

namespace {

using A = line_access::CharTable;
using findings::Report;
using std::string_view;

// A word of six or more characters counts as too long.
constexpr std::size_t kMaxOpChars = 5;
// A row that begins with this byte ends the scan.
constexpr char kEndMark = '\xFF';

// An instruction without operands with ';' right behind its word: it draws
// the hint about comments.
bool IsSemicolonForm(string_view op)
{
    // For example, if RET is one of lexer::kNoOprndOps, the word "RET;" matches: it is four
    // characters, starts with "RET" and ends with ';'.
    return std::any_of(lexer::kNoOprndOps.begin(), lexer::kNoOprndOps.end(), [op](casl::Op no_operand) {
        const string_view name = casl::Info(no_operand).name;
        return op.size() == name.size() + 1 && op.substr(0, name.size()) == name && op.back() == ';';
    });
}

// A DC or DS word of the char table's list.
bool IsDcOrDs(string_view op) { return casl::IsDcOrDs(casl::FindOp(op, casl::kInCharTable)); }

// The opcode word of a row: the run of characters after its first blank,
// up to the next blank; of a word longer than five CP932 characters only
// its first six are kept.
struct OpWord {
    bool found = false;
    std::string text;
    bool too_long = false;
};
OpWord OpWordOf(string_view row)
{
    // The word follows the first blank, so the label field before it is skipped; a row without a
    // blank has no word.
    const std::size_t blank = row.find(' ');
    if (blank == string_view::npos) return {};
    const string_view rest = row.substr(blank + 1);
    const string_view word = rest.substr(0, rest.find(' '));
    std::size_t pos = 0;
    std::size_t chars = 0;
    // The loop stops after six characters at most. With "ABCDEFG", chars reaches 6 with pos at 6,
    // so the text is "ABCDEF" and too_long is set.
    while (pos < word.size() && chars <= kMaxOpChars) {
        // The max with 1 keeps the loop moving even when the length function returns 0.
        pos += std::max<std::size_t>(platform::Cp932CharLength(word, pos), 1);
        ++chars;
    }
    return OpWord{true, std::string(word.substr(0, pos)), chars > kMaxOpChars};
}

// Phase 1: the opcode cells of every row of the file. 1 after a word that
// is too long.
int CutOpcodes(const line_access::Ctx& c)
{
    for (std::int32_t i = 0; i < A::kMaxLines; ++i) {
        const string_view row = A::Row(c, i);
        // The mark is copied into the opcode cell as well, which lets later scans of the cells
        // find the end.
        if (!row.empty() && row.front() == kEndMark) {
            A::SetOpcode(c, i, string_view(&kEndMark, 1));
            return 0;
        }
        // A row holding a single blank gets an empty opcode and no words.
        if (row == " ") {
            A::SetOpcode(c, i, {});
            A::SetWordKazu(c, i, 0);
            continue;
        }
        const OpWord word = OpWordOf(row);
        // A row without a blank leaves its cells untouched.
        if (!word.found) continue;
        A::SetOpcode(c, i, word.text);
        // The first word that is too long stops the cut, and AnalystOP returns 1 at once.
        if (word.too_long) {
            Report(kPipeNH.pipe, c.cs, texts::kOpTooLongN, i, {string_view(word.text)});
            return 1;
        }
    }
    return 0;
}

}  // namespace

int AnalystOP(const line_access::Ctx& c, std::int32_t prg)
{
    TCorrectScode& cs = c.cs;
    const auto& pipe = kPipeNH.pipe;
    if (CutOpcodes(c) != 0) return 1;

    // The -1 floor makes the first row visited at least row 0; rows stop at the table's end.
    const std::int32_t start = std::max(cs.StartRowCS, -1);
    const std::int32_t end = std::min(cs.EndRowCS, A::kMaxLines);
    for (std::int32_t l = start + 1; l < end; ++l) {
        const std::string op(A::Opcode(c, l));
        // Words that are empty or that the char table knows need no finding.
        if (op.empty() || casl::FindOp(string_view(op), casl::kInCharTable) != nullptr) continue;
        {
            // One error for the word, whatever the hints add to it.
            findings::Finding f(pipe, cs, lexer::texts::kNotInstruction.GetKind());
            findings::Configure(f, lexer::texts::kNotInstruction);
            findings::Say(f, lexer::texts::kNotInstruction, l, {string_view(op)});
            lexer::ZenKSpace20(cs, op, l);
            if (IsSemicolonForm(op)) findings::Say(f, lexer::texts::kNoOprndSemicolon, l, {string_view(op)});
            if (IsLowerMoziChH(op) != 0) findings::Say(f, lexer::texts::kLowercaseInOp, l, {string_view(op)});
        }
        // A trailing comma gets a finding of its own, after the first one is closed.
        if (op.back() == ',') Report(pipe, cs, lexer::texts::kCommaAfterOp, l);
        // The check gives up on the fourth error, for example after four unknown words.
        if (cs.ErrorKazu > 3) return 1;
    }
    if (cs.ErrorKazu > 0) return 1;

    // If no DC or DS row exists, the block starts at EndRowCS and the tail loop below visits no
    // row.
    std::int32_t first_data = cs.EndRowCS;
    for (std::int32_t l = start + 1; l < end; ++l) {
        if (IsDcOrDs(A::Opcode(c, l))) {
            first_data = l;
            break;
        }
    }
    cs.RetLineCS = first_data;
    // An out-of-range program index still sets RetLineCS but writes neither array.
    if (prg >= 0 && prg < TCorrectScode::kPrgSlots) {
        cs.ret_line[static_cast<std::size_t>(prg)] = first_data;
        c.b.DefLineN[static_cast<std::size_t>(prg)] = first_data;
    }
    // The first row that is neither empty nor DC/DS after the block's start is reported, and the
    // check stops there.
    for (std::int32_t l = std::max(first_data, 0); l < end; ++l) {
        const string_view op = A::Opcode(c, l);
        if (op.empty() || IsDcOrDs(op)) continue;
        Report(pipe, cs, texts::kNotDcDsInTailN, l);
        return 1;
    }
    return 0;
}

int OpCk(const line_access::Ctx& c, std::int32_t prg)
{
    TCorrectScode& cs = c.cs;
    // An unknown program index leaves every row untouched.
    if (prg < 0 || prg >= TCorrectScode::kPrgSlots) return 0;
    const auto p = static_cast<std::size_t>(prg);
    const std::int32_t s = cs.start_line[p];
    const std::int32_t r = cs.ret_line[p];
    const std::int32_t e = cs.end_line[p];
    if (s > e) return 0;
    for (std::int32_t l = std::max(s, 0); l <= std::min(e, A::kMaxLines - 1); ++l) {
        // Rows from ret_line up to, but not including, end_line form the DC/DS block and are
        // skipped, so the END row itself is still routed.
        if (r <= l && l < e) continue;
        const std::string op(A::Opcode(c, l));
        const casl::OpInfo* info = casl::FindOp(string_view(op), casl::kInAll);
        // Exit-family words and any DC or DS row outside the block are not routed; they fall
        // through to the last branch.
        const bool routed = info != nullptr && info->family != casl::OpFamily::kExit && !casl::IsDcOrDs(info);
        if (routed) {
            RouteLine<A>(c, kPipeNH, l, *info);
        } else if (op.empty() && !A::Label(c, l).empty()) {
            Report(kPipeNH.pipe, cs, texts::kLabelWithoutOpN, l, {A::Label(c, l)});
        } else if (op.empty()) {
            // An empty row without a label gets a word count of 0.
            A::SetWordKazu(c, l, 0);
        } else {
            // A word that is unknown, exit-family, or DC/DS outside the block is reported here.
            Report(kPipeNH.pipe, cs, texts::kOpNotDispatchedN, l, {string_view(op)});
            lexer::ZenKSpace20(cs, op, l);
        }
    }
    return 0;
}

}  // namespace instructions

// These wrappers run the checks on the global objects.
int AnalystOP(std::int32_t prg) { return instructions::AnalystOP(line_access::Globals(), prg); }
int OpCk(std::int32_t prg) { return instructions::OpCk(line_access::Globals(), prg); }
