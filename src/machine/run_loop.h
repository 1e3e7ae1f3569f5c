#pragma once
// The fetch-decode-execute loop of the COMET2: the hot path of the product.
//
// The loop executes instructions on the machine's arrays and calls nothing:
// every instruction that needs the virtual OS, the stack operations that
// print, a store check or a stop hands control back to the runner
// (comet2_run.cpp), which does that part and enters the loop again. So the
// loop keeps PR, the flags and the effective address in registers, and no
// call spills them.

#include <cstdint>

class Tcomet2;

namespace machine {

// Why the loop handed control back. "Not counted": the instruction was not
// started and its execution count is unchanged; every other exit has counted
// it, and changed nothing else unless said.
enum class LoopExit {
    kInterrupted,    // Ctrl+C was pressed; not counted
    kProgramLimit,   // PR lies beyond the limit; not counted
    kRegisterField,  // a register field above 7; not counted
    kNopStop,        // operation code 00 in a word that is not #0000
    kMemoryLimit,    // a memory operand beyond the limit (effective holds it)
    kStoreCheck,     // an indexed ST at or above store_check_from; nothing stored
    kPush,           // PUSH (effective holds the address to push)
    kRet,            // RET
    kSvc,            // SVC (effective holds its number)
    kStackArea,      // CALL beyond the stack area (OS and SP already moved)
    kPopOutside,     // POP with SP outside the stack area
    kExit,           // EXIT
    kUnregistered,   // an operation code the machine does not know
};

// What the loop works on besides the machine's own members.
struct LoopState {
    // In: where execution goes on. Out: the address of the instruction that
    // left the loop.
    int pr = 0;
    int word = 0;  // out: that instruction's word (16 bits)
    // The flags, 0 or 1 (a sign or zero flag that holds another value is
    // taken as 1, and comes back as 1).
    int ovf = 0, sign = 0, zero = 0;
    int effective = 0;  // the last effective address computed
    // The lowest effective address of an indexed ST that needs the store check.
    unsigned store_check_from = 0;
};

// Runs until an instruction needs the runner; see LoopExit. The limit, the
// highest address of a fetch or a memory operand, is a constant of each
// runner; the loop is built for 65000 and for 3500.
template <unsigned limit>
LoopExit RunLoop(Tcomet2& m, LoopState& s);

// SLA of a register value by the count c: the sign bit stays, the 15 value
// bits shift (all out from 16 on), and the overflow flag takes the last value
// bit shifted out.
struct ShiftResult {
    int value, ovf, sign, zero;
};
inline ShiftResult ShiftLeftArithmetic(int held, int c) {
    const int v = held & 0xFFFF;
    const int k = c < 16 ? c : 16;
    const int sign = v & 0x8000;
    const int t = static_cast<int>((static_cast<unsigned>(v) << k) & 0xFFFFu) | sign;
    const int res = sign ? (t | 0x8000) : (t & 0x7FFF);
    return {static_cast<std::int16_t>(static_cast<std::uint16_t>(res)), (c >= 1 && c <= 15) ? (v >> (15 - c)) & 1 : 0,
            sign ? 1 : 0, res == 0};
}

}  // namespace machine
