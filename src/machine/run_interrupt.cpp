#include "machine/run_interrupt.h"

#include "platform/console_input.h"

namespace machine {

volatile std::sig_atomic_t g_run_interrupted = 0;

namespace {

void OnRunInterrupt(int) { g_run_interrupted = 1; }

}  // namespace

RunInterruptScope::RunInterruptScope() {
    g_run_interrupted = 0;
    struct sigaction action{};
    action.sa_handler = OnRunInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits for the keyboard may return early.
    action.sa_flags = 0;
    installed_ = sigaction(SIGINT, &action, &previous_) == 0;
    // IN waits for the console; Ctrl+C must end that wait too.
    platform::Input().SetStopSignal({&g_run_interrupted, SIGINT});
}

RunInterruptScope::~RunInterruptScope() {
    platform::Input().SetStopSignal({});
    if (installed_) sigaction(SIGINT, &previous_, nullptr);
    g_run_interrupted = 0;
}

}  // namespace machine
