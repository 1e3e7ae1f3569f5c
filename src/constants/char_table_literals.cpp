/*
 * Rewrites the code rows of one program in place, for the operand checks that follow. A first pass
 * takes the first character literal of each row whole, then compacts the rest of the row and drops
 * its comment. A second pass drops one blank after a sign or a comma before the row's first '='
 * and ends the row at a ';'. It copies everything from the '=' on unchanged, so the literal keeps
 * the form the first pass gave it.
 */
#include "constants/char_table_literals.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "constants/literal_sign_texts.h"
#include "constants/literal_syntax_texts.h"
#include "model/casl_chars.h"
#include "model/opcode_table.h"

namespace constants {

namespace {

using A = line_access::CharTable;
using casl::chars::CharAt;
using casl::chars::IsWhite;
using findings::Report;
using std::string;
using std::string_view;

constexpr auto kNone = string::npos;

// The code rows of program prg: its START row up to its first DC/DS row.
struct CodeRows {
    std::int32_t first = 0;
    std::int32_t end = 0;
};
CodeRows CodeRowsOf(const line_access::Ctx& c, std::int32_t prg)
{
    // A program index outside the slots gives an empty range, so both passes then do nothing.
    if (prg < 0 || prg >= TCorrectScode::kPrgSlots) return {};
    const auto p = static_cast<std::size_t>(prg);
    return CodeRows{std::max(c.cs.start_line[p], 0), std::min(c.cs.ret_line[p], A::kMaxLines)};
}

}  // namespace

int literal2mNCS(const line_access::Ctx& c, std::int32_t row, string& text, std::size_t& w, std::size_t& r)
{
    if (CharAt(text, r) != '\'') {
        text.resize(std::min(w, text.size()));
        Report(findings::kNH, c.cs, texts::kLiteralNotClosed, row);
        return 1;
    }
    // Writes never overtake reads: each branch writes at most as many characters as it consumes,
    // and the caller starts w at r.
    text[w++] = text[r++];
    while (r < text.size()) {
        const char ch = text[r];
        // Example: after the literal, " , GR1;x" becomes " ,GR1". The ';' ends the row and drops
        // the comment.
        if (IsWhite(ch) && CharAt(text, r + 1) == ',' && IsWhite(CharAt(text, r + 2))) {
            text[w++] = ch;
            text[w++] = ',';
            r += 3;
        } else if (IsWhite(ch) && CharAt(text, r + 1) == ',') {
            text[w++] = ch;
            text[w++] = ',';
            r += 2;
        } else if (ch == ',' && IsWhite(CharAt(text, r + 1))) {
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
        // An apostrophe right after "='" is taken as the closing one. Otherwise doubled
        // apostrophes are passed over as pairs and the first single apostrophe closes the literal.
        // With none, i ends at the row's end and literal2mNCS reports the literal as unclosed.
        if (CharAt(row, i) != '\'') {
            while (i < row.size()) {
                if (row[i] == '\'' && CharAt(row, i + 1) == '\'') {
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
        // Example: "ADDA GR1, GR2 ;c" becomes "ADDA GR1,GR2 ".
        for (; i < eq && row[i] != ';'; ++i) {
            out += row[i];
            const char ch = row[i];
            if ((ch == '+' || ch == '-' || ch == ',') && i + 1 < eq && IsWhite(row[i + 1])) ++i;
        }
        // The rest, literal included, is kept only when no ';' came before the '='. A ';' inside a
        // literal lies past the '=' and is not read as a comment here.
        if (i == eq) out.append(row, eq, kNone);
        A::SetRow(c, r, out);
    }
    return 0;
}

}  // namespace constants

int editOprndN(std::int32_t prg) { return constants::editOprndN(line_access::Globals(), prg); }
