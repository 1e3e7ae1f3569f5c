// The harness's own pieces: a run that hangs is killed, Ctrl+C comes when
// asked for and finds the program at its default, masks apply per line, a
// full volume is full, an append-only folder keeps its names, a Windows
// program's expected files are found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_append_only.h"
#include "e2e_case.h"
#include "e2e_expected.h"
#include "e2e_full_volume.h"
#include "e2e_masks.h"
#include "e2e_process.h"
#include "e2e_wine.h"
#include "support/host_lacks.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder, removed at the end of the test.
struct SelfTestFolder {
    SelfTestFolder()
    {
        std::string name = (fs::temp_directory_path() / "orvane-e2e-self-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) path = name;
    }
    ~SelfTestFolder()
    {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    SelfTestFolder(const SelfTestFolder&) = delete;
    SelfTestFolder& operator=(const SelfTestFolder&) = delete;
    std::string path;
};

// A shell command run in a fresh folder with a time limit.
e2e::RunRequest ShellRequest(const std::string& dir, const std::string& command, int timeout_seconds)
{
    e2e::RunRequest request;
    request.argv = {"sh", "-c", command};
    request.env = {"PATH=/usr/bin:/bin"};
    request.working_dir = dir;
    request.stdin_path = "/dev/null";
    request.stdout_path = dir + "/out";
    request.stderr_path = dir + "/err";
    request.timeout_seconds = timeout_seconds;
    return request;
}

}  // namespace

TEST(E2eHarness, AHangingProgramIsKilledAtTheTimeLimit)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    e2e::RunRequest request = ShellRequest(dir, "echo started; sleep 30 & sleep 30", 1);
    const auto start = std::chrono::steady_clock::now();
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timed_out);

    request.argv = {"sh", "-c", "exit 7"};
    EXPECT_EQ(e2e::RunProgram(request).exit_status, 7);
    request.argv = {"no-such-program-orvane"};
    EXPECT_FALSE(e2e::RunProgram(request).started);
}

TEST(E2eHarness, EachCtrlCIsSentOnceTheConsoleHoldsItsText)
{
    struct Case {
        const char* script;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"trap 'echo stopped; exit 5' INT; echo running; while :; do sleep 0.05; done", {"running"}},
        // The second Ctrl+C is sent only once the first has been caught.
        {"n=0; trap 'n=$((n+1)); echo caught $n; [ $n = 2 ] && exit 5' INT; echo running; "
         "while :; do sleep 0.05; done",
         {"running", "caught 1"}},
        // A press some time after the one before: long enough that a
        // loaded machine lets the shell catch the first before the second
        // comes (two pending ones would be one).
        {"n=0; trap 'n=$((n+1)); echo caught $n; [ $n = 2 ] && exit 5' INT; echo running; "
         "while :; do sleep 0.05; done",
         {"running", "+500"}},
        // A text counts only where it comes after the text before: the
        // "menu" shown before "running" does not send the second Ctrl+C.
        {"n=0; trap 'n=$((n+1)); [ $n = 2 ] && exit 5; echo menu' INT; echo menu; echo running; "
         "while :; do sleep 0.05; done",
         {"running", "menu"}},
    };
    for (const Case& c : cases) {
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        e2e::RunRequest request = ShellRequest(folder.path, c.script, 10);
        request.interrupt_after = c.texts;
        const e2e::RunResult result = e2e::RunProgram(request);
        EXPECT_EQ(result.interrupts_sent, c.texts.size()) << c.script;
        EXPECT_FALSE(result.timed_out) << c.script;
        EXPECT_EQ(result.exit_status, 5) << c.script;
    }
}

TEST(E2eHarness, AFifoIsReadOnlyAfterEveryCtrlC)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    // Writing the file waits for its reader, which comes only after the
    // Ctrl+C; the text that never comes leaves it waiting until the limit.
    e2e::RunRequest request = ShellRequest(dir, "trap '' INT; echo go; echo written > dump.txt; echo done", 1);
    request.fifo = "dump.txt";
    request.interrupt_after = {"no such text"};
    EXPECT_TRUE(e2e::RunProgram(request).timed_out);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/dump.txt")));  // nothing written, nothing left

    request.timeout_seconds = 10;
    request.interrupt_after = {"go", "go"};
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.interrupts_sent, 2u);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(fs::is_regular_file(dir + "/dump.txt"));
    std::ifstream in(dir + "/dump.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "written\n");
}

