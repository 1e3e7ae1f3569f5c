// Ctrl+C during a run ends the run; outside a run SIGINT keeps its handler.

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "ctrl_c_cases.h"
#include "machine/run_interrupt.h"
#include "support/counting_sigint.h"

namespace machine_test {
namespace {

class InterruptTest : public CtrlCCases {
protected:
    test_support::CountingSigint sigint_;
};

int HandlerCalls() { return test_support::CountingSigint::Calls(); }

TEST_F(InterruptTest, CtrlCEndsAnEndlessRun) {
    // SVC 2 prints (GR2 points at a count of 0), then JUMP 2 loops for ever.
    // The console writer presses Ctrl+C when the OUT header arrives.
    Load(0, {Word(0xF0), 2, Word(0x64), 2});
    m->GR[2] = 100;
    std::string text;
    auto previous = platform::Console().SetWriter([&text](std::string_view bytes) {
        text += bytes;
        if (bytes.find("OUT") != std::string_view::npos) std::raise(SIGINT);
    });
    const int rc = m->Run3NW();
    platform::Console().Flush();
    platform::Console().SetWriter(previous);

    EXPECT_EQ(rc, 0);
    EXPECT_EQ(HandlerCalls(), 0);
    // The run stops before the instruction after the SVC.
    EXPECT_EQ(m->RunKazu[0], 1);
    EXPECT_EQ(m->RunKazu[2], 0);
    EXPECT_EQ(m->PR, 2);
    EXPECT_EQ(text, kStartE + "\nOS: Output by a Macro Instruction of OUT. \n\n" +
                        "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE);

    // After the run the handler of the program is back.
    std::raise(SIGINT);
    EXPECT_EQ(HandlerCalls(), 1);
}

TEST_F(InterruptTest, CtrlCFromAnotherThreadInJapanese) {
    Load(0, {Word(0x64), 0});
    m->LangIndex = 0;
    std::thread presser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::raise(SIGINT);
    });
    const std::string text = RunText(kNH);
    presser.join();
    EXPECT_EQ(text, kStartJ + "\nCtrl+C により COMET2 の実行を中止しました。 \n" + kEndJ);
    EXPECT_EQ(HandlerCalls(), 0);
}

TEST_F(InterruptTest, CtrlCIsHeldFromBeforeTheRunUntilItsDumpIsWritten) {
    Load(0, {Word(0x64), 0});  // JUMP 0 for ever
    {
        const machine::RunAndDumpInterruptScope held;
        // Pressed before the run: the run stops at its first instruction.
        std::raise(SIGINT);
        const std::string text = RunText(kNW);
        EXPECT_EQ(text, kStartE + "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE);
        EXPECT_EQ(m->RunKazu[0], 0);
        // Pressed again after the run, while its dump would be written: caught.
        std::raise(SIGINT);
        std::raise(SIGINT);
        EXPECT_EQ(HandlerCalls(), 0);
        EXPECT_TRUE(machine::RunInterrupted());
    }
    EXPECT_FALSE(machine::RunInterrupted());
    // Then the handler of the program is back.
    std::raise(SIGINT);
    EXPECT_EQ(HandlerCalls(), 1);
}

TEST_F(InterruptTest, CtrlCWhileInWaitsEndsTheInAndTheRunAtOnce) {
    // qemu-user keeps one i386 descriptor table for all threads: a thread
    // that returns from a signal handler comes back with the thread pointer
    // of the newest thread. Only the newest thread (the runner) may take the
    // signal, and a thread that took one cannot join (it would be told it
    // joins itself): this thread only sends it and joins.
    ExpectCtrlCEndsAWaitingIn([](std::thread& runner) { ::pthread_kill(runner.native_handle(), SIGINT); });
    EXPECT_EQ(HandlerCalls(), 0);
}

}  // namespace
}  // namespace machine_test
