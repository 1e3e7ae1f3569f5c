#pragma once
// Ctrl+C caught instead of ending the program: on Linux SIGINT, on Windows
// the console's Ctrl+C event (a console control handler).

#include <csignal>
#include <memory>

namespace platform {

// While a CtrlCScope lives, Ctrl+C only sets *flag (to 1); the flag is
// cleared when the scope starts and when it ends, and what Ctrl+C did
// before is back when it ends. On Linux a read that waits for the keyboard
// returns early; pair the scope with ConsoleInput::SetStopSignal to end
// such a wait.
class CtrlCScope {
public:
    explicit CtrlCScope(volatile std::sig_atomic_t* flag);
    ~CtrlCScope();
    CtrlCScope(const CtrlCScope&) = delete;
    CtrlCScope& operator=(const CtrlCScope&) = delete;

    // The signal Ctrl+C raises (SIGINT), for ConsoleInput::SetStopSignal.
    static int Signal() { return SIGINT; }

private:
    struct Saved;  // what Ctrl+C did before
    volatile std::sig_atomic_t* flag_;
    std::unique_ptr<Saved> saved_;
};

// What pressing Ctrl+C does, for tests: on Linux SIGINT raised in the
// calling thread; on Windows the console's Ctrl+C event handed to the
// handlers on a thread of its own, as Windows does (without a CtrlCScope
// the program then ends, as by Windows' own handler).
void SimulateCtrlC();

}  // namespace platform
