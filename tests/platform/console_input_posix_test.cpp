// The console input on a real pseudo-terminal: Ctrl+D ends one answer, and
// a terminal whose other side has gone ends the program as its hang-up
// does, or, where SIGHUP is ignored, ends the input for good.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/console_input.h"
#include "support/child_process.h"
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

// SIGHUP ignored while alive, as under nohup.
class IgnoredHangUp {
public:
    IgnoredHangUp() { ::sigaction(SIGHUP, &Ignore(), &saved_); }
    ~IgnoredHangUp() { ::sigaction(SIGHUP, &saved_, nullptr); }
    IgnoredHangUp(const IgnoredHangUp&) = delete;
    IgnoredHangUp& operator=(const IgnoredHangUp&) = delete;

    static const struct sigaction& Ignore()
    {
        static const struct sigaction ignore = [] {
            struct sigaction action {};
            action.sa_handler = SIG_IGN;
            sigemptyset(&action.sa_mask);
            return action;
        }();
        return ignore;
    }

private:
    struct sigaction saved_ {};
};

}  // namespace

TEST(ConsoleInputOfADescriptor, OnATerminalCtrlDEndsOneAnswerAndAHangUpWhileSIGHUPIsIgnoredEndsTheInput)
{
    const IgnoredHangUp nohup;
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

// The terminal is not the child's controlling terminal: no SIGHUP comes from
// the system, and only the read can end the child so. The master side is
// closed before the read (which then reads nothing) or while it waits (it
// may then fail with EIO); either way is the hang-up.
TEST(ConsoleInputOfADescriptor, AReadAtATerminalThatHungUpEndsTheProgramAsSIGHUPDoesWhereSIGHUPIsAtItsDefault)
{
    constexpr int kEndOfInput = 3;
    constexpr int kSomethingElse = 4;
    for (const bool ignored : {false, true}) {
        for (const bool while_waiting : {false, true}) {
            SCOPED_TRACE(std::string(ignored ? "SIGHUP ignored" : "SIGHUP at its default") +
                         (while_waiting ? ", closed while the read waits" : ", closed before the read"));
            int master = -1;
            int slave = -1;
            ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
            // Made while the terminal is there: once it has hung up, it can
            // no longer be told from a file.
            const std::unique_ptr<InputSource> source = DescriptorSource(slave);
            if (!while_waiting) ::close(master);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (while_waiting) ::close(master);
                struct sigaction hang_up {};
                hang_up.sa_handler = SIG_DFL;
                sigemptyset(&hang_up.sa_mask);
                ::sigaction(SIGHUP, ignored ? &IgnoredHangUp::Ignore() : &hang_up, nullptr);
                ::_exit(source->Get() == -1 ? kEndOfInput : kSomethingElse);
            }
            ::close(slave);
            if (while_waiting) {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                ::close(master);
            }
            const std::optional<int> status = test_support::WaitForChild(child, std::chrono::seconds(5));
            if (ignored) {
                EXPECT_TRUE(test_support::ExitedWith(status, kEndOfInput));
            } else {
                EXPECT_TRUE(test_support::DiedOf(status, SIGHUP));
            }
        }
    }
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
