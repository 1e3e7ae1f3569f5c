/*
 * Checks the operands of IN and OUT and expands each such line into its twelve words.
 * InOutOperandForm sorts an operand by its first character into a label-like name, which it
 * accepts unless it is too long or a register, or into a number, a literal or an empty operand,
 * and reports those. InOutExpansion writes PUSH 0,GR1 and PUSH 0,GR2, LAD GR1 and LAD GR2 with the
 * two label addresses, SVC with the IN or OUT function, then POP GR2 and POP GR1. The labels are
 * looked up within the line's program, and when one is missing Unresolved reports why and the
 * expansion stops.
 */
#include "instructions/in_out_checks.h"

#include <algorithm>

#include "constants/label_index.h"
#include "instructions/in_out_texts.h"
#include "instructions/instruction_chars.h"
#include "model/opcode_table.h"
#include "model/word_data.h"

namespace instructions {

namespace {

// The supervisor functions of the virtual OS that IN and OUT call.
constexpr std::int32_t kSvcInput = 1;
// The SVC function code written for OUT; any opcode other than IN gets it.
constexpr std::int32_t kSvcOutput = 2;

// The literal form of an operand that starts with '=', or null.
template <class C>
const findings::Msg* LiteralForm(std::basic_string_view<C> t)
{
    // The character after '=' picks the form: "=#1F" is hex, "=5" a number, "=-5" a signed number,
    // "='AB'" characters.
    const C second = CharAt(t, 1);
    if (second == C('#')) return &texts::kInOutLiteralHex;
    if (IsDigit(second)) return &texts::kInOutLiteralNumber;
    if (IsSign(second) && IsDigit(CharAt(t, 2))) return &texts::kInOutLiteralSigned;
    if (second == C('\'')) return &texts::kInOutLiteralChars;
    // Any other '=' operand is left to the caller, which accepts it.
    return nullptr;
}

// The first line of the program of `line`, from START up to END, whose
// label is `name`.
template <class A>
std::optional<std::int32_t> FindLabel(const line_access::Ctx& c, std::int32_t line, typename A::View name)
{
    // An empty operand never matches a label.
    if (name.empty()) return std::nullopt;
    const std::int32_t prg = A::ProgramOfLine(c, line);
    const auto span = A::Program(c, prg);
    if (!span) return std::nullopt;
    // When a walk has an index active and the program has a start line, the index answers;
    // otherwise the lines are scanned in order.
    if (auto* index = constants::ScopedLabelIndex<A>::Active(c); index != nullptr && span->start >= 0) {
        return index->LabelLine(c, prg, name);
    }
    // The end is exclusive, so the label of the END line itself is not searched; the range is also
    // cut at the lines read.
    const std::int32_t end = std::min(span->end, A::LineCount(c));
    for (std::int32_t j = std::max<std::int32_t>(span->start, 0); j < end; ++j) {
        // The first line with the label wins when a name is defined twice.
        if (A::Label(c, j) == name) return j;
    }
    return std::nullopt;
}

// Operand k of the expansion was not found.
template <class A>
int Unresolved(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, std::int32_t k)
{
    using View = typename A::View;
    const View t = A::Oprnd(c, line, k);
    const View op = A::Opcode(c, line);
    const bool first = k == 1;
    // The form check has reported a register name already.
    if (IsRegisterThen(t, " \t,")) return 1;
    if (IsUpperLetter(CharAt(t, 0))) {
        findings::Report(d.pipe, c.cs, first ? texts::kInOutUndefinedFirst : texts::kInOutUndefinedSecond, line, {t, op});
        return 1;
    }
    // An empty operand is reported only when no error is counted yet.
    if (t.empty()) {
        if (c.cs.ErrorKazu > 0) return 1;
        findings::Report(d.pipe, c.cs, first ? texts::kInOutMissingFirst : texts::kInOutMissingSecond, line, {t, op});
        return 1;
    }
    // Anything else, such as a number, is reported as not being a label.
    findings::Report(d.pipe, c.cs, first ? texts::kInOutNotLabelFirst : texts::kInOutNotLabelSecond, line, {t, op});
    return 1;
}

}  // namespace

template <class A>
int InOutOperandForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, std::int32_t k)
{
    using View = typename A::View;
    using C = typename A::Char;
    const View t = A::Oprnd(c, line, k);
    const View op = A::Opcode(c, line);
    // Every form message receives the operand, the opcode and the operand's character count.
    auto report = [&](const findings::Msg& msg) {
        findings::Report(d.pipe, c.cs, msg, line, {t, op, static_cast<std::int64_t>(CharCount(t))});
    };

    const C first = CharAt(t, 0);
    // A name is reported once for the first character that is not an upper-case letter or digit;
    // the check then goes on to the length test.
    if (IsUpperLetter(first)) {
        for (const C ch : t) {
            if (!IsUpperLetter(ch) && !IsDigit(ch)) {
                report(texts::kInOutNotAlnum);
                break;
            }
        }
        // For example, "BUF1" passes, while "ABCDEFGHI" (nine characters) is refused.
        if (CharCount(t) > 8) {
            report(texts::kInOutTooLong);
            return 1;
        }
        // A register name such as "GR1" cannot be a buffer label.
        if (IsRegisterThen(t, " \t,")) {
            report(texts::kInOutRegister);
            return 1;
        }
        return 0;
    }
    if (first == C('#')) {
        report(texts::kInOutHex);
        return 1;
    }
    if (IsDigit(first)) {
        report(texts::kInOutNumber);
        return 1;
    }
    if (IsSign(first) && IsDigit(CharAt(t, 1))) {
        report(texts::kInOutSignedNumber);
        return 1;
    }
    if (first == C('=')) {
        if (const findings::Msg* literal = LiteralForm(t)) {
            report(*literal);
            return 1;
        }
        return 0;
    }
    // The empty operand is reported only when no earlier error is counted.
    if (t.empty()) {
        if (c.cs.ErrorKazu > 0) return 1;
        report(texts::kInOutNoOperand);
        return 1;
    }
    return 0;
}

