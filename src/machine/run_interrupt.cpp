#include "machine/run_interrupt.h"

#include "platform/console_input.h"

namespace machine {

volatile std::sig_atomic_t g_run_interrupted = 0;

namespace {

std::unique_ptr<RunAndDumpInterruptScope> g_kept;

}  // namespace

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

void KeepCtrlCHeldAfterRun(std::unique_ptr<RunAndDumpInterruptScope> held)
{
    // None is kept here already: every way to a new run passes the Enter
    // prompt, whose answer ends the kept scope. (Were one kept, replacing it
    // would end the older, outer scope before the newer one.)
    if (!RunInterrupted()) return;
    g_kept = std::move(held);
}

void EndCtrlCHeldAfterRun() { g_kept.reset(); }

}  // namespace machine
