/*
 * Resolves the address operands of one program in the character-table pipeline. AdrCk3 first sums
 * the word counts of the rows up to the RET line, then walks the same rows and dispatches each by
 * opcode shape and word count. Address operands go to CkAdrConstN, which picks a name, hex,
 * decimal or literal reading by the operand's first character and stores the result as the row's
 * second word. Literal words are appended after the program's code words, so the code-word total
 * and a zeroed literal count must be in place before any literal is laid. RPUSH, RPOP and IN/OUT
 * append their words to the macro word list, which is checked for room first.
 */
#include "constants/address_pass/char_table_address_pass.h"

#include <algorithm>
#include <string>

#include "constants/address_pass/address_pass_texts.h"
#include "constants/address_pass/char_table_address_pass_texts.h"
#include "constants/address_pass/word_lists.h"
#include "constants/char_constant.h"
#include "constants/numbers.h"
#include "instructions/in_out.h"
#include "lexer/full_width_checks.h"
#include "model/casl_chars.h"
#include "model/opcode_table.h"
#include "model/text_utils_chars.h"
#include "platform/codecs.h"
#include "structure/start_operand.h"

namespace constants {

namespace {

using A = line_access::CharTable;
using casl::Op;
using casl::chars::CharAt;
using casl::chars::CharCount;
using casl::chars::IsDigit;
using casl::chars::IsSign;
using casl::chars::IsUpperLetter;
using std::string_view;

// A name longer than this is reported and left unresolved; shorter names go on to the lookup.
constexpr std::int32_t kMaxNameChars = 8;

// Appends one word to the literal word list of the program and returns its
// address. The list is bounded; the count goes on past it, and the size
// check of the program reports a program with more literal words.
std::int32_t LayLiteralWord(const line_access::Ctx& c, std::int32_t row, std::int32_t word)
{
    TCorrectScode& cs = c.cs;
    const std::int32_t k = cs.LiteWordKazuCS;
    // The literal goes after the code words and max_rl_memory_d: with a program start of 100, 40
    // code words, max_rl_memory_d 0 and k = 3, the address is 100 + 40 + 0 + 3 = 143.
    const std::int32_t adr = A::CurrentPrgStartAdr(c) + cs.CodeWordKazuCS + cs.max_rl_memory_d + k;
    // Only an index within the list stores the word; the count and the returned address still
    // advance, so later literals keep consecutive addresses.
    if (k >= 0 && k < TCorrectScode::MaxMemoryLiteral) cs.LiteWordCS[static_cast<std::size_t>(k)] = word;
    // The row is recorded in the slot that AdrSlotN gives for the literal's address.
    c.b.AdrLineN[TBasicData::AdrSlotN(adr)] = row;
    cs.LiteWordKazuCS = k + 1;
    cs.max_rl_memory_l = cs.LiteWordKazuCS;
    return adr;
}

// The macro word list has room for n more words; else the row is reported.
bool MacroRoom(const line_access::Ctx& c, std::int32_t row, std::int32_t n)
{
    // n counts every word the caller will append, so a row either gets all of its words or none.
    if (c.cs.MacroWordKazuCS + n <= TCorrectScode::kMacroWords) return true;
    findings::Report(findings::kNH, c.cs, texts::kMacroWordsFullN, row, {std::int64_t{TCorrectScode::kMacroWords}});
    return false;
}

template <std::size_t N>
void AppendMacroWords(const line_access::Ctx& c, std::int32_t row, const std::array<std::int32_t, N>& words)
{
    if (!MacroRoom(c, row, static_cast<std::int32_t>(N))) return;
    for (const std::int32_t w : words) c.cs.MacroWordCS[static_cast<std::size_t>(c.cs.MacroWordKazuCS++)] = w;
}

void SetSecondWord(const line_access::Ctx& c, std::int32_t row, std::int32_t w) { A::SetWord2(c, row, w); }

// A label of the current program or a program's name.
int ResolveName(const line_access::Ctx& c, std::int32_t row, string_view t)
{
    TCorrectScode& cs = c.cs;
    TBasicData& b = c.b;
    // The search covers only the current program's rows, clipped to the table size; the first
    // matching label wins.
    const std::int32_t end = std::min(cs.EndRowCS, A::kMaxLines);
    for (std::int32_t i = std::max(cs.StartRowCS, 0); i < end; ++i) {
        if (A::Label(c, i) != t) continue;
        const std::int32_t adr = A::Address(c, i).abs;
        SetSecondWord(c, row, adr);
        // The label's absolute address is also kept per row in RowAdrCS, and the label is marked
        // used.
        cs.RowAdrCS[static_cast<std::size_t>(i)] = adr;  // i < kMaxLines: the loop's bound
        A::MarkLabelUsed(c, i);
        return 0;
    }
    // Only when no label matches are the program names tried: the operand becomes that program's
    // start address, the label on its START line is marked used and the program is marked called.
    for (std::int32_t j = 0; j < A::ProgramCount(c); ++j) {
        if (A::PrgName(c, j) != t) continue;
        SetSecondWord(c, row, A::PrgStartAdr(c, j));
        A::MarkLabelUsed(c, b.StartLineN[static_cast<std::size_t>(j)]);
        A::SetCalled(c, j, true);
        return 0;
    }
    // Neither a label nor a program name: the text is reported and checked for full-width spaces,
    // and 1 tells the caller it stayed unresolved.
    findings::Report(findings::kNH, cs, texts::kAdrNUndefined, row, {t});
    lexer::ZenKSpace20(cs, t, row);
    return 1;
}

int NameOperand(const line_access::Ctx& c, std::int32_t row, string_view t)
{
    TCorrectScode& cs = c.cs;
    // Non-alphanumeric and lowercase characters are reported but do not stop the lookup; only the
    // length test returns early.
    if (DetNonUpAlnumMoziPosA(t) > 0) {
        findings::Report(findings::kNH, cs, texts::kAdrNNonAlnum, row, {t});
        lexer::ZenKMoziA(cs, t, row);
    }
    if (IsLowerMoziChH(t) != 0) findings::Report(findings::kNH, cs, texts::kAdrNLowercase, row, {t});
    const auto length = static_cast<std::int64_t>(CharCount(t));
    if (length > kMaxNameChars) {
        findings::Report(findings::kNH, cs, texts::kAdrNTooLong, row, {t, length});
        return 1;
    }
    return ResolveName(c, row, t);
}

int HexOperand(const line_access::Ctx& c, std::int32_t row, string_view t)
{
    TCorrectScode& cs = c.cs;
    if (CkMozi20ACS(t) != 0) findings::Report(findings::kNH, cs, texts::kAdrNHexDigit, row, {t});
    // Digits are counted after the '#'. "#12" has 2 and is reported as short but still parsed; "#"
    // alone has 0 and returns 1; five digits are reported and still parsed.
    const auto digits = static_cast<std::int64_t>(CharCount(t.substr(1)));
    if (digits == 0 || digits > 4) {
        findings::Report(findings::kNH, cs, texts::kAdrNHexLength, row, {t});
        if (digits == 0) {
            findings::Report(findings::kNH, cs, texts::kAdrNHexMissing, row);
            return 1;
        }
        findings::Report(findings::kNH, cs, texts::kAdrNHexDigits, row, {t, digits});
    } else if (digits < 4) {
        findings::Report(findings::kNH, cs, texts::kAdrNHexShort, row, {t, digits});
    }
    // The value passes through Word16 and is narrowed to a signed 16-bit word before it is stored.
    SetSecondWord(c, row, static_cast<std::int16_t>(Word16(ParseHexDigits(t, 1).value)));
    return 0;
}

// A decimal constant; `sign` when it starts with "+" or "-".
int DecimalOperand(const line_access::Ctx& c, std::int32_t row, string_view t, bool sign)
{
    TCorrectScode& cs = c.cs;
    const std::size_t first_digit = sign ? 1 : 0;
    // The scan starts one past the first digit, because CkAdrConstN has already checked that
    // character; any later non-digit is reported and returns 1.
    for (std::size_t i = first_digit + 1; i < t.size(); ++i) {
        if (IsDigit(t[i])) continue;
        if (sign) {
            findings::Report(findings::kNH, cs, texts::kAdrNSignedDecimalDigit, row, {t});
        } else {
            findings::Report(findings::kNH, cs, texts::kAdrNDecimalDigit, row, {t});
            lexer::ZenKSpace20(cs, t, row);
        }
        return 1;
    }
    const std::int32_t v = ParseDecimal(t).value;
    // The accepted range covers both the signed and the unsigned 16-bit readings; a value outside
    // it is reported but still stored.
    if (v < -32768 || v > 65535) {
        findings::Report(findings::kNH, cs, sign ? texts::kAdrNSignedDecimalRange : texts::kAdrNDecimalRange, row);
    }
    SetSecondWord(c, row, Word16(v));
    return 0;
}

int LiteralOperand(const line_access::Ctx& c, std::int32_t row, std::int32_t k, string_view t)
{
    // The character after '=' selects the literal: '#' for hex, a digit or a sign followed by a
    // digit for decimal, a quote for characters.
    const char second = CharAt(t, 1);
    if (second == '#') {
        // The hex digits start at position 2, after "=#".
        const std::int32_t word = static_cast<std::int16_t>(Word16(ParseHexDigits(t, 2).value));
        SetSecondWord(c, row, LayLiteralWord(c, row, word));
        return 0;
    }
    if (IsDigit(second) || (IsSign(second) && IsDigit(CharAt(t, 2)))) return SetLiteralWordN(c, row, k);
    if (second == '\'') return SetLiteStrConstN(c, row, k);
    findings::Report(findings::kNH, c.cs, texts::kAdrNLiteral, row, {t});
    return 1;
}

}  // namespace

int CkAdrConstN(const line_access::Ctx& c, std::int32_t row, std::int32_t k)
{
    const string_view t = A::Oprnd(c, row, k);
    const char first = CharAt(t, 0);
    if (IsUpperLetter(first)) return NameOperand(c, row, t);
    if (first == '#') return HexOperand(c, row, t);
    if (IsDigit(first)) return DecimalOperand(c, row, t, false);
    if (IsSign(first) && IsDigit(CharAt(t, 1))) return DecimalOperand(c, row, t, true);
    if (first == '=') return LiteralOperand(c, row, k, t);
    findings::Report(findings::kNH, c.cs, texts::kAdrNLiteral, row, {t});
    return 1;
}

int SetLiteralWordN(const line_access::Ctx& c, std::int32_t row, std::int32_t k)
{
    const string_view t = A::Oprnd(c, row, k);
    // The '=' is skipped; unlike a decimal address constant, a decimal literal is range-checked as
    // a signed word only.
    const std::int32_t v = ParseDecimal(t.substr(std::min<std::size_t>(1, t.size()))).value;
    if (v < -32768 || v > 32767) {
        findings::Report(findings::kNH, c.cs, texts::kLiteralNDecimalRange, row, {t, std::int64_t{k}, std::int64_t{v}});
    }
    SetSecondWord(c, row, LayLiteralWord(c, row, static_cast<std::int16_t>(Word16(v))));
    return 0;
}

int SetLiteStrConstN(const line_access::Ctx& c, std::int32_t row, std::int32_t k)
{
    const string_view t = A::Oprnd(c, row, k);
    // The characters are UTF-16 code units, read through the one CP932 codec.
    const std::optional<std::u16string> wide = platform::Cp932ToUtf16Strict(t.substr(std::min<std::size_t>(1, t.size())));
    // Text that is not valid CP932 is reported, no literal word is laid and the second word is
    // left as it was; the return is still 0.
    if (!wide) {
        findings::Report(findings::kNH, c.cs, texts::kCharConstNotCp932N, row, {t});
        return 0;
    }
    const std::u16string units = CharConstUnits(std::u16string_view(*wide));
    // Each code unit takes one literal word at consecutive addresses; only the first address
    // becomes the operand, and an empty result lays nothing.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::int32_t adr = LayLiteralWord(c, row, units[i]);
        if (i == 0) SetSecondWord(c, row, adr);
    }
    return 0;
}

