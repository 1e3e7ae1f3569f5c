#pragma once
// The opcode words of CASL2 as line analysis sorts them, all taken from the
// one opcode table (model/opcodes.def). Every test is an exact,
// case-sensitive comparison of the whole word with a word the record
// pipelines know (EXIT is a word of the char table only).

#include <array>
#include <string_view>

#include "model/casl_chars.h"
#include "model/opcode_table.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

// The row of a word of the record pipelines; null for any other word.
template <class C>
constexpr const casl::OpInfo* RecordOp(View<C> word)
{
    return casl::FindOp<C>(word, casl::kInRecords);
}

// One of the 36 instruction words.
template <class C>
constexpr bool IsInstructionWord(View<C> word)
{
    return RecordOp(word) != nullptr;
}

// The instructions that take no operand, in the order the comment-mark
// check looks for them inside a word.
inline constexpr std::array<casl::Op, 5> kNoOprndOps = {casl::Op::NOP, casl::Op::RPUSH, casl::Op::RPOP, casl::Op::RET,
                                                        casl::Op::END};

// Instructions whose operand field cannot hold a character constant: their
// operand field is split at its first ';' before the literal steps. The
// table's words, less those with a register and address (which may take a
// literal), DC, and END (whose line these steps never visit).
constexpr bool HoldsNoCharConstant(const casl::OpInfo& op)
{
    switch (op.shape) {
        case casl::OpShape::kRegAdrOrRegs:
        case casl::OpShape::kRegAdr:
        case casl::OpShape::kConstants: return false;
        default: return op.family != casl::OpFamily::kNoOperand || op.name != "END";
    }
}

// The classes of the operand-field normalising, tested in this order:
// plain (no operand, a register, a count, two labels, START's label), DC,
// and the instructions with an address.
enum class OprndClass { kNone, kSimple, kDc, kInstruction };

constexpr OprndClass OprndClassOf(const casl::OpInfo& op)
{
    switch (op.shape) {
        case casl::OpShape::kNone:
        case casl::OpShape::kStartAdr:
        case casl::OpShape::kReg:
        case casl::OpShape::kCount:
        case casl::OpShape::kTwoAdrs: return OprndClass::kSimple;
        case casl::OpShape::kConstants: return OprndClass::kDc;
        case casl::OpShape::kRegAdrOrRegs:
        case casl::OpShape::kRegAdr:
        case casl::OpShape::kAdr: return OprndClass::kInstruction;
    }
    return OprndClass::kNone;
}

// A word outside the record pipelines' words is of no class.
inline OprndClass OprndClassOf(const casl::OpInfo* op)
{
    return op == nullptr ? OprndClass::kNone : OprndClassOf(*op);
}

template <class C>
OprndClass OprndClassOf(View<C> op)
{
    return OprndClassOf(RecordOp(op));
}

// The tests below take a row; a word outside the table (a null row) passes
// none of them. They take rows by reference so that the compile-time checks
// hold in every build (sanitised builds do not fold an object's address
// compared with null).

// A jump (JPL .. JUMP) or an address instruction (CALL, PUSH, SVC).
constexpr bool TakesAddressFirst(const casl::OpInfo& op) { return op.shape == casl::OpShape::kAdr; }
constexpr bool IsJump(const casl::OpInfo& op) { return op.family == casl::OpFamily::kJump; }
// A register and an address (LD .. SRL).
constexpr bool TakesRegisterFirst(const casl::OpInfo& op)
{
    return op.shape == casl::OpShape::kRegAdrOrRegs || op.shape == casl::OpShape::kRegAdr;
}
// One operand: POP and DS.
constexpr bool TakesOneOperand(const casl::OpInfo& op)
{
    return op.shape == casl::OpShape::kReg || op.shape == casl::OpShape::kCount;
}
// No operand: NOP, RET, END, RPUSH, RPOP.
constexpr bool TakesNoOperand(const casl::OpInfo& op) { return op.shape == casl::OpShape::kNone; }

// A row test applied to a row that may be missing.
template <bool (*Test)(const casl::OpInfo&)>
bool RowPasses(const casl::OpInfo* op)
{
    return op != nullptr && Test(*op);
}

// The classes hold what line analysis was written against.
namespace detail {
template <class Pred>
constexpr int CountRecordOps(Pred pred)
{
    int n = 0;
    for (const casl::OpInfo& op : casl::kOps) n += ((op.sets & casl::kInRecords) != 0 && pred(op)) ? 1 : 0;
    return n;
}
// The row of a record word, by name (a word the records do not know fails
// to compile).
constexpr const casl::OpInfo& RecordRow(std::string_view word)
{
    for (const casl::OpInfo& op : casl::kOps)
        if ((op.sets & casl::kInRecords) != 0 && op.name == word) return op;
    throw "not a word of the record pipelines";
}
constexpr bool IsRecordWord(std::string_view word)
{
    for (const casl::OpInfo& op : casl::kOps)
        if ((op.sets & casl::kInRecords) != 0 && op.name == word) return true;
    return false;
}
}  // namespace detail
static_assert(detail::CountRecordOps(IsJump) == 6);
static_assert(detail::CountRecordOps(TakesAddressFirst) == 9);
static_assert(detail::CountRecordOps(TakesRegisterFirst) == 16);
static_assert(detail::CountRecordOps(TakesOneOperand) == 2);
static_assert(detail::CountRecordOps(TakesNoOperand) == static_cast<int>(kNoOprndOps.size()));
static_assert(detail::CountRecordOps(HoldsNoCharConstant) == 18);
static_assert(OprndClassOf(detail::RecordRow("IN")) == OprndClass::kSimple);
static_assert(!detail::IsRecordWord("EXIT"));

}  // namespace lexer

// The class tests under their own names.
bool IsNoOprndOpA(std::string_view op);      // RPUSH, RPOP, RET, NOP, END
bool IsSimpleOprndOpA(std::string_view op);  // the above, START, POP, DS, IN, OUT
bool IsSimpleOprndOpW(std::u16string_view op);
bool IsJumpOpA(std::string_view op);  // JPL, JMI, JNZ, JZE, JOV, JUMP
bool IsJumpOpW(std::u16string_view op);
bool IsRegAdrOpA(std::string_view op);  // LD .. CPL (register and address)
bool IsRegAdrOpW(std::u16string_view op);
// The first operand is a register (LD .. SRL) or an address (the jumps,
// PUSH, CALL, SVC).
bool IsOpTypeRegOprndOneA(std::string_view op);
bool IsOpTypeRegOprndOneW(std::u16string_view op);
bool IsOpTypeAdrOprndOneA(std::string_view op);
bool IsOpTypeAdrOprndOneW(std::u16string_view op);
