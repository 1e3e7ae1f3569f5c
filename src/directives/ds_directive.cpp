// The DS directive: the count of zero words a line reserves, checked, counted
// and made into its words.
#include "directives/ds_directive.h"

#include "constants/numbers.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_text.h"
#include "directives/ds_directive_msgs.h"
#include "model/casl_chars.h"

namespace directives {

namespace {

using findings::Report;

// One DS line reserves at most this many words: the memory less the stack.
constexpr std::int32_t kMaxDsWords = 65035;
constexpr std::int32_t kMaxWords = 65535;

// The first character of a count part that is not a digit; a '+' may stand
// first when digits follow it. Empty when the count is well formed.
template <class View>
View NonNumeral(View count)
{
    for (std::size_t i = 0; i < count.size();) {
        const std::size_t len = casl::chars::CharLen(count, i);
        const bool leading_plus = i == 0 && count[i] == typename View::value_type('+') && count.size() > 1;
        if (len != 1 || !(IsDigit(count[i]) || leading_plus)) return count.substr(i, len);
        ++i;
    }
    return {};
}

// The count part of a trimmed DS operand: the text before its first blank.
template <class View>
View CountPart(View text)
{
    return text.substr(0, text.find(typename View::value_type(' ')));
}

// Whether the operand step reports this DS line's operand (empty, or a count
// part with a non-numeral in it). Its count then gets no conversion notice
// as well: one mistake makes one error.
template <class A>
bool OperandIsReported(const Ctx& c, std::int32_t line)
{
    const typename A::Text text = Trim(A::Oprnd(c, line, 1));
    return text.empty() || !NonNumeral(CountPart(typename A::View(text))).empty();
}

// A program error of the memory step; "WP" files it as an error record.
void ReportFiled(const Ctx& c, const DcDsPipe& p, const findings::Msg& m, std::int32_t line,
                 std::initializer_list<findings::MsgArg> args)
{
    findings::Finding f(p.pipe, c.cs, findings::Kind::PrgError);
    findings::Configure(f, m);
    f.RecordKind(kMsgKindError);
    findings::Say(f, m, line, args);
}

// The count of a DS line as a C conversion reads it; a text behind the
// number is a program error, unless `notice` is off, and the number stands.
template <class A>
std::int32_t ReadCount(const Ctx& c, const DcDsPipe& p, std::int32_t line, const findings::Msg& failure, bool notice = true)
{
    const typename A::View text = A::Oprnd(c, line, 1);
    const constants::ParsedNumber n = constants::ParseDecimal(text);
    if (notice && n.end < text.size()) ReportFiled(c, p, failure, line, {n.value});
    return n.value;
}

// The line's count and its zero words, made anew: one run record.
template <class A>
void SetZeroWords(const Ctx& c, std::int32_t line, std::int32_t count)
{
    A::SetWordKazu(c, line, count);
    A::SetOprndCount(c, line, 1);
    A::SetWord1(c, line, 0);
    auto* words = A::WordList(c, line);
    if (words == nullptr) return;
    words->clear();
    if (count <= 0) return;
    WordData run;
    run.WordTag = "DS";
    run.RunKazu = count;
    words->push_back(run);
}

}  // namespace

template <class A>
int CheckDsOperand(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using View = typename A::View;
    const View op = A::Opcode(c, line);
    if (!EqualsAscii(op, "DS")) {
        Report(p.pipe, c.cs, msg::kNotADsLine, line, {op});
        return -1;
    }
    // A line without its first operand store has an empty operand.
    const typename A::Text text = Trim(A::Oprnd(c, line, 1));
    if (text.empty()) {
        Report(p.pipe, c.cs, msg::kDsOperandEmpty, line);
        return -c.cs.ErrorKazu;
    }
    const View count = CountPart(View(text));
    if (const View bad = NonNumeral(count); !bad.empty()) {
        Report(p.pipe, c.cs, msg::kDsNonNumeral, line, {bad, count});
        return -c.cs.ErrorKazu;
    }
    const typename A::Text rest = Trim(View(text).substr(count.size()));
    if (rest.empty()) return 0;
    if (rest.front() == typename A::Char(',')) Report(p.pipe, c.cs, msg::kDsComma, line);
    A::RenewOprnd(c, line, 1, count, p.ds_count_tag);
    A::RenewOprnd(c, line, 2, rest, p.ds_rest_tag);
    A::SetSlotCopy(c, line, 1, count);
    A::SetSlotCopy(c, line, 2, rest);
    A::SetComment(c, line, rest);
    return 0;
}

template <class A>
int CountDsWords(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    if (!EqualsAscii(A::Opcode(c, line), "DS")) return 0;
    const std::int32_t n = ReadCount<A>(c, p, line, msg::kDsCountNotConverted, !OperandIsReported<A>(c, line));
    if (n > kMaxWords) {
        Report(p.pipe, c.cs, msg::kDsBeyond16Bits, line);
        return -1;
    }
    if (n > kMaxDsWords) {
        Report(p.pipe, c.cs, msg::kDsIntoStackArea, line);
        return -2;
    }
    SetZeroWords<A>(c, line, n);
    return 0;
}

template <class A>
int SetDsMemoryWords(const Ctx& c, const DcDsPipe& p, std::int32_t prg)
{
    ForEachLineOf<A>(c, prg, "DS", [&](std::int32_t line) {
        const std::int32_t n = ReadCount<A>(c, p, line, msg::kDsCountNotConvertedFiled);
        SetZeroWords<A>(c, line, n);
        const auto* words = A::WordList(c, line);
        const std::int64_t held = words != nullptr ? WordsOf(*words) : 0;
        if (held != n) ReportFiled(c, p, msg::kDsWordsDisagree, line, {n, held, line});
        return true;
    });
    return 0;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(CheckDsOperand)
DIRECTIVES_INSTANTIATE_FOR_RECORDS(CountDsWords)
DIRECTIVES_INSTANTIATE_FOR_RECORDS(SetDsMemoryWords)

}  // namespace directives