TEST(E2eHarness, StdinStaysOpenUntilTheConsoleHoldsTheText)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    {
        FILE* in = std::fopen((dir + "/in").c_str(), "w");
        std::fputs("first\n", in);
        std::fclose(in);
    }
    // The second read waits for the end of the input: it comes when the
    // console holds the text, and never when the text never comes.
    e2e::RunRequest request = ShellRequest(dir, "read a; echo got $a; read b; echo ended", 1);
    request.stdin_path = dir + "/in";
    request.close_stdin_after = "no such text";
    EXPECT_TRUE(e2e::RunProgram(request).timed_out);

    request.close_stdin_after = "got first";
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_status, 0);
    std::ifstream out(dir + "/out");
    const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "got first\nended\n");
}

TEST(E2eHarness, MasksApplyToTheirTargetLineByLine)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    const std::string file = dir + "/masks";
    {
        FILE* out = std::fopen(file.c_str(), "w");
        std::fputs("# comment\n*\t[0-9]+ ms\t<T> ms\ndump.txt\t^Date: .*$\tDate: <DATE>\n", out);
        std::fclose(out);
    }
    std::vector<e2e::Mask> masks;
    std::string error;
    ASSERT_TRUE(e2e::LoadMasks(file, masks, error)) << error;
    EXPECT_EQ(e2e::ApplyMasks(masks, "stdout", "a 12 ms\nDate: x\n"), "a <T> ms\nDate: x\n");
    EXPECT_EQ(e2e::ApplyMasks(masks, "dump.txt", "Date: 2026\nb 3 ms"), "Date: <DATE>\nb <T> ms");
    {
        FILE* out = std::fopen(file.c_str(), "w");
        std::fputs("dump.txt\t^Tip:[\\s\\S]*?--\\n\t\n", out);
        std::fclose(out);
    }
    masks.clear();
    ASSERT_TRUE(e2e::LoadMasks(file, masks, error)) << error;
    EXPECT_EQ(e2e::ApplyMasks(masks, "dump.txt", "Tip: a\nb\n--\nrows\n--\n"), "rows\n--\n");
    EXPECT_EQ(e2e::ApplyMasks(masks, "dump.txt", "rows\nTip: a\n--\n"), "rows\nTip: a\n--\n");
    EXPECT_EQ(e2e::ApplyMasks(masks, "stdout", "Tip: a\n--\n"), "Tip: a\n--\n");
    {
        FILE* out = std::fopen(file.c_str(), "w");
        std::fputs("*\tno replacement\n", out);
        std::fclose(out);
    }
    EXPECT_FALSE(e2e::LoadMasks(file, masks, error));
}

TEST(E2eHarness, ATerminalTypesEachLineWhenTheProgramWaitsAndTheEndKeyEndsOneRead)
{
    std::string dir = (fs::temp_directory_path() / "orvane-e2e-self-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    ASSERT_TRUE(e2e::WriteFile(dir + "/in", "first\nabc^D\n^D\nlast\n"));
    // "abc" then the end key gives the read "abc" and no line end; the end
    // key at the start of a line makes the shell's read give up there, and
    // the terminal goes on.
    e2e::RunRequest request = ShellRequest(
        dir,
        "test -t 0 && test -t 1 && echo on a terminal; read a; echo \"got [$a]\"; "
        "if read b; then echo \"line [$b]\"; else echo \"end [$b]\"; fi; "
        "read c; echo \"after [$c]\"",
        10);
    request.stdin_path = dir + "/in";
    request.terminal = true;
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_status, 0);
    // No echo of what was typed, and bare line feeds.
    EXPECT_EQ(e2e::ReadFile(dir + "/out"), "on a terminal\ngot [first]\nend [abc]\nafter [last]\n");

    // A program on a terminal is held to the time limit too.
    request.argv = {"sh", "-c", "read a; sleep 30"};
    request.timeout_seconds = 1;
    EXPECT_TRUE(e2e::RunProgram(request).timed_out);
    fs::remove_all(dir);
}

