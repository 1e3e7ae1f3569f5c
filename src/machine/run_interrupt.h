#pragma once
// Ctrl+C during a run ends the run instead of the program.
//
// While a RunInterruptScope lives, Ctrl+C only sets a flag, which the run
// loop reads once per instruction, and which also ends a wait of IN for
// console input; what Ctrl+C did before is back when the scope ends, so
// outside a run Ctrl+C keeps its usual effect.

#include <csignal>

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
// has been written whole: Ctrl+C pressed again (or late) while the run comes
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

}  // namespace machine
