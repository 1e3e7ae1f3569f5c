#pragma once
// The parts of one cycle of a mode loop, in the order the loop takes them.
// The loop (RunModeLoop) puts the menu and the reader between the first two
// and a clean-up after the last; the assembly-only call (AssembleOnly) takes
// the same parts without menu, dumps and run.

#include "driver/mode_loop.h"

// The report of the previous assembly at the top of the cycle: after errors
// the filed messages again (modes that reprint them), the short time line
// and the error summary.
void ReportLastAssembly(TGame& game, const ModeLoop& mode);

// Everything the next assembly starts from: the mode's records cleared, the
// counters at 0, the raw rows emptied.
void PrepareAssembly(TGame& game, const ModeLoop& mode);

// Runs the chain; true when it went through without a stop.
bool RunChain(TGame& game, const ModeLoop& mode);

// After a clean chain: the summary, the link and its time line, and the
// success message. kStoppedEarly: the link failed before its time line (the
// cycle ends there, without its clean-up).
enum class Linked { kStoppedEarly, kFailed, kAssembled };
Linked LinkAssembly(TGame& game, const ModeLoop& mode);

// After a success: the assembled dump, the question whether to go on, the
// run and the resultant dump.
void DumpAndRun(TGame& game, const ModeLoop& mode);
