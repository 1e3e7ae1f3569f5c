/*
 * Checks address-first lines and POP lines, and fills in their machine words, for each line
 * storage A. CheckAddressFirst takes the instruction's display name and word-count message from a
 * row table, checks the first operand, then sets the opcode and checks the address and the index
 * register. CheckPop builds the one-word POP line from its register. The macros at the end define
 * the per-instruction entry points.
 */
#include "instructions/address_first.h"

#include <array>

#include "instructions/address_first_texts.h"
#include "instructions/line_words.h"
#include "instructions/op_rows.h"
#include "instructions/operands/operand_checks.h"

namespace instructions {

namespace {

// Each row ties an instruction to its display name and to the message reported when its line does
// not hold two words.
struct AddressFirstRow {
    casl::Op op;
    const findings::Phrase& name;
    const findings::Msg& words_missing;
};

constexpr std::array kAddressFirstRows = {
    AddressFirstRow{casl::Op::JMI, texts::kJmiName, texts::kWordsMissingJump},
    AddressFirstRow{casl::Op::JNZ, texts::kJnzName, texts::kWordsMissingJump},
    AddressFirstRow{casl::Op::JZE, texts::kJzeName, texts::kWordsMissingJze},
    AddressFirstRow{casl::Op::JUMP, texts::kJumpName, texts::kWordsMissingJze},
    AddressFirstRow{casl::Op::JPL, texts::kJplName, texts::kWordsMissingJump},
    AddressFirstRow{casl::Op::JOV, texts::kJovName, texts::kWordsMissingJze},
    AddressFirstRow{casl::Op::PUSH, texts::kPushName, texts::kWordsMissingPush},
    AddressFirstRow{casl::Op::CALL, texts::kCallName, texts::kWordsMissingCall},
    AddressFirstRow{casl::Op::SVC, texts::kSvcName, texts::kWordsMissingJump},
};

}  // namespace

template <class A>
int CheckAddressFirst(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op)
{
    const AddressFirstRow& row = RowFor(kAddressFirstRows, op);
    const casl::OpInfo& info = casl::Info(row.op);
    const findings::Words name = row.name.For(d.pipe.id);

    // The first word stays 0 until the first operand passes (a result of 0 or below); only then
    // does the opcode go in.
    A::SetWord1(c, line, 0);
    const int first = operands::CheckFirstOperandAddress<A>(c, d.operands, line, Mnemonic<A>(info.name), name);
    if (first > 0) return first;
    // FirstWord(code_adr, 0, 0) gives the opcode with its other two fields 0.
    A::SetWord1(c, line, casl::FirstWord(info.code_adr, 0, 0));
    operands::CheckAddressOperand<A>(c, d.operands, line, 1);
    // A line whose word count is not 2 draws the row's words-missing message, and the check goes
    // on.
    if (A::Words(c, line).kazu != 2) findings::Report(d.pipe, c.cs, row.words_missing, line);
    if (row.op == casl::Op::SVC) findings::Report(d.pipe, c.cs, texts::kSvcInSource, line);
    // Any nonzero index-register result becomes 1.
    return operands::CheckIndexRegister<A>(c, d.operands, line, 2) != 0 ? 1 : 0;
}

template <class A>
int CheckPop(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    const casl::OpInfo& info = casl::Info(casl::Op::POP);
    // Unlike the address-first check, POP gets its opcode before its operand is checked.
    A::SetWord1(c, line, casl::FirstWord(info.code_adr, 0, 0));
    const int first = operands::CheckPopOperand<A>(c, d.operands, line, Mnemonic<A>(info.name));
    if (first > 0) return first;
    // The register digit of operand 1 is ORed into the second field of the first word.
    OrWord1<A>(c, line, casl::FirstWord(0, RegisterDigit<A>(c, line, 1), 0));
    A::SetWord2(c, line, 0);
    A::SetWordKazu(c, line, info.words);
    // Only the register remains as an operand: the text after it is cut and slots 2 to 4 are
    // emptied.
    CutAfterRegister<A>(c, line, 1);
    for (std::int32_t k = 2; k <= 4; ++k) A::SetOprnd(c, line, k, {});
    // Pipes with this flag also copy the register into slot copy 1 and clear slot copies 2 to 4.
    if (d.pop_rewrites_slot_copies) {
        const typename A::Text reg(A::Oprnd(c, line, 1));
        A::SetSlotCopy(c, line, 1, reg);
        for (std::int32_t k = 2; k <= 4; ++k) A::SetSlotCopy(c, line, k, {});
    }
    return 0;
}

#define INSTANTIATE(A)                                                                                    \
    template int CheckAddressFirst<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, casl::Op); \
    template int CheckPop<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_ADDRESS_FIRST(...) INSTRUCTIONS_DEFINE_PER_OP(CheckAddressFirst, __VA_ARGS__)
INSTRUCTIONS_ADDRESS_FIRST_MEMBERS(DEFINE_ADDRESS_FIRST)
#undef DEFINE_ADDRESS_FIRST

#define DEFINE_POP(...) INSTRUCTIONS_DEFINE_LINE_MEMBER(CheckPop, __VA_ARGS__)
INSTRUCTIONS_POP_MEMBERS(DEFINE_POP)
#undef DEFINE_POP
