/*
 * Routes each line to the check of its instruction family. RouteLine switches on the OpInfo's
 * family and passes the line to the two-form, address-only, address-first, POP, macro or
 * no-operand check, or to the pipeline's DC and DS steps. START gets its word count directly.
 * WalkProgram feeds it every line of one program in a record pipeline, and the char table's OpCk
 * calls RouteLine as well. The macros at the end generate one WalkProgram entry point per
 * pipeline.
 */
#include "instructions/dispatch.h"

#include <algorithm>

#include "constants/label_index.h"
#include "instructions/address_first.h"
#include "instructions/address_only.h"
#include "instructions/dispatch_texts.h"
#include "instructions/macro_checks.h"
#include "instructions/no_operand.h"
#include "instructions/two_form.h"
#include "lexer/full_width_checks.h"
#include "model/opcode_table.h"

namespace instructions {

namespace {

// The steps run in array order; empty slots are skipped, so a pipeline may fill fewer than three.
void RunSteps(const std::array<LineStep, 3>& steps, std::int32_t line)
{
    for (const LineStep step : steps) {
        if (step != nullptr) step(line);
    }
}

// NOP, RET and END: their word once the no-operand check found nothing.
template <class A>
void CheckAndEncodeNoOperand(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, const casl::OpInfo& op)
{
    // END is recognised by the address of its table entry, so `op` has to be the entry that FindOp
    // returned, not a copy.
    const bool end = &op == &casl::Info(casl::Op::END);
    // Any finding from the no-operand check leaves the line without words.
    if ((end ? EndNoOperand<A>(c, d, line) : OpNoOperand<A>(c, d, line, A::Oprnd(c, line, 1))) != 0) return;
    // The first word, a second word of 0, and the word count: the pipeline's count for END, the
    // table's count otherwise.
    A::SetWords(c, line, {casl::FirstWord(op.code_adr, 0, 0), 0, end ? d.end_word_kazu : op.words});
}

}  // namespace

template <class A>
void RouteLine(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, const casl::OpInfo& info)
{
    const casl::Op op = casl::OpOf(info);
    switch (info.family) {
        case casl::OpFamily::kTwoForm: CheckTwoForm<A>(c, d, line, op); break;
        case casl::OpFamily::kStore:
        case casl::OpFamily::kLoadAdr:
        case casl::OpFamily::kShift: CheckAddressOnly<A>(c, d, line, op); break;
        case casl::OpFamily::kPop: CheckPop<A>(c, d, line); break;
        case casl::OpFamily::kJump:
        case casl::OpFamily::kPush:
        case casl::OpFamily::kCall:
        case casl::OpFamily::kSvc: CheckAddressFirst<A>(c, d, line, op); break;
        case casl::OpFamily::kDc: RunSteps(d.dc_steps, line); break;
        case casl::OpFamily::kDs: RunSteps(d.ds_steps, line); break;
        case casl::OpFamily::kInOut: MacroInOut<A>(c, d, line); break;
        case casl::OpFamily::kRpushRpop: MacroRegisters<A>(c, d, line); break;
        case casl::OpFamily::kNoOperand: CheckAndEncodeNoOperand<A>(c, d, line, info); break;
        case casl::OpFamily::kStart:
            // With no operand, START counts 1 word, otherwise 2; start_counts_field chooses which
            // operand field is tested.
            A::SetWordKazu(c, line, A::Oprnd(c, line, d.start_counts_field ? 0 : 1).empty() ? 1 : 2);
            break;
        case casl::OpFamily::kExit: break;  // not a word of the record pipelines
    }
}

template <class A>
int WalkProgram(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t prg)
{
    // A program index with no span walks nothing and returns 0.
    const auto span = A::Program(c, prg);
    if (!span) return 0;
    // A program never reaches past the lines read; the walk does not either.
    const std::int32_t last = std::min(d.visits_end ? span->end : span->end - 1, A::LineCount(c) - 1);
    // The DC address constants look their names up; the walk writes no
    // label, so one index serves it.
    const constants::ScopedLabelIndex<A> labels(c);
    for (std::int32_t line = std::max<std::int32_t>(span->start, 0); line <= last; ++line) {
        const typename A::Text opcode(A::Opcode(c, line));
        if (opcode.empty()) continue;
        const casl::OpInfo* info = casl::FindOp(typename A::View(opcode), casl::kInRecords);
        if (info == nullptr) {
            findings::Report(d.pipe, c.cs, texts::kUnknownOpcode, line, {typename A::View(opcode)});
            lexer::ZenKSpace20Of(c.cs, opcode, line);
            // The lines after an unknown opcode are not checked.
            return -2;
        }
        RouteLine<A>(c, d, line, *info);
    }
    return 0;
}

#define INSTANTIATE(A)                                                                      \
    template int WalkProgram<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t); \
    template void RouteLine<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, const casl::OpInfo&);
// One instantiation per storage type, which the char table's OpCk also uses through RouteLine.
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_DISPATCH(...) INSTRUCTIONS_DEFINE_LINE_MEMBER(WalkProgram, __VA_ARGS__)
INSTRUCTIONS_DISPATCH_MEMBERS(DEFINE_DISPATCH)
#undef DEFINE_DISPATCH
