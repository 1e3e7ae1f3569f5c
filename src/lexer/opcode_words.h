#pragma once
// The opcode words of CASL2 and the classes line analysis sorts them into.
// Every test is an exact, case-sensitive comparison of the whole word.

#include <array>
#include <string_view>

#include "model/casl_chars.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

// The 36 instruction words, in the order the opcode-word check compares them.
inline constexpr std::array<std::string_view, 36> kInstructionWords = {
    "START", "END",  "DC",   "DS",                                                              //
    "LD",    "LAD",  "ST",   "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR", "XOR", "CPA", "CPL",  //
    "SRA",   "SRL",  "SLA",  "SLL",                                                             //
    "JPL",   "JMI",  "JZE",  "JNZ",  "JOV",  "JUMP", "CALL", "RET", "PUSH",                     //
    "POP",   "NOP",  "SVC",  "IN",   "OUT",  "RPUSH", "RPOP",
};

// The instructions that take no operand, in the order the comment-mark
// check looks for them.
inline constexpr std::array<std::string_view, 5> kNoOprndWords = {"NOP", "RPUSH", "RPOP", "RET", "END"};

// Instructions whose operand field cannot hold a character constant: their
// operand field is split at its first ';' before the literal steps.
inline constexpr std::array<std::string_view, 18> kNonCharConstWords = {
    "JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP", "CALL", "PUSH", "SVC",
    "POP", "DS",  "RPUSH", "RPOP", "RET", "NOP", "IN", "OUT", "START",
};

inline constexpr std::array<std::string_view, 10> kSimpleOprndWords = {
    "RPUSH", "RPOP", "RET", "NOP", "END", "START", "POP", "DS", "IN", "OUT",
};
inline constexpr std::array<std::string_view, 6> kJumpWords = {"JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP"};
inline constexpr std::array<std::string_view, 3> kAdrCallWords = {"CALL", "PUSH", "SVC"};
inline constexpr std::array<std::string_view, 16> kRegAdrWords = {
    "LD", "ST", "LAD", "ADDA", "ADDL", "SUBA", "SUBL", "AND", "OR", "XOR", "SLA", "SRA", "SLL", "SRL", "CPA", "CPL",
};

template <class C, std::size_t N>
constexpr bool IsOneOf(View<C> word, const std::array<std::string_view, N>& words)
{
    for (std::string_view w : words) {
        if (EqualsAscii(word, w)) return true;
    }
    return false;
}

template <class C>
constexpr bool IsInstructionWord(View<C> word)
{
    return IsOneOf(word, kInstructionWords);
}

// The classes of the operand-field normalising, tested in this order.
enum class OprndClass { kNone, kSimple, kDc, kInstruction };

template <class C>
constexpr OprndClass OprndClassOf(View<C> op)
{
    if (IsOneOf(op, kSimpleOprndWords)) return OprndClass::kSimple;
    if (EqualsAscii(op, "DC")) return OprndClass::kDc;
    if (IsOneOf(op, kJumpWords) || IsOneOf(op, kAdrCallWords) || IsOneOf(op, kRegAdrWords)) {
        return OprndClass::kInstruction;
    }
    return OprndClass::kNone;
}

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
