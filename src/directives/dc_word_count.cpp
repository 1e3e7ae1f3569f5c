// The memory words of a DC line, counted from its operand records during the
// line checks (the DC memory words count them again when they make them).
#include "directives/dc_word_count.h"

#include "constants/char_constant.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_text.h"
#include "directives/dc_words_msgs.h"
#include "model/correct_scode.h"
#include "model/casl_chars.h"

namespace directives {

namespace {

template <class View>
int CountCharConst(View text)
{
    // The first character is cut with CharLen, so a double-byte CP932 character reaches the
    // message whole rather than as a lone lead byte. The text is reported but still counted below.
    if (text.empty() || !IsApost(text.front())) {
        const View first = text.substr(0, casl::chars::CharLen(text, 0));
        findings::Report(findings::kNW, *pCorrectScode, 1, msg::kCharCountNoApost, 0, {text, first});
    }
    // The count is the number of units CharConstUnits yields for the text, whether or not it began
    // with an apostrophe.
    return static_cast<int>(constants::CharConstUnits(text).size());
}

}  // namespace

template <class A>
int CountDcWords(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using C = typename A::Char;
    using View = typename A::View;
    // Returns -1 for a line that is not DC, and sets no count on it.
    if (!EqualsAscii(A::Opcode(c, line), "DC")) return -1;
    const auto* records = A::DcOprnds(c, line);
    std::int32_t sum = 0;
    for (std::size_t k = 0; records != nullptr && k < records->size(); ++k) {
        const View t(TextOf((*records)[k]));
        const C first = CharAt(t, 0);
        const bool lone = t.size() == 1;
        const auto nr = static_cast<std::int64_t>(k) + 1;
        // An empty operand, or a lone '#' or sign, is skipped when the pipe does not report bad
        // operands; a lone '#' then still counts one word. When it does report, the loop breaks,
        // and the sum of the earlier operands is still stored.
        if (t.empty() || (lone && (first == C('#') || IsSign(first)))) {
            if (!p.tells_bad_dc_operands) {
                sum += first == C('#') ? 1 : 0;
                continue;
            }
            findings::Report(p.pipe, c.cs, 1, msg::kCountEmptyOperand, line, {t, nr});
            break;
        }
        if (IsApost(first)) {
            sum += CountCharConst(t);
        } else if (first == C('#') || IsDigit(first) || IsUpperLetter(first) || (IsSign(first) && IsDigit(t[1]))) {
            sum += 1;
        } else if (!IsSign(first) && p.tells_bad_dc_operands) {
            findings::Report(p.pipe, c.cs, 1, msg::kCountUnknownOperand, line, {t});
            // Returns before SetWordKazu, so the line's word count is left as it was.
            return 1;
        }
    }
    A::SetWordKazu(c, line, sum);
    // Pipes that report bad operands get 0 back. Other pipes get the sum.
    return p.tells_bad_dc_operands ? 0 : sum;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(CountDcWords)

}  // namespace directives

int CountWordKazuAtCharConstNA(std::string_view cp932) { return directives::CountCharConst(cp932); }
int CountWordKazuAtCharConstNW(std::u16string_view text) { return directives::CountCharConst(text); }
