/*
 * Runs machine words from address 0 through a switch on the high byte of each instruction word.
 * Registers, flags and PR live in locals while it runs, and memory is read and written in place
 * through the state's vector. Registers and flags go back to the state only when an opcode with no
 * case of its own ends the run.
 */
#include "reference_comet2.h"

#include <cstdint>

namespace bench {
namespace {

// Takes the low 16 bits as a signed value: 0xFFFF gives -1 and 0x8000 gives -32768.
inline int S16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }
inline int U16(int v) { return v & 0xFFFF; }

}  // namespace

void RunReference(ReferenceState& s) {
    int* const mem = s.memory.data();
    int gr[8];
    for (int i = 0; i < 8; ++i) gr[i] = s.gr[i];
    int ovf = s.ovf, sign = s.sign, zero = s.zero;
    int pr = 0;
    for (;;) {
        const int w = U16(mem[pr]);
        const int r = (w >> 4) & 7;
        const int x = w & 7;
        // The operand word, plus GR[x] when x is nonzero, wrapped to 16 bits: 0xFFFF + 2 gives 1.
        // An x of 0 means no index register.
        auto ea = [&] { return x == 0 ? U16(mem[pr + 1]) : U16(gr[x] + mem[pr + 1]); };
        auto arith = [&](int t) {
            gr[r] = S16(t);
            // The flag comes from the unwrapped result: 32767 + 1 gives 32768, which sets ovf
            // while gr[r] becomes -32768.
            ovf = t < -32768 || t > 32767;
            sign = gr[r] < 0;
            zero = gr[r] == 0;
        };
        auto compare = [&](int lhs, int rhs) {
            ovf = 0;
            sign = lhs < rhs;
            zero = lhs == rhs;
        };
        switch (w >> 8) {
        case 0x10:  // LD r,adr,x
            gr[r] = S16(mem[ea()]);
            ovf = 0;
            sign = gr[r] < 0;
            zero = gr[r] == 0;
            pr += 2;
            break;
        case 0x11:  // ST r,adr,x
            mem[ea()] = gr[r];
            pr += 2;
            break;
        case 0x12:  // LAD r,adr,x
            gr[r] = ea();
            pr += 2;
            break;
        case 0x20:  // ADDA r,adr,x
            arith(S16(gr[r]) + S16(mem[ea()]));
            pr += 2;
            break;
        case 0x21:  // SUBA r,adr,x
            arith(S16(gr[r]) - S16(mem[ea()]));
            pr += 2;
            break;
        case 0x24:  // ADDA r1,r2
            arith(S16(gr[r]) + S16(gr[x]));
            pr += 1;
            break;
        case 0x40:  // CPA r,adr,x
            compare(S16(gr[r]), S16(mem[ea()]));
            pr += 2;
            break;
        case 0x41:  // CPL r,adr,x
            // Unsigned comparison, so -1 (0xFFFF) counts as greater than 1.
            compare(U16(gr[r]), U16(mem[ea()]));
            pr += 2;
            break;
        case 0x61:  // JMI adr,x
            pr = sign ? ea() : pr + 2;
            break;
        case 0x62:  // JNZ adr,x
            // Jumps while the zero flag is clear; otherwise it steps past the two-word
            // instruction.
            pr = zero ? pr + 2 : ea();
            break;
        // Stores already went to s.memory, so only the registers and flags need copying back.
        default:  // RET, EXIT
            for (int i = 0; i < 8; ++i) s.gr[i] = gr[i];
            s.ovf = ovf;
            s.sign = sign;
            s.zero = zero;
            return;
        }
    }
}

}  // namespace bench
