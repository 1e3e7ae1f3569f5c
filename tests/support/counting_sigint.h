#pragma once
// SIGINT's handler while a test runs: one that only counts its calls. A
// Ctrl+C the program catches leaves the count alone; one that reaches the
// handler the program found (which would have ended it) adds one. Linux
// only: Windows has no SIGINT handlers of this kind.

#include <signal.h>

#include <csignal>

namespace test_support {

class CountingSigint {
public:
    CountingSigint()
    {
        struct sigaction counting {};
        counting.sa_handler = Count;
        sigemptyset(&counting.sa_mask);
        sigaction(SIGINT, &counting, &saved_);
        calls_ = 0;
    }
    ~CountingSigint() { sigaction(SIGINT, &saved_, nullptr); }
    CountingSigint(const CountingSigint&) = delete;
    CountingSigint& operator=(const CountingSigint&) = delete;

    static int Calls() { return calls_; }
    static void ResetCalls() { calls_ = 0; }
    // Whether this counter is SIGINT's handler now (the program has not
    // put one of its own in its place).
    static bool Installed()
    {
        struct sigaction now {};
        sigaction(SIGINT, nullptr, &now);
        return now.sa_handler == Count;
    }

private:
    static void Count(int) { calls_ = calls_ + 1; }
    static inline volatile std::sig_atomic_t calls_ = 0;
    struct sigaction saved_ {};
};

}  // namespace test_support