TEST(E2eHarness, OnATerminalCtrlCIsTypedAndNoLineComesBetweenTwoPresses)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    ASSERT_TRUE(e2e::WriteFile(dir + "/in", "x\n"));
    // Each Ctrl+C ends the read that waits; the line typed too early would
    // be read between the two presses and end the script before the second.
    e2e::RunRequest request =
        ShellRequest(dir, "trap 'echo caught' INT; echo ready; while ! read a; do :; done; echo \"got [$a]\"", 10);
    request.stdin_path = dir + "/in";
    request.terminal = true;
    request.interrupt_after = {"ready", "+300"};
    const auto start = std::chrono::steady_clock::now();
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.interrupts_sent, 2u);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(e2e::ReadFile(dir + "/out"), "ready\ncaught\ncaught\ngot [x]\n");
}

TEST(E2eHarness, APressAtThePromptWaitsUntilTheProgramReads)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    ASSERT_TRUE(e2e::WriteFile(dir + "/in", "x\n"));
    // The prompt's text comes well before its read: a press sent once the
    // text is shown would be caught while the script still works, and the
    // line typed too early would be read before the press.
    e2e::RunRequest request = ShellRequest(dir,
                                           "trap 'echo \"caught at $stage\"' INT; stage=work; echo prompt; i=0; "
                                           "while [ $i -lt 300000 ]; do i=$((i+1)); done; "
                                           "stage=read; while ! read a; do :; done; echo \"got [$a]\"",
                                           20);
    request.stdin_path = dir + "/in";
    request.terminal = true;
    request.interrupt_after = {"at the prompt: prompt"};
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.interrupts_sent, 1u);
    EXPECT_EQ(e2e::ReadFile(dir + "/out"), "prompt\ncaught at read\ngot [x]\n");
}

TEST(E2eHarness, APressAtThePromptWatchesTheNamedProcessOfTheGroup)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& dir = folder.path;
    // As Wine runs a 32-bit program: the process started (start.exe) sleeps
    // in its wait for a second process of its group, which runs the program
    // and is named after it. Watching the first, the press would come while
    // the program still works.
    std::error_code error;
    fs::create_symlink("/bin/sh", dir + "/worker", error);
    ASSERT_FALSE(error) << error.message();
    e2e::RunRequest request = ShellRequest(
        dir,
        "trap : INT; ./worker -c 'trap \"echo caught at \\$stage\" INT; stage=work; echo prompt; i=0; "
        "while [ $i -lt 300000 ]; do i=$((i+1)); done; stage=read; read a; echo read ended'",
        20);
    request.stdin_path = dir + "/in";
    ASSERT_TRUE(e2e::WriteFile(request.stdin_path, ""));
    request.close_stdin_after = "caught";  // until then the read waits
    request.interrupt_after = {"at the prompt: prompt"};
    request.watched_process = "worker";
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.interrupts_sent, 1u);
    EXPECT_EQ(e2e::ReadFile(dir + "/out").value_or(""), "prompt\ncaught at read\nread ended\n");
}

namespace {

// How a stand-in for Wine ends each start, in a table of the runs that Wine
// did not start (status 1, nothing printed) and those that ended otherwise.
struct WineStartCase {
    const char* what;
    const char* ends;  // shell commands; $n is the number of this start
    bool windows;      // false: a Linux program, or no test program for wine-run.sh
    int status;
    int starts;
    int failed_starts;  // that wine-run.sh counts: those that ended with status 1, printing nothing
};

const WineStartCase kWineStartCases[] = {
    {"Wine failed once", "[ $n -gt 1 ] || exit 1", true, 0, 2, 1},
    {"the program fails silently every time", "exit 1", true, 1, 3, 3},
    {"the program prints and fails", "echo started; exit 1", true, 1, 1, 0},
    {"the error stream got a line", "echo 'wine client error' >&2; exit 1", true, 1, 1, 0},
    {"another status", "exit 2", true, 2, 1, 0},
    {"not a Windows test program", "exit 1", false, 1, 1, 0},
};

// A stand-in for Wine (or the program) at `path`: each start adds the
// folder it runs in to `starts`, then ends as `ends` says.
void WriteWineStandIn(const std::string& path, const std::string& starts, const std::string& ends)
{
    const std::string script = "#!/bin/sh\npwd >> '" + starts + "'\nn=$(wc -l < '" + starts + "')\n" + ends + "\n";
    ASSERT_TRUE(e2e::WriteFile(path, script));
    fs::permissions(path, fs::perms::owner_all);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

const std::string kWineRun = (fs::path(ORVANE_E2E_DIR).parent_path().parent_path() / "cmake" / "wine-run.sh").string();

// wine-run.sh started in `dir` with a stand-in for Wine there and `words`
// after the prefix file; a prefix of the caller's, so that it makes none,
// and `dir` as the temporary folder, to see what it leaves there.
e2e::RunRequest WineRunRequest(const std::string& dir, const std::vector<std::string>& words, int timeout_seconds)
{
    e2e::RunRequest request = ShellRequest(dir, "", timeout_seconds);
    request.argv = {"sh", kWineRun, dir + "/prefix.path"};
    request.argv.insert(request.argv.end(), words.begin(), words.end());
    request.env = {"PATH=/usr/bin:/bin", "TMPDIR=" + dir, "WINEPREFIX=" + dir, "ORVANE_WINE64=" + dir + "/wine"};
    return request;
}

// The names in `dir` other than `known`: what a run left behind.
std::set<std::string> LeftIn(const std::string& dir, const std::set<std::string>& known)
{
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (known.count(name) == 0) left.insert(name);
    }
    return left;
}

}  // namespace

