#include "constants/literal_syntax.h"

#include <algorithm>
#include <string>

#include "constants/literal_syntax_texts.h"
#include "constants/constant_text.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/opcode_table.h"

namespace constants {

const LiteralSyntaxDesc kLiteralSyntaxNA{.pipe = findings::kNA};
const LiteralSyntaxDesc kLiteralSyntaxAP{.pipe = findings::kAP, .stops_after_char_check_errors = true};
const LiteralSyntaxDesc kLiteralSyntaxNW{.pipe = findings::kNW, .hash_at_end_is_hex = true};
const LiteralSyntaxDesc kLiteralSyntaxWP{.pipe = findings::kWP, .stops_after_char_check_errors = true};
const LiteralSyntaxDesc kLiteralSyntaxN{.pipe = findings::kNH, .char_table_rows = true};

namespace {

using text::IsDigit;
using text::IsUpperHexDigit;
using text::kNone;

// The operations whose lines carry no literal.
constexpr casl::Op kNoLiteralOps[] = {casl::Op::DC,   casl::Op::DS,  casl::Op::NOP,   casl::Op::RPUSH,
                                      casl::Op::RPOP, casl::Op::RET, casl::Op::START, casl::Op::END};

template <class C>
bool TakesPart(std::basic_string_view<C> op)
{
    if (op.empty()) return false;
    for (const casl::Op word : kNoLiteralOps) {
        if (text::EqualsAscii(op, casl::Info(word).name)) return false;
    }
    return true;
}

template <class C>
constexpr bool EndsLiteral(C c)
{
    return c == C(0) || c == C('\t') || c == C(' ') || c == C(',');
}

enum class LiteralForm { kDecimal, kHex, kChar, kUnreadable };

// The literal of one prepared operand text.
template <class C>
class LiteralLine {
public:
    using View = std::basic_string_view<C>;

    LiteralLine(TCorrectScode& cs, const LiteralSyntaxDesc& d, std::int32_t line, View text)
        : cs_(cs), d_(d), line_(line), t_(text) {}

    LiteralForm Form() const
    {
        const std::size_t eq = t_.find(C('='));
        if (IsDigit(At(eq + 1))) return LiteralForm::kDecimal;
        if (DigitAfter("=+") || DigitAfter("=-")) return LiteralForm::kDecimal;
        const std::size_t hash = Find("=#");
        if (hash != kNone && (IsUpperHexDigit(At(hash + 2)) || (d_.hash_at_end_is_hex && hash + 2 == t_.size()))) {
            return LiteralForm::kHex;
        }
        const std::size_t apost = Find("='");
        if (apost != kNone && apost + 2 < t_.size()) return LiteralForm::kChar;
        return LiteralForm::kUnreadable;
    }

    // The char table's form: by the character right after the "=" at eq.
    LiteralForm FormAfter(std::size_t eq) const
    {
        const C next = At(eq + 1);
        if (IsDigit(next)) return LiteralForm::kDecimal;
        if ((next == C('+') || next == C('-')) && IsDigit(At(eq + 2))) return LiteralForm::kDecimal;
        if (next == C('#')) return LiteralForm::kHex;
        if (next == C('\'')) return LiteralForm::kChar;
        return LiteralForm::kUnreadable;
    }

    // Where a literal that starts at `from` ends: the end of the text, a
    // TAB, a blank or a comma.
    std::size_t EndFrom(std::size_t from) const
    {
        while (!EndsLiteral(At(from))) ++from;
        return from;
    }

    void Unreadable() { Report(texts::kLiteUnreadable); }

    // The digits after the first "=" that a digit follows; signed literals
    // are left to the address constants. False after the finding.
    bool Decimal()
    {
        std::size_t i = kNone;
        for (std::size_t p = t_.find(C('=')); p != kNone; p = t_.find(C('='), p + 1)) {
            if (IsDigit(At(p + 1))) {
                i = p + 1;
                break;
            }
        }
        if (i == kNone) return true;
        for (; !EndsLiteral(At(i)); ++i) {
            if (!IsDigit(At(i))) {
                Report(texts::kLiteDecNonDigit);
                return false;
            }
        }
        return true;
    }

    // Where the scan of the digits ended, and how many it accepted.
    struct HexScan {
        std::size_t end;
        std::int64_t accepted;
    };
    HexScan Hex()
    {
        std::size_t i = Find("=#") + 2;
        std::int64_t accepted = 0;
        for (; !EndsLiteral(At(i)); ++i, ++accepted) {
            if (!IsUpperHexDigit(At(i))) {
                Report(texts::kLiteHexBadChar);
                break;
            }
        }
        if (accepted != 4) Report(texts::kLiteHexDigits, accepted);
        return {i, accepted};
    }

