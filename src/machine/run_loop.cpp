// The fetch-decode-execute loop (see run_loop.h). Per instruction it does one
// flag read for Ctrl+C, one bound check of PR, the register-field check, the
// count and the operation.

#include "machine/run_loop.h"

#include <limits>

#include "machine/comet2.h"
#include "machine/run_interrupt.h"
#include "model/opcode_table.h"

namespace machine {
namespace {

constexpr int S16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }
constexpr int U16(int v) { return v & 0xFFFF; }
constexpr int Bit(int v, int n) { return (v >> n) & 1; }
// The low 16 bits of a 16-bit value shifted left by 0..16.
constexpr int ShiftLeft16(int v, int c) { return static_cast<int>((static_cast<unsigned>(v) << c) & 0xFFFFu); }

// Which register fields an operation code names, as a mask of the word's
// bits that must be 0: bit 7 (r above 7) and bit 3 (x above 7).
constexpr unsigned RegisterFields(unsigned op) {
    if (op == 0x00 || op == 0x81) return 0;  // NOP, RET
    if (op == 0x71) return 0x80;             // POP: r only
    // PUSH, CALL, SVC and the jumps: x only.
    if (op == 0x70 || op == 0x80 || op == 0xF0 || (op >= 0x61 && op <= 0x66)) return 0x08;
    return 0x88;  // r and x, for every other code, unregistered ones too
}

// The assembler's opcode table says the same of every code.
static_assert([] {
    for (unsigned op = 0; op < 256; ++op) {
        if (RegisterFields(op) != casl::RegisterFieldMask(static_cast<int>(op))) return false;
    }
    return true;
}());

// Kept out of line: the loop asks only for a word with such a field, and
// inline this would hold registers that the loop needs.
[[gnu::noinline, gnu::cold]] unsigned RegisterFieldMask(unsigned op) { return RegisterFields(op); }

// The sign and the zero flag live in one value during the loop: the sign
// flag is its sign and the zero flag whether it is 0. Every instruction sets
// both flags from one result (or, for the comparisons and SRA, from a value
// made to match), so an instruction costs no work for each flag apart, and a
// jump tests one register. Both flags at 1, which no instruction sets but a
// loaded machine may hold, is the value INT_MIN.
constexpr int kSignAndZero = std::numeric_limits<int>::min();
constexpr int FlagValue(int sign, int zero) {
    if (sign != 0) return zero != 0 ? kSignAndZero : -1;
    return zero != 0 ? 0 : 1;
}
constexpr bool SignOf(int flags) { return flags < 0; }
constexpr bool ZeroOf(int flags) { return (static_cast<unsigned>(flags) << 1) == 0; }

}  // namespace

