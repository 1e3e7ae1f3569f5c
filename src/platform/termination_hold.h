#pragma once
// The signals that end the program, held back for a moment that must not
// be cut in two: while a file is replaced, a Ctrl+C, a hang-up or SIGTERM
// (on Windows Ctrl+C, Ctrl+Break and the console window closing) waits, and
// acts as it would have when the hold ends: a new file is then renamed over
// the old one or removed, never left behind.

#ifndef _WIN32
#include <signal.h>
#endif

namespace platform {

class TerminationHold {
public:
    TerminationHold();  // holds at once
    ~TerminationHold() { Release(); }
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

    // Lets what came meanwhile act (it may end the program here); once.
    void Release();

private:
    bool held_ = false;
#ifndef _WIN32
    sigset_t previous_{};  // the signal mask before the hold
#endif
};

}  // namespace platform
