#include "constants/char_table_literals.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "constants/literal_sign_texts.h"
#include "constants/literal_syntax_texts.h"
#include "model/opcode_table.h"

namespace constants {

namespace {

using A = line_access::CharTable;
using findings::Report;
using std::string;
using std::string_view;

constexpr auto kNone = string::npos;

bool IsWhite(char ch) { return ch == ' ' || ch == '\t'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsHexDigit(char ch) { return IsDigit(ch) || (ch >= 'A' && ch <= 'F'); }
bool EndsLiteral(char ch) { return ch == '\0' || IsWhite(ch) || ch == ','; }
char At(string_view t, std::size_t i) { return i < t.size() ? t[i] : '\0'; }

// The code rows of program prg: its START row up to its first DC/DS row.
struct CodeRows {
    std::int32_t first = 0;
    std::int32_t end = 0;
};
CodeRows CodeRowsOf(const line_access::Ctx& c, std::int32_t prg)
{
    if (prg < 0 || prg >= TCorrectScode::kPrgSlots) return {};
    const auto p = static_cast<std::size_t>(prg);
    return CodeRows{std::max(c.cs.start_line[p], 0), std::min(c.cs.ret_line[p], A::kMaxLines)};
}

// The blanks and TABs right after position `at` go.
void DropWhiteAfter(string& row, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < row.size() && IsWhite(row[end])) ++end;
    row.erase(at + 1, end - at - 1);
}

// The instructions whose rows the literal syntax pass leaves alone.
bool TakesNoLiteral(string_view op)
{
    constexpr std::array kNoLiteral = {casl::Op::DC,  casl::Op::DS,  casl::Op::NOP,   casl::Op::RPUSH,
                                       casl::Op::RPOP, casl::Op::RET, casl::Op::START, casl::Op::END};
    return std::any_of(kNoLiteral.begin(), kNoLiteral.end(), [op](casl::Op o) { return casl::Info(o).name == op; });
}

// The first "=" of the row that comes before its sixth blank, TAB or comma.
std::size_t LiteralEqualSign(string_view row)
{
    int separators = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '=') return i;
        if (IsWhite(row[i]) || row[i] == ',') {
            if (++separators == 6) break;
        }
    }
    return kNone;
}

// The rest of the row from `from` on: it ends at its first ';', and each
// run of blanks and TABs becomes one blank.
string TidyRest(string_view row, std::size_t from)
{
    string out(row.substr(0, from));
    bool in_run = false;
    for (std::size_t i = from; i < row.size() && row[i] != ';'; ++i) {
        if (IsWhite(row[i])) {
            if (!in_run) out += ' ';
            in_run = true;
            continue;
        }
        in_run = false;
        out += row[i];
    }
    return out;
}

// The character literal opened by the apostrophe at `open`: where it ends,
// whether it is closed (and followed by what may follow it) and how many
// characters it holds.
struct CharLiteral {
    std::size_t end = 0;  // after the closing apostrophe, or the row's end
    bool closed_well = false;
    std::size_t chars = 0;
};
CharLiteral ScanCharLiteral(string_view row, std::size_t open)
{
    CharLiteral lit;
    std::size_t i = open + 1;
    for (; i < row.size(); ++i) {
        if (row[i] != '\'') {
            ++lit.chars;
            continue;
        }
        if (At(row, i + 1) == '\'') {
            ++lit.chars;
            ++i;
            continue;
        }
        lit.end = i + 1;
        const char after = At(row, lit.end);
        lit.closed_well = EndsLiteral(after) || after == ';';
        return lit;
    }
    lit.end = row.size();
    return lit;
}

// One row of the literal syntax pass. The position after a sound literal,
// or none.
std::size_t CheckRowLiteral(const line_access::Ctx& c, std::int32_t r, string_view row, std::size_t eq)
{
    const auto& pipe = findings::kNH;
    const char first = At(row, eq + 1);
    if (IsDigit(first)) {
        std::size_t i = eq + 1;
        while (!EndsLiteral(At(row, i))) {
            if (!IsDigit(row[i])) {
                Report(pipe, c.cs, texts::kLiteDecNonDigit, r, {row});
                return kNone;
            }
            ++i;
        }
        return i;
    }
    // A sign and a digit: the address pass reads the number; here it only
    // ends where a literal ends.
    if ((first == '+' || first == '-') && IsDigit(At(row, eq + 2))) {
        std::size_t i = eq + 2;
        while (!EndsLiteral(At(row, i))) ++i;
        return i;
    }
    if (first == '#') {
        std::size_t i = eq + 2;
        while (!EndsLiteral(At(row, i))) {
            if (!IsHexDigit(row[i])) {
                Report(pipe, c.cs, texts::kLiteHexBadChar, r, {row});
                break;
            }
            ++i;
        }
        const std::size_t digits = i - (eq + 2);
        if (digits != 4) Report(pipe, c.cs, texts::kLiteHexDigits, r, {row, static_cast<std::int64_t>(digits)});
        return digits == 4 ? i : kNone;
    }
    if (first == '\'') {
        const CharLiteral lit = ScanCharLiteral(row, eq + 1);
        if (!lit.closed_well) Report(pipe, c.cs, texts::kLiteNotClosed, r, {row});
        if (lit.chars == 0) Report(pipe, c.cs, texts::kLiteEmpty, r, {row});
        return lit.end;
    }
    Report(pipe, c.cs, texts::kLiteUnreadable, r, {row});
    return kNone;
}

}  // namespace