template <unsigned limit>
LoopExit RunLoop(Tcomet2& machine, LoopState& s) {
    auto& memory = machine.Memory;
    auto& counts = machine.RunKazu;
    auto& gr = machine.GR;
    // Addresses and fields are unsigned: they index the arrays directly.
    unsigned pr = static_cast<unsigned>(s.pr);
    int ovf = s.ovf;
    int flags = FlagValue(s.sign, s.zero);
    unsigned effective = static_cast<unsigned>(s.effective);
    LoopExit exit;
    unsigned a;
    unsigned w;

    for (;;) {
        a = pr;
        if (RunInterrupted()) [[unlikely]] {
            exit = LoopExit::kInterrupted;
            w = 0;
            break;
        }
        if (a > limit) [[unlikely]] {
            exit = LoopExit::kProgramLimit;
            w = 0;
            break;
        }
        w = static_cast<unsigned>(memory[a]) & 0xFFFFu;
        const unsigned op = w >> 8;
        // Almost every word names registers 0-7 only; which fields the
        // operation uses matters only when it does not.
        if ((w & 0x88) != 0 && (w & RegisterFieldMask(op)) != 0) [[unlikely]] {
            exit = LoopExit::kRegisterField;
            break;
        }
        const unsigned r = (w >> 4) & 0xF;
        const unsigned x = w & 0xF;
        ++counts[a];
        pr = a + 1;

        // Two-word instructions: the effective address (adr, or adr plus
        // GR[x] modulo 65536).
        auto ea = [&]() -> unsigned {
            const unsigned adr = static_cast<unsigned>(memory[a + 1]);
            return (x == 0 ? adr : static_cast<unsigned>(gr[x]) + adr) & 0xFFFFu;
        };
        // The memory operand of LD, ADDA ... CPL; false when it lies beyond
        // the limit (the run then ends).
        int m = 0;
        auto operand = [&]() -> bool {
            const unsigned e = ea();
            effective = e;
            if (e > limit) [[unlikely]] return false;
            m = memory[e];
            return true;
        };
        auto add_arith = [&](int t) {
            const int res = S16(t);
            gr[r] = res;
            ovf = t < -32768 || t > 32767;
            flags = res;
        };
        // Flags from bit 15 and the low 16 bits of a result.
        auto flags_of_16_bits = [&](int res) { flags = S16(res); };
        auto add_logical = [&](int t, bool overflow) {
            const int res = U16(t);
            gr[r] = res;
            ovf = overflow;
            flags_of_16_bits(res);
        };
        auto bitwise = [&](int res) {
            gr[r] = res;
            ovf = 0;
            flags_of_16_bits(res);
        };
        auto jump = [&](bool taken) {
            const unsigned e = ea();
            effective = e;
            pr = taken ? e : a + 2;
        };
        // lhs < rhs: sign; equal: zero. Both lie within 16 bits, so their
        // difference never overflows.
        auto compare = [&](int lhs, int rhs) {
            ovf = 0;
            flags = lhs - rhs;
        };

        switch (op) {
        case 0x00:  // NOP
            if (w != 0) [[unlikely]] {
                exit = LoopExit::kNopStop;
                goto leave;
            }
            break;
        case 0x10:  // LD r,adr,x
            if (!operand()) goto memory_limit;
            gr[r] = S16(m);
            ovf = 0;
            flags = gr[r];
            pr = a + 2;
            break;
        case 0x11:  // ST r,adr,x
            if (x == 0) {
                memory[static_cast<unsigned>(memory[a + 1]) & 0xFFFFu] = gr[r];
            } else {
                const unsigned e = ea();
                effective = e;
                if (e >= s.store_check_from) [[unlikely]] {
                    exit = LoopExit::kStoreCheck;
                    goto leave;
                }
                memory[e] = gr[r];
            }
            pr = a + 2;
            break;
        case 0x12:  // LAD
            gr[r] = static_cast<int>(ea());
            pr = a + 2;
            break;
        case 0x14:  // LD r1,r2
            gr[r] = S16(gr[x]);
            ovf = 0;
            flags = gr[r];
            break;
        case 0x20:  // ADDA r,adr,x
            if (!operand()) goto memory_limit;
            add_arith(S16(gr[r]) + S16(m));
            pr = a + 2;
            break;
        case 0x21:  // SUBA
            if (!operand()) goto memory_limit;
            add_arith(S16(gr[r]) - S16(m));
            pr = a + 2;
            break;
        case 0x22: {  // ADDL
            if (!operand()) goto memory_limit;
            const int t = U16(gr[r]) + U16(m);
            add_logical(t, t > 65535);
            pr = a + 2;
            break;
        }
        case 0x23: {  // SUBL
            if (!operand()) goto memory_limit;
            const int t = U16(gr[r]) - U16(m);
            add_logical(t, t < 0);
            pr = a + 2;
            break;
        }
        case 0x24:
            add_arith(S16(gr[r]) + S16(gr[x]));
            break;
        case 0x25:
            add_arith(S16(gr[r]) - S16(gr[x]));
            break;
        case 0x26: {
            const int t = U16(gr[r]) + U16(gr[x]);
            add_logical(t, t > 65535);
            break;
        }
        case 0x27: {
            const int t = U16(gr[r]) - U16(gr[x]);
            add_logical(t, t < 0);
            break;
        }
        case 0x30:  // AND r,adr,x: both words as held
            if (!operand()) goto memory_limit;
            bitwise(gr[r] & m);
            pr = a + 2;
            break;
        case 0x31:
            if (!operand()) goto memory_limit;
            bitwise(gr[r] | m);
            pr = a + 2;
            break;
        case 0x32:
            if (!operand()) goto memory_limit;
            bitwise(gr[r] ^ m);
            pr = a + 2;
            break;
        case 0x34:
            bitwise(gr[r] & gr[x]);
            break;
        case 0x35:
            bitwise(gr[r] | gr[x]);
            break;
        case 0x36:
            bitwise(gr[r] ^ gr[x]);
            break;
        case 0x40:  // CPA r,adr,x
            if (!operand()) goto memory_limit;
            compare(S16(gr[r]), S16(m));
            pr = a + 2;
            break;
        case 0x41:  // CPL
            if (!operand()) goto memory_limit;
            compare(U16(gr[r]), U16(m));
            pr = a + 2;
            break;
        case 0x44:
            compare(S16(gr[r]), S16(gr[x]));
            break;
        case 0x45:
            compare(U16(gr[r]), U16(gr[x]));
            break;
        case 0x50: {  // SLA
            effective = ea();
            const ShiftResult res = ShiftLeftArithmetic(gr[r], static_cast<int>(effective));
            gr[r] = res.value;
            ovf = res.ovf;
            flags = res.value;  // keeps the sign; 0 only when all bits are
            pr = a + 2;
            break;
        }
        case 0x51: {  // SRA
            const unsigned e = ea();
            effective = e;
            const int c = e < 16 ? static_cast<int>(e) : 16;
            const int before = U16(gr[r]);
            const int res = S16(before) >> c;
            gr[r] = res;
            ovf = c == 0 ? 0 : Bit(before, c - 1);
            // The sign flag is bit 15 before the shift, which the
            // arithmetic shift keeps, so the result carries both flags.
            flags = res;
            pr = a + 2;
            break;
        }
        case 0x52: {  // SLL
            effective = ea();
            const int c = static_cast<int>(effective);
            const int before = U16(gr[r]);
            const int res = c <= 16 ? ShiftLeft16(before, c) : 0;
            gr[r] = res;
            ovf = (c >= 1 && c <= 16) ? Bit(before, 16 - c) : 0;
            flags_of_16_bits(res);
            pr = a + 2;
            break;
        }
        case 0x53: {  // SRL
            effective = ea();
            const int c = static_cast<int>(effective);
            const int before = U16(gr[r]);
            const int res = c <= 16 ? before >> c : 0;
            gr[r] = S16(res);
            ovf = (c >= 1 && c <= 16) ? Bit(before, c - 1) : 0;
            flags_of_16_bits(res);
            pr = a + 2;
            break;
        }
        case 0x61:  // JMI
            jump(SignOf(flags));
            break;
        case 0x62:  // JNZ
            jump(!ZeroOf(flags));
            break;
        case 0x63:  // JZE
            jump(ZeroOf(flags));
            break;
        case 0x64:  // JUMP
            jump(true);
            break;
        case 0x65:  // JPL
            jump(!SignOf(flags) && !ZeroOf(flags));
            break;
        case 0x66:  // JOV
            jump(ovf == 1);
            break;
        case 0x70:  // PUSH
            effective = ea();
            exit = LoopExit::kPush;
            goto leave;
        case 0x71: {  // POP
            const int slot = Tcomet2::kStackTop - machine.SP;
            if (slot < 0 || slot >= Tcomet2::kStackSlots) [[unlikely]] {
                exit = LoopExit::kPopOutside;
                goto leave;
            }
            gr[r] = machine.StackArea[slot];
            ++machine.SP;
            break;
        }
        case 0x80: {  // CALL: the same bound as PUSH
            const unsigned e = ea();
            effective = e;
            ++machine.OS;
            --machine.SP;
            const int slot = Tcomet2::kStackTop - machine.SP;
            if (slot < 0 || slot > Tcomet2::kStackLimit) [[unlikely]] {
                exit = LoopExit::kStackArea;
                goto leave;
            }
            machine.StackArea[slot] = static_cast<int>(a + 2);
            pr = e;
            break;
        }
        case 0x81:  // RET
            exit = LoopExit::kRet;
            goto leave;
        case 0x88:  // EXIT
            exit = LoopExit::kExit;
            goto leave;
        case 0xF0:  // SVC
            effective = ea();
            exit = LoopExit::kSvc;
            goto leave;
        default:
            exit = LoopExit::kUnregistered;
            goto leave;
        }
        continue;

    memory_limit:
        exit = LoopExit::kMemoryLimit;
    leave:
        break;
    }

    s.pr = static_cast<int>(a);
    s.word = static_cast<int>(w);
    s.ovf = ovf;
    s.sign = SignOf(flags) ? 1 : 0;
    s.zero = ZeroOf(flags) ? 1 : 0;
    s.effective = static_cast<int>(effective);
    return exit;
}

template LoopExit RunLoop<Tcomet2::kLimitWide>(Tcomet2&, LoopState&);
template LoopExit RunLoop<Tcomet2::kLimitNH>(Tcomet2&, LoopState&);

}  // namespace machine
