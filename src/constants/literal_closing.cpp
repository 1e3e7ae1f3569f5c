/*
 * Runs the literal-closing pass over one program's lines and offers its two steps (the scan to a
 * closing apostrophe, then the test of what follows it) to narrow and wide callers. For each
 * non-DC operand field it fills the checker's work buffer with the field minus the blanks after
 * its first "=", finds the first "='", scans and tests it, and calls the comma-blank routines. It
 * then writes the buffer back to the line. The work buffer exists only from the start to the end
 * of one pass. The GL10 wrappers at the end adapt int positions and the global checker to the same
 * two steps.
 */
#include "constants/literal_closing.h"

#include <optional>
#include <string>
#include <type_traits>

#include "constants/literal_sign_texts.h"
#include "constants/constant_text.h"
#include "lexer/dc_text_functions.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace constants {

const LiteralClosingDesc kLiteralClosingNarrow{.pipe = findings::kNA, .reports_stale_buffer = true};
const LiteralClosingDesc kLiteralClosingWide{.pipe = findings::kNW, .reports_stale_buffer = false};

namespace {

// A work buffer that outlived its pass: a program error.
inline constexpr findings::Msg kStaleWorkBuffer =
    findings::Msg(findings::Kind::PrgError)
        .Counts(findings::Counter::Error)
        .Both("Prg Error: chMoziH should have been NULL.{br}");

template <class C>
std::optional<std::basic_string<C>>& WorkBuffer(TCorrectScode& cs)
{
    // Chosen at compile time: char text uses the narrow buffer, any other unit type uses the wide
    // one.
    if constexpr (std::is_same_v<C, char>) {
        return cs.chMoziH;
    } else {
        return cs.wchMoziH;
    }
}

// The blanks beside the commas of the checker's literal text, which the
// members on the global objects edit.
// A field without a blank, TAB, ';', NUL or "='" comes out of the steps of
// CheckLiteralClosing as it went in, and has no literal to check. (None of
// these bytes is ever the trail byte of a CP932 character.)
template <class C>
bool LeftAsItIs(std::basic_string_view<C> field)
{
    // For example "GR1,LAB" has none of these and is skipped, while "GR1, ='A'" has a blank and is
    // processed.
    for (std::size_t i = 0; i < field.size(); ++i) {
        const C ch = field[i];
        if (ch == C(' ') || ch == C('\t') || ch == C(';') || ch == C(0)) return false;
        if (ch == C('=') && i + 1 < field.size() && field[i + 1] == C('\'')) return false;
    }
    return true;
}

template <class C>
void RemoveSpaceAroundComma()
{
    if constexpr (std::is_same_v<C, char>) {
        RemoveSpaceAroundCommaToLiteA();
    } else {
        RemoveSpaceAroundCommaToLiteW();
    }
}

}  // namespace

template <class C>
void FindCharConstEnd(std::size_t& pos, std::basic_string_view<C> text)
{
    // kNone means no closing apostrophe was found, so pos goes to the text size, which
    // CharConstClosing reads as not closed.
    const std::size_t close = text::ClosingApost(text, pos);
    pos = close == text::kNone ? text.size() : close;
}

template <class C>
int CharConstClosing(TCorrectScode& cs, const findings::Pipeline& pipe, std::int32_t line, std::size_t& pos,
                     std::basic_string_view<C> text)
{
    // pos at the end means the scan found no closing apostrophe, so control falls through to the
    // report.
    if (pos < text.size()) {
        if (text[pos] != C('\'')) return 0;
        switch (text::CharAt(text, pos + 1)) {
            case C(0): return 10;
            case C(','): return 20;
            case C(';'): return 30;
            default: break;
        }
        ++pos;
        while (text::IsWhite(text::CharAt(text, pos))) ++pos;
        switch (text::CharAt(text, pos)) {
            case C(','): return 40;
            case C(';'): return 50;
            case C(0): return 60;
            default: break;
        }
    }
    findings::Report(pipe, cs, texts::kCharConstNotClosed, line, {text});
    return -1;
}

