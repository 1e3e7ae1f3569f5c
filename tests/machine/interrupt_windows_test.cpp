// Ctrl+C during a run ends the run: on Windows through the console control
// handler, which Windows calls on a thread of its own.

#include <gtest/gtest.h>

#include <string>

#include "ctrl_c_cases.h"
#include "platform/ctrl_c_scope.h"

namespace machine_test {
namespace {

using InterruptTest = CtrlCCases;

TEST_F(InterruptTest, CtrlCEndsAnEndlessRun)
{
    // SVC 2 prints (GR2 points at a count of 0), then JUMP 2 loops for ever.
    Load(0, {Word(0xF0), 2, Word(0x64), 2});
    m->GR[2] = 100;
    std::string text;
    auto previous = platform::Console().SetWriter([&text](std::string_view bytes) {
        text += bytes;
        if (bytes.find("OUT") != std::string_view::npos) platform::SimulateCtrlC();
    });
    const int rc = m->Run3NW();
    platform::Console().Flush();
    platform::Console().SetWriter(previous);

    EXPECT_EQ(rc, 0);
    EXPECT_EQ(m->RunKazu[0], 1);
    EXPECT_EQ(m->RunKazu[2], 0);
    EXPECT_EQ(m->PR, 2);
    EXPECT_EQ(text, kStartE + "\nOS: Output by a Macro Instruction of OUT. \n\n" +
                        "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE);
}

TEST_F(InterruptTest, CtrlCWhileInWaitsEndsTheInAndTheRunAtOnce)
{
    ExpectCtrlCEndsAWaitingIn([](std::thread&) { platform::SimulateCtrlC(); });
}

}  // namespace
}  // namespace machine_test