TEST(E2eHarness, WineRunStartsATestProgramAgainOnlyWhenWineDidNotStartIt)
{
    for (const WineStartCase& c : kWineStartCases) {
        // A test program's listing and a run of one of its tests; the
        // program that is none takes no GoogleTest argument.
        std::vector<std::string> arguments;
        if (c.windows) arguments = {"--gtest_list_tests", "--gtest_filter=A.B"};
        for (std::size_t form = 0; form < std::max<std::size_t>(arguments.size(), 1); ++form) {
            SCOPED_TRACE(std::string(c.what) + (arguments.empty() ? "" : ", " + arguments[form]));
            const SelfTestFolder folder;
            ASSERT_FALSE(folder.path.empty());
            const std::string& dir = folder.path;
            WriteWineStandIn(dir + "/wine", dir + "/starts", c.ends);
            std::vector<std::string> words = {"test.exe"};
            if (!arguments.empty()) words.push_back(arguments[form]);
            e2e::RunRequest request = WineRunRequest(dir, words, 20);
            const e2e::RunResult result = e2e::RunProgram(request);
            EXPECT_FALSE(result.timed_out);
            EXPECT_EQ(result.exit_status, c.status);
            EXPECT_EQ(Lines(e2e::ReadFile(dir + "/starts").value_or("")).size(), std::size_t(c.starts));
            const std::string err = e2e::ReadFile(dir + "/err").value_or("");
            EXPECT_EQ(Count(err, "Wine did not start test.exe"), std::size_t(c.starts - 1)) << err;
            // What the run printed is handed on, and nothing is left behind.
            const bool prints = std::string(c.ends).rfind("echo started", 0) == 0;
            EXPECT_EQ(e2e::ReadFile(dir + "/out").value_or(""), prints ? "started\n" : "");
            EXPECT_EQ(LeftIn(dir, {"wine", "starts", "out", "err", "prefix.failed-starts"}), std::set<std::string>());
            // The count of failed starts, once per run of the suite, starts afresh.
            request.argv = {"sh", kWineRun, dir + "/prefix.path", "--failed-starts"};
            for (const int count : {c.failed_starts, 0}) {
                EXPECT_EQ(e2e::RunProgram(request).exit_status, 0);
                EXPECT_EQ(e2e::ReadFile(dir + "/out").value_or(""),
                          "Wine failed " + std::to_string(count) + " starts of test programs since the last count\n");
            }
        }
    }
}

