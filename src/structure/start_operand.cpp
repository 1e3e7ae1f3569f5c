#include "structure/start_operand.h"

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_records.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

constexpr std::int32_t kJumpWord = 0x6400;  // JUMP adr, no index register
constexpr std::size_t kMaxOperandLen = 8;

using findings::Kind;
using findings::kSetNW;
using findings::kSetWP;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// {1} the operand, {2} its length. "WP" files its findings with the head in
// the record; "NaW"/"NWW" files none and writes the operand before the head
// of an invalid character.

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
            "The address constant should be written in uppercase alphanumeric letters. {br}");
inline constexpr Msg kTooLong =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetWP, "{rec-head}{s1}{head}{q1}{br} アドレス定数は８文字以内の制限がある。{br}{2} 文字ある。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{q1}{br}An address constant must be 1 to 8 characters in length. {br}"
            "There are {2} in it.{br}")
        .Ja(kSetNW, "{s1}{head}{q1} アドレス定数は８文字以内。{2} 文字ある。{br}")
        .En(kSetNW, "{s1}{head}{q1}An address constant must be 1 to 8 characters in length. {br}{br}");
inline constexpr Msg kNoMatch =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .En(kSetWP, "{rec-head}{s1}{head}{q1}{br}No label or program name matches the address constant of {q1}. {br}")
        .Ja(kSetNW, "{s1}{head}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .En(kSetNW, "{s1}{head}{q1}. {br}The address constant does not match any label or program name. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const StartOperandDesc kCkStartAdrOperandWP{
    .pipe = findings::kWP,
    .accepts_program_names = true,
    .zen_space_on_operand = {.wide = lexer::ZenKSpace20W},
    .zen_mozi_on_operand = {.wide = lexer::ZenKakuMoziStrW},
    .zen_space_after_no_match = {.wide = lexer::ZenKSpace20NW},
};
const StartOperandDesc kCkStartAdrOperandNW{
    .pipe = findings::kNW,
    .accepts_program_names = true,
    .zen_space_on_operand = {},
    .zen_mozi_on_operand = {},
    .zen_space_after_no_match = {.wide = lexer::ZenKSpace20NW},
};

template <class A>
int CkStartAdrOperand(const Ctx& c, const StartOperandDesc& d, std::int32_t prg_i, std::int32_t line_i)
{
    using Text = typename A::Text;
    using View = typename A::View;
    TCorrectScode& cs = c.cs;
    const std::optional<line_access::LineSpan> prg = A::Program(c, prg_i);
    if (!prg || !A::HasLine(c, line_i)) return 1;

    const Text op(A::SlotText(c, line_i, 1));
    // Step 1: no operand, one word 0.
    if (op.empty()) {
        A::SetWords(c, line_i, {0, 0, 1});
        return 0;
    }

    // Step 2: only A-Z and 0-9. The check goes on after a finding.
    if (text::FirstNonUpAlnumPos<typename A::Char>(op) > 0) {
        findings::Report(d.pipe, cs, kInvalidChar, line_i, {View(op)});
    }
    // Step 3: full-width characters, reported by the shared checks.
    d.zen_space_on_operand(cs, View(op), line_i);
    d.zen_mozi_on_operand(cs, View(op), line_i);
    // Step 4: at most 8 characters.
    if (op.size() > kMaxOperandLen) {
        findings::Report(d.pipe, cs, kTooLong, line_i, {View(op), static_cast<std::int64_t>(op.size())});
        return 1;
    }
    // Step 5: a label of the program. Its address is the program's start
    // address plus the words of the lines before it, so it is right in the
    // check stage, before the later lines have addresses of their own.
    std::int64_t adr = A::PrgStartAdr(c, prg_i);
    for (std::int32_t k = prg->start; k < prg->end; ++k) {
        if (!A::HasLine(c, k)) break;
        if (A::Label(c, k) == View(op)) {
            A::SetWords(c, line_i, {kJumpWord, static_cast<std::int32_t>(adr), 2});
            A::SetLabelUsed(c, k, true);
            return 0;
        }
        adr += A::Words(c, k).kazu;
    }
    // Step 6: the name of a program of the file.
    if (d.accepts_program_names) {
        for (std::int32_t p = 0; p < A::ProgramCount(c); ++p) {
            if (A::PrgName(c, p) != View(op)) continue;
            const std::int32_t other_start = A::Program(c, p)->start;
            if (!A::HasLine(c, other_start)) continue;
            A::SetWords(c, line_i, {kJumpWord, A::LineAdr(c, other_start), 2});
            A::SetLabelUsed(c, other_start, true);
            A::SetCalled(c, p, true);
            return 0;
        }
    }
    // Step 7: nothing matches.
    findings::Report(d.pipe, cs, kNoMatch, line_i, {View(op)});
    d.zen_space_after_no_match(cs, View(op), line_i);
    return 1;
}

template int CkStartAdrOperand<line_access::WideInline>(const Ctx&, const StartOperandDesc&, std::int32_t,
                                                        std::int32_t);
template int CkStartAdrOperand<line_access::WideBuffer>(const Ctx&, const StartOperandDesc&, std::int32_t,
                                                        std::int32_t);

}  // namespace structure

#define ORVANE_DEFINE_START_OPERAND_MEMBER(name, fn, access, desc)                 \
    int name(std::int32_t prg, std::int32_t line, std::int32_t /*unused*/)          \
    {                                                                               \
        return fn<line_access::access>(line_access::Globals(), desc, prg, line);    \
    }
ORVANE_START_OPERAND_MEMBERS(ORVANE_DEFINE_START_OPERAND_MEMBER)