template <class A>
int InOutExpansion(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    using casl::FirstWord;
    using casl::Info;
    using casl::Op;
    // Each word's addresses default to empty, and a tag is given only where the call passes one.
    auto add = [&](std::int32_t word, line_access::LineAddress adr = {}, const char* tag = "") {
        WordData w;
        w.Word = word;
        w.RelAdr = adr.rel;
        w.AbAdr = adr.abs;
        w.WordTag = tag;
        A::AddWord(c, line, w);
    };
    // LAD GRn,label: its address word, and the label line marked as used.
    auto add_label = [&](std::int32_t label_line) {
        // The LAD address word holds the label line's absolute address, and both of its addresses
        // are stored with it.
        const line_access::LineAddress adr = A::Address(c, label_line);
        add(adr.abs, adr);
        A::MarkLabelUsed(c, label_line);
    };

    // The list is cleared first, so running the expansion again does not append to earlier words.
    A::ClearWordList(c, line);
    // Only the first of the twelve words carries the pipeline's macro tag.
    add(FirstWord(Info(Op::PUSH).code_adr, 0, 1), {}, d.macro_word_tag);
    add(0);
    add(FirstWord(Info(Op::PUSH).code_adr, 0, 2));
    add(0);
    add(FirstWord(Info(Op::LAD).code_adr, 1, 0));
    const auto first = FindLabel<A>(c, line, A::Oprnd(c, line, 1));
    // If the first label is missing, the list keeps the five words written so far and 1 is
    // returned.
    if (!first) return Unresolved<A>(c, d, line, 1);
    add_label(*first);
    add(FirstWord(Info(Op::LAD).code_adr, 2, 0));
    const auto second = FindLabel<A>(c, line, A::Oprnd(c, line, 2));
    if (!second) return Unresolved<A>(c, d, line, 2);
    add_label(*second);
    add(FirstWord(Info(Op::SVC).code_adr, 0, 0));
    // IN gets function 1; every other opcode that reaches here gets 2.
    const casl::OpInfo* op = casl::FindOp(A::Opcode(c, line), casl::kInRecords);
    add(op == &Info(Op::IN) ? kSvcInput : kSvcOutput);
    // The registers are popped in the reverse of their push order: GR2, then GR1.
    add(FirstWord(Info(Op::POP).code_adr, 2, 0));
    add(FirstWord(Info(Op::POP).code_adr, 1, 0));
    return 0;
}

// One instantiation per storage type for each of the two templates.
#define INSTANTIATE(A)                                                                                       \
    template int InOutOperandForm<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, std::int32_t); \
    template int InOutExpansion<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

// Each member line defines the form check and the expansion for one pipeline, both run on the
// global objects.
#define DEFINE_MEMBERS(form, expansion, A, desc)                                                       \
    int form(std::int32_t line, std::int32_t k)                                                        \
    {                                                                                                  \
        return instructions::InOutOperandForm<A>(line_access::Globals(), instructions::desc, line, k); \
    }                                                                                                  \
    INSTRUCTIONS_DEFINE_LINE_MEMBER(InOutExpansion, expansion, A, desc)
INSTRUCTIONS_IN_OUT_MEMBERS(DEFINE_MEMBERS)
#undef DEFINE_MEMBERS
