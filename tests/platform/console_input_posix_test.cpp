// The console input on a real pseudo-terminal: Ctrl+D ends one answer, and
// a terminal whose other side has gone ends the input for good.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/console_input.h"
#include "support/open_pipe.h"

using namespace platform;

namespace {

// A pseudo-terminal in its canonical mode, without echo. The test types on
// its master side, which a watchdog closes after a time limit, so that a
// read that wrongly waits ends (the terminal then hangs up).
class TypingTerminal {
public:
    TypingTerminal()
    {
        int master = -1;
        if (::openpty(&master, &slave_, nullptr, nullptr, nullptr) != 0) return;
        termios modes{};
        ::tcgetattr(slave_, &modes);
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(slave_, TCSANOW, &modes);
        end_key_ = static_cast<char>(modes.c_cc[VEOF]);
        master_ = std::make_unique<test_support::GuardedWriter>(master, std::chrono::seconds(5));
    }
    ~TypingTerminal()
    {
        HangUp();
        if (slave_ >= 0) ::close(slave_);
    }

    int Slave() const { return slave_; }
    // `^` stands for the end key.
    void Type(std::string keys)
    {
        for (char& c : keys) {
            if (c == '^') c = end_key_;
        }
        if (master_) master_->Write(keys);
    }
    // Closes the master side; true when the watchdog had to do it before.
    bool HangUp() { return master_ && master_->Finish(); }

private:
    std::unique_ptr<test_support::GuardedWriter> master_;
    int slave_ = -1;
    char end_key_ = 4;
};

}  // namespace

TEST(ConsoleInputOfADescriptor, OnATerminalCtrlDEndsOneAnswerAndAHangUpEndsTheInput)
{
    TypingTerminal terminal;
    ASSERT_GE(terminal.Slave(), 0) << "no pseudo-terminal";
    auto previous = Input().SetSource(DescriptorSource(terminal.Slave()));
    // Ctrl+D alone; "abc", Ctrl+D, Ctrl+D; a line.
    terminal.Type("^abc^^next\n");
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
    EXPECT_FALSE(Input().AtEnd());
    EXPECT_EQ(Input().ReadLine(40), "abc");
    EXPECT_EQ(Input().ReadLine(40), "next");
    EXPECT_FALSE(terminal.HangUp()) << "a read waited for more than was typed";
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
    EXPECT_TRUE(Input().AtEnd());
    EXPECT_EQ(Input().GetChar(), -1);  // at once: the end is final
    Input().SetSource(std::move(previous));
}

TEST(ConsoleInputOfADescriptor, TheEndOfAPipeIsFinal)
{
    test_support::OpenPipe pipe;
    auto previous = Input().SetSource(DescriptorSource(pipe.ReadEnd()));
    pipe.Write("a\n");
    EXPECT_EQ(Input().ReadLine(40), "a");
    EXPECT_FALSE(pipe.Finish()) << "the read waited for more than was written";
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
    EXPECT_TRUE(Input().AtEnd());
    Input().SetSource(std::move(previous));
}

TEST(ConsoleInputOfADescriptor, ThePromptsNameCtrlD) { EXPECT_EQ(EndOfAnswerKeyLetter(), 'D'); }
