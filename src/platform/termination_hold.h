#pragma once
// The signals that end the program, held back for a moment that must not
// be cut in two: while a file is replaced, a Ctrl+C, a Ctrl+\ (SIGQUIT), a
// hang-up or SIGTERM (on Windows Ctrl+C, Ctrl+Break and the console window
// closing) waits, and acts as it would have when the hold ends: a new file
// is then renamed over the old one or removed, never left behind.
//
// Holds may overlap and end in any order: what is held acts once the last
// of them has ended, never earlier and never later.

namespace platform {

class TerminationHold {
public:
    TerminationHold();  // holds at once
    ~TerminationHold() { Release(); }
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

    // Ends this hold; when it was the last, lets what came meanwhile act
    // (it may end the program here). Once.
    void Release();

private:
    bool held_ = false;
};

}  // namespace platform
