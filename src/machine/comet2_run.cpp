// The three runners around the fetch-decode-execute loop (run_loop.h), and
// the stack and shift operations of the machine.
//
// The loop runs the instructions; the runner does what the loop hands back:
// the virtual OS services, the stack operations that can stop the run, the
// store check, and every stop with its text. Everything that prints lives
// here, off the hot path.

#include <cstdint>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/run_interrupt.h"
#include "machine/run_links.h"
#include "machine/run_loop.h"
#include "machine/run_texts.h"
#include "machine/run_variant.h"

namespace {

using machine::LoopExit;
using machine::RunFamily;

constexpr int U16(int v) { return v & 0xFFFF; }

// How a run ended.
enum class RunEnd {
    kNormal,        // EXIT, RET at call depth 0
    kStopped,       // a stop that printed its text; the end lines follow
    kMemoryLimit,   // only the interval line follows
    kUnregistered,  // no end lines; result 1
};

}  // namespace

int Tcomet2::Run3NW() {
    static constexpr RunVariant kVariant{RunFamily::kWide, kLimitWide, &Tcomet2::st511NW, false, true, false};
    return Run(kVariant);
}

int Tcomet2::Run3NA() {
    static constexpr RunVariant kVariant{RunFamily::kNarrow, kLimitWide, &Tcomet2::st511NW, false, false, false};
    return Run(kVariant);
}

int Tcomet2::Run3() {
    static constexpr RunVariant kVariant{RunFamily::kCharTable, kLimitNH, &Tcomet2::st511, true, false, true};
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

    const auto run_loop = v.limit == kLimitNH ? &machine::RunLoop<kLimitNH> : &machine::RunLoop<kLimitWide>;
    const unsigned limit = static_cast<unsigned>(v.limit);
    machine::LoopState s;
    s.ovf = Fovf;
    s.sign = Fsign;
    s.zero = Fzero;
    // An indexed ST at or above the limit ends the run; one at or above the
    // warning bound warns, once per run. Until it has warned, the loop hands
    // back every indexed ST from the lower of the two on; after it, only
    // those at the limit, or (tracksStores) every one at or past the bound.
    const int bound = v.boundIsMaxAdr ? maxAdr : machine::ReservedMrySize();
    s.store_check_from = bound <= 0 ? 0u : static_cast<unsigned>(bound) < limit ? static_cast<unsigned>(bound) : limit;
    bool warned = false;
    maxStoredAdr = -1;

    RunEnd how = RunEnd::kNormal;
    bool running = true;
    auto stop = [&](RunEnd end) {
        how = end;
        running = false;
    };
    while (running) {
        const LoopExit exit = run_loop(*this, s);
        const int a = s.pr;
        const int w = s.word;
        // The dump shows PR at the instruction that ended the run.
        PR = a;
        switch (exit) {
        case LoopExit::kInterrupted:
            machine::PrintInterruptNotice(english);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kProgramLimit:
            machine::PrintProgramRegisterStop(v.family, english, a, v.limit);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kRegisterField:
            machine::PrintRegisterStop(v.family, english, w, a);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kNopStop:
            machine::PrintNopStop(v.family, english, w, a);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kMemoryLimit:
            stop(RunEnd::kMemoryLimit);
            break;
        case LoopExit::kStoreCheck: {
            const int e = s.effective;
            PR = a + 1;  // the store check names the ST word by PR
            if (!warned || static_cast<unsigned>(e) >= limit) (this->*v.storeCheck)(e);
            if (static_cast<unsigned>(e) >= limit) {
                PR = a;
                stop(RunEnd::kStopped);
                break;
            }
            warned = true;
            if (v.tracksStores) {
                if (e > maxStoredAdr) maxStoredAdr = e;
            } else {
                s.store_check_from = limit;  // warned: only the limit is left
            }
            Memory[e] = GR[(w >> 4) & 0xF];
            s.pr = a + 2;
            break;
        }
        case LoopExit::kPush:
            EffectiveAdr = s.effective;
            PR = a + 1;
            if (Push() != 0) {
                PR = a;
                stop(RunEnd::kStopped);
                break;
            }
            s.pr = a + 2;
            break;
        case LoopExit::kRet:
            if (OS == 0) {
                stop(RunEnd::kNormal);
                break;
            }
            --OS;
            if (ret581() > 1) {
                PR = a;
                stop(RunEnd::kStopped);
                break;
            }
            s.pr = PR;
            break;
        case LoopExit::kSvc:
            EffectiveAdr = s.effective;
            Svc(s.effective);
            s.pr = a + 2;
            break;
        case LoopExit::kStackArea:
            machine::PrintStackAreaStop(english, a);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kPopOutside:
            machine::PrintStackPointerStop(SP);
            stop(RunEnd::kStopped);
            break;
        case LoopExit::kExit:
            stop(RunEnd::kNormal);
            break;
        case LoopExit::kUnregistered:
            machine::PrintUnregisteredStop(v.family, english, w, a);
            stop(RunEnd::kUnregistered);
            break;
        }
    }

    Fovf = s.ovf;
    Fsign = s.sign;
    Fzero = s.zero;
    EffectiveAdr = s.effective;
    timer.RunEnd();
    if (how == RunEnd::kMemoryLimit) {
        machine::PrintMemoryLimitStop(v.family, english, Memory, PR);
        machine::PrintRunTime(english, v.wideTime);
        return 0;
    }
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
    const machine::ShiftResult s = machine::ShiftLeftArithmetic(GR[r], EffectiveAdr);
    GR[r] = s.value;
    Fsign = s.sign;
    Fzero = s.zero;
    Fovf = s.ovf;
    PR += 1;
    return 0;
}
