// The signals that end the program while a file is replaced: each acts
// once the new file is renamed, so that none is left behind, and holds that
// overlap let them in only when the last one ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/ctrl_c_scope.h"
#include "platform/file_system.h"
#include "platform/termination_hold.h"
#include "support/child_process.h"
#include "temp_folder.h"

using namespace platform;

namespace {

bool Blocked(int signal)
{
    sigset_t mask;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

constexpr int kStoppedByCtrlC = 3;

// The child: replaces `name` again and again with the two contents in turn,
// and writes a byte to `report` as each write starts. With a Ctrl+C scope
// it ends once a write after the press is done; without one (or should the
// parent be gone) it runs for at most ten seconds.
[[noreturn]] void ReplaceAgainAndAgain(const std::string& name, const std::string (&contents)[2], int report,
                                       bool ctrl_c_scope)
{
    volatile std::sig_atomic_t stopped = 0;
    std::optional<CtrlCScope> scope;
    if (ctrl_c_scope) scope.emplace(&stopped, CtrlCScope::Calls::kResumed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 1; std::chrono::steady_clock::now() < end; ++i) {
        (void)!::write(report, "w", 1);
        WriteWholeFile(name, contents[i % 2]);
        if (stopped != 0) ::_exit(kStoppedByCtrlC);
    }
    ::_exit(0);
}

}  // namespace

TEST(TerminationHold, HoldsThatOverlapLetTheSignalsInWhenTheLastEndsInWhateverOrder)
{
    ASSERT_FALSE(Blocked(SIGTERM));
    auto first = std::make_unique<TerminationHold>();
    TerminationHold second;
    const auto all_held = [] { return Blocked(SIGINT) && Blocked(SIGQUIT) && Blocked(SIGHUP) && Blocked(SIGTERM); };
    const auto none_held = [] { return !Blocked(SIGINT) && !Blocked(SIGQUIT) && !Blocked(SIGHUP) && !Blocked(SIGTERM); };
    EXPECT_TRUE(all_held());
    first.reset();  // the first ends before the second
    EXPECT_TRUE(all_held()) << "the second hold no longer holds";
    second.Release();
    EXPECT_TRUE(none_held()) << "the signals stay held for good";
}

// A child replaces a large file again and again; each round the parent
// sends the signal at a random moment of a replace. The child then ends by
// the signal (or goes on, for a Ctrl+C that a scope catches), the file holds
// one of the two contents whole, and no new file is left in the folder.
TEST_F(Files, ASignalThatEndsTheProgramWhileAFileIsReplacedLeavesNoNewFile)
{
    struct Row {
        int signal;
        bool ctrl_c_scope;
        const char* name;
    };
    static constexpr Row kRows[] = {
        {SIGINT, false, "Ctrl+C"},
        {SIGQUIT, false, "Ctrl+\\"},
        {SIGHUP, false, "hang-up"},
        {SIGTERM, false, "SIGTERM"},
        {SIGINT, true, "Ctrl+C in a Ctrl+C scope"},
    };
    const std::string contents[2] = {std::string(2 << 20, 'a'), std::string((2 << 20) + 1, 'b')};
    const std::string name = Path("file");
    ASSERT_TRUE(WriteWholeFile(name, contents[0]));
    std::mt19937 random(std::random_device{}());
    for (const Row& row : kRows) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::string(row.name) + ", round " + std::to_string(round));
            const test_support::ReportingChild child = test_support::ForkReporting([&](int report) -> int {
                struct sigaction usual {};
                usual.sa_handler = SIG_DFL;
                sigemptyset(&usual.sa_mask);
                ::sigaction(row.signal, &usual, nullptr);
                const rlimit no_core{0, 0};  // SIGQUIT's end writes none
                ::setrlimit(RLIMIT_CORE, &no_core);
                ReplaceAgainAndAgain(name, contents, report, row.ctrl_c_scope);
            });
            ASSERT_GE(child.pid, 0);
            // The time between two starts is one whole replace: the signal
            // comes at a random moment of the next, wherever the build
            // spends its time.
            const bool started = test_support::AwaitByte(child.reports);
            const auto first = std::chrono::steady_clock::now();
            const bool again = started && test_support::AwaitByte(child.reports);
            const auto whole = std::chrono::steady_clock::now() - first;
            std::uniform_int_distribution<long long> moment(0, std::chrono::nanoseconds(whole).count());
            std::this_thread::sleep_for(std::chrono::nanoseconds(moment(random)));
            ::kill(child.pid, row.signal);
            const std::optional<int> status = test_support::WaitForChild(child.pid, std::chrono::seconds(5));
            ::close(child.reports);
            ASSERT_TRUE(again) << "the child did not replace the file twice";
            if (row.ctrl_c_scope) {
                EXPECT_TRUE(test_support::ExitedWith(status, kStoppedByCtrlC));
            } else {
                EXPECT_TRUE(test_support::DiedOf(status, row.signal));
            }
            const std::string text = ReadWholeFile(name).value_or("");
            EXPECT_TRUE(text == contents[0] || text == contents[1]) << text.size() << " bytes";
            const std::set<std::string> left = test_support::FolderNames(temp_.Dir());
            ASSERT_EQ(left, std::set<std::string>{"file"});
        }
    }
}

// Another program puts a FIFO at the name while the file is written: the
// bytes go to it as a plain open would send them, and that open waits for a
// reader. It waits with the signals free (a Ctrl+C ends the writer there),
// and the new file has gone before it.
TEST_F(Files, ACtrlCEndsAWriterThatWaitsForAFifoPutAtTheNameMeanwhile)
{
    const std::string name = Path("file");
    ASSERT_TRUE(WriteWholeFile(name, "OLD"));
    const test_support::ReportingChild child = test_support::ForkReporting([&](int report) {
        ::signal(SIGINT, SIG_DFL);
        ReplacingFile file(name);
        file.Write("NEW");
        if (::unlink(name.c_str()) != 0 || ::mkfifo(name.c_str(), 0600) != 0) return 2;
        (void)!::write(report, "c", 1);
        file.Commit();
        return 0;  // a reader came, or the open failed
    });
    ASSERT_GE(child.pid, 0);
    const bool committing = test_support::AwaitByte(child.reports);
    ::close(child.reports);
    // Until only the FIFO is left and the child sleeps: in the FIFO's open.
    // (A writer that waited there with the signals held would keep its new
    // file: the Ctrl+C then comes once this wait has run out.)
    const auto waiting = [&] {
        return test_support::FolderNames(temp_.Dir()) == std::set<std::string>{"file"} &&
               test_support::Sleeps(child.pid);
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (committing && !waiting() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child.pid, SIGINT);
    const std::optional<int> status = test_support::WaitForChild(child.pid, std::chrono::seconds(5));
    ASSERT_TRUE(committing) << "the child did not come to the commit";
    EXPECT_TRUE(test_support::DiedOf(status, SIGINT)) << (status ? "it ended otherwise" : "it hung: killed");
    EXPECT_EQ(test_support::FolderNames(temp_.Dir()), std::set<std::string>{"file"});
    struct stat info {};
    EXPECT_TRUE(::lstat(name.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
}