TEST(E2eHarness, WineRunPassesATestProgramsOutputOnAsItComesAndAKillLeavesNothing)
{
    // Killed as ctest kills a test at its time limit (the process group at
    // once), or with SIGTERM to wine-run.sh alone once the line came: the
    // lines printed until then are shown, and no folder is left behind.
    struct Kill {
        const char* what;
        std::vector<std::string> wrapper;  // empty: run wine-run.sh itself
    };
    const Kill kills[] = {
        {"the group killed at the time limit", {}},
        {"SIGTERM to wine-run.sh",
         {"sh", "-c",
          "\"$@\" & i=0; until grep -q started out || [ $i -gt 200 ]; do sleep 0.05; i=$((i+1)); done; "
          "kill -TERM $!; wait $! 2>/dev/null; echo \"ended $?\" > ended",
          "wrapper"}},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.what);
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string& dir = folder.path;
        WriteWineStandIn(dir + "/wine", dir + "/starts", "echo started; echo 'on the error stream' >&2; exec sleep 60");
        e2e::RunRequest request = WineRunRequest(dir, {"test.exe", "--gtest_filter=A.B"}, kill.wrapper.empty() ? 3 : 20);
        request.argv.insert(request.argv.begin(), kill.wrapper.begin(), kill.wrapper.end());
        const e2e::RunResult result = e2e::RunProgram(request);
        EXPECT_EQ(result.timed_out, kill.wrapper.empty());
        EXPECT_EQ(e2e::ReadFile(dir + "/out").value_or(""), "started\n");
        EXPECT_EQ(e2e::ReadFile(dir + "/err").value_or(""), "on the error stream\n");
        if (!kill.wrapper.empty()) {
            EXPECT_EQ(e2e::ReadFile(dir + "/ended").value_or(""), "ended 143\n");
        }
        EXPECT_EQ(LeftIn(dir, {"wine", "starts", "out", "err", "ended"}), std::set<std::string>());
    }
}

TEST(E2eHarness, ACaseThatWineDidNotStartRunsAgainInAFreshFolderAndSaysSo)
{
    if (::access(e2e::kWine64, X_OK) != 0) GTEST_SKIP() << "no Wine: the harness skips a Windows program's cases";
    if (std::string(ORVANE_EXE_EMULATOR) != "") {
        GTEST_SKIP() << "the harness runs under an emulator: started again from here, it might not run";
    }
    for (const WineStartCase& c : kWineStartCases) {
        SCOPED_TRACE(c.what);
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string& dir = folder.path;
        // The harness itself runs a case that the Linux and the Windows
        // programs show alike, with a stand-in for Wine that ends as the row
        // says or, where it goes on, runs the Linux program in its place.
        WriteWineStandIn(dir + "/wine", dir + "/starts",
                         std::string(c.ends) + "\nunset LOCPATH\nexec '" + ORVANE_EXE_PATH + "'");
        const std::string program = c.windows ? dir + "/Orvane.exe" : std::string(ORVANE_EXE_PATH);
        ASSERT_TRUE(e2e::WriteFile(dir + "/Orvane.exe", std::string("MZ") + std::string(62, '\0')));
        // The locales that Wine would need count as built: the stand-in needs none.
        ASSERT_TRUE(e2e::WriteFile(dir + "/locales/ja_JP.UTF-8/LC_CTYPE", ""));
        e2e::RunRequest request = ShellRequest(dir, "", 120);
        request.argv = {"/proc/self/exe", "--gtest_filter=Cases/E2e.Case/exam_shifts_nww"};
        request.env = {"PATH=/usr/bin:/bin", "TMPDIR=" + dir, "ORVANE_E2E_PROGRAM=" + program,
                       "ORVANE_E2E_EMULATOR=sh|" + dir + "/wine", "ORVANE_E2E_LOCALES=" + dir + "/locales"};
        const e2e::RunResult result = e2e::RunProgram(request);
        EXPECT_FALSE(result.timed_out);
        const std::string out = e2e::ReadFile(dir + "/out").value_or("");
        EXPECT_EQ(result.exit_status, c.status == 0 ? 0 : 1) << out;
        EXPECT_EQ(Count(out, "Wine did not start the program"), std::size_t(c.starts - 1)) << out;
        const std::vector<std::string> starts = Lines(e2e::ReadFile(dir + "/starts").value_or(""));
        EXPECT_EQ(starts.size(), std::size_t(c.starts));
        EXPECT_EQ(std::set<std::string>(starts.begin(), starts.end()).size(), starts.size()) << "not in a fresh folder";
    }
}

