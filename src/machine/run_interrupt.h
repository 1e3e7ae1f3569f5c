#pragma once
// Ctrl+C during a run ends the run instead of the program.
//
// While a RunInterruptScope lives, SIGINT only sets a flag, which the run loop
// reads once per instruction, and which also ends a wait of IN for console
// input; the previous disposition is restored when the scope ends, so outside
// a run Ctrl+C keeps its usual effect.

#include <csignal>

#include <signal.h>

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
    struct sigaction previous_{};
    bool installed_ = false;
};

}  // namespace machine
