#include "instructions/address_first.h"

#include <array>

#include "instructions/address_first_texts.h"
#include "instructions/global_ctx.h"
#include "instructions/line_words.h"
#include "instructions/operands/operand_checks.h"

namespace instructions {

namespace {

struct AddressFirstRow {
    casl::Op op;
    const findings::Wording& name;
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

const AddressFirstRow& RowOf(casl::Op op)
{
    for (const AddressFirstRow& row : kAddressFirstRows) {
        if (row.op == op) return row;
    }
    return kAddressFirstRows.front();
}

}  // namespace

template <class A>
int CheckAddressFirst(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op)
{
    const AddressFirstRow& row = RowOf(op);
    const casl::OpInfo& info = casl::Info(row.op);
    const findings::Words name{row.name.Get(d.pipe.id, true), row.name.Get(d.pipe.id, false)};

    A::SetWord1(c, line, 0);
    const int first = operands::CheckFirstOperandAddress<A>(c, d.operands, line, Mnemonic<A>(info.name), name);
    if (first > 0) return first;
    A::SetWord1(c, line, casl::FirstWord(info.code_adr, 0, 0));
    operands::CheckAddressOperand<A>(c, d.operands, line, 1);
    if (A::Words(c, line).kazu != 2) findings::Report(d.pipe, c.cs, row.words_missing, line);
    if (row.op == casl::Op::SVC) findings::Report(d.pipe, c.cs, texts::kSvcInSource, line);
    return operands::CheckIndexRegister<A>(c, d.operands, line, 2) != 0 ? 1 : 0;
}

template <class A>
int CheckPop(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    const casl::OpInfo& info = casl::Info(casl::Op::POP);
    A::SetWord1(c, line, casl::FirstWord(info.code_adr, 0, 0));
    const int first = operands::CheckPopOperand<A>(c, d.operands, line, Mnemonic<A>(info.name));
    if (first > 0) return first;
    OrWord1<A>(c, line, casl::FirstWord(0, RegisterDigit<A>(c, line, 1), 0));
    A::SetWord2(c, line, 0);
    A::SetWordKazu(c, line, info.words);
    CutAfterRegister<A>(c, line, 1);
    for (std::int32_t k = 2; k <= 4; ++k) A::SetOprnd(c, line, k, {});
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
INSTRUCTIONS_RECORD_STORAGES(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_ADDRESS_FIRST_MEMBER(name, A, desc, op)                                                           \
    int name(std::int32_t line)                                                                                  \
    {                                                                                                            \
        return instructions::CheckAddressFirst<A>(instructions::GlobalCtx(), instructions::desc, line, casl::Op::op); \
    }
#define DEFINE_ADDRESS_FIRST(op, ap, na, nw, wp)                                \
    DEFINE_ADDRESS_FIRST_MEMBER(ap, line_access::NarrowBuffer, kPipeAP, op)     \
    DEFINE_ADDRESS_FIRST_MEMBER(na, line_access::NarrowInline, kPipeNA, op)     \
    DEFINE_ADDRESS_FIRST_MEMBER(nw, line_access::WideInline, kPipeNW, op)       \
    DEFINE_ADDRESS_FIRST_MEMBER(wp, line_access::WideBuffer, kPipeWP, op)
INSTRUCTIONS_ADDRESS_FIRST_MEMBERS(DEFINE_ADDRESS_FIRST)
#undef DEFINE_ADDRESS_FIRST
#undef DEFINE_ADDRESS_FIRST_MEMBER

#define DEFINE_POP(name, A, desc) \
    int name(std::int32_t line) { return instructions::CheckPop<A>(instructions::GlobalCtx(), instructions::desc, line); }
INSTRUCTIONS_POP_MEMBERS(DEFINE_POP)
#undef DEFINE_POP