TEST(E2eHarness, AFileThatMustNotExistFailsTheCaseWhateverItsFolderIsCalled)
{
    if (std::string(ORVANE_EXE_EMULATOR) != "") {
        GTEST_SKIP() << "the harness runs under an emulator: started again from here, it might not run";
    }
    // The harness runs a case whose compare file says !aaAssembledRegMry.txt
    // in a temporary folder whose name holds '[' and '*', with a stand-in
    // for the program that prints what the case expects and leaves that
    // file, or leaves none.
    const fs::path kCase = fs::path(ORVANE_E2E_DIR) / "cases" / "ap_failed_assembly_en";
    for (const bool leaves_it : {true, false}) {
        SCOPED_TRACE(leaves_it ? "the file is left" : "no file is left");
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string tmp = folder.path + "/tmp[1]*";
        fs::create_directory(tmp);
        const std::string program = folder.path + "/orvane";
        ASSERT_TRUE(e2e::WriteFile(program, "cat '" + (kCase / "expected" / "stdout.txt").string() + "'\n" +
                                                (leaves_it ? ": > aaAssembledRegMry.txt\n" : "")));
        e2e::RunRequest request = ShellRequest(folder.path, "", 60);
        request.argv = {"/proc/self/exe", "--gtest_filter=Cases/E2e.Case/" + kCase.filename().string()};
        request.env = {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp, "ORVANE_E2E_PROGRAM=" + program,
                       "ORVANE_E2E_EMULATOR=sh"};
        const e2e::RunResult result = e2e::RunProgram(request);
        const std::string out = e2e::ReadFile(folder.path + "/out").value_or("");
        EXPECT_EQ(result.exit_status, leaves_it ? 1 : 0) << out;
        EXPECT_EQ(Count(out, "aaAssembledRegMry.txt should not exist"), leaves_it ? 1u : 0u) << out;
    }
}

TEST(E2eHarness, APatternOfFilesThatMustNotExistIsMatchedByNameInItsFolder)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const fs::path work = folder.path + "/work[1]*";
    for (const char* name : {".aa1.new", "b.txt", "sub[2]/x1.new", "sub2/x1.new"}) {
        ASSERT_TRUE(e2e::WriteFile(work / name, ""));
    }
    struct Row {
        const char* pattern;
        std::vector<fs::path> entries;
    };
    const Row rows[] = {
        {".aa*.new", {".aa1.new"}},
        {"b.txt", {"b.txt"}},
        {"c.txt", {}},
        // The folder part is a name, not a pattern: sub2 is no sub[2].
        {"sub[2]/x*.new", {"sub[2]/x1.new"}},
        {"sub?/x*.new", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(e2e::EntriesMatching(work, row.pattern), row.entries) << row.pattern;
    }
}

namespace {

// What a shell command run in `dir` as the user the program runs as on
// `volume` printed.
std::string OutputAsTheUser(const std::string& dir, const e2e::FullVolume& volume, const std::string& command)
{
    e2e::RunRequest request = ShellRequest(dir, command, 10);
    request.user = volume.User();
    request.group = e2e::FullVolume::kGroup;
    const e2e::RunResult result = e2e::RunProgram(request);
    EXPECT_TRUE(result.started) << result.error;
    return e2e::ReadFile(dir + "/out").value_or("");
}

}  // namespace

