// Ctrl+C during a run ends the run; outside a run SIGINT keeps its handler.

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "machine_fixture.h"
#include "platform/console_input.h"
#include "support/open_pipe.h"

namespace machine_test {
namespace {

volatile std::sig_atomic_t g_test_handler_calls = 0;
void TestHandler(int) { g_test_handler_calls = g_test_handler_calls + 1; }

class InterruptTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        struct sigaction action{};
        action.sa_handler = TestHandler;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &saved_);
        g_test_handler_calls = 0;
    }
    void TearDown() override {
        sigaction(SIGINT, &saved_, nullptr);
        MachineTest::TearDown();
    }
    struct sigaction saved_{};
};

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
    EXPECT_EQ(g_test_handler_calls, 0);
    // The run stops before the instruction after the SVC.
    EXPECT_EQ(m->RunKazu[0], 1);
    EXPECT_EQ(m->RunKazu[2], 0);
    EXPECT_EQ(m->PR, 2);
    EXPECT_EQ(text, kStartE + "\nOS: Output by a Macro Instruction of OUT. \n\n" +
                        "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE);

    // After the run the handler of the program is back.
    std::raise(SIGINT);
    EXPECT_EQ(g_test_handler_calls, 1);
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
    EXPECT_EQ(g_test_handler_calls, 0);
}

TEST_F(InterruptTest, CtrlCWhileInWaitsEndsTheInAndTheRunAtOnce) {
    // LAD GR1,200; LAD GR2,100; SVC 1 (IN); EXIT. The console is a pipe that
    // stays open: IN waits for a line that never comes. Ctrl+C is pressed
    // once the prompt is out; without it ending the wait the pipe's watchdog
    // would end it after 5 s.
    Load(0, {Word(0x12, 1), 200, Word(0x12, 2), 100, Word(0xF0), 1, 0x8800});
    m->Memory[100] = 999;
    test_support::OpenPipe pipe;
    auto previous_source = platform::Input().SetSource(platform::DescriptorSource(pipe.ReadEnd()));

    std::atomic<bool> prompted{false};
    std::string text;
    auto previous_writer = platform::Console().SetWriter([&](std::string_view bytes) {
        text += bytes;
        if (text.find("OS: Input some letters") != std::string::npos) prompted = true;
    });
    // The run goes on a thread of its own, started after the pipe's watchdog
    // so that it is the newest thread, and this thread presses Ctrl+C and
    // then only joins. qemu-user keeps one i386 descriptor table for all
    // threads: a thread that returns from a signal handler comes back with
    // the thread pointer of the newest thread. Only the newest thread may
    // take the signal, and a thread that took one cannot join (it would be
    // told it joins itself).
    int rc = -1;
    std::thread runner([&] { rc = m->Run3NW(); });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!prompted && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // IN is waiting by now
    ::pthread_kill(runner.native_handle(), SIGINT);
    // If IN kept waiting, the watchdog ends the wait after its limit and
    // the run, so this join returns either way.
    runner.join();
    platform::Console().Flush();
    platform::Console().SetWriter(previous_writer);
    platform::Input().SetSource(std::move(previous_source));

    EXPECT_FALSE(pipe.Finish()) << "IN waited for input after Ctrl+C";
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(g_test_handler_calls, 0);
    EXPECT_EQ(m->Memory[100], 0);  // IN ended with no text
    EXPECT_EQ(m->RunKazu[4], 1);
    EXPECT_EQ(m->RunKazu[6], 0);  // the EXIT after it never ran
    EXPECT_EQ(m->PR, 6);
    const std::string stop = "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE;
    ASSERT_GE(text.size(), stop.size());
    EXPECT_EQ(text.substr(text.size() - stop.size()), stop) << text;
    EXPECT_EQ(text.find("MbChToWCsH"), std::string::npos);
}

}  // namespace
}  // namespace machine_test