template <class A>
int CheckLiteralClosing(const line_access::Ctx& c, const LiteralClosingDesc& d, std::int32_t prg)
{
    using C = typename A::Char;
    using View = std::basic_string_view<C>;
    auto& buf = WorkBuffer<C>(c.cs);
    // Checked before emplace, which would otherwise hide a buffer left set by an earlier pass.
    if (buf && d.reports_stale_buffer) findings::Report(d.pipe, c.cs, kStaleWorkBuffer, 0);
    buf.emplace();
    const auto span = A::Program(c, prg);
    // Without a span the body never runs, but the buffer is still created and reset.
    for (std::int32_t l = span ? span->start : 0; span && l < span->end; ++l) {
        // Fields accepted by LeftAsItIs are neither checked nor rewritten.
        if (text::EqualsAscii(A::Opcode(c, l), "DC") || LeftAsItIs(A::Field(c, l))) continue;
        *buf = text::WithoutBlanksAfterFirstEq(A::Field(c, l));
        // For "GR1,='AB'" apost is 4, and pos starts at 5 on the opening apostrophe. The scan
        // stops at 8 and the test returns 10 because nothing follows. For "GR1,='AB" pos ends at
        // 8, the size, and both findings are reported.
        const std::size_t apost = text::FindAscii(View(*buf), "='");
        if (apost != text::kNone) {
            std::size_t pos = apost + 1;
            FindCharConstEnd(pos, View(*buf));
            if (CharConstClosing(c.cs, d.pipe, l, pos, View(*buf)) < 0) {
                findings::Report(d.pipe, c.cs, c.b.LangIndex, texts::kLiteralNotClosed, l, {View(*buf), l});
            }
        }
        // Runs after the closing test and before the write-back, so the line receives the buffer
        // as it stands after these routines, whether or not the literal was closed.
        RemoveSpaceAroundComma<C>();
        A::SetField(c, l, View(*buf));
    }
    // Leaves the buffer empty so that the next narrow pass does not report it as stale.
    buf.reset();
    return 0;
}

template void FindCharConstEnd<char>(std::size_t&, std::string_view);
template void FindCharConstEnd<char16_t>(std::size_t&, std::u16string_view);
template int CharConstClosing<char>(TCorrectScode&, const findings::Pipeline&, std::int32_t, std::size_t&,
                                    std::string_view);
template int CharConstClosing<char16_t>(TCorrectScode&, const findings::Pipeline&, std::int32_t, std::size_t&,
                                        std::u16string_view);

}  // namespace constants

// Instantiates CheckLiteralClosing for each access type named in the member list.
#define CONSTANTS_INSTANTIATE(name, fn, access, desc) \
    template int fn<line_access::access>(const line_access::Ctx&, const constants::LiteralClosingDesc&, std::int32_t);
CONSTANTS_LITERAL_CLOSING_MEMBERS(CONSTANTS_INSTANTIATE)
#undef CONSTANTS_INSTANTIATE
CONSTANTS_LITERAL_CLOSING_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)

namespace {

// A position as the callers keep it; a negative one reads as the start.
template <class C>
int Scan(int& pos, std::basic_string_view<C> text)
{
    // A negative position is read as 0. The result goes back into pos as an int: the closing
    // apostrophe, or the text size.
    std::size_t p = pos < 0 ? 0 : static_cast<std::size_t>(pos);
    constants::FindCharConstEnd(p, text);
    pos = static_cast<int>(p);
    return 0;
}

template <class C>
int Closing(const findings::Pipeline& pipe, std::int32_t line, int& pos, std::basic_string_view<C> text)
{
    std::size_t p = pos < 0 ? 0 : static_cast<std::size_t>(pos);
    // Reports through the global checker, so findings are counted wherever pCorrectScode points.
    const int r = constants::CharConstClosing(*pCorrectScode, pipe, line, p, text);
    pos = static_cast<int>(p);
    return r;
}

}  // namespace

int DetStrConstGL10(int& pos, std::string_view text) { return Scan(pos, text); }
int DetStrConstGL10(int& pos, std::u16string_view text) { return Scan(pos, text); }
// The narrow overload reports through the kNA pipeline and the wide one through kNW.
int IsStrConstClosedGL10(std::int32_t line, int& pos, std::string_view text)
{
    return Closing(findings::kNA, line, pos, text);
}
int IsStrConstClosedGL10(std::int32_t line, int& pos, std::u16string_view text)
{
    return Closing(findings::kNW, line, pos, text);
}
