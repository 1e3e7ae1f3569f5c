#include "constants/literal_syntax.h"

#include <string>

#include "constants/literal_syntax_texts.h"
#include "constants/constant_text.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace constants {

const LiteralSyntaxDesc kLiteralSyntaxNA{.pipe = findings::kNA};
const LiteralSyntaxDesc kLiteralSyntaxAP{.pipe = findings::kAP, .stops_after_char_check_errors = true};
const LiteralSyntaxDesc kLiteralSyntaxNW{.pipe = findings::kNW, .hash_at_end_is_hex = true};
const LiteralSyntaxDesc kLiteralSyntaxWP{.pipe = findings::kWP, .stops_after_char_check_errors = true};

namespace {

using text::IsDigit;
using text::IsUpperHexDigit;
using text::kNone;

// The operations whose lines carry no literal.
constexpr const char* kNoLiteralOps[] = {"DC", "DS", "NOP", "RPUSH", "RPOP", "RET", "START", "END"};

template <class C>
bool TakesPart(std::basic_string_view<C> op)
{
    if (op.empty()) return false;
    for (const char* word : kNoLiteralOps) {
        if (text::Equals(op, word)) return false;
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

    void Unreadable() { Report(texts::kLiteUnreadable); }

    // The digits after the first "=" that a digit follows; signed literals
    // are left to the address constants.
    void Decimal()
    {
        std::size_t i = kNone;
        for (std::size_t p = t_.find(C('=')); p != kNone; p = t_.find(C('='), p + 1)) {
            if (IsDigit(At(p + 1))) {
                i = p + 1;
                break;
            }
        }
        if (i == kNone) return;
        for (; !EndsLiteral(At(i)); ++i) {
            if (!IsDigit(At(i))) {
                Report(texts::kLiteDecNonDigit);
                return;
            }
        }
    }

    void Hex()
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
    }

    void Char()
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
    }

private:
    C At(std::size_t i) const { return i < t_.size() ? t_[i] : C(0); }
    std::size_t Find(const char* pair) const { return text::Find(t_, pair); }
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

}  // namespace

template <class A>
int CheckLiteralSyntax(const line_access::Ctx& c, const LiteralSyntaxDesc& d, std::int32_t prg)
{
    using C = typename A::Char;
    const auto span = A::Program(c, prg);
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

// The members: each one's storage and description, generated from one list.
#define LITERAL_SYNTAX_MEMBER(name, access, desc)                                                              \
    template int constants::CheckLiteralSyntax<line_access::access>(                                            \
        const line_access::Ctx&, const constants::LiteralSyntaxDesc&, std::int32_t);                            \
    int name(std::int32_t prg)                                                                                  \
    {                                                                                                           \
        return constants::CheckLiteralSyntax<line_access::access>({*pBasicData, *pCorrectScode}, desc, prg); \
    }
LITERAL_SYNTAX_MEMBER(CkLiteralNA, NarrowInline, constants::kLiteralSyntaxNA)
LITERAL_SYNTAX_MEMBER(CkLiteral15AP, NarrowBuffer, constants::kLiteralSyntaxAP)
LITERAL_SYNTAX_MEMBER(CkLiteral15NW, WideInline, constants::kLiteralSyntaxNW)
LITERAL_SYNTAX_MEMBER(CkLiteralNWP, WideBuffer, constants::kLiteralSyntaxWP)
#undef LITERAL_SYNTAX_MEMBER
