// Each operand of a DC line by itself, by its first character: '#' a
// hexadecimal constant, a digit or sign a decimal one, a capital letter an
// address constant, an apostrophe a character constant.
#include <vector>

#include "directives/dc_ds_steps.h"
#include "directives/dc_operand_checks_msgs.h"
#include "directives/dc_text.h"
#include "model/text_utils_chars.h"
#include "model/casl_chars.h"

namespace directives {

namespace {

using findings::Report;

int HexDigitFault(std::string_view t) { return CkMozi10NA(t); }
int HexDigitFault(std::u16string_view t) { return CkMozi10NW(t); }
int NonUpAlnumPos(std::string_view t) { return DetNonUpAlnumMoziPosA(t); }
int NonUpAlnumPos(std::u16string_view t) { return DetNonUpAlnumMoziPosW(t); }

// Lengths in messages: bytes of narrow text, code units of wide text.
template <class View>
std::int64_t LengthOf(View t)
{
    return static_cast<std::int64_t>(t.size());
}

template <class View>
void CheckHex(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, View t)
{
    if (HexDigitFault(t) > 0) Report(p.pipe, c.cs, msg::kHexDigit, line, {t, k});
    const std::int64_t d = LengthOf(t) - 1;
    if (d > 4) {
        Report(p.pipe, c.cs, msg::kHexTooMany, line, {t, k, d});
    } else if (d < 4) {
        Report(p.pipe, c.cs, d == 1 ? msg::kHexTooFewOne : msg::kHexTooFew, line, {t, k, d});
    }
}

// A lone sign is a constant without its number: the same error as a number
// with stray characters.
template <class View>
void CheckDec(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, View t)
{
    const View rest = IsSign(t.front()) ? t.substr(1) : t;
    if (rest.empty()) {
        Report(p.pipe, c.cs, msg::kDecNonNumeral, line, {t, k});
        return;
    }
    std::int64_t digits = 0;
    std::int64_t others = 0;
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t len = casl::chars::CharLen(rest, i);
        (len == 1 && IsDigit(rest[i]) ? digits : others) += 1;
        i += len > 0 ? len : 1;
    }
    if (others == 0) return;
    Report(p.pipe, c.cs, others < digits ? msg::kDecNonNumeral : msg::kDecNumeralFirst, line, {t, k});
}

// 0 when the name resolved, else the error counter after the undefined error.
template <class A>
int CheckAdrConst(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, typename A::View t,
                  const NameLookup<A>& lookup)
{
    if (NonUpAlnumPos(t.substr(1)) > 0) Report(p.pipe, c.cs, msg::kAdrConstLetters, line, {t, k});
    if (LengthOf(t) > 8) Report(p.pipe, c.cs, msg::kAdrConstLength, line, {t, k, LengthOf(t)});
    if (lookup(t)) return 0;
    Report(p.pipe, c.cs, msg::kAdrConstUndefined, line, {t, k});
    return c.cs.ErrorKazu;
}

// 1 when text follows the closing apostrophe or the constant is not closed.
template <class View>
int CheckCharConst(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, View t)
{
    bool fault = !IsApost(t.back());
    for (std::size_t i = 1; i + 1 < t.size() && !fault; ++i) {
        if (!IsApost(t[i])) continue;
        if (IsApost(t[i + 1])) {
            ++i;
        } else {
            fault = true;
        }
    }
    if (!fault) return 0;
    Report(p.pipe, c.cs, msg::kCharConstAfterClose, line, {t, k});
    return 1;
}

template <class View>
void ReportNonAlphanumeric(const Ctx& c, const DcDsPipe& p, std::int32_t line, View t)
{
    findings::Finding f(p.pipe, c.cs, findings::Kind::Error);
    findings::Configure(f, msg::kNonAlphanumeric);
    findings::Say(f, msg::kNonAlphanumeric, line, {t});
    if (t.front() == typename View::value_type('"')) findings::Say(f, msg::kStringConstExplained, line);
}

}  // namespace

template <class A>
int CheckDcOperandTexts(const Ctx& c, const DcDsPipe& p, std::int32_t line, const std::vector<typename A::View>& texts,
                        const NameLookup<A>& lookup)
{
    using C = typename A::Char;
    using View = typename A::View;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const View t = UpToNul(View(texts[i]));
        const auto k = static_cast<std::int32_t>(i);
        if (t.empty()) continue;
        const C first = t.front();
        if (first == C('#')) {
            CheckHex(c, p, line, k, t);
        } else if (IsDigit(first) || IsSign(first)) {
            CheckDec(c, p, line, k, t);
        } else if (IsUpperLetter(first)) {
            if (const int r = CheckAdrConst<A>(c, p, line, k, t, lookup); r > 0) return r;
        } else if (IsApost(first)) {
            if (CheckCharConst(c, p, line, k, t) > 0) return 1;
        } else {
            ReportNonAlphanumeric(c, p, line, t);
            return 1;
        }
    }
    return 0;
}

template <class A>
int CheckDcOperands(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    const auto* records = A::DcOprnds(c, line);
    if (records == nullptr) return 0;
    std::vector<typename A::View> texts;
    texts.reserve(records->size());
    for (const auto& rec : *records) texts.push_back(casl::chars::TrimmedView(ViewOf(rec)));
    return CheckDcOperandTexts<A>(c, p, line, texts, [&c, line](typename A::View name) {
        return ResolveDcName<A>(c, line, name).kind != constants::NameTarget::Kind::kNone;
    });
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(CheckDcOperands)

// The char table checks the operands of its DC operand table with its own
// label lookup.
template int CheckDcOperandTexts<line_access::CharTable>(const Ctx&, const DcDsPipe&, std::int32_t,
                                                         const std::vector<std::string_view>&,
                                                         const NameLookup<line_access::CharTable>&);

}  // namespace directives
