/*
 * Checks the DC and DS rows of a char-table program and lays out their words. Every step works
 * over the block from the program's ret_line up to its end_line. dcds10N first puts every row into
 * one form. dcds30N then counts rows against the file-wide limit: each DC row goes to dc40N, which
 * tidies it and, through dcTakeOutOperand, stores its operands in the next slot of dc_oprnd_tbl
 * for CkDC33 to check, while ds10 trims each DS row to its count. dcdsWordKazu40 and
 * dcds_memory_in find those slots again by row through SlotOf, so dcds30N must run before them.
 */
#include "directives/char_table_dc_ds.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "constants/address_pass/char_table_address_pass_texts.h"
#include "constants/char_constant.h"
#include "constants/numbers.h"
#include "directives/char_table_dc_ds_msgs.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_list_syntax_msgs.h"
#include "directives/dc_operand_text_msgs.h"
#include "directives/dc_text.h"
#include "directives/dc_words_msgs.h"
#include "directives/ds_directive_msgs.h"
#include "lexer/dc_text_functions.h"
#include "machine/char_table_limits.h"
#include "platform/codecs.h"

namespace directives {

namespace {

using A = line_access::CharTable;
using findings::Report;
using std::string;
using std::string_view;

constexpr std::int32_t kMaxDcOprnds = TCorrectScode::kMaxDcOprnds;
// The file's DC and DS rows together: a sixth of the rows.
constexpr std::int32_t kMaxDcDsRows = TCorrectScode::kDcSlots;

// Every finding of this file goes to the char table's DC/DS pipeline.
const findings::Pipeline& kPipe = kDcDsNH.pipe;

// The rows of a program's DC/DS block: its first DC/DS row up to, not
// including, its END row.
struct Block {
    std::int32_t first = 0;
    std::int32_t end = 0;
};
Block BlockOf(const line_access::Ctx& c, std::int32_t prg)
{
    // A program number outside the slots gives the empty block {0, 0}, so every step loops over no
    // rows.
    if (prg < 0 || prg >= TCorrectScode::kPrgSlots) return {};
    const auto p = static_cast<std::size_t>(prg);
    // The start is clamped to 0 and the end to the table's line count. A negative ret_line
    // therefore starts at row 0.
    return Block{std::max(c.cs.ret_line[p], 0), std::min(c.cs.end_line[p], A::kMaxLines)};
}

// The character constant opened at `open` copied to `out`; returns the
// position after it (the end of the text when it is not closed).
std::size_t CopyConstant(string_view s, std::size_t open, string& out)
{
    const std::size_t close = ClosingApost(s, open);
    // An unclosed constant copies the rest of the text. The returned position is then s.size(), so
    // a caller's loop ends right after it.
    const std::size_t after = close == kNone ? s.size() : close + 1;
    out.append(s.substr(open, after - open));
    return after;
}

// A blank before a comma goes, and one blank after that comma with it.
string JoinBlankComma(string_view s)
{
    string out;
    for (std::size_t i = 0; i < s.size();) {
        if (IsApost(s[i])) {
            i = CopyConstant(s, i, out);
        } else if (IsWhite(s[i]) && CharAt(s, i + 1) == ',') {
            out += ',';
            i += 2;
            // The blank and the comma become one comma, and a single blank or TAB after it is
            // skipped too. For "1 , 2": i=1 sees ' ' before ',', out gets ',', i moves to 3, which
            // is white, so i becomes 4 and the result is "1,2".
            if (IsWhite(CharAt(s, i))) ++i;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The blank after a comma goes.
string JoinCommaBlank(string_view s)
{
    string out;
    for (std::size_t i = 0; i < s.size();) {
        if (IsApost(s[i])) {
            i = CopyConstant(s, i, out);
        } else if (s[i] == ',' && IsWhite(CharAt(s, i + 1))) {
            out += ',';
            // Only one white character after the comma goes. "1,  2" becomes "1, 2".
            i += 2;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Row r once more, copied onto itself: constants as they are, one blank
// for a run of blanks, none at the end. 1 after an unclosed constant (the
// row is printed first); an empty constant before any character inside a
// constant of the row is reported and ends the row.
int FoldRow(const line_access::Ctx& c, std::int32_t r)
{
    const string row(A::Row(c, r));
    string out;
    bool had_characters = false;
    for (std::size_t i = 0; i < row.size();) {
        const char ch = row[i];
        if (IsApost(ch)) {
            const std::size_t close = ClosingApost(string_view(row), i);
            if (close == kNone) {
                // The rest of the row is kept as written. The row is stored before the report, so
                // the message shows it, and the 1 stops dcds10N before its comma passes.
                out.append(row, i, string::npos);
                A::SetRow(c, r, out);
                Report(kPipe, c.cs, msg::kCharConstNotClosed, r, {string_view(out)});
                return 1;
            }
            const bool empty = close == i + 1;
            out.append(row, i, close + 1 - i);
            i = close + 1;
            if (!empty) {
                had_characters = true;
            } else if (!had_characters) {
                Report(kPipe, c.cs, msg::kCharConstEmpty, r, {string_view(out)});
                break;
            }
            continue;
        }
        if (IsWhite(ch)) {
            std::size_t j = i + 1;
            while (j < row.size() && IsWhite(row[j])) ++j;
            // A run of blanks and TABs keeps its first character, and a run that reaches the row's
            // end is dropped. "A  B  " becomes "A B".
            if (j < row.size()) out += ch;
            i = j;
            continue;
        }
        out += ch;
        ++i;
    }
    A::SetRow(c, r, out);
    return 0;
}

// Compares the opcode column the table holds for row r, not the raw row text.
bool IsOp(const line_access::Ctx& c, std::int32_t r, string_view op) { return A::Opcode(c, r) == op; }

// Where a row names DC or DS: the position of the keyword after the first
// blank or TAB that is followed by it and by a blank, a TAB or the end.
struct Keyword {
    string_view word;  // "DC", "DS" or empty
    std::size_t at = 0;
};
Keyword FindDcDs(string_view row)
{
    // The blank must be followed by the two letters and then a blank, a TAB or the row's end. "X
    // DCA 1" finds nothing, and " DC" at the very end of a row is found at 1.
    for (std::size_t i = 0; i + 2 < row.size(); ++i) {
        if (!IsWhite(row[i])) continue;
        for (const string_view word : {string_view("DC"), string_view("DS")}) {
            if (row.substr(i + 1, 2) != word) continue;
            const char after = CharAt(row, i + 3);
            if (after == '\0' || IsWhite(after)) return Keyword{word, i + 1};
        }
    }
    return {};
}

// The DC operand table's slot of a DC row; none when the row's operand list
// did not reach the table (it was refused before).
std::optional<std::size_t> SlotOf(const TCorrectScode& cs, std::int32_t row)
{
    // The count is clamped to the table, so the search never reads past the last slot.
    const std::int32_t used = std::clamp(cs.DcLineKazu, 0, TCorrectScode::kDcSlots);
    for (std::int32_t s = 0; s < used; ++s) {
        if (cs.dc_line[static_cast<std::size_t>(s)] == row) return static_cast<std::size_t>(s);
    }
    return std::nullopt;
}

// The operands of a slot, up to its first empty cell.
std::vector<string> CellsOf(const TCorrectScode& cs, std::size_t slot)
{
    std::vector<string> cells;
    for (const auto& cell : cs.dc_oprnd_tbl[slot]) {
        if (cell.empty()) break;
        // CellsOf stops at the first empty cell, so every string it returns has at least one
        // character.
        cells.push_back(cell.Str());
    }
    return cells;
}

// The UTF-16 code units of a character constant, through the one CP932
// codec; none (reported) when a byte is no Shift-JIS character.
std::optional<std::u16string> CharUnits(const line_access::Ctx& c, std::int32_t row, string_view t, bool report)
{
    const std::optional<std::u16string> wide = platform::Cp932ToUtf16Strict(t);
    if (!wide) {
        // dc_word_kazu passes report=true and dc_memory_in passes false. A constant that is not
        // CP932 is therefore reported once across the two steps.
        if (report) Report(kPipe, c.cs, constants::texts::kCharConstNotCp932N, row, {t});
        return std::nullopt;
    }
    return constants::CharConstUnits(std::u16string_view(*wide));
}

// One word into dcds_word: the list is bounded; the count goes on past it,
// and the program's size check reports a program with more words.
void AppendDataWord(TCorrectScode& cs, std::int32_t w)
{
    const std::int32_t k = cs.DcdsWordIndexCS;
    if (k >= 0 && k < TCorrectScode::MaxMemoryDCDS) cs.dcds_word[static_cast<std::size_t>(k)] = w;
    cs.DcdsWordIndexCS = k + 1;
    // max_rl_memory_d always equals the count after the call, even when the word itself was not
    // stored.
    cs.max_rl_memory_d = cs.DcdsWordIndexCS;
}

std::int32_t DsCount(const line_access::Ctx& c, std::int32_t r)
{
    // Parses operand 1, which ds10 set to the text before any blank, TAB or comma.
    return constants::ParseDecimal(A::Oprnd(c, r, 1)).value;
}

}  // namespace

int dcds10N(const line_access::Ctx& c, std::int32_t prg)
{
    const Block block = BlockOf(c, prg);
    for (std::int32_t r = block.first; r < block.end; ++r) {
        string folded;
        // The first pass works on every row of the block before the second begins, so FoldRow sees
        // only rows that were already collapsed and cut.
        CollapseSpaceOutsideApostA(string(A::Row(c, r)), folded);
        TermAtSemiColnOutsideApostA(folded);
        A::SetRow(c, r, folded);
    }
    for (std::int32_t r = block.first; r < block.end; ++r) {
        // An unclosed constant stops the step with 1 before any comma joins are done.
        if (FoldRow(c, r) != 0) return 1;
    }
    // The two joins run in this order. "1 , 2" is fully joined by the first, and "1, 2" by the
    // second.
    for (std::int32_t r = block.first; r < block.end; ++r) A::SetRow(c, r, JoinBlankComma(A::Row(c, r)));
    for (std::int32_t r = block.first; r < block.end; ++r) A::SetRow(c, r, JoinCommaBlank(A::Row(c, r)));
    return 0;
}

int dcds30N(const line_access::Ctx& c, std::int32_t prg)
{
    TCorrectScode& cs = c.cs;
    const Block block = BlockOf(c, prg);
    // The row limit counts the rows of every program so far, before any row
    // of this one enters the DC operand table.
    for (std::int32_t r = block.first; r < block.end; ++r) {
        if (A::Row(c, r).empty()) continue;
        if (IsOp(c, r, "DC")) ++cs.DcRowKazuCS;
        if (IsOp(c, r, "DS")) ++cs.DsRowKazuCS;
    }
    // The counters run across programs and are summed in 64 bits. With the limit of 55, 30 DC rows
    // and 26 DS rows give 56, so the step stops before any row enters the DC operand table.
    const std::int64_t rows = std::int64_t{cs.DcRowKazuCS} + cs.DsRowKazuCS;
    if (rows > kMaxDcDsRows) {
        Report(kPipe, cs, msg::kDcDsRowLimitN, block.first,
               {std::int64_t{cs.DcRowKazuCS}, std::int64_t{cs.DsRowKazuCS}, rows});
        return 1;
    }
    for (std::int32_t r = block.first; r < block.end; ++r) {
        const string row(A::Row(c, r));
        const Keyword key = FindDcDs(row);
        // after is the position just past the keyword. The column passed on is one further, which
        // skips the separating blank.
        const std::size_t after = key.at + 2;
        if (key.word.empty()) {
            // A row without DC or DS is reported only when it starts with a non-blank and has at
            // least two characters. Either way the loop goes on to the next row.
            if (!row.empty() && !IsWhite(row[0]) && row.size() >= 2) Report(kPipe, cs, msg::kNeitherDcNorDsN, r);
            continue;
        }
        const bool at_end = after >= row.size();
        if (key.word == "DC") {
            if (at_end) {
                Report(kPipe, cs, msg::kDcOperandEmpty, r);
                return 1;
            }
            // Only a positive result from dc40N stops the block. The result of ds10 is not
            // checked.
            if (dc40N(c, r, static_cast<std::int32_t>(after + 1)) > 0) return 1;
        } else {
            if (at_end) {
                Report(kPipe, cs, msg::kDsOperandEmpty, r);
                return 1;
            }
            ds10(c, r, static_cast<std::int32_t>(after + 1));
        }
    }
    return 0;
}

int dc40N(const line_access::Ctx& c, std::int32_t row, std::int32_t column)
{
    TCorrectScode& cs = c.cs;
    const string s(A::Row(c, row));
    // column is clamped to [0, size]. The text before it is copied unchanged.
    const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(std::max(column, 0)), s.size());
    string out = s.substr(0, from);
    auto take_out = [&] {
        // The tidied row is stored first because dcTakeOutOperand reads it back from the table.
        A::SetRow(c, row, out);
        return dcTakeOutOperand(c, row, column);
    };
    for (std::size_t r = from; r < s.size();) {
        const char ch = s[r];
        const char next = CharAt(s, r + 1);
        // " , " becomes one comma. For "1 , 2", r moves from the blank to '2' and out gets "1,2".
        if (IsWhite(ch) && next == ',' && IsWhite(CharAt(s, r + 2))) {
            out += ',';
            r += 3;
        } else if (IsApost(ch)) {
            const std::size_t close = ClosingApost(string_view(s), r);
            r = CopyConstant(s, r, out);
            // An unclosed constant ends the tidying. The rest of the row has been copied as it
            // stands, and the operands are taken out.
            if (close == kNone) return take_out();
        } else if (IsWhite(ch) && next == ',') {
            out += ',';
            r += 2;
        } else if (ch == ',' && (next == ',' || (IsWhite(next) && CharAt(s, r + 2) == ','))) {
            // ",," and ", ," are both refused before the table is touched. Each has its own
            // message.
            Report(kPipe, cs, next == ',' ? msg::kDupCommaAdjacent : msg::kDupCommaSpaced, row, {string_view(s)});
            return 1;
        } else if (ch == ',' && IsWhite(next)) {
            out += ',';
            r += 2;
        } else if (ch == '#' && IsWhite(next)) {
            // The '#' is kept and r moves to the blank. For "# 1F", the next pass meets that blank
            // before '1', reports it as a constant or comment, and returns 1.
            Report(kPipe, cs, msg::kBlankAfterHexMark, row, {string_view(s).substr(r)});
            out += ch;
            ++r;
        } else if (IsSign(ch) && IsWhite(next)) {
            out += ch;
            r += 2;
        } else if (ch == ',' && next == '\0') {
            // The final comma is reported but left out of the stored row, and the operands before
            // it are still taken out.
            Report(kPipe, cs, msg::kTrailingComma, row, {string_view(out + ",")});
            return take_out();
        } else if (IsWhite(ch) && next != '\0') {
            // A blank that is neither at the end nor next to a comma means more text follows an
            // operand. The text after the blank is reported and the row is refused.
            Report(kPipe, cs, msg::kConstantOrComment, row, {string_view(s).substr(r + 1)});
            return 1;
        } else {
            out += ch;
            ++r;
        }
    }
    return take_out();
}

int dcTakeOutOperand(const line_access::Ctx& c, std::int32_t row, std::int32_t column)
{
    TCorrectScode& cs = c.cs;
    // The next free slot is DcLineKazu. It is advanced only after the row's operands are stored.
    const std::int32_t slot = cs.DcLineKazu;
    if (slot < 0 || slot >= TCorrectScode::kDcSlots) {
        // The row limit keeps the table from filling; should it be full, the
        // row is refused rather than written past it.
        Report(kPipe, cs, msg::kDcDsRowLimitN, row,
               {std::int64_t{cs.DcRowKazuCS}, std::int64_t{cs.DsRowKazuCS},
                std::int64_t{cs.DcRowKazuCS} + cs.DsRowKazuCS});
        return 1;
    }
    const string s(A::Row(c, row));
    // The cells start as one empty cell and each comma opens a new one. Commas inside a constant
    // are copied by CopyConstant, so "'A,B'" stays one operand.
    std::vector<string> cells(1);
    for (std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(std::max(column, 0)), s.size()); i < s.size();) {
        if (IsApost(s[i])) {
            i = CopyConstant(s, i, cells.back());
        } else if (s[i] == ',') {
            // A comma met when the cells already number kMaxDcOprnds would open one too many. The
            // row is refused before anything is written to the slot.
            if (static_cast<std::int32_t>(cells.size()) == kMaxDcOprnds) {
                Report(kPipe, cs, msg::kDcOperandsTakenN, row);
                return 1;
            }
            cells.emplace_back();
            ++i;
        } else {
            cells.back() += s[i++];
        }
    }
    const auto n = static_cast<std::size_t>(slot);
    // Every cell of the slot is written, the unused ones as empty strings, so CellsOf stops right
    // after the row's operands.
    for (std::size_t k = 0; k < cs.dc_oprnd_tbl[n].size(); ++k) cs.dc_oprnd_tbl[n][k] = k < cells.size() ? cells[k] : string();
    cs.dc_line[n] = row;
    // The entry after the slot is set to kDcLineEnd to mark where the used slots end.
    cs.dc_line[n + 1] = TCorrectScode::kDcLineEnd;
    cs.DcSlotRowCS[n] = row;
    cs.DcLineKazu = slot + 1;
    return CkDC33(c, slot) > 0 ? 1 : 0;
}

int CkDC33(const line_access::Ctx& c, std::int32_t slot)
{
    TCorrectScode& cs = c.cs;
    // A slot outside the used range is not checked and gives 0.
    if (slot < 0 || slot >= cs.DcLineKazu || slot >= TCorrectScode::kDcSlots) return 0;
    const auto n = static_cast<std::size_t>(slot);
    const std::int32_t row = cs.dc_line[n];
    std::vector<string> texts;
    for (auto& cell : cs.dc_oprnd_tbl[n]) {
        if (cell.empty()) break;
        // Cells are trimmed in place, so later reads through CellsOf see the trimmed text.
        cell = Trim(cell.view());
        texts.push_back(cell.Str());
    }
    // An address constant names a label of the current program; the
    // program's own name is the label of its START row.
    const NameLookup<A> lookup = [&c](string_view name) {
        const std::int32_t end = std::min(c.cs.EndRowCS, A::kMaxLines);
        for (std::int32_t i = std::max(c.cs.StartRowCS, 0); i < end; ++i) {
            const string label = Trim(A::Label(c, i));
            A::SetLabel(c, i, label);
            if (label.empty() || label != name) continue;
            A::MarkLabelUsed(c, i);
            return true;
        }
        return false;
    };
    const std::vector<string_view> views(texts.begin(), texts.end());
    return CheckDcOperandTexts<A>(c, kDcDsNH, row, views, lookup);
}

int ds10(const line_access::Ctx& c, std::int32_t row, std::int32_t column)
{
    TCorrectScode& cs = c.cs;
    string s(A::Row(c, row));
    const std::size_t col = std::min<std::size_t>(static_cast<std::size_t>(std::max(column, 0)), s.size());
    const char first = CharAt(s, col);
    // A '#' or sign followed by a blank loses that blank, so "+ 10" is read as "+10".
    if ((first == '#' || IsSign(first)) && IsWhite(CharAt(s, col + 1))) s.erase(col + 1, 1);
    const std::size_t blank = s.find_first_of(" \t", col);
    if (blank != string::npos) {
        // Everything from the first blank or TAB on is cut and noted as a comment. The cut row is
        // stored before the count is checked.
        s.resize(blank);
        Report(kPipe, cs, msg::kDsCommentN, row);
    }
    A::SetRow(c, row, s);

    const string_view count = string_view(s).substr(col);
    // A leading '#' or '-' is reported outright. Otherwise only the first character that is not a
    // digit is reported, with a '+' allowed only in first place.
    if (CharAt(count, 0) == '#') {
        Report(kPipe, cs, msg::kDsHexN, row);
    } else if (CharAt(count, 0) == '-') {
        Report(kPipe, cs, msg::kDsMinusN, row);
    } else {
        for (std::size_t i = 0; i < count.size(); ++i) {
            if (IsDigit(count[i]) || (i == 0 && count[i] == '+')) continue;
            Report(kPipe, cs, msg::kDsNonNumeral, row, {count.substr(i, 1), count});
            break;
        }
    }
    for (const char ch : count) {
        // Each comma gets its own report. "3,4" gives one non-numeral report at ',' and one comma
        // report.
        if (ch == ',') Report(kPipe, cs, msg::kDsComma, row);
    }
    // Operand 1 keeps the text before the first blank, TAB or comma, so "3,4" stores "3".
    A::SetOprnd(c, row, 1, count.substr(0, std::min(count.find_first_of(" \t,"), count.size())));
    return 0;
}

int dcdsWordKazu40(const line_access::Ctx& c, std::int32_t prg)
{
    const Block block = BlockOf(c, prg);
    // Counts are cleared from the first row through the END row itself, bounded to the last table
    // row. That is one row more than the loop below visits.
    for (std::int32_t r = block.first; r <= std::min(block.end, A::kMaxLines - 1); ++r) A::SetWordKazu(c, r, 0);
    for (std::int32_t r = block.first; r < block.end; ++r) {
        if (A::Row(c, r).empty()) continue;
        if (IsOp(c, r, "DS")) {
            const std::int32_t n = DsCount(c, r);
            machine::CkMaxMemoryTotal(c.cs, n, r);
            A::SetWordKazu(c, r, n);
        } else if (IsOp(c, r, "DC")) {
            dc_word_kazu(c, r);
        } else {
            Report(kPipe, c.cs, msg::kWordCountNotDcDsN, r, {std::int64_t{r}});
            // A row that is neither DC nor DS stops the whole step with 1.
            return 1;
        }
    }
    return 0;
}

int dc_word_kazu(const line_access::Ctx& c, std::int32_t row)
{
    TCorrectScode& cs = c.cs;
    const std::optional<std::size_t> slot = SlotOf(cs, row);
    if (!slot) {
        Report(kPipe, cs, msg::kDcRowNotInTableN, row);
        return 1;
    }
    std::int32_t words = 0;
    std::int32_t operands = 0;
    for (const string& t : CellsOf(cs, *slot)) {
        const char first = t[0];
        // A hex, decimal or label operand, or a sign followed by a digit, takes one word. "-5" is
        // one word and a lone "-" none.
        if (first == '#' || IsDigit(first) || IsUpperLetter(first) || (IsSign(first) && IsDigit(CharAt(t, 1)))) {
            ++words;
        } else if (IsSign(first)) {
            // A lone sign: the operand checks have counted it as a decimal
            // constant without its number.
        } else if (IsApost(first)) {
            // A character constant adds its number of UTF-16 units. One that is not CP932 is
            // reported here and adds nothing.
            if (const auto units = CharUnits(c, row, t, true)) words += static_cast<std::int32_t>(units->size());
        } else {
            Report(kPipe, cs, msg::kWordCountBadOperandN, row, {std::int64_t{row}});
            return 1;
        }
        ++operands;
    }
    // The words are added to the row's stored count, which dcdsWordKazu40 set to 0 before.
    A::SetWordKazu(c, row, A::Words(c, row).kazu + words);
    const auto r = static_cast<std::size_t>(row);
    cs.DcOprndKazuCS[r] += operands;
    // DcOprndKazuCS adds up per row across calls. A total over kMaxDcOprnds gives -1, after the
    // row's words have already been stored.
    if (cs.DcOprndKazuCS[r] > kMaxDcOprnds) {
        Report(kPipe, cs, msg::kDcOperandsCountedN, row, {std::int64_t{cs.DcOprndKazuCS[r]}});
        return -1;
    }
    return 0;
}

int dcds_memory_in(const line_access::Ctx& c, std::int32_t prg)
{
    TCorrectScode& cs = c.cs;
    const Block block = BlockOf(c, prg);
    // The word index restarts at 0 for each program, so dcds_word is filled again from its start.
    cs.DcdsWordIndexCS = 0;
    for (std::int32_t r = block.first; r < block.end; ++r) {
        if (A::Row(c, r).empty()) continue;
        if (IsOp(c, r, "DS")) {
            const std::int32_t n = DsCount(c, r);
            A::SetWordKazu(c, r, n);
            // The memory check sees the words so far plus this DS row's count. With 3490 words
            // stored and a DS of 20, it checks 3510, and a positive result ends the step with that
            // value.
            const int fits = machine::CkMaxMemoryTotal(cs, std::int64_t{cs.DcdsWordIndexCS} + n, r);
            if (fits > 0) return fits;
            // A DS row reserves n words, each of value 0.
            for (std::int32_t k = 0; k < n; ++k) AppendDataWord(cs, 0);
        } else if (IsOp(c, r, "DC")) {
            dc_memory_in(c, r);
        } else {
            Report(kPipe, cs, msg::kMemoryInNotDcDsN, r, {std::int64_t{r}});
            return 1;
        }
    }
    return 0;
}

int dc_memory_in(const line_access::Ctx& c, std::int32_t row)
{
    TCorrectScode& cs = c.cs;
    const std::optional<std::size_t> slot = SlotOf(cs, row);
    if (!slot) {
        Report(kPipe, cs, msg::kDcRowNotInTableN, row);
        return 1;
    }
    const std::vector<string> cells = CellsOf(cs, *slot);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const string& t = cells[k];
        const char first = t[0];
        if (first == '#') {
            // The hex digits are parsed from position 1, just after the '#'.
            AppendDataWord(cs, constants::ParseHexDigits(string_view(t), 1).value);
        } else if (IsApost(first)) {
            if (const auto units = CharUnits(c, row, t, false)) {
                for (const char16_t unit : *units) AppendDataWord(cs, unit);
            }
        } else if (IsDigit(first) || (IsSign(first) && IsDigit(CharAt(t, 1)))) {
            const std::int32_t v = constants::ParseDecimal(string_view(t)).value;
            // A value outside the 16-bit signed range is only noted, with the operand's 0-based
            // index. The value is stored as parsed.
            if (v < -32768 || v > 32767) {
                Report(kPipe, cs, msg::kDecOutOfRangeNote, row,
                       {string_view(t), static_cast<std::int64_t>(k), std::int64_t{v}});
            }
            AppendDataWord(cs, v);
        } else if (IsSign(first)) {
            // A lone sign: counted by the operand checks; it has no word.
        } else if (IsUpperLetter(first)) {
            // A label operand stores the absolute address of the first row from START to END whose
            // label equals the text, and records it in RowAdrCS. With no match, no word is
            // appended.
            const std::int32_t end = std::min(cs.EndRowCS, A::kMaxLines);
            for (std::int32_t i = std::max(cs.StartRowCS, 0); i < end; ++i) {
                if (A::Label(c, i) != t) continue;
                const std::int32_t adr = A::Address(c, i).abs;
                AppendDataWord(cs, adr);
                A::MarkLabelUsed(c, i);
                cs.RowAdrCS[static_cast<std::size_t>(i)] = adr;
                break;
            }
        } else {
            // An operand of no known kind is reported with its row and 0-based index, and stops
            // the step with 1.
            Report(kPipe, cs, msg::kMemoryInBadOperandN, row, {std::int64_t{row}, static_cast<std::int64_t>(k)});
            return 1;
        }
    }
    return 0;
}

}  // namespace directives

// These wrappers run the steps on the global context.
int dcds10N(std::int32_t prg) { return directives::dcds10N(line_access::Globals(), prg); }
int dcds30N(std::int32_t prg) { return directives::dcds30N(line_access::Globals(), prg); }
int dcdsWordKazu40(std::int32_t prg) { return directives::dcdsWordKazu40(line_access::Globals(), prg); }
int dcds_memory_in(std::int32_t prg) { return directives::dcds_memory_in(line_access::Globals(), prg); }
