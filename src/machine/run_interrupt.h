#pragma once
// Ctrl+C during a run ends the run instead of the program.
//
// While a RunInterruptScope lives, Ctrl+C only sets a flag, which the run
// loop reads once per instruction, and which also ends a wait of IN for
// console input; what Ctrl+C did before is back when the scope ends, so
// outside a run Ctrl+C keeps its usual effect.

#include <csignal>
#include <memory>

#include "platform/ctrl_c_scope.h"

namespace machine {

extern volatile std::sig_atomic_t g_run_interrupted;

inline bool RunInterrupted() { return g_run_interrupted != 0; }

class RunInterruptScope {
public:
    RunInterruptScope();
    ~RunInterruptScope();
    RunInterruptScope(const RunInterruptScope&) = delete;
    RunInterruptScope& operator=(const RunInterruptScope&) = delete;

private:
    platform::CtrlCScope ctrl_c_;
};

// Held by the caller of a run from just before the run until the run's dump
// has been written whole (longer after a run that Ctrl+C stopped, see
// KeepCtrlCHeldAfterRun): Ctrl+C pressed again (or late) while the run comes
// to its end, or while the dump is written, only sets the run's flag, so it
// can neither end the program before the dump nor cut the dump short (the
// file's system calls go on after it). The run's own scope nests inside; a
// Ctrl+C caught before the run began stops it at its first instruction.
class RunAndDumpInterruptScope {
public:
    RunAndDumpInterruptScope();
    RunAndDumpInterruptScope(const RunAndDumpInterruptScope&) = delete;
    RunAndDumpInterruptScope& operator=(const RunAndDumpInterruptScope&) = delete;

private:
    platform::CtrlCScope ctrl_c_;
};

// A user who stops a run with Ctrl+C often presses it twice; the second press
// then lands once the dump is written, at the prompt that follows the run,
// and would end the session there, before its settings are saved. So after
// a run that Ctrl+C stopped (or a press while its dump was written: the flag
// is set), the scope that held Ctrl+C is kept alive, unbroken, until
// EndCtrlCHeldAfterRun(); otherwise it ends here. Call it where the scope
// would end, with no other Ctrl+C scope alive inside it and none kept: the
// Enter prompt that ends the kept scope comes before any new run.
void KeepCtrlCHeldAfterRun(std::unique_ptr<RunAndDumpInterruptScope> held);

// Ends the scope kept above, if any: Ctrl+C has its usual effect again.
void EndCtrlCHeldAfterRun();

}  // namespace machine
