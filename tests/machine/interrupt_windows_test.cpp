// Ctrl+C during a run ends the run: on Windows through the console control
// handler, which Windows calls on a thread of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "machine_fixture.h"
#include "platform/console_input.h"
#include "platform/ctrl_c_scope.h"
#include "support/open_pipe.h"

namespace machine_test {
namespace {

using InterruptTest = MachineTest;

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
    // LAD GR1,200; LAD GR2,100; SVC 1 (IN); EXIT, with the console a pipe
    // that stays open; without Ctrl+C ending the wait the pipe's watchdog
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
    int rc = -1;
    std::thread runner([&] { rc = m->Run3NW(); });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!prompted && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // IN is waiting by now
    platform::SimulateCtrlC();
    runner.join();
    platform::Console().Flush();
    platform::Console().SetWriter(previous_writer);
    platform::Input().SetSource(std::move(previous_source));

    EXPECT_FALSE(pipe.Finish()) << "IN waited for input after Ctrl+C";
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(m->Memory[100], 0);  // IN ended with no text
    EXPECT_EQ(m->RunKazu[4], 1);
    EXPECT_EQ(m->RunKazu[6], 0);  // the EXIT after it never ran
    EXPECT_EQ(m->PR, 6);
    const std::string stop = "\nCtrl+C: the run of the comet2 has been stopped. \n" + kEndE;
    ASSERT_GE(text.size(), stop.size());
    EXPECT_EQ(text.substr(text.size() - stop.size()), stop) << text;
}

}  // namespace
}  // namespace machine_test
