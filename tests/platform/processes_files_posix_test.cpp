// Processes and files on Linux: programs on PATH, zombies, FIFOs, devices
// and permissions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "platform/code_pages.h"
#include "platform/console_input.h"
#include "platform/file_system.h"
#include "platform/processes.h"
#include "support/set_env.h"
#include "temp_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            test_support::SetEnv(name, value);
        } else {
            test_support::UnsetEnv(name);
        }
    }
    ~EnvVar()
    {
        if (old_) {
            test_support::SetEnv(name_, old_->c_str());
        } else {
            test_support::UnsetEnv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool WaitForFile(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

using Processes = TempFolder;

TEST_F(Processes, RunAndWaitPassesArgumentsLiterallyAndReturnsTheStatus)
{
    const std::string odd = Path("a b;c $(x) `y` 'z'");
    EXPECT_EQ(RunAndWait({"touch", odd}), 0);
    EXPECT_TRUE(fs::exists(odd));
    EXPECT_EQ(RunAndWait({"sh", "-c", "exit 3"}), 3);
    EXPECT_EQ(RunAndWait({"no-such-program-orvane"}), -1);
    EXPECT_EQ(RunAndWait({}), -1);
}

// What Orvane ignores (SIGXFSZ, SIGPIPE) or sets aside while it waits
// (Ctrl+C, Ctrl+\) is not what the program it starts finds: that program
// copies its own signal state (/proc/self/status) for the test to read.
TEST_F(Processes, AStartedProgramIgnoresNoSignalThatOrvaneIgnores)
{
    const int kSignals[] = {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction saved[std::size(kSignals)] {};
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &ignore, &saved[i]);
    const std::string copy = Path("status");
    const int status = RunAndWait({"cp", "/proc/self/status", copy});
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &saved[i], nullptr);
    ASSERT_EQ(status, 0);
    std::ifstream lines(copy);
    std::string key;
    unsigned long long ignored = ~0ull;
    while (lines >> key) {
        if (key == "SigIgn:" && lines >> std::hex >> ignored) break;
    }
    for (const int number : kSignals) EXPECT_EQ(ignored & (1ull << (number - 1)), 0u) << "signal " << number;
}

TEST_F(Processes, StartDetachedLeavesNoChildBehind)
{
    const std::string marker = Path("started");
    EXPECT_TRUE(StartDetached({"touch", marker}));
    EXPECT_TRUE(WaitForFile(marker));
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_FALSE(StartDetached({"no-such-program-orvane"}));
    EXPECT_FALSE(OpenWithDesktop(Path("Orvane JPN Help.chm")));  // no such file
}

TEST(DefaultEditor, VisualThenEditorThenVi)
{
    {
        EnvVar visual("VISUAL", "nano");
        EnvVar editor("EDITOR", "emacs -nw");
        EXPECT_EQ(DefaultEditor(), "nano");
    }
    {
        EnvVar visual("VISUAL", "");
        EnvVar editor("EDITOR", " emacs  -nw ");
        EXPECT_EQ(DefaultEditor(), " emacs  -nw ");
        EXPECT_EQ(DefaultEditorCommand(), (std::vector<std::string>{"emacs", "-nw"}));
    }
    {
        EnvVar visual("VISUAL", nullptr);
        EnvVar editor("EDITOR", nullptr);
        EXPECT_EQ(DefaultEditor(), "vi");
        EXPECT_EQ(DefaultEditorCommand(), std::vector<std::string>{"vi"});
    }
}

TEST(NamesForOtherPrograms, SlashesSeparateAndTypedNamesKeepTheirBytes)
{
    // A typed backslash separates folders as '/' does.
    EXPECT_EQ(PathForProgram("src\\my file.txt"), "src/my file.txt");
    EXPECT_EQ(PathForProgram("/usr/bin/ed"), "/usr/bin/ed");
    // Names are bytes here, whatever their encoding, and no ANSI code page
    // reads them another way.
    EXPECT_EQ(AnsiCodePage(), 0u);
    EXPECT_EQ(TypedFileName("src/\x93\xFA\xFF.txt"), "src/\x93\xFA\xFF.txt");
}

TEST_F(Files, OnlyReadableRegularFilesCount)
{
    ASSERT_TRUE(WriteWholeFile(Path("file.txt"), std::string("a\0b", 3)));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    EXPECT_TRUE(IsReadableRegularFile(Path("file.txt")));
    EXPECT_FALSE(IsReadableRegularFile(temp_.Dir().string()));
    EXPECT_FALSE(IsReadableRegularFile(Path("missing")));
    EXPECT_FALSE(IsReadableRegularFile(Path("fifo")));  // and does not block
    EXPECT_EQ(ReadWholeFile(Path("fifo")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path("file.txt")), std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(Path("missing")), std::nullopt);
    EXPECT_FALSE(WriteWholeFile(Path("missing/x"), "x"));
}

// A file that cannot be read, or a folder that cannot be listed, says
// whether it is there and why. Links that loop or lead nowhere are there,
// though nothing can be read through them; a name behind a folder that
// loops or cannot be searched is neither there nor missing.
TEST_F(Files, WhatCannotBeReadOrListedSaysWhetherItIsThereAndWhy)
{
    ASSERT_TRUE(WriteWholeFile(Path("file.txt"), "x"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("sub"));
    ASSERT_TRUE(WriteWholeFile(Path("sub/in.txt"), "x"));
    fs::create_symlink("b.cas", Path("a.cas"));
    fs::create_symlink("a.cas", Path("b.cas"));
    fs::create_symlink("nothing.cas", Path("dangling.cas"));
    fs::create_symlink("file.txt/x", Path("through-a-file"));
    fs::create_symlink("file.txt", Path("flink"));
    fs::create_symlink("loopdir", Path("lp"));
    fs::create_symlink("lp", Path("loopdir"));
    enum Is { kMissing, kThere, kDangling, kUnreachable };
    struct Case {
        std::string name;
        Is is;
        const char* reason;
    };
    const std::string nul(1, '\0');
    const Case files[] = {
        {Path("missing"), kMissing, "No such file or directory"},
        {Path("file.txt") + "/x", kMissing, "Not a directory"},
        {Path("missing") + nul + "/file.txt", kUnreachable, "Invalid argument"},  // not "missing" cut short
        {temp_.Dir().string(), kThere, "Is a directory"},
        {Path("fifo"), kThere, "Not a regular file (a FIFO)"},
        {"/dev/null", kThere, "Not a regular file (a device)"},
        {Path("a.cas"), kThere, "Too many levels of symbolic links"},
        {Path("dangling.cas"), kDangling, "No such file or directory"},
        {Path("through-a-file"), kDangling, "Not a directory"},
        {Path("dangling.cas") + "/x", kMissing, "No such file or directory"},  // the link is not the name
        {Path("lp") + "/x", kUnreachable, "Too many levels of symbolic links"},  // there is no x
    };
    const Case folders[] = {
        {Path("missing"), kMissing, "No such file or directory"},
        {Path("file.txt"), kThere, "Not a directory"},
        {Path("flink"), kThere, "Not a directory"},  // a link to a file leads somewhere
        {Path("through-a-file"), kDangling, "Not a directory"},
        {Path("a.cas"), kThere, "Too many levels of symbolic links"},
        {Path("dangling.cas"), kDangling, "No such file or directory"},
        {Path("sub") + nul + "/example", kUnreachable, "Invalid argument"},  // "sub" is not listed
        {Path("lp") + "/sub", kUnreachable, "Too many levels of symbolic links"},
    };
    const auto expect = [](const Case& c, const ReadProblem& problem) {
        EXPECT_EQ(problem.missing, c.is == kMissing) << c.name;
        EXPECT_EQ(problem.unreachable, c.is == kUnreachable) << c.name;
        EXPECT_EQ(problem.dangling_link, c.is == kDangling) << c.name;
        EXPECT_EQ(problem.reason, c.reason) << c.name;
    };
    for (const Case& c : files) {
        ReadProblem problem;
        EXPECT_EQ(ReadWholeFile(c.name, problem), std::nullopt) << c.name;
        expect(c, problem);
        EXPECT_FALSE(IsReadableRegularFile(c.name, problem)) << c.name;
        expect(c, problem);
    }
    for (const Case& c : folders) {
        ReadProblem problem;
        EXPECT_EQ(ListFolder(c.name, problem), std::nullopt) << c.name;
        expect(c, problem);
    }
    // What succeeds leaves no problem behind.
    const Case none{"", kThere, ""};
    const ReadProblem old{true, true, true, "old"};
    ReadProblem problem = old;
    EXPECT_EQ(ReadWholeFile(Path("file.txt"), problem), "x");
    expect(none, problem);
    problem = old;
    EXPECT_TRUE(IsReadableRegularFile(Path("file.txt"), problem));
    expect(none, problem);
    problem = old;
    const auto entries = ListFolder(Path("sub"), problem);
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(entries->size(), 1u);
    expect(none, problem);
}

// A folder that cannot be searched hides what is in it: nothing behind it
// is said to be there or missing. Root may search any folder, so the test
// cannot show this as root (as CI runs it).
TEST_F(Files, ANameBehindAFolderThatCannotBeSearchedIsUnreachable)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root searches every folder";
    fs::create_directory(Path("locked"));
    ASSERT_EQ(::chmod(Path("locked").c_str(), 0), 0);
    ReadProblem problem;
    EXPECT_EQ(ReadWholeFile(Path("locked/nothing"), problem), std::nullopt);
    EXPECT_TRUE(problem.unreachable);
    EXPECT_FALSE(problem.missing);
    EXPECT_EQ(problem.reason, "Permission denied");
    EXPECT_EQ(ListFolder(Path("locked/sub"), problem), std::nullopt);
    EXPECT_TRUE(problem.unreachable);
    EXPECT_EQ(problem.reason, "Permission denied");
    ::chmod(Path("locked").c_str(), 0700);  // so that the folder can be removed
}

TEST_F(Files, TemporaryFolderIsFreshPrivateAndRemovedWithItsContent)
{
    const std::optional<std::string> first = MakeTemporaryFolder();
    const std::optional<std::string> second = MakeTemporaryFolder();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(fs::status(*first).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::create_directory(*first + "/sub");
    ASSERT_TRUE(WriteWholeFile(*first + "/sub/source.txt", "DATA"));
    EXPECT_TRUE(RemoveFolderTree(*first));
    EXPECT_TRUE(RemoveFolderTree(*second));
    EXPECT_FALSE(fs::exists(*first));
    EXPECT_FALSE(fs::exists(*second));
}
