// The fetch-decode-execute loop of the COMET2, shared by the three runners,
// and the stack and shift operations it calls.
//
// The loop is the hot path of the product: per instruction it does one flag
// read for Ctrl+C, one bound check of PR, the decode and the operation on the
// machine's own arrays. Everything that prints lives on the stop paths.

#include <cstdint>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/run_interrupt.h"
#include "machine/run_links.h"
#include "machine/run_texts.h"
#include "machine/run_variant.h"

namespace {

using machine::RunFamily;

constexpr int S16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }
constexpr int U16(int v) { return v & 0xFFFF; }
constexpr int Bit(int v, int n) { return (v >> n) & 1; }
// The low 16 bits of a 16-bit value shifted left by 0..16.
constexpr int ShiftLeft16(int v, int c) { return static_cast<int>((static_cast<unsigned>(v) << c) & 0xFFFFu); }

// Which register fields an operation code names, as a mask of the word's
// bits that must be 0: bit 7 (r above 7) and bit 3 (x above 7).
struct RegisterFieldMasks {
    unsigned char mask[256];
    constexpr RegisterFieldMasks() : mask() {
        for (int op = 0; op < 256; ++op) mask[op] = 0x88;  // r and x
        mask[0x00] = 0;     // NOP
        mask[0x81] = 0;     // RET
        mask[0x70] = 0x08;  // PUSH: x only
        mask[0x80] = 0x08;  // CALL
        mask[0xF0] = 0x08;  // SVC
        for (int op = 0x61; op <= 0x66; ++op) mask[op] = 0x08;  // jumps
        mask[0x71] = 0x80;  // POP: r only
    }
};
constexpr RegisterFieldMasks kRegisterFields;

// How a run ended.
enum class RunEnd {
    kNormal,        // EXIT, RET at call depth 0
    kStopped,       // a stop that printed its text; the end lines follow
    kMemoryLimit,   // only the interval line follows
    kUnregistered,  // no end lines; result 1
};

}  // namespace

int Tcomet2::Run3NW() {
    static constexpr RunVariant kVariant{RunFamily::kWide, kLimitWide, &Tcomet2::st511NW, false, true};
    return Run(kVariant);
}

int Tcomet2::Run3NA() {
    static constexpr RunVariant kVariant{RunFamily::kNarrow, kLimitWide, &Tcomet2::st511NW, false, false};
    return Run(kVariant);
}

int Tcomet2::Run3() {
    static constexpr RunVariant kVariant{RunFamily::kCharTable, kLimitNH, &Tcomet2::st511, true, false};
    return Run(kVariant);
}