// A full volume leaves the case's files as they were, and room only in the
// blocks they hold: a byte more in such a block goes in, a byte of a new
// file does not (its inode is made). On the ext4 volume this holds for the
// user the program runs as, to whom the files are given, though root's
// blocks are kept there. btrfs writes no block over where it stands: a byte
// more takes a new block, and none is left. It goes with the run's folder.
TEST(E2eHarness, AFullVolumeLeavesRoomOnlyInTheBlocksTheFilesHold)
{
    struct Row {
        e2e::VolumeKind kind;
        const char* appended;  // what the shell says of a byte more in orvane.ini
    };
    const Row rows[] = {
        {e2e::VolumeKind::kTmpfsAsRoot, "appended\n"},
        {e2e::VolumeKind::kExt4AsAUser, "appended\n"},
        {e2e::VolumeKind::kBtrfsAsRoot, "not appended\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(e2e::Described(row.kind));
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string work = folder.path + "/work";
        ASSERT_TRUE(fs::create_directory(work));
        {
            const e2e::FullVolume volume(work, row.kind, folder.path + "/volume.img");
            if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
            ASSERT_TRUE(e2e::WriteFile(work + "/orvane.ini", "[Mode]\n"));
            ASSERT_EQ(volume.GiveToTheUser(), "");
            ASSERT_EQ(volume.Fill(), "");
            EXPECT_EQ(e2e::ReadFile(work + "/orvane.ini"), "[Mode]\n");
            const std::string user = std::to_string(volume.User().value_or(::geteuid()));
            EXPECT_EQ(OutputAsTheUser(folder.path, volume,
                                      "cd work && id -u && { { printf x >>orvane.ini && echo appended; } 2>/dev/null "
                                      "|| echo not appended; } && { printf x >new 2>/dev/null || echo refused; } && "
                                      "test -e new && echo made"),
                      user + "\n" + row.appended + "refused\nmade\n")
                << e2e::ReadFile(folder.path + "/err").value_or("");
        }
        EXPECT_EQ(LeftIn(work, {}), std::set<std::string>());
    }
}

// A full volume with room left: the user the program runs as may write that
// many bytes (rounded up to whole blocks) and not a byte more.
TEST(E2eHarness, AVolumeWithRoomLeftTakesThatManyBytesOfTheUser)
{
    for (const e2e::VolumeKind kind :
         {e2e::VolumeKind::kTmpfsAsRoot, e2e::VolumeKind::kExt4AsAUser, e2e::VolumeKind::kBtrfsAsRoot}) {
        SCOPED_TRACE(e2e::Described(kind));
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string work = folder.path + "/work";
        ASSERT_TRUE(fs::create_directory(work));
        const e2e::FullVolume volume(work, kind, folder.path + "/volume.img");
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
        ASSERT_EQ(volume.GiveToTheUser(), "");
        ASSERT_EQ(volume.Fill(10000), "");
        EXPECT_EQ(OutputAsTheUser(folder.path, volume,
                                  "cd work && { head -c 12288 /dev/zero >room && echo took the room; } 2>/dev/null; "
                                  "{ head -c 4096 /dev/zero >more && echo took more; } 2>/dev/null; echo done"),
                  "took the room\ndone\n");
    }
}

// A case with an append_only file: a program the harness runs in its working
// folder may append to a file there and make one, but rename none over
// another nor remove one; once the mark goes, the folder can be removed. A
// case without the file leaves the folder as any.
TEST(E2eHarness, AnAppendOnlyFolderTakesNewNamesButLosesNone)
{
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "append_only" : "no append_only");
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const fs::path case_dir = folder.path + "/case";
        const fs::path work = folder.path + "/work";
        fs::create_directories(case_dir);
        if (asked) {
            ASSERT_TRUE(e2e::WriteFile(case_dir / "append_only", "the program cannot rename its file\n"));
        }
        ASSERT_TRUE(e2e::WriteFile(work / "orvane.ini", "[Mode]\n"));
        ASSERT_TRUE(e2e::WriteFile(work / "old.txt", "old\n"));
        {
            std::optional<test_support::AppendOnlyFolder> mark;
            const std::string why = e2e::MarkAppendOnly(case_dir, work, mark);
            if (!why.empty()) SKIP_AS_THE_HOST_LACKS() << why;
            EXPECT_EQ(mark.has_value(), asked);
            e2e::RunRequest request = ShellRequest(
                folder.path,
                "cd work && { printf x >>orvane.ini && echo appended; } && { printf y >new && echo made; } && "
                "{ { mv new orvane.ini && echo renamed over; } 2>/dev/null || echo not renamed over; } && "
                "{ { rm old.txt && echo removed; } 2>/dev/null || echo not removed; }",
                10);
            const e2e::RunResult result = e2e::RunProgram(request);
            ASSERT_TRUE(result.started) << result.error;
            EXPECT_EQ(e2e::ReadFile(folder.path + "/out"),
                      asked ? "appended\nmade\nnot renamed over\nnot removed\n"
                            : "appended\nmade\nrenamed over\nremoved\n")
                << e2e::ReadFile(folder.path + "/err").value_or("");
            EXPECT_EQ(e2e::ReadFile(work / "orvane.ini"), asked ? "[Mode]\nx" : "y");
        }
        std::error_code error;
        fs::remove_all(work, error);
        EXPECT_FALSE(error) << error.message();
        EXPECT_FALSE(fs::exists(work));
    }
}