    // Returns the position after the closing apostrophe (the end of the
    // text when there is none).
    std::size_t Char()
    {
        std::size_t i = Find("='") + 2;
        std::int64_t count = 0;
        bool closed = false;
        while (i < t_.size()) {
            if (t_[i] == C('\'')) {
                if (At(i + 1) == C('\'')) {
                    ++count;
                    i += 2;
                    continue;
                }
                closed = true;
                ++i;
                break;
            }
            ++count;
            ++i;
        }
        const C after = At(i);
        if (!closed || !(EndsLiteral(after) || after == C(';'))) Report(texts::kLiteNotClosed);
        if (count == 0) Report(texts::kLiteEmpty);
        return i;
    }

private:
    C At(std::size_t i) const { return i < t_.size() ? t_[i] : C(0); }
    std::size_t Find(const char* pair) const { return text::FindAscii(t_, pair); }
    bool DigitAfter(const char* pair) const
    {
        const std::size_t at = Find(pair);
        return at != kNone && IsDigit(At(at + 2));
    }
    void Report(const findings::Msg& msg, std::int64_t n = 0)
    {
        findings::Report(d_.pipe, cs_, msg, line_, {t_, n});
    }

    TCorrectScode& cs_;
    const LiteralSyntaxDesc& d_;
    std::int32_t line_;
    View t_;
};

// The char table's "=": the first of the row, when it comes before the
// row's sixth blank, TAB or comma.
template <class C>
std::size_t RowLiteralEqualSign(std::basic_string_view<C> row)
{
    int separators = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == C('=')) return i;
        if (row[i] == C(' ') || row[i] == C('\t') || row[i] == C(',')) {
            if (++separators == 6) break;
        }
    }
    return kNone;
}

// The row up to `from`, then the rest up to its first ';' with one blank
// for each run of blanks and TABs.
template <class C>
std::basic_string<C> TidyRest(std::basic_string_view<C> row, std::size_t from)
{
    std::basic_string<C> out(row.substr(0, from));
    bool in_run = false;
    for (std::size_t i = from; i < row.size() && row[i] != C(';'); ++i) {
        if (row[i] == C(' ') || row[i] == C('\t')) {
            if (!in_run) out += C(' ');
            in_run = true;
            continue;
        }
        in_run = false;
        out += row[i];
    }
    return out;
}

// One row of the char table: the literal after its "=", and the rest of the
// row tidied after a sound one.
template <class A>
void CheckRow(const line_access::Ctx& c, const LiteralSyntaxDesc& d, std::int32_t l)
{
    using C = typename A::Char;
    const std::basic_string<C> row(A::Work(c, l));
    const std::size_t eq = RowLiteralEqualSign(std::basic_string_view<C>(row));
    if (eq == kNone) return;
    LiteralLine<C> lit(c.cs, d, l, row);
    std::size_t end = kNone;
    switch (lit.FormAfter(eq)) {
        case LiteralForm::kDecimal:
            // A signed literal is the address constants' concern; it ends
            // where a literal ends.
            if (!IsDigit(row[eq + 1]) || lit.Decimal()) end = lit.EndFrom(eq + 1);
            break;
        case LiteralForm::kHex: {
            const auto scan = lit.Hex();
            if (scan.accepted == 4) end = scan.end;
            break;
        }
        case LiteralForm::kChar: end = lit.Char(); break;
        case LiteralForm::kUnreadable: lit.Unreadable(); break;
    }
    if (end != kNone) A::SetWork(c, l, TidyRest(std::basic_string_view<C>(row), end));
}

}  // namespace

template <class A>
int CheckLiteralSyntax(const line_access::Ctx& c, const LiteralSyntaxDesc& d, std::int32_t prg)
{
    using C = typename A::Char;
    const auto span = A::Program(c, prg);
    if (d.char_table_rows) {
        // The code rows: up to the program's first DC/DS row.
        const std::int32_t end = span ? A::DefLine(c, prg).value_or(span->end) : 0;
        for (std::int32_t l = span ? std::max(span->start, 0) : 0; span && l < end; ++l) {
            if (TakesPart(A::Opcode(c, l))) CheckRow<A>(c, d, l);
        }
        return 0;
    }
    for (std::int32_t l = span ? span->start : 0; span && l < span->end; ++l) {
        if (!TakesPart(A::Opcode(c, l))) continue;
        const std::basic_string<C> prepared = text::WithoutBlanksAfterFirstEq(A::Field(c, l));
        if (prepared.find(C('=')) == kNone) continue;
        LiteralLine<C> lit(c.cs, d, l, prepared);
        const LiteralForm form = lit.Form();
        if (form == LiteralForm::kUnreadable) {
            lit.Unreadable();
            break;
        }
        if (form == LiteralForm::kDecimal) lit.Decimal();
        if (form == LiteralForm::kHex) lit.Hex();
        if (form == LiteralForm::kChar) {
            lit.Char();
            if (d.stops_after_char_check_errors && c.cs.ErrorKazu > 0) break;
        }
    }
    return c.cs.ErrorKazu > 0 ? -1 : 0;
}

}  // namespace constants

#define CONSTANTS_INSTANTIATE(name, fn, access, desc) \
    template int fn<line_access::access>(const line_access::Ctx&, const constants::LiteralSyntaxDesc&, std::int32_t);
CONSTANTS_LITERAL_SYNTAX_MEMBERS(CONSTANTS_INSTANTIATE)
#undef CONSTANTS_INSTANTIATE
CONSTANTS_LITERAL_SYNTAX_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
