// On Linux a Ctrl+C scope is a SIGINT handler: the one before comes back
// whole when the scope ends, and a scope whose calls go on on Ctrl+C
// restarts them.

#include <gtest/gtest.h>

#include <signal.h>

#include <csignal>

#include "platform/ctrl_c_scope.h"

namespace {

using platform::CtrlCScope;

volatile std::sig_atomic_t g_before_calls = 0;
void Before(int) { g_before_calls = g_before_calls + 1; }

struct sigaction Current()
{
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    return now;
}

TEST(CtrlCScopePosix, EachScopeLeavesTheHandlerBeforeItWhole)
{
    struct sigaction before {};
    before.sa_handler = Before;
    sigemptyset(&before.sa_mask);
    struct sigaction saved {};
    sigaction(SIGINT, &before, &saved);
    g_before_calls = 0;

    volatile std::sig_atomic_t flag = 0;
    {
        const CtrlCScope held(&flag, CtrlCScope::Calls::kResumed);
        EXPECT_NE(Current().sa_flags & SA_RESTART, 0);
        {
            // A run: a wait for the keyboard must return at Ctrl+C.
            const CtrlCScope run(&flag);
            EXPECT_EQ(Current().sa_flags & SA_RESTART, 0);
        }
        EXPECT_NE(Current().sa_flags & SA_RESTART, 0);
        raise(SIGINT);
        raise(SIGINT);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(g_before_calls, 0);
    }
    EXPECT_EQ(Current().sa_handler, Before);
    raise(SIGINT);
    EXPECT_EQ(g_before_calls, 1);
    sigaction(SIGINT, &saved, nullptr);
}

}  // namespace