// A Windows program's expected file is the one of expected_wine/ where it
// has one, else the one of expected/; a Linux program's always the one of
// expected/. Update mode writes a Windows program's output into
// expected_wine/ only where it differs from expected/'s.
TEST(E2eHarness, ExpectedWineReplacesTheExpectedFilesOfAWindowsProgramOnly)
{
    const SelfTestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const fs::path dir = folder.path;
    for (const char* name : {"expected/stdout.txt", "expected/orvane.ini", "expected_wine/orvane.ini"}) {
        ASSERT_TRUE(e2e::WriteFile(dir / name, name));
    }
    struct Row {
        bool windows;
        const char* relative;
        const char* found;
        const char* text;     // that update mode writes
        const char* written;  // where: "" for nowhere
    };
    const Row rows[] = {
        {false, "orvane.ini", "expected/orvane.ini", "new", "expected/orvane.ini"},
        {false, "stdout.txt", "expected/stdout.txt", "new", "expected/stdout.txt"},
        {true, "orvane.ini", "expected_wine/orvane.ini", "expected/orvane.ini", "expected_wine/orvane.ini"},
        {true, "stdout.txt", "expected/stdout.txt", "expected/stdout.txt", ""},
        {true, "stdout.txt", "expected/stdout.txt", "new", "expected_wine/stdout.txt"},
        {true, "WP/stderr.txt", "expected/WP/stderr.txt", "new", "expected_wine/WP/stderr.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.windows ? "Windows: " : "Linux: ") + row.relative + ", " + row.text);
        const e2e::ExpectedFiles files(dir, row.windows);
        EXPECT_EQ(files.Find(row.relative), dir / row.found);
        const fs::path written = files.ToWrite(row.relative, row.text);
        EXPECT_EQ(written, *row.written == '\0' ? fs::path() : dir / row.written);
    }
    EXPECT_EQ(e2e::ExpectedFiles(dir, true).FilesIn("", true), (std::set<std::string>{"orvane.ini", "stdout.txt"}));
}

TEST(E2eHarness, ADelayIsAPlusAndAtMost60000MillisecondsInDecimalDigits)
{
    struct Row {
        const char* text;
        std::optional<int> ms;
    };
    const Row rows[] = {
        {"+20", 20},          {"+0", 0},        {"+060000", std::nullopt}, {"+60000", 60000},
        {"+60001", std::nullopt}, {"+999999", std::nullopt}, {"+", std::nullopt},
        {"20", std::nullopt},  {"+20x", std::nullopt}, {"+ 20", std::nullopt}, {"+-5", std::nullopt},
        {"+0x10", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(e2e::ReadDelayMs(row.text), row.ms) << row.text;
}

namespace {

// The harness's own SIGINT, SIGQUIT, SIGHUP and SIGXFSZ ignored and signals
// blocked, as a suite run as a background job of a script finds them, until
// the end of the test.
class InheritedSignals {
public:
    InheritedSignals()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &ignore, &saved_[i]);
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int number : kSignals) sigaddset(&blocked, number);
        sigaddset(&blocked, SIGUSR1);
        ::sigprocmask(SIG_BLOCK, &blocked, &saved_mask_);
    }
    ~InheritedSignals()
    {
        ::sigprocmask(SIG_SETMASK, &saved_mask_, nullptr);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    InheritedSignals(const InheritedSignals&) = delete;
    InheritedSignals& operator=(const InheritedSignals&) = delete;

    static constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGXFSZ};

private:
    struct sigaction saved_[std::size(kSignals)] {};
    sigset_t saved_mask_{};
};

// A signal set of /proc/<pid>/status ("SigIgn:", "SigBlk:"), as its bits.
unsigned long long StatusSignals(const std::string& status, const std::string& key)
{
    std::istringstream lines(status);
    std::string word;
    while (lines >> word) {
        if (word == key && lines >> word) return std::stoull(word, nullptr, 16);
    }
    ADD_FAILURE() << "no " << key << " in:\n" << status;
    return ~0ull;
}

}  // namespace

TEST(E2eHarness, TheProgramStartsWithCtrlCAtItsDefaultAndNoSignalBlocked)
{
    const InheritedSignals inherited;
    unsigned long long defaults = 0;
    for (const int number : InheritedSignals::kSignals) defaults |= 1ull << (number - 1);
    for (const bool terminal : {false, true}) {
        const SelfTestFolder folder;
        ASSERT_FALSE(folder.path.empty());
        e2e::RunRequest request = ShellRequest(folder.path, "", 10);
        request.argv = {"cat", "/proc/self/status"};
        request.terminal = terminal;
        const e2e::RunResult result = e2e::RunProgram(request);
        ASSERT_TRUE(result.started) << result.error;
        EXPECT_EQ(result.exit_status, 0);
        const std::string status = e2e::ReadFile(folder.path + "/out").value_or("");
        EXPECT_EQ(StatusSignals(status, "SigIgn:") & defaults, 0u) << "terminal " << terminal;
        EXPECT_EQ(StatusSignals(status, "SigBlk:"), 0u) << "terminal " << terminal;
    }
}
