/*
 * Checks the address operand of a two-word line and stores its resolved value as the line's second
 * word, or, for a numeric literal, replaces the line's literal record. Each member such as
 * CkAdrConst20NA binds one line-storage access type and one pipeline description to the global
 * context. CheckAdrConst returns early when the line is missing. AdrConstCheck::Run then copies
 * the operand text and picks one path by its first one or two characters. That path reports
 * through the pipeline, may count extra errors on the checker and returns one AdrConstResult. The
 * descriptions change only the tagging of the second word record and the error count of the
 * bad-start path.
 */
#include "constants/address_constant.h"

#include <string>
#include <type_traits>
#include <utility>

#include "constants/address_constant_texts.h"
#include "constants/adr_names.h"
#include "constants/literal_records.h"
#include "constants/numbers.h"
#include "constants/numeric_constants.h"
#include "lexer/full_width_checks.h"
#include "constants/constant_text.h"
#include "model/casl_chars.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/msg_list.h"
#include "model/casl_chars.h"

namespace constants {

// NA and AP tag the second word record and always count a bad start. NW tags nothing but still
// always counts a bad start. WP does neither.
const AdrConstDesc kAdrConstNA{
    .pipe = findings::kNA,
    .tags_second_word = true,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstAP{
    .pipe = findings::kAP,
    .tags_second_word = true,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstNW{
    .pipe = findings::kNW,
    .tags_second_word = false,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstWP{
    .pipe = findings::kWP,
    .tags_second_word = false,
    .bad_start_counts_always = false,
};

namespace {

template <class C>
using View = std::basic_string_view<C>;

using text::IsDigit;
using text::IsUpperHexDigit;

// Empty text counts as all digits: for "+1", SignedDecimal passes the empty tail after the sign
// and the first digit.
template <class C>
bool AllDigits(View<C> t)
{
    for (const C c : t) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// An error with no text of its own: the count a path owes beside its report.
void CountOneError(TCorrectScode& cs, const findings::Pipeline& pipe)
{
    // Used where the text said earlier brings no counted error of its own: the second hex-length
    // part, a failed numeric literal and the bad start.
    findings::Finding(pipe, cs, findings::Kind::Error).NoRecord();
}

// A note; "WP" files it as a memo.
void ReportNote(TCorrectScode& cs, const findings::Pipeline& pipe, const findings::Msg& msg, std::int32_t line,
                std::initializer_list<findings::MsgArg> args)
{
    findings::Finding f(pipe, cs, msg.GetKind());
    findings::Configure(f, msg);
    // StoreDecimal is the only caller, with the two range notes, so every memo this check files is
    // a range note.
    f.RecordKind(kMsgKindMemo);
    findings::Say(f, msg, line, args);
}

// The full-width services that follow some findings, by text type.
void ZenWordCheck(TCorrectScode& cs, std::string_view t, std::int32_t line)
{
    // Each pair of overloads lets the template call one name and reach the narrow or the wide (…W)
    // service by the type of its text.
    lexer::ZenKMoziA(cs, t, line);
}
void ZenWordCheck(TCorrectScode& cs, std::u16string_view t, std::int32_t line)
{
    lexer::ZenKMoziW(cs, t, line);
}
void ZenSpaceOnUndefined(TCorrectScode& cs, std::string_view t, std::int32_t line)
{
    lexer::ZenKSpace20(cs, t, line);
}
void ZenSpaceOnUndefined(TCorrectScode& cs, std::u16string_view t, std::int32_t line)
{
    lexer::ZenKSpace20W(cs, t, line);
}
void ZenSpaceOnDecimal(TCorrectScode& cs, std::string_view t, std::int32_t line)
{
    lexer::ZenKSpace20NA(cs, t, line);
}
void ZenSpaceOnDecimal(TCorrectScode& cs, std::u16string_view t, std::int32_t line)
{
    lexer::ZenKSpace20NW(cs, t, line);
}

// The kind tags of the numeric literal records, narrow and wide.
struct LiteralTags {
    const char* hex;
    const char* unsigned_dec;
    const char* signed_dec;
};
// Narrow records tell a signed decimal literal from an unsigned one; wide records use one tag for
// both. kTags picks the set by C.
constexpr LiteralTags kNarrowLiteralTags{"Hex LiteralConst", "Dec LiteralDecConst", "Dec LiteralConst"};
constexpr LiteralTags kWideLiteralTags{"LiteHexConst", "LiteDecConst", "LiteDecConst"};

void SetLiteralText(TLiteConst& rec, std::string_view t) { rec.StrA = t; }
void SetLiteralText(TLiteConstW& rec, std::u16string_view t) { rec.StrW = t; }

// The address operand of one line.
template <class A>
class AdrConstCheck {
public:
    using C = typename A::Char;
    using Text = std::basic_string<C>;
    using Rec = typename A::Record;

    AdrConstCheck(const line_access::Ctx& c, const AdrConstDesc& d, std::int32_t line)
        : c_(c), d_(d), cs_(c.cs), line_(line) {}

    int Run(std::int32_t k)
    {
        // Only buffer storages can lack a store, and both cases share one report. If store 0
        // exists, operand k's buffer is the one missing and the result is kAdrConstNoOperandStore
        // (2); otherwise it is kAdrConstNoFieldStore (1).
        if constexpr (A::kBuffers) {
            if (!A::HasStore(c_, line_, 0) || !A::HasStore(c_, line_, k)) {
                findings::Report(d_.pipe, cs_, texts::kAdrNoBuffer, line_, {0, line_});
                return A::HasStore(c_, line_, 0) ? kAdrConstNoOperandStore : kAdrConstNoFieldStore;
            }
        }
        // Every path reads this owned copy through views, so t_ must be set before dispatch, and
        // no view of it may outlive the check.
        t_ = Text(A::Oprnd(c_, line_, k));
        const View<C> t(t_);
        // An empty operand gives first = 0, matches no form and ends in BadStart. second is 0 for
        // one-character text, so "+" or "=" alone also ends there.
        const C first = t.empty() ? C(0) : t[0];
        const C second = t.size() > 1 ? t[1] : C(0);
        // A register is no address. The check only sees two-word lines, where
        // a register can stand only by mistake (LD GR1,GR2,GR3 takes GR2 as
        // its address): as a name it is never found, since no label may be
        // called GR0-GR7, and is reported, instead of becoming address 0.
        if (casl::chars::IsUpperLetter(first)) return Name();
        if (first == C('#')) return Hex();
        if (IsDigit(first)) return UnsignedDecimal();
        // A sign counts as a decimal only when a digit follows: "-5" is signed, while "-A" falls
        // through to BadStart.
        if ((first == C('+') || first == C('-')) && IsDigit(second)) return SignedDecimal();
        // After '=' the second character picks the literal: "=#0010" is hex, "=12" unsigned, "=-1"
        // signed and "='AB'" a character literal. "=+" without a digit, or "=X", goes to BadStart.
        if (first == C('=')) {
            const View<C> s = t.substr(1);
            if (second == C('#')) return NumericLiteral(s, /*hex=*/true, kTags().hex);
            if (IsDigit(second)) return NumericLiteral(s, false, kTags().unsigned_dec);
            if ((second == C('+') || second == C('-')) && t.size() > 2 && IsDigit(t[2])) {
                return NumericLiteral(s, false, kTags().signed_dec);
            }
            if (second == C('\'')) return CharLiteral(s);
        }
        return BadStart();
    }

private:
    static constexpr const LiteralTags& kTags()
    {
        return std::is_same_v<C, char> ? kNarrowLiteralTags : kWideLiteralTags;
    }

    // Every plain finding prints the whole operand as {1}; {2} is 0 unless a length is passed.
    void Report(const findings::Msg& msg, std::int64_t n = 0)
    {
        findings::Report(d_.pipe, cs_, msg, line_, {View<C>(t_), n});
    }

    Rec& Line() { return *A::Line(c_, line_); }

    // The resolved value becomes the line's second word, and the word of its
    // second word record when it has one.
    void SetSecondWord(std::int64_t value, const char* numeric_tag = nullptr)
    {
        const std::int32_t word = Word16(value);
        A::SetWord2(c_, line_, word);
        Rec* rec = A::Line(c_, line_);
        // A line with fewer than two word records only gets SetWord2. A null tag, as Name passes,
        // leaves the existing tag in place.
        if (rec == nullptr || rec->vecWord.size() < 2) return;
        rec->vecWord[1].Word = word;
        if (d_.tags_second_word && numeric_tag != nullptr) rec->vecWord[1].WordTag = numeric_tag;
    }

    int Name()
    {
        const View<C> t(t_);
        // Both helpers return a number above 0 when they find a character. These findings do not
        // stop the check: "Ab" is reported both as non-alphanumeric and as lowercase, and is still
        // looked up.
        if (casl::chars::FirstNonUpAlnumPos(t) > 0) {
            Report(texts::kAdrNonAlnumName);
            ZenWordCheck(cs_, t, line_);
        }
        if (casl::chars::FirstLowerPos(t) > 0) Report(texts::kAdrLowerName);
        // Length is counted in code units. "ABCDEFGHI" (9) is reported with {2} = 9 and returns
        // kAdrConstTooLong before any lookup.
        if (t.size() > 8) {
            Report(texts::kAdrNameTooLong, static_cast<std::int64_t>(t.size()));
            return kAdrConstTooLong;
        }
        const NameTarget target = ResolveAdrName<A>(c_, line_, t);
        if (target.kind == NameTarget::Kind::kNone) {
            Report(texts::kAdrUndefinedName);
            ZenSpaceOnUndefined(cs_, t, line_);
            return kAdrConstUndefined;
        }
        SetSecondWord(target.address);
        // A program name is still resolved as an address. Only an opcode other than CALL or LAD
        // adds the warning, and the result stays kAdrConstOk.
        if (target.kind == NameTarget::Kind::kProgram) {
            const View<C> op = A::Opcode(c_, line_);
            if (!casl::chars::EqualsAscii(op, "CALL") && !casl::chars::EqualsAscii(op, "LAD")) {
                Report(texts::kAdrExternalProgram);
            }
        }
        return kAdrConstOk;
    }

    int Hex()
    {
        const View<C> t(t_);
        // m counts the characters after '#': "#" gives 0 and "#12" gives 2. Bad digits are
        // reported but do not stop the check, so "#12G4" still gets a value.
        const auto m = static_cast<std::int64_t>(t.size()) - 1;
        bool bad_digit = false;
        for (const C ch : t.substr(1)) bad_digit = bad_digit || !IsUpperHexDigit(ch);
        if (bad_digit) Report(texts::kAdrBadHexDigit);
        if (m == 0) {
            Report(texts::kAdrHashAlone);
            return kAdrConstHashAlone;
        }
        // More than four digits, for example "#12345" with m = 5, prints two parts in one finding
        // and counts a second error. It then falls through, stores the value and returns
        // kAdrConstOk.
        if (m > 4) {
            {
                findings::Finding f(d_.pipe, cs_, findings::Kind::Error);
                findings::Configure(f, texts::kAdrHexTooLong);
                findings::Say(f, texts::kAdrHexTooLong, line_, {t, m});
                findings::Say(f, texts::kAdrHexTooLongCount, line_, {t, m});
            }
            CountOneError(cs_, d_.pipe);  // the second part counts apart
        } else if (m < 4) {
            findings::Finding f(d_.pipe, cs_, findings::Kind::Error);
            findings::Configure(f, texts::kAdrHexTooShort);
            findings::Say(f, texts::kAdrHexTooShort, line_, {t, m});
            findings::Say(f, m == 1 ? texts::kAdrHexDigitOne : texts::kAdrHexDigitMany, line_, {t, m});
            return kAdrConstHexTooShort;
        }
        SetSecondWord(HexConstValue<C>(cs_, d_.pipe, t, line_, 0));
        if (d_.tags_second_word && Line().vecWord.size() > 1) {
            // The narrow members read the constant again for the word record.
            SetSecondWord(HexConstValue<C>(cs_, d_.pipe, t, line_, 0), "Hex AdrConst");
        }
        return kAdrConstOk;
    }

    int UnsignedDecimal()
    {
        const View<C> t(t_);
        // The first character is a digit here, so the text is never empty. "12A" is reported and
        // goes through the full-width check for decimals.
        if (!AllDigits(t)) {
            Report(texts::kAdrDecNonDigit);
            ZenSpaceOnDecimal(cs_, t, line_);
            return kAdrConstBadUnsignedDec;
        }
        return StoreDecimal(texts::kAdrUnsignedOutOfRange);
    }

    int SignedDecimal()
    {
        const View<C> t(t_);
        // Run has already seen the sign at index 0 and a digit at index 1, so only the tail from
        // index 2 is checked.
        if (!AllDigits(t.substr(2))) {
            Report(texts::kAdrSignedDecNonDigit);
            return kAdrConstBadSignedDec;
        }
        return StoreDecimal(texts::kAdrSignedOutOfRange);
    }

    // The value as read; outside -32768..65535 a note says that memory keeps
    // its lower 16 bits, and the value is used all the same.
    int StoreDecimal(const findings::Msg& note)
    {
        const std::int32_t v = ParseDecimal(View<C>(t_)).value;
        // 65535 + 32768 = 98303 is the largest value with no note, so "65536" gets one. "-32768"
        // gets none and "-32769" gets one. The result stays kAdrConstOk either way.
        if (static_cast<std::int64_t>(v) + 32768 > 98303 || v < -32768) {
            ReportNote(cs_, d_.pipe, note, line_, {View<C>(t_), 0});
        }
        SetSecondWord(v, "Dec AdrConst");
        return kAdrConstOk;
    }

    // "=#hhhh", "=ddd", "=+ddd", "=-ddd": s is the text after "=". The
    // record keeps the pool place of the record it replaces, so a second run
    // of the address pass leaves the second word on the literal's address.
    int NumericLiteral(View<C> s, bool hex, const char* tag)
    {
        // A failed check counts one more error and returns kAdrConstBadSignedDec, even for a hex
        // literal. Neither the record nor the second word is changed.
        const int checked = hex ? CheckHexConst<C>(cs_, d_.pipe, s, line_, 0) : CheckDecConst<C>(cs_, d_.pipe, s, line_, 0);
        if (checked < 0) {
            CountOneError(cs_, d_.pipe);
            return kAdrConstBadSignedDec;
        }
        const std::int32_t v = hex ? HexConstValue<C>(cs_, d_.pipe, s, line_, 0) : DecConstValue<C>(cs_, d_.pipe, s, line_, 0);
        LiteralOf<Rec> rec;
        SetLiteralText(rec, View<C>(t_));
        rec.WordKazu = 1;
        rec.Value = Word16(v);
        rec.DataTypeStrFlag = tag;
        Rec& line = Line();
        // Clearing and pushing leaves exactly one literal record on the line after this path.
        if (!line.vecLiteConst.empty()) {
            rec.LiteIndex = line.vecLiteConst.front().LiteIndex;
            rec.Adr = line.vecLiteConst.front().Adr;
        }
        const std::int32_t adr = rec.Adr;
        line.vecLiteConst.clear();
        line.vecLiteConst.push_back(std::move(rec));
        A::SetWord2(c_, line_, adr);
        return kAdrConstOk;
    }

    // "='...'": s is the literal from its apostrophe on.
    int CharLiteral(View<C> s)
    {
        // Only a successful build moves the second word to the literal's address. The result is
        // kAdrConstOk either way.
        if (BuildCharLiteral<Rec>(c_.b, line_, s) == 0) {
            A::SetWord2(c_, line_, Line().vecLiteConst.front().Adr);
        }
        return kAdrConstOk;
    }

    int BadStart()
    {
        const View<C> t(t_);
        std::int32_t pos = 0;
        // Worked cases. For "-A", '-' is reported at position 1 and there is no lowercase, so NA,
        // AP and NW count one more error and WP counts none. An empty operand reports nothing, so
        // every pipeline counts one. For "a1", 'a' is reported along with the lowercase finding,
        // and nothing more is counted.
        const bool reported = ReportNonAdrConstMozi<C>(cs_, d_.pipe, t, line_, pos) == 1;
        const bool lower = casl::chars::FirstLowerPos(t) > 0;
        if (lower) Report(texts::kAdrBadStartLower);
        // Every bad start ends with an error counted; "WP" counts it with
        // the lowercase finding only, unless nothing was reported at all.
        if (!lower && (d_.bad_start_counts_always || !reported)) CountOneError(cs_, d_.pipe);
        return kAdrConstBadStart;
    }

    // c_ and d_ are references, so the context and the description must outlive the check object,
    // which lives for a single Run.
    const line_access::Ctx& c_;
    const AdrConstDesc& d_;
    TCorrectScode& cs_;
    std::int32_t line_;
    Text t_;
};

}  // namespace

template <class A>
int CheckAdrConst(const line_access::Ctx& c, const AdrConstDesc& d, std::int32_t line, std::int32_t k)
{
    // A missing line returns kAdrConstUndefined before any check, and nothing is reported here.
    if (A::Line(c, line) == nullptr) return kAdrConstUndefined;
    return AdrConstCheck<A>(c, d, line).Run(k);
}

template <class C>
int ReportNonAdrConstMozi(TCorrectScode& cs, const findings::Pipeline& pipe, std::basic_string_view<C> text,
                          std::int32_t line, std::int32_t& pos)
{
    // at is 1-based. For "AB-C" it is 3: the report prints 3 and pos receives 2.
    const int at = casl::chars::FirstNonUpAlnumPos(text);
    if (at == 0) return 0;
    pos = at - 1;
    findings::Report(pipe, cs, texts::kAdrInvalidChar, line, {text, static_cast<std::int64_t>(at)});
    return 1;
}

// Explicit instantiations for both character types, because the template is defined only in this
// unit.
template int ReportNonAdrConstMozi<char>(TCorrectScode&, const findings::Pipeline&, std::string_view, std::int32_t,
                                         std::int32_t&);
template int ReportNonAdrConstMozi<char16_t>(TCorrectScode&, const findings::Pipeline&, std::u16string_view,
                                             std::int32_t, std::int32_t&);

}  // namespace constants

// The members: each one's storage and description, generated from one list.
#define ADR_CONST_MEMBER(name, access, desc)                                                      \
    template int constants::CheckAdrConst<line_access::access>(const line_access::Ctx&,           \
                                                               const constants::AdrConstDesc&,    \
                                                               std::int32_t, std::int32_t);       \
    int name(std::int32_t i, std::int32_t k)                                                      \
    {                                                                                             \
        return constants::CheckAdrConst<line_access::access>(line_access::Globals(), desc, i, k); \
    }
// Each line instantiates CheckAdrConst for one storage and defines a member on the global context.
// NA is narrow inline, AP narrow buffer and NW wide inline; CkAdrConst20NWP is wide buffer with
// the WP description.
ADR_CONST_MEMBER(CkAdrConst20NA, NarrowInline, constants::kAdrConstNA)
ADR_CONST_MEMBER(CkAdrConst20AP, NarrowBuffer, constants::kAdrConstAP)
ADR_CONST_MEMBER(CkAdrConst20NW, WideInline, constants::kAdrConstNW)
ADR_CONST_MEMBER(CkAdrConst20NWP, WideBuffer, constants::kAdrConstWP)
#undef ADR_CONST_MEMBER

int DetNonAdrConstMoziPosAW(std::string_view text, std::int32_t& pos)
{
    return constants::ReportNonAdrConstMozi<char>(*pCorrectScode, findings::kNA, text, 0, pos);
}

// The wide form reports on the WP pipeline with the caller's line i.
int DetNonAdrConstMoziPosAW(std::u16string_view text, std::int32_t i, std::int32_t& pos)
{
    return constants::ReportNonAdrConstMozi<char16_t>(*pCorrectScode, findings::kWP, text, i, pos);
}
