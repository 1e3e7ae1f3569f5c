// The final operand records of the DC lines of one program: value, word
// count, kind tag and character items, from the operand texts.
#include "directives/dc_memory_words.h"

#include "constants/char_constant.h"
#include "constants/label_index.h"
#include "constants/numbers.h"
#include "directives/const_oprnd_records.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_text.h"
#include "directives/dc_words_msgs.h"

namespace directives {

namespace {

using findings::Report;

template <class Rec>
void Complete(Rec& rec, std::int32_t value, std::int32_t words, std::string_view tag)
{
    rec.Value = value;
    rec.WordKazu = words;
    SetTag(rec, tag);
}

// "#hhhh": its hexadecimal digits (a lone '#' reads 0).
template <class Rec>
void HexWords(Rec& rec)
{
    const auto t = ViewOf(rec);
    Complete(rec, constants::Word16(constants::ParseHexDigits(t, 1).value), 1, "Hex");
}

// A decimal constant; outside -32768..32767 a note tells that memory keeps
// its lower 16 bits.
template <class Rec>
void DecWords(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, Rec& rec)
{
    const std::int32_t v = constants::ParseDecimal(ViewOf(rec)).value;
    if (v < -32768 || v > 32767) Report(p.pipe, c.cs, msg::kDecOutOfRangeNote, line, {k, k, v});
    Complete(rec, constants::Word16(v), 1, "Dec");
}

// A label of the line's program, or another program: its address. Not found:
// reported, the record stays as it was; false.
template <class A, class Rec>
bool AdrWords(const Ctx& c, const DcDsPipe& p, std::int32_t line, Rec& rec)
{
    const typename A::View name(TextOf(rec));
    const constants::NameTarget target = ResolveDcName<A>(c, line, name);
    if (target.kind == constants::NameTarget::Kind::kNone) {
        Report(p.pipe, c.cs, msg::kWordsAdrConstNotFound, line, {name});
        return false;
    }
    Complete(rec, constants::Word16(target.address), 1, p.label_tag);
    return true;
}

// One word per character (UTF-16 code unit); returns how many.
template <class Rec>
std::int32_t CharWords(const Ctx& c, const DcDsPipe& p, std::int32_t line, std::int32_t k, Rec& rec)
{
    std::u16string units;
    if constexpr (std::is_same_v<Rec, TLiteConst>) {
        rec.StrW = AsUtf16(std::string_view(rec.StrA));
        units = constants::CharConstUnits(std::string_view(rec.StrA));
    } else {
        units = constants::CharConstUnits(std::u16string_view(rec.StrW));
    }
    const auto n = static_cast<std::int32_t>(units.size());
    rec.vecMozi = CharConstItems(units);
    Complete(rec, 0, n, p.char_tag);
    if (n == 0 && p.pipe.wide) Report(p.pipe, c.cs, msg::kWordsCharConstEmpty, line, {TextOf(rec), k});
    return n;
}

// One DC line. Returns false when the pipeline ends the program's words at
// an operand that has none.
template <class A>
bool LineWords(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using C = typename A::Char;
    auto* records = A::DcOprnds(c, line);
    if (records == nullptr) return true;
    // Completed in place: a step reads and writes only its own record, and
    // the record where the walk stops is left as it was.
    auto& recs = *records;
    typename A::Text rebuilt;
    if (p.rebuilds_operand_field) rebuilt.reserve(A::Oprnd(c, line, 0).size());
    std::int32_t sum = 0;
    std::int32_t looked = static_cast<std::int32_t>(recs.size());
    bool ends_program = false;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        auto& rec = recs[i];
        const auto k = static_cast<std::int32_t>(i);
        // The steps below write the record's value, count and tag, never
        // its text.
        const std::basic_string_view<C> t = ViewOf(rec);
        const C first = CharAt(std::basic_string_view<C>(t), 0);
        const bool lone = t.size() == 1;
        const bool sign_digit = IsSign(first) && IsDigit(CharAt(std::basic_string_view<C>(t), 1));
        const bool no_value =
            t.empty() || (lone && IsSign(first)) || (lone && first == C('#') && p.tells_bad_dc_operands);
        const bool known = first == C('#') || IsApost(first) || IsDigit(first) || IsUpperLetter(first) || sign_digit ||
                           (IsSign(first) && p.tells_bad_dc_operands);
        if (no_value || !known) {
            // No words: the wide records end the line at an operand without
            // its value and go on after one of no kind; the narrow ones end
            // the program's words (told and counted all the same, so that no
            // line is left without its words in silence).
            Report(p.pipe, c.cs, 1, no_value ? msg::kWordsEmptyOperand : msg::kWordsUnknownOperand, line,
                   {std::basic_string_view<C>(t), k + 1});
            if (no_value || !p.tells_bad_dc_operands) {
                looked = k;
                ends_program = !p.tells_bad_dc_operands;
                break;
            }
        } else if (first == C('#')) {
            HexWords(rec);
            sum += 1;
        } else if (IsApost(first)) {
            sum += CharWords(c, p, line, k, rec);
        } else if (IsUpperLetter(first)) {
            AdrWords<A>(c, p, line, rec);
            sum += 1;
        } else {
            DecWords(c, p, line, k, rec);
            sum += 1;
        }
        rebuilt += t;
        if (i + 1 < recs.size()) rebuilt += C(',');
    }
    if (!ends_program) A::SetOprndCount(c, line, looked);  // else the count stays as it was
    A::SetWordKazu(c, line, sum);
    // A line whose operands were never split keeps its field.
    if (p.rebuilds_operand_field && !recs.empty()) A::SetField(c, line, rebuilt);
    return !ends_program;
}

}  // namespace

template <class A>
int SetDcMemoryWords(const Ctx& c, const DcDsPipe& p, std::int32_t prg)
{
    const constants::ScopedLabelIndex<A> labels(c);
    return ForEachLineOf<A>(c, prg, "DC", [&](std::int32_t line) { return LineWords<A>(c, p, line); }) ? 0 : -1;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(SetDcMemoryWords)

}  // namespace directives
