#include "structure/start_operand.h"

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"
#include "lexer/full_width_checks.h"

namespace structure {

namespace {

constexpr std::int32_t kJumpWord = 0x6400;  // JUMP adr, no index register
constexpr std::size_t kMaxOperandLen = 8;

// ---- Texts of the wide members ---------------------------------------------

const Script kInvalidCharWP{
    {kBr, kArg1, " アドレス定数に英大文字と数字以外の文字がある。", kBr},
    {kBr, "No uppercase alphanumeric characters are found in the address constant of ", kArg1, ". ", kBr,
     "The address constant must be written in uppercase alphanumeric letters. ", kBr},
};
const Script kLengthWP{
    {kArg1, kBr, " アドレス定数は８文字以内の制限がある。", kBr, kArg2, " 文字ある。", kBr},
    {kArg1, kBr, "An address constant must be 1 to 8 characters in length. ", kBr, "There are ", kArg2, " in it.", kBr},
};
const Script kNoMatchWP{
    {kBr, "アドレス定数 ", kArg1, " と一致するラベルが存在しない。", kBr},
    {kArg1, kBr, "No label or program name matches the address constant of ", kArg1, ". ", kBr},
};

const Script kInvalidCharNW{
    {kArg1, " アドレス定数に英大文字と数字以外の文字がある。", kBr},
    {"A non-alphanumeric letter is found in the address constant ", "of ", kArg1, ". ",
     "The address constant should be written in uppercase alphanumeric letters. ", kBr},
};
const Script kLengthNW{
    {kArg1, " アドレス定数は８文字以内。", kArg2, " 文字ある。", kBr},
    {kArg1, "An address constant must be 1 to 8 characters in length. ", kBr, kBr},
};
const Script kNoMatchNW{
    {"アドレス定数 ", kArg1, " と一致するラベルが存在しない。", kBr},
    {kArg1, ". ", kBr, "The address constant does not match ", "any label or program name. ", kBr},
};

// ---- The wide members, described -------------------------------------------

int ZenMoziStrW(TCorrectScode& cs, std::u16string_view word, std::int32_t line)
{
    return AnalystZenKakuMoziStrW(cs, word, line);
}

const StartOperandDesc kCkStartAdrOperandWP{
    .pipe = findings::kWP,
    .slot = StartOperandSlot::kStrP1,
    .files_records = true,
    .operand_before_head = false,
    .head_in_record = true,
    .accepts_program_names = true,
    .invalid_char = &kInvalidCharWP,
    .length = &kLengthWP,
    .no_match = &kNoMatchWP,
    .zen_space_on_operand = {.wide = AnalystZenKSpace20W},
    .zen_mozi_on_operand = {.wide = ZenMoziStrW},
    .zen_space_after_no_match = {.wide = AnalystZenKSpace20NW},
};
const StartOperandDesc kCkStartAdrOperandNW{
    .pipe = findings::kNW,
    .slot = StartOperandSlot::kStrN1,
    .files_records = false,
    .operand_before_head = true,
    .head_in_record = false,
    .accepts_program_names = true,
    .invalid_char = &kInvalidCharNW,
    .length = &kLengthNW,
    .no_match = &kNoMatchNW,
    .zen_space_on_operand = {},
    .zen_mozi_on_operand = {},
    .zen_space_after_no_match = {.wide = AnalystZenKSpace20NW},
};

template <class Line>
const auto& OperandOf(const Line& line, StartOperandSlot slot)
{
    return slot == StartOperandSlot::kStrP1 ? line.OprndStrP1 : line.OprndStrN1;
}

}  // namespace

template <class R>
int CkStartAdrOperand(TBasicData& b, TCorrectScode& cs, const StartOperandDesc& d, std::int32_t prg_i,
                      std::int32_t line_i)
{
    using Text = typename R::Text;
    using View = typename R::View;
    auto& lines = R::Lines(b);
    auto& prgs = R::Prgs(b);
    const auto* prg = At(prgs, prg_i);
    auto* start = At(lines, line_i);
    if (prg == nullptr || start == nullptr) return 1;

    const Text op = OperandOf(*start, d.slot);
    // Step 1: no operand, one word 0.
    if (op.empty()) {
        start->Word1 = 0;
        start->Word2 = 0;
        start->word_kazu = 1;
        return 0;
    }

    const Text quoted = text::Quote(View(op));
    auto begin = [&](findings::Finding& f, bool operand_first = false) {
        if (!d.files_records) f.NoRecord();
        f.Subject(View(op));
        if (d.head_in_record) f.HeadInRecord();
        if (operand_first) f.Src(View(op)).Text(": ");
        f.Head(line_i);
    };

    // Step 2: only A-Z and 0-9. The check goes on after a finding.
    if (text::FirstNonUpAlnumPos<typename R::Char>(op) > 0) {
        findings::Finding f(d.pipe, cs, findings::Kind::Error);
        begin(f, d.operand_before_head);
        Say(f, *d.invalid_char, {quoted});
    }
    // Step 3: full-width characters, reported by the shared checks.
    d.zen_space_on_operand(cs, View(op), line_i);
    d.zen_mozi_on_operand(cs, View(op), line_i);
    // Step 4: at most 8 characters.
    if (op.size() > kMaxOperandLen) {
        findings::Finding f(d.pipe, cs, findings::Kind::Error);
        begin(f);
        Say(f, *d.length, {quoted, Num(static_cast<std::int64_t>(op.size()))});
        return 1;
    }
    // Step 5: a label of the program. Its address is the program's start
    // address plus the words of the lines before it, so it is right in the
    // check stage, before the later lines have addresses of their own.
    std::int64_t adr = prg->AbAdrAtStart;
    for (std::int32_t k = prg->StartLine; k < prg->EndLine; ++k) {
        auto* line = At(lines, k);
        if (line == nullptr) break;
        if (line->LabelText == op) {
            start->Word1 = kJumpWord;
            start->Word2 = static_cast<std::int32_t>(adr);
            start->word_kazu = 2;
            line->LabelUsedFlag = true;
            return 0;
        }
        adr += line->word_kazu;
    }
    // Step 6: the name of a program of the file.
    if (d.accepts_program_names) {
        for (auto& other : prgs) {
            if (other.PrgName != op) continue;
            auto* other_start = At(lines, other.StartLine);
            if (other_start == nullptr) continue;
            start->Word1 = kJumpWord;
            start->Word2 = other_start->LineAdr;
            start->word_kazu = 2;
            other_start->LabelUsedFlag = true;
            other.CalledFlag = true;
            return 0;
        }
    }
    // Step 7: nothing matches.
    {
        findings::Finding f(d.pipe, cs, findings::Kind::Error);
        begin(f);
        Say(f, *d.no_match, {quoted});
    }
    d.zen_space_after_no_match(cs, View(op), line_i);
    return 1;
}

template int CkStartAdrOperand<WideRecords>(TBasicData&, TCorrectScode&, const StartOperandDesc&, std::int32_t,
                                            std::int32_t);
template int CkStartAdrOperand<NarrowRecords>(TBasicData&, TCorrectScode&, const StartOperandDesc&, std::int32_t,
                                              std::int32_t);

}  // namespace structure

int CkStartAdrOperandWP(TCorrectScode& cs, std::int32_t prg, std::int32_t line, std::int32_t /*unused*/)
{
    return structure::CkStartAdrOperand<structure::WideRecords>(*pBasicData, cs, structure::kCkStartAdrOperandWP, prg,
                                                                line);
}

int CkStartAdrOperandNW(TCorrectScode& cs, std::int32_t prg, std::int32_t line, std::int32_t /*unused*/)
{
    return structure::CkStartAdrOperand<structure::WideRecords>(*pBasicData, cs, structure::kCkStartAdrOperandNW, prg,
                                                                line);
}

int CkStartAdrOperandWP(std::int32_t prg, std::int32_t line, std::int32_t unused)
{
    return CkStartAdrOperandWP(*pCorrectScode, prg, line, unused);
}

int CkStartAdrOperandNW(std::int32_t prg, std::int32_t line, std::int32_t unused)
{
    return CkStartAdrOperandNW(*pCorrectScode, prg, line, unused);
}
