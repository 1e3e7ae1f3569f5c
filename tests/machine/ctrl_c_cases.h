#pragma once
// Ctrl+C while IN waits, the part that is the same on every system: how
// Ctrl+C is pressed differs (a signal to a thread, or the console's event).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "machine_fixture.h"
#include "platform/console_input.h"
#include "support/open_pipe.h"

namespace machine_test {

class CtrlCCases : public MachineTest {
protected:
    // LAD GR1,200; LAD GR2,100; SVC 1 (IN); EXIT. The console is a pipe
    // that stays open: IN waits for a line that never comes. The run goes on
    // a thread of its own, started after the pipe's watchdog so that it is
    // the newest thread (see the Linux test), and `press` presses Ctrl+C
    // once the prompt is out; without it ending the wait the watchdog would
    // end it after 5 s. The run must end at once, before the EXIT.
    void ExpectCtrlCEndsAWaitingIn(const std::function<void(std::thread& runner)>& press)
    {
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
        press(runner);
        // If IN kept waiting, the watchdog ends the wait after its limit and
        // the run, so this join returns either way.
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
        EXPECT_EQ(text.find("MbChToWCsH"), std::string::npos);
    }
};

}  // namespace machine_test
