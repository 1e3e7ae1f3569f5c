// Ctrl+C scopes inside each other: each hands Ctrl+C back to the one around
// it, and one on the same flag keeps what the outer one caught. Ctrl+C is
// pressed only inside a scope: outside, it would end the test program.

#include <gtest/gtest.h>

#include <csignal>

#include "platform/ctrl_c_scope.h"

namespace {

using platform::CtrlCScope;

TEST(CtrlCScope, AnInnerScopeHandsCtrlCBackToTheOuterOne)
{
    volatile std::sig_atomic_t outer_flag = 1;  // a stale press is cleared
    volatile std::sig_atomic_t inner_flag = 0;
    {
        const CtrlCScope outer(&outer_flag, CtrlCScope::Calls::kResumed);
        EXPECT_EQ(outer_flag, 0);
        {
            const CtrlCScope inner(&inner_flag);
            platform::SimulateCtrlC();
            EXPECT_EQ(inner_flag, 1);
            EXPECT_EQ(outer_flag, 0);
        }
        EXPECT_EQ(inner_flag, 0);
        platform::SimulateCtrlC();
        EXPECT_EQ(outer_flag, 1);
    }
    EXPECT_EQ(outer_flag, 0);
}

TEST(CtrlCScope, AScopeOnTheFlagOfTheOuterOneKeepsIt)
{
    volatile std::sig_atomic_t flag = 0;
    {
        const CtrlCScope outer(&flag, CtrlCScope::Calls::kResumed);
        platform::SimulateCtrlC();  // before the inner scope: still counts in it
        {
            const CtrlCScope inner(&flag);
            EXPECT_EQ(flag, 1);
        }
        EXPECT_EQ(flag, 1);  // and after it
        flag = 0;
        {
            const CtrlCScope inner(&flag);
            platform::SimulateCtrlC();
        }
        EXPECT_EQ(flag, 1);  // caught inside, seen outside
        platform::SimulateCtrlC();
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(flag, 0);
}

}  // namespace