int editLiteN(const line_access::Ctx& c, std::int32_t prg)
{
    const CodeRows rows = CodeRowsOf(c, prg);
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        string row(A::Row(c, r));
        if (const std::size_t eq = row.find('='); eq != kNone) DropWhiteAfter(row, eq);
        A::SetRow(c, r, row);
    }
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        string row(A::Row(c, r));
        const std::size_t eq = row.find('=');
        if (eq != kNone && (At(row, eq + 1) == '+' || At(row, eq + 1) == '-')) DropWhiteAfter(row, eq + 1);
        A::SetRow(c, r, row);
    }
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        const string_view row = A::Row(c, r);
        const std::size_t eq = row.find('=');
        if (eq != kNone && At(row, eq + 1) == '#' && At(row, eq + 2) == ' ') {
            Report(findings::kNH, c.cs, texts::kHashBlankRow, r);
        }
    }
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        const string row(A::Row(c, r));
        const std::size_t eq = std::min(row.find('='), row.size());
        string out;
        for (std::size_t i = 0; i < eq; ++i) {
            if (IsWhite(row[i]) && i > 0 && IsWhite(row[i - 1])) continue;
            out += row[i];
        }
        out.append(row, eq, kNone);
        A::SetRow(c, r, out);
    }
    return 0;
}

int CkLiteralN(const line_access::Ctx& c, std::int32_t prg)
{
    const CodeRows rows = CodeRowsOf(c, prg);
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        const string_view op = A::Opcode(c, r);
        if (op.empty() || TakesNoLiteral(op)) continue;
        const string row(A::Row(c, r));
        const std::size_t eq = LiteralEqualSign(row);
        if (eq == kNone) continue;
        const std::size_t end = CheckRowLiteral(c, r, row, eq);
        if (end != kNone) A::SetRow(c, r, TidyRest(row, end));
    }
    return 0;
}

int literal2mNCS(const line_access::Ctx& c, std::int32_t row, string& text, std::size_t& w, std::size_t& r)
{
    if (At(text, r) != '\'') {
        text.resize(std::min(w, text.size()));
        Report(findings::kNH, c.cs, texts::kLiteralNotClosedRow, row);
        return 1;
    }
    text[w++] = text[r++];
    while (r < text.size()) {
        const char ch = text[r];
        if (IsWhite(ch) && At(text, r + 1) == ',' && IsWhite(At(text, r + 2))) {
            text[w++] = ch;
            text[w++] = ',';
            r += 3;
        } else if (IsWhite(ch) && At(text, r + 1) == ',') {
            text[w++] = ch;
            text[w++] = ',';
            r += 2;
        } else if (ch == ',' && IsWhite(At(text, r + 1))) {
            text[w++] = ',';
            r += 2;
        } else if (ch == ';') {
            break;
        } else {
            text[w++] = text[r++];
        }
    }
    text.resize(w);
    return 1;
}

int editOprndN(const line_access::Ctx& c, std::int32_t prg)
{
    const CodeRows rows = CodeRowsOf(c, prg);
    // The first character literal of each row, taken whole; literal2mNCS
    // finishes the row behind it.
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        string row(A::Row(c, r));
        const std::size_t open = row.find("='");
        if (open == kNone) continue;
        std::size_t i = open + 2;
        if (At(row, i) != '\'') {
            while (i < row.size()) {
                if (row[i] == '\'' && At(row, i + 1) == '\'') {
                    i += 2;
                } else if (row[i] == '\'') {
                    break;
                } else {
                    ++i;
                }
            }
        }
        std::size_t w = i;
        literal2mNCS(c, r, row, w, i);
        A::SetRow(c, r, row);
    }
    // Up to the first "=": one blank or TAB after a sign or a comma goes, and
    // a ';' ends the row.
    for (std::int32_t r = rows.first; r < rows.end; ++r) {
        const string row(A::Row(c, r));
        const std::size_t eq = std::min(row.find('='), row.size());
        string out;
        std::size_t i = 0;
        for (; i < eq && row[i] != ';'; ++i) {
            out += row[i];
            const char ch = row[i];
            if ((ch == '+' || ch == '-' || ch == ',') && i + 1 < eq && IsWhite(row[i + 1])) ++i;
        }
        if (i == eq) out.append(row, eq, kNone);
        A::SetRow(c, r, out);
    }
    return 0;
}

}  // namespace constants

int editOprndN(std::int32_t prg) { return constants::editOprndN({*pBasicData, *pCorrectScode}, prg); }
int editLiteN(std::int32_t prg) { return constants::editLiteN({*pBasicData, *pCorrectScode}, prg); }
int CkLiteralN(std::int32_t prg) { return constants::CkLiteralN({*pBasicData, *pCorrectScode}, prg); }
