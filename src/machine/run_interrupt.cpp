#include "machine/run_interrupt.h"

#include "platform/console_input.h"

namespace machine {

volatile std::sig_atomic_t g_run_interrupted = 0;

RunInterruptScope::RunInterruptScope() : ctrl_c_(&g_run_interrupted, platform::CtrlCScope::Calls::kInterrupted)
{
    // IN waits for the console; Ctrl+C must end that wait too.
    platform::Input().SetStopSignal({&g_run_interrupted, platform::CtrlCScope::Signal()});
}

RunInterruptScope::~RunInterruptScope() { platform::Input().SetStopSignal({}); }

RunAndDumpInterruptScope::RunAndDumpInterruptScope()
    : ctrl_c_(&g_run_interrupted, platform::CtrlCScope::Calls::kResumed)
{
}

}  // namespace machine
