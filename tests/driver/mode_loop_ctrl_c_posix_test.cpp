// Ctrl+C pressed twice to stop a run: the second press, at the Enter prompt
// that follows the run, must not end the program; once the menu is shown,
// SIGINT has the handler it had before the run.

#include <gtest/gtest.h>


#include <csignal>
#include <memory>
#include <string>

#include "driver/mode_loop.h"
#include "driver_test_support.h"
#include "machine/run_interrupt.h"
#include "platform/console_input.h"
#include "support/counting_sigint.h"

namespace {

using Before = test_support::CountingSigint;

bool BeforeIsTheHandler() { return Before::Installed(); }

// The user at the Enter prompt: presses Ctrl+C while its read waits, then
// Enter; then answers the menu with 123. Notes whether SIGINT had the
// handler before the run at the prompt and at the menu.
class PressAtThePrompt : public platform::InputSource {
public:
    PressAtThePrompt(bool& before_at_prompt, bool& before_at_menu)
        : before_at_prompt_(before_at_prompt), before_at_menu_(before_at_menu)
    {
    }
    int Get() override
    {
        if (pos_ == 0) {
            before_at_prompt_ = BeforeIsTheHandler();
            std::raise(SIGINT);
        } else if (pos_ == 1) {
            before_at_menu_ = BeforeIsTheHandler();
        }
        return pos_ < answers_.size() ? static_cast<unsigned char>(answers_[pos_++]) : -1;
    }

private:
    bool& before_at_prompt_;
    bool& before_at_menu_;
    const std::string answers_ = "\n123\n";
    std::size_t pos_ = 0;
};

class ModeLoopCtrlCTest : public driver_test::CapturedDriverTest {
protected:
    Before before_;  // SIGINT's handler before the run
};

TEST_F(ModeLoopCtrlCTest, ASecondPressAtTheEnterPromptIsCaughtOnlyAfterARunItStopped)
{
    for (const bool stopped : {true, false}) {
        Before::ResetCalls();
        out_.Clear();
        bool before_at_prompt = false;
        bool before_at_menu = false;
        auto previous = platform::Input().SetSource(std::make_unique<PressAtThePrompt>(before_at_prompt, before_at_menu));
        int menus = 0;
        ModeLoop m;
        m.run = [stopped](TGame&) {
            if (stopped) std::raise(SIGINT);
            return 0;
        };
        // The first cycle assembles and runs; the second is the real menu.
        m.menu = [&menus](TGame&, std::string& file) { return menus++ == 0 ? kMenuFileRead : MainMenu(file); };

        EXPECT_EQ(RunModeLoop(game_, m), 0) << stopped;
        platform::Input().SetSource(std::move(previous));

        EXPECT_EQ(before_at_prompt, !stopped);
        EXPECT_EQ(Before::Calls(), stopped ? 0 : 1);
        EXPECT_TRUE(before_at_menu) << stopped;
        EXPECT_FALSE(machine::RunInterrupted());
        EXPECT_EQ(Count("Input a menu number."), 1) << out_.Text();
    }
}

}  // namespace