int Tcomet2::Run(const RunVariant& v) {
    machine::RunInterruptScope interrupt_scope;
    const bool english = English();
    machine::PrintRunStart(english);
    PR = 0;
    EffectiveAdr = 0;
    TTimeVcl& timer = machine::RunTimer();
    timer.RunStart();
    const unsigned limit = static_cast<unsigned>(v.limit);
    const int reserved = v.boundIsMaxAdr ? 0 : machine::ReservedMrySize();
    bool warned = false;  // the store check warns once per run

    RunEnd how = RunEnd::kNormal;
    // PR lives in a register during the loop; the member is brought up to
    // date for the operations that read or set it and when the run ends.
    int pr = 0;
    for (;;) {
        if (machine::RunInterrupted()) [[unlikely]] {
            PR = pr;
            machine::PrintInterruptNotice(english);
            how = RunEnd::kStopped;
            break;
        }
        const int a = pr;
        if (static_cast<unsigned>(a) > limit) [[unlikely]] {
            PR = a;
            machine::PrintProgramRegisterStop(v.family, english, a, v.limit);
            how = RunEnd::kStopped;
            break;
        }
        const int w = U16(Memory[a]);
        const int op = w >> 8;
        if (w & kRegisterFields.mask[op]) [[unlikely]] {
            PR = a;
            machine::PrintRegisterStop(v.family, english, w, a);
            how = RunEnd::kStopped;
            break;
        }
        const int r = (w >> 4) & 0xF;
        const int x = w & 0xF;
        ++RunKazu[a];
        pr = a + 1;

        // Two-word instructions: the effective address (adr, or adr plus
        // GR[x] modulo 65536).
        auto ea = [&]() -> int {
            const int adr = U16(Memory[a + 1]);
            return x == 0 ? adr : static_cast<int>((static_cast<unsigned>(GR[x]) + static_cast<unsigned>(adr)) & 0xFFFFu);
        };
        // The memory operand of LD, ADDA ... CPL; false when it lies beyond
        // the limit (the run then ends).
        int m = 0;
        auto operand = [&]() -> bool {
            const int e = ea();
            EffectiveAdr = e;
            if (static_cast<unsigned>(e) > limit) return false;
            m = Memory[e];
            return true;
        };
        auto signed_flags = [&](int result) {
            Fsign = result < 0;
            Fzero = result == 0;
        };
        auto add_arith = [&](int t) {
            const int res = S16(t);
            GR[r] = res;
            Fovf = t < -32768 || t > 32767;
            signed_flags(res);
        };
        auto add_logical = [&](int t, bool overflow) {
            const int res = U16(t);
            GR[r] = res;
            Fovf = overflow;
            Fsign = Bit(res, 15);
            Fzero = res == 0;
        };
        auto bitwise_flags = [&](int res) {
            Fovf = 0;
            Fsign = Bit(res, 15);
            Fzero = U16(res) == 0;
        };
        auto jump = [&](bool taken) {
            const int e = ea();
            EffectiveAdr = e;
            pr = taken ? e : a + 2;
        };
        auto compare = [&](int lhs, int rhs) {
            Fovf = 0;
            Fsign = lhs < rhs;
            Fzero = lhs == rhs;
        };

        switch (op) {
        case 0x00:  // NOP
            if (w != 0) {
                machine::PrintNopStop(v.family, english, w, a);
                how = RunEnd::kStopped;
                goto ended;
            }
            break;
        case 0x10:  // LD r,adr,x
            if (!operand()) goto memory_limit;
            GR[r] = S16(m);
            Fovf = 0;
            signed_flags(GR[r]);
            pr = a + 2;
            break;
        case 0x11: {  // ST r,adr,x
            if (x == 0) {
                Memory[U16(Memory[a + 1])] = GR[r];
            } else {
                const int e = ea();
                EffectiveAdr = e;
                PR = a + 1;  // the store check names the ST word by PR
                if (static_cast<unsigned>(e) >= limit) {
                    (this->*v.storeCheck)(e);
                    how = RunEnd::kStopped;
                    goto ended;
                }
                const int bound = v.boundIsMaxAdr ? maxAdr : reserved;
                if (e >= bound && !warned) {
                    warned = true;
                    (this->*v.storeCheck)(e);
                }
                Memory[e] = GR[r];
            }
            pr = a + 2;
            break;
        }
        case 0x12:  // LAD
            GR[r] = ea();
            pr = a + 2;
            break;
        case 0x14:  // LD r1,r2
            GR[r] = S16(GR[x]);
            Fovf = 0;
            signed_flags(GR[r]);
            break;
        case 0x20:  // ADDA r,adr,x
            if (!operand()) goto memory_limit;
            add_arith(S16(GR[r]) + S16(m));
            pr = a + 2;
            break;
        case 0x21:  // SUBA
            if (!operand()) goto memory_limit;
            add_arith(S16(GR[r]) - S16(m));
            pr = a + 2;
            break;
        case 0x22: {  // ADDL
            if (!operand()) goto memory_limit;
            const int t = U16(GR[r]) + U16(m);
            add_logical(t, t > 65535);
            pr = a + 2;
            break;
        }
        case 0x23: {  // SUBL
            if (!operand()) goto memory_limit;
            const int t = U16(GR[r]) - U16(m);
            add_logical(t, t < 0);
            pr = a + 2;
            break;
        }
        case 0x24:
            add_arith(S16(GR[r]) + S16(GR[x]));
            break;
        case 0x25:
            add_arith(S16(GR[r]) - S16(GR[x]));
            break;
        case 0x26: {
            const int t = U16(GR[r]) + U16(GR[x]);
            add_logical(t, t > 65535);
            break;
        }
        case 0x27: {
            const int t = U16(GR[r]) - U16(GR[x]);
            add_logical(t, t < 0);
            break;
        }
        case 0x30:  // AND r,adr,x: both words as held
            if (!operand()) goto memory_limit;
            GR[r] &= m;
            bitwise_flags(GR[r]);
            pr = a + 2;
            break;
        case 0x31:
            if (!operand()) goto memory_limit;
            GR[r] |= m;
            bitwise_flags(GR[r]);
            pr = a + 2;
            break;
        case 0x32:
            if (!operand()) goto memory_limit;
            GR[r] ^= m;
            bitwise_flags(GR[r]);
            pr = a + 2;
            break;
        case 0x34:
            GR[r] &= GR[x];
            bitwise_flags(GR[r]);
            break;
        case 0x35:
            GR[r] |= GR[x];
            bitwise_flags(GR[r]);
            break;
        case 0x36:
            GR[r] ^= GR[x];
            bitwise_flags(GR[r]);
            break;
        case 0x40:  // CPA r,adr,x
            if (!operand()) goto memory_limit;
            compare(S16(GR[r]), S16(m));
            pr = a + 2;
            break;
        case 0x41:  // CPL
            if (!operand()) goto memory_limit;
            compare(U16(GR[r]), U16(m));
            pr = a + 2;
            break;
        case 0x44:
            compare(S16(GR[r]), S16(GR[x]));
            break;
        case 0x45:
            compare(U16(GR[r]), U16(GR[x]));
            break;
        case 0x50:  // SLA
            EffectiveAdr = ea();
            PR = a + 1;
            sla550(r);
            pr = PR;
            break;
        case 0x51: {  // SRA
            const int e = ea();
            EffectiveAdr = e;
            const int c = e < 16 ? e : 16;
            const int before = U16(GR[r]);
            const int res = S16(before) >> c;
            GR[r] = res;
            Fovf = c == 0 ? 0 : Bit(before, c - 1);
            Fsign = Bit(before, 15);
            Fzero = res == 0;
            pr = a + 2;
            break;
        }
        case 0x52: {  // SLL
            const int c = ea();
            EffectiveAdr = c;
            const int before = U16(GR[r]);
            const int res = c <= 16 ? ShiftLeft16(before, c) : 0;
            GR[r] = res;
            Fovf = (c >= 1 && c <= 16) ? Bit(before, 16 - c) : 0;
            Fsign = Bit(res, 15);
            Fzero = res == 0;
            pr = a + 2;
            break;
        }
        case 0x53: {  // SRL
            const int c = ea();
            EffectiveAdr = c;
            const int before = U16(GR[r]);
            const int res = c <= 16 ? before >> c : 0;
            GR[r] = S16(res);
            Fovf = (c >= 1 && c <= 16) ? Bit(before, c - 1) : 0;
            Fsign = Bit(res, 15);
            Fzero = res == 0;
            pr = a + 2;
            break;
        }
        case 0x61:  // JMI
            jump(Fsign == 1);
            break;
        case 0x62:  // JNZ
            jump(Fzero == 0);
            break;
        case 0x63:  // JZE
            jump(Fzero == 1);
            break;
        case 0x64:  // JUMP
            jump(true);
            break;
        case 0x65:  // JPL
            jump(Fsign == 0 && Fzero == 0);
            break;
        case 0x66:  // JOV
            jump(Fovf == 1);
            break;
        case 0x70:  // PUSH
            EffectiveAdr = ea();
            PR = a + 1;
            if (Push() != 0) {
                how = RunEnd::kStopped;
                goto ended;
            }
            pr = a + 2;
            break;
        case 0x71: {  // POP
            const int slot = kStackTop - SP;
            if (slot < 0 || slot >= kStackSlots) {
                machine::PrintStackPointerStop(SP);
                how = RunEnd::kStopped;
                goto ended;
            }
            GR[r] = StackArea[slot];
            ++SP;
            break;
        }
        case 0x80: {  // CALL: the same bound as PUSH
            const int e = ea();
            EffectiveAdr = e;
            ++OS;
            --SP;
            const int slot = kStackTop - SP;
            if (slot < 0 || slot > kStackLimit) {
                machine::PrintStackAreaStop(english, a);
                how = RunEnd::kStopped;
                goto ended;
            }
            StackArea[slot] = a + 2;
            pr = e;
            break;
        }
        case 0x81:  // RET
            if (OS == 0) {
                how = RunEnd::kNormal;
                goto ended;
            }
            --OS;
            if (ret581() > 1) {
                how = RunEnd::kStopped;
                goto ended;
            }
            pr = PR;
            break;
        case 0x88:  // EXIT
            how = RunEnd::kNormal;
            goto ended;
        case 0xF0: {  // SVC
            const int e = ea();
            EffectiveAdr = e;
            Svc(e);
            pr = a + 2;
            break;
        }
        default:
            machine::PrintUnregisteredStop(v.family, english, w, a);
            how = RunEnd::kUnregistered;
            goto ended;
        }
        continue;

    memory_limit:
        PR = a;
        timer.RunEnd();
        machine::PrintMemoryLimitStop(v.family, english, Memory, a);
        machine::PrintRunTime(english, v.wideTime);
        return 0;
    ended:
        // The dump shows PR at the instruction that ended the run.
        PR = a;
        break;
    }

    timer.RunEnd();
    if (how == RunEnd::kUnregistered) return 1;
    machine::PrintEndLines(english);
    machine::PrintRunTime(english, v.wideTime);
    return 0;
}

int Tcomet2::Push() {
    --SP;
    const int slot = kStackTop - SP;
    if (slot < 0 || slot > kStackLimit) {
        machine::PrintStackAreaStop(English(), PR - 1);
        return kStackStop;
    }
    StackArea[slot] = U16(EffectiveAdr);
    return 0;
}

int Tcomet2::ret581() {
    // A slot outside the stack area is never read.
    if (SP < kStackTop - (kStackSlots - 1) || SP > kStackTop) {
        machine::PrintStackPointerStop(SP);
        return kRetStop;
    }
    PR = StackArea[kStackTop - SP];
    ++SP;
    return 0;
}

int Tcomet2::sla550(int r) {
    const int v = U16(GR[r]);
    const int c = EffectiveAdr;
    const int k = c < 16 ? c : 16;
    const int sign = v & 0x8000;
    const int t = ShiftLeft16(v, k) | sign;
    const int res = sign ? (t | 0x8000) : (t & 0x7FFF);
    GR[r] = S16(res);
    Fsign = sign ? 1 : 0;
    Fzero = res == 0;
    Fovf = (c >= 1 && c <= 15) ? Bit(v, 15 - c) : 0;
    PR += 1;
    return 0;
}
