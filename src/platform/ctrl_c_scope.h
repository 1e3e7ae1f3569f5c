#pragma once
// Ctrl+C caught instead of ending the program: on Linux SIGINT, on Windows
// the console's Ctrl+C event (a console control handler).

#include <csignal>
#include <memory>

namespace platform {

// While a CtrlCScope lives, Ctrl+C only sets *flag (to 1); the flag is
// cleared when the scope starts and when it ends, and what Ctrl+C did
// before is back when it ends. Scopes nest: an inner scope hands Ctrl+C back
// to the outer one when it ends, and one on the flag of the scope around it
// leaves that flag as it is (a Ctrl+C the outer scope caught still counts
// inside, and one caught inside is still seen outside).
class CtrlCScope {
public:
    // What Ctrl+C does to a system call under way on Linux. kInterrupted: a
    // read that waits for the keyboard returns early (pair the scope with
    // ConsoleInput::SetStopSignal to end such a wait); kResumed: the call
    // goes on, so that a file being written is not cut short. On Windows
    // the handler runs on a thread of its own and breaks no call.
    enum class Calls { kInterrupted, kResumed };

    explicit CtrlCScope(volatile std::sig_atomic_t* flag, Calls calls = Calls::kInterrupted);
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