int AdrCk3(const line_access::Ctx& c, const CharTableAddressPassDesc& d, std::int32_t)
{
    TCorrectScode& cs = c.cs;
    // The rows run from the program's start row up to its RET line, clipped to the table.
    const std::int32_t first = std::max(cs.StartRowCS, 0);
    const std::int32_t end = std::min(cs.RetLineCS, A::kMaxLines);
    std::int32_t code_words = 0;
    // The total is needed before the walk, because every literal address is computed from
    // CodeWordKazuCS.
    for (std::int32_t row = first; row < end; ++row) code_words += A::Words(c, row).kazu;
    cs.CodeWordKazuCS = code_words;
    cs.LiteWordKazuCS = 0;

    for (std::int32_t row = first; row < end; ++row) {
        const string_view op = A::Opcode(c, row);
        const std::int32_t words = A::Words(c, row).kazu;
        const casl::OpInfo* info = casl::FindOp(op, casl::kInAll);
        // Op::EXIT is used when the opcode is unknown; each dispatch branch that reads info also
        // tests known.
        const Op code = info != nullptr ? casl::OpOf(*info) : Op::EXIT;
        const bool known = info != nullptr;
        if (known && (info->shape == casl::OpShape::kRegAdrOrRegs || info->shape == casl::OpShape::kRegAdr) &&
            words == 2) {
            // The return value of the operand check is ignored: a refused operand is reported but
            // does not stop the pass.
            CkAdrConstN(c, row, 2);
        } else if (known && info->shape == casl::OpShape::kAdr && words == 2) {
            CkAdrConstN(c, row, 1);
        } else if (known && info->family == casl::OpFamily::kInOut && words == info->words) {
            if (d.in_out_operand) {
                d.in_out_operand(row, 1);
                d.in_out_operand(row, 2);
            }
            // The operand checks always run, but the expansion is skipped when the macro list
            // lacks room for its twelve words; absent members are skipped.
            if (MacroRoom(c, row, 12) && d.in_out_words) d.in_out_words(row);
        } else if (known && code == Op::RPUSH && words == info->words) {
            AppendMacroWords(c, row, RpushWords());
        } else if (known && code == Op::RPOP && words == info->words) {
            AppendMacroWords(c, row, RpopWords());
        } else if (known && code == Op::START && (words == 1 || words == 2)) {
            if (d.start_operand) d.start_operand(row, 1);
        } else if (words == 1) {
            // POP, NOP, RET, EXIT, an r1,r2 form, or no opcode: nothing to resolve.
        } else if (op.empty()) {
            // A row without an opcode whose count is not 1 is given a count of 0.
            A::SetWordKazu(c, row, 0);
        } else {
            // Only an unknown opcode ends the pass early with 1; the rows before it keep what was
            // written for them.
            findings::Report(findings::kNH, cs, texts::kUnknownOpcode, row,
                             {op, std::int64_t{row}, std::int64_t{words}});
            return 1;
        }
    }
    return 0;
}

// This pipeline's START operand check and IN/OUT operand check and expansion, called from AdrCk3.
const CharTableAddressPassDesc kAddressPassNH{
    .start_operand = CkStartAdrOperand,
    .in_out_operand = address3_ckN,
    .in_out_words = InOut1N,
};

}  // namespace constants

// The program number is passed through, but the pass ignores it and reads the program's rows from
// StartRowCS and RetLineCS.
int AdrCk3(std::int32_t prg)
{
    return constants::AdrCk3(line_access::Globals(), constants::kAddressPassNH, prg);
}

int CkAdrConstN(std::int32_t row, std::int32_t k)
{
    return constants::CkAdrConstN(line_access::Globals(), row, k);
}

int SetLiteralWordN(std::int32_t row, std::int32_t k)
{
    return constants::SetLiteralWordN(line_access::Globals(), row, k);
}

int SetLiteStrConstN(std::int32_t row, std::int32_t k)
{
    return constants::SetLiteStrConstN(line_access::Globals(), row, k);
}
