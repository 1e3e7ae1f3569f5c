// Runs every case folder under tests/e2e/cases as one test (see README.md).
//
// Environment of the harness:
//   ORVANE_E2E_UPDATE=1   rewrite the expected files from the actual output
//                         (masked) instead of comparing; for authoring only
//   ORVANE_E2E_KEEP=1     keep the temporary folders
//   ORVANE_E2E_TIMEOUT=n  seconds before a run is killed (default 20, three
//                         times as long under an emulator)
//   ORVANE_E2E_PROGRAM=p  the program to run instead of the one of this
//                         build: the Windows builds name their .exe here
//   ORVANE_E2E_EMULATOR=w the program that runs it and its first arguments,
//                         separated by '|' (default: this build's emulator;
//                         /usr/lib/wine/wine64 for a Windows program)

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

const fs::path kE2eDir = ORVANE_E2E_DIR;

bool EnvFlag(const char* name)
{
    const std::string value = e2e::EnvText(name);
    return !value.empty() && value != "0";
}

std::string ProgramPath()
{
    const std::string program = e2e::EnvText("ORVANE_E2E_PROGRAM");
    return program.empty() ? ORVANE_EXE_PATH : program;
}

const e2e::ProgramKind& Kind()
{
    static const e2e::ProgramKind kind = e2e::KindOfProgram(ProgramPath());
    return kind;
}

std::vector<std::string> EmulatorWords()
{
    std::string list = e2e::EnvText("ORVANE_E2E_EMULATOR");
    if (list.empty()) list = Kind().windows ? std::string(e2e::kWine64) : std::string(ORVANE_EXE_EMULATOR);
    std::vector<std::string> words;
    std::string word;
    for (char c : list + "|") {
        if (c == '|') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

int TimeoutSeconds()
{
    if (const char* value = std::getenv("ORVANE_E2E_TIMEOUT")) {
        const int seconds = std::atoi(value);
        if (seconds > 0) return seconds;
    }
    return EmulatorWords().empty() ? 20 : 60;
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = 0; !from.empty() && (pos = text.find(from, pos)) != std::string::npos;
         pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// A clean environment: PATH, HOME (the case's folder), what Wine needs to
// run a Windows program (`wine_prefix`, where not empty, in place of the
// prefix the tests share), then the case's own KEY=VALUE lines, in which
// @WORKDIR@ stands for the case's folder.
std::vector<std::string> Environment(const fs::path& case_dir, const std::string& work,
                                     const std::string& wine_prefix = {})
{
    std::map<std::string, std::string> env;
    const char* path = std::getenv("PATH");
    env["PATH"] = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    env["HOME"] = work;
    if (Kind().windows) {
        for (const std::string& line : e2e::WineEnvironment()) {
            const std::size_t eq = line.find('=');
            env[line.substr(0, eq)] = line.substr(eq + 1);
        }
        if (!wine_prefix.empty()) env["WINEPREFIX"] = wine_prefix;
    }
    for (const std::string& line : e2e::ReadListFile(case_dir / "env")) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            ADD_FAILURE() << "env line without KEY=VALUE: " << line;
            continue;
        }
        env[line.substr(0, eq)] = Replace(line.substr(eq + 1), "@WORKDIR@", work);
        if (Kind().windows && line.find("=ja_JP") != std::string::npos && !e2e::WineHasLocales()) {
            ADD_FAILURE() << "Wine runs this case in English: the locale ja_JP.UTF-8 could not be built with "
                             "localedef (is Debian's package locales installed?)";
        }
    }
    std::vector<std::string> result;
    for (const auto& [key, value] : env) result.push_back(key + "=" + value);
    return result;
}

class TempRoot {
public:
    TempRoot()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/orvane-e2e-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~TempRoot()
    {
        if (!root_.empty() && !EnvFlag("ORVANE_E2E_KEEP")) {
            std::error_code ignored;
            fs::remove_all(root_, ignored);
        }
    }
    const fs::path& Path() const { return root_; }

private:
    fs::path root_;
};

class E2e : public ::testing::TestWithParam<e2e::Case> {};

// A text of the console that the Windows programs print otherwise than the
// Linux program, as a pair: the Linux text, the Windows text.
struct SystemText {
    std::string linux_text;
    std::string windows_text;
};

// The pairs of tests/e2e/windows_texts when the program is a Windows one,
// else none: expected console texts are written as the Linux program
// prints them, and the pairs turn them into what a Windows program prints.
const std::vector<SystemText>& SystemTexts()
{
    static const std::vector<SystemText> texts = [] {
        std::vector<SystemText> pairs;
        if (!Kind().windows) return pairs;
        for (const std::string& line : e2e::ReadListFile(kE2eDir / "windows_texts")) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
                ADD_FAILURE() << "windows_texts: a line without \"Linux text <TAB> Windows text\": " << line;
                continue;
            }
            pairs.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
        return pairs;
    }();
    return texts;
}

// An expected console text as the program of this run prints it, and back.
std::string ForThisSystem(std::string text)
{
    for (const SystemText& pair : SystemTexts()) text = Replace(text, pair.linux_text, pair.windows_text);
    return text;
}
std::string AsLinuxPrintsIt(std::string text)
{
    for (const SystemText& pair : SystemTexts()) text = Replace(text, pair.windows_text, pair.linux_text);
    return text;
}

// Compares (or, in update mode, rewrites) the output at `relative` (a path
// under expected/). A console text is compared as this system prints it.
void Check(const e2e::ExpectedFiles& files, const fs::path& relative, const std::string& actual, bool update,
           const std::string& what, bool console_text = false)
{
    if (update) {
        const std::string text = console_text ? AsLinuxPrintsIt(actual) : actual;
        const fs::path written = files.ToWrite(relative, text);
        EXPECT_TRUE(written.empty() || e2e::WriteFile(written, text)) << "cannot write " << written;
        return;
    }
    const fs::path expected_path = files.Find(relative);
    std::optional<std::string> expected = e2e::ReadFile(expected_path);
    ASSERT_TRUE(expected.has_value()) << "missing " << expected_path;
    if (console_text) expected = ForThisSystem(*expected);
    if (*expected != actual) {
        ADD_FAILURE() << what << " differs from " << expected_path << "\n"
                      << e2e::DescribeDifference(*expected, actual);
    }
}

// The expected file of a run, as a path under expected/: in a case run in
// several modes, the mode's own folder first, then the files all modes
// share.
fs::path ExpectedFile(const e2e::ExpectedFiles& files, const std::string& mode, const std::string& name, bool update,
                      const std::string& actual)
{
    if (mode.empty()) return name;
    const fs::path own = fs::path(mode) / name;
    if (files.Has(own) || !files.Has(name)) return own;
    // Update mode writes a mode of its own only where it differs.
    if (update && e2e::ReadFile(files.Find(name)) != actual) return own;
    return name;
}

// Copies what the case takes from the repository (lines "from [to]", from
// relative to the repository's root, to relative to the working folder).
void CopyRepoFiles(const fs::path& case_dir, const fs::path& work)
{
    const fs::path root = kE2eDir.parent_path().parent_path();
    for (const std::string& line : e2e::ReadListFile(case_dir / "repo_files")) {
        const std::size_t blank = line.find(' ');
        const std::string from = line.substr(0, blank);
        const std::string to = blank == std::string::npos ? from : line.substr(blank + 1);
        std::error_code error;
        fs::create_directories((work / to).parent_path(), error);
        fs::copy(root / from, work / to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << "cannot copy " << from << ": " << error.message();
    }
}

// Makes the links the case names (lines "name target", the name relative to
// the working folder, the target as the link holds it): a link that loops
// or leads nowhere cannot be copied from files/.
void MakeLinks(const fs::path& case_dir, const fs::path& work)
{
    for (const std::string& line : e2e::ReadListFile(case_dir / "links")) {
        const std::size_t blank = line.find(' ');
        ASSERT_NE(blank, std::string::npos) << "a line of links without a target: " << line;
        const fs::path link = work / line.substr(0, blank);
        std::error_code error;
        fs::create_directories(link.parent_path(), error);
        fs::create_symlink(line.substr(blank + 1), link, error);
        ASSERT_FALSE(error) << "cannot make the link " << line << ": " << error.message();
    }
}

// One run of the program.
struct CaseRun {
    std::string mode;  // empty for a case of one mode, else what replaces @MODE@ in its orvane.ini
    fs::path stdin_file;
    std::vector<std::string> presses;  // the texts of `interrupt` (one block of them)
    std::optional<e2e::VolumeKind> volume;  // the full volume of a `full_volume` case
    std::uint64_t room_left = 0;             // the bytes left free on it
    // In update mode only the first press pattern writes the expected files;
    // the others are compared with them, so that one that differs shows.
    bool may_update = true;
};

std::string PressesShown(const std::vector<std::string>& presses)
{
    std::string shown;
    for (const std::string& press : presses) shown += (shown.empty() ? "" : ", ") + press;
    return shown;
}

// The working folder of one run, outside it the files that take the
// program's streams; all removed with it (a full volume unmounted first).
// Members go in the reverse order of these: an append-only mark is cleared
// before the root is removed, however the run ended.
struct RunFolder {
    TempRoot root;
    fs::path work;
    fs::path out;
    std::optional<e2e::FullVolume> volume;
    std::optional<test_support::AppendOnlyFolder> append_only;
};

// The bytes a case on a full volume leaves free, one run for each: the
// lines of its `room_left` (decimal digits, at most what the smallest
// volume holds), else none; nothing for any other text.
std::optional<std::vector<std::uint64_t>> RoomsLeft(const fs::path& case_dir)
{
    const std::vector<std::string> lines = e2e::ReadListFile(case_dir / "room_left");
    if (lines.empty()) return std::vector<std::uint64_t>{0};
    constexpr std::uint64_t kMost = 512 * 1024;
    std::vector<std::uint64_t> rooms;
    for (const std::string& line : lines) {
        std::uint64_t bytes = 0;
        for (const char c : line) {
            if (c < '0' || c > '9') return std::nullopt;
            bytes = bytes * 10 + static_cast<std::uint64_t>(c - '0');
            if (bytes > kMost) return std::nullopt;
        }
        rooms.push_back(bytes);
    }
    return rooms;
}

// Lays out the case's files in a fresh folder, for the run `run`.
void LayOut(const e2e::Case& test_case, const CaseRun& run, RunFolder& folder)
{
    const std::string& mode = run.mode;
    ASSERT_FALSE(folder.root.Path().empty()) << "cannot create a temporary folder";
    folder.work = folder.root.Path() / "work";
    folder.out = folder.root.Path() / "out";
    const fs::path& work = folder.work;
    fs::create_directories(work);
    fs::create_directories(folder.out);
    const bool full = run.volume.has_value();
    if (full) {
        folder.volume.emplace(work, *run.volume, folder.root.Path() / "volume.img");
        if (!folder.volume->Mounted()) {
            SKIP_AS_THE_HOST_LACKS() << "no full volume for the working folder: " << folder.volume->Why();
        }
    }
    CopyRepoFiles(test_case.dir, work);
    if (fs::exists(test_case.dir / "files")) {
        fs::copy(test_case.dir / "files", work, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    MakeLinks(test_case.dir, work);
    if (::testing::Test::HasFatalFailure()) return;
    if (!mode.empty()) {
        const auto ini = e2e::ReadFile(work / "orvane.ini");
        ASSERT_TRUE(ini.has_value()) << "a case run in several modes needs files/orvane.ini with @MODE@";
        ASSERT_TRUE(e2e::WriteFile(work / "orvane.ini", Replace(*ini, "@MODE@", mode)));
    }
    if (full) {
        const std::string why_not_given = folder.volume->GiveToTheUser();
        ASSERT_TRUE(why_not_given.empty()) << why_not_given;
        const std::string why_not_full = folder.volume->Fill(run.room_left);
        ASSERT_TRUE(why_not_full.empty()) << why_not_full;
    }
    // Marked last: the mark is for the program, not for laying out its files.
    const std::string why_not_marked = e2e::MarkAppendOnly(test_case.dir, work, folder.append_only);
    if (!why_not_marked.empty()) SKIP_AS_THE_HOST_LACKS() << why_not_marked;
}

// The program's run in `folder`: its input, presses, environment and user
// (`wine_prefix`: that of the user, for a Windows program run as another).
e2e::RunRequest Request(const e2e::Case& test_case, const CaseRun& run, const RunFolder& folder,
                        const std::string& wine_prefix)
{
    e2e::RunRequest request;
    request.argv = EmulatorWords();
    request.argv.push_back(ProgramPath());
    request.env = Environment(test_case.dir, folder.work.string(), wine_prefix);
    if (folder.volume) {
        request.user = folder.volume->User();
        request.group = e2e::FullVolume::kGroup;
    }
    request.working_dir = folder.work.string();
    request.stdin_path = fs::exists(run.stdin_file) ? run.stdin_file.string() : "/dev/null";
    request.stdout_path = (folder.out / "stdout").string();
    request.stderr_path = (folder.out / "stderr").string();
    request.timeout_seconds = TimeoutSeconds();
    for (const std::string& text : run.presses) request.interrupt_after.push_back(ForThisSystem(text));
    const auto stdin_open_until = e2e::ReadFile(test_case.dir / "stdin_open_until");
    if (stdin_open_until) request.close_stdin_after = ForThisSystem(*stdin_open_until);
    request.terminal = fs::exists(test_case.dir / "terminal");
    const std::vector<std::string> fifo = e2e::ReadListFile(test_case.dir / "fifo");
    if (!fifo.empty()) request.fifo = fifo[0];
    // "hang_up": the text at whose prompt the terminal closes, then "+N",
    // the milliseconds before the session leader passes the hang-up on.
    const std::vector<std::string> hang_up = e2e::ReadListFile(test_case.dir / "hang_up");
    if (!hang_up.empty()) {
        request.hang_up_at = ForThisSystem(hang_up[0]);
        if (hang_up.size() > 1) request.hang_up_delay_ms = e2e::ReadDelayMs(hang_up[1]).value_or(0);
    }
    const std::vector<std::string> size_limit = e2e::ReadListFile(test_case.dir / "file_size_limit");
    if (!size_limit.empty()) request.file_size_limit = std::atol(size_limit[0].c_str());
    // The wait at a prompt is the program's own, not that of the start.exe
    // in front of a 32-bit program.
    if (Kind().windows) request.watched_process = e2e::WineProcessName(ProgramPath());
    return request;
}

// Whether a start that Wine did not start at all goes again (at most
// kWineStartRetries times), saying so: the first start of a run in a fresh
// folder, its second start (`again`) in the same folder, which the program
// never touched.
bool StartsAgainUnderWine(const e2e::RunResult& result, const e2e::RunRequest& request, int start, bool second)
{
    if (!Kind().windows || start > e2e::kWineStartRetries || !e2e::WineDidNotStart(result, request)) return false;
    std::cout << "Wine did not start the program (" << (second ? "second start, " : "")
              << "status 1, nothing printed): starting it again in " << (second ? "the same" : "a fresh")
              << " folder, start " << start + 1 << " of " << 1 + e2e::kWineStartRetries << std::endl;
    std::this_thread::sleep_for(e2e::kWineStartPause);
    return true;
}

// The name of an expected console file of the second start: stdout.txt
// gives stdout_again.txt, exit_status exit_status_again.
std::string OfTheSecondStart(const std::string& name)
{
    const fs::path path = name;
    return path.stem().string() + "_again" + path.extension().string();
}

// Compares (or, in update mode, rewrites) a start's exit status, console
// text and error stream with exit_status, stdout.txt and stderr.txt under
// `run_expected`, or with those of the second start.
void CheckStreams(const e2e::ExpectedFiles& expected, const fs::path& run_expected, bool second, int exit_status,
                  const std::string& stdout_text, const std::string& stderr_text, bool update)
{
    const auto named = [&](const std::string& name) { return run_expected / (second ? OfTheSecondStart(name) : name); };
    const auto status_lines = e2e::ReadListFile(expected.Find(named("exit_status")));
    const int expected_status = status_lines.empty() ? 0 : std::atoi(status_lines[0].c_str());
    if (update && (exit_status != 0 || !status_lines.empty())) {
        const std::string status = std::to_string(exit_status) + "\n";
        const fs::path written = expected.ToWrite(named("exit_status"), status);
        if (!written.empty()) e2e::WriteFile(written, status);
    } else {
        EXPECT_EQ(exit_status, expected_status) << "error stream:\n" << stderr_text;
    }
    Check(expected, named("stdout.txt"), stdout_text, update, "the console text", true);
    if (expected.Has(named("stderr.txt")) || (update && !stderr_text.empty())) {
        Check(expected, named("stderr.txt"), stderr_text, update, "the error stream");
    }
}

void RunCase(const e2e::Case& test_case, const CaseRun& run)
{
    const std::string& mode = run.mode;
    SCOPED_TRACE(mode.empty() ? std::string() : "mode " + mode);
    SCOPED_TRACE(run.presses.empty() ? std::string() : "Ctrl+C: " + PressesShown(run.presses));
    SCOPED_TRACE(run.volume ? e2e::Described(*run.volume) : "");
    SCOPED_TRACE(run.room_left > 0 ? std::to_string(run.room_left) + " bytes left free" : "");
    const bool update = EnvFlag("ORVANE_E2E_UPDATE") && run.may_update;
    const e2e::ExpectedFiles expected(test_case.dir, Kind().windows);
    const fs::path run_expected = mode;  // the run's own files, under expected/
    if (fs::exists(test_case.dir / "terminal")) {
        ASSERT_TRUE(fs::exists(run.stdin_file)) << "a case on a terminal types its input: no " << run.stdin_file;
    } else {
        ASSERT_FALSE(fs::exists(test_case.dir / "hang_up"))
            << "only a terminal hangs up: hang_up needs a terminal file";
    }
    const std::vector<std::string> hang_up = e2e::ReadListFile(test_case.dir / "hang_up");
    if (hang_up.size() > 1) {
        ASSERT_TRUE(e2e::ReadDelayMs(hang_up[1]).has_value())
            << "hang_up: the second line is \"+\" and the milliseconds before the hang-up is passed on, in "
               "decimal digits, at most "
            << e2e::kMaxDelayMs << ", not \"" << hang_up[1] << "\"";
    }
    std::vector<e2e::Mask> masks;
    std::string mask_error;
    ASSERT_TRUE(e2e::LoadMasks((kE2eDir / "masks").string(), masks, mask_error)) << mask_error;
    ASSERT_TRUE(e2e::LoadMasks((test_case.dir / "masks").string(), masks, mask_error)) << mask_error;

    // A Windows program run as a user needs a Wine prefix of that user.
    std::string wine_prefix;
    if (Kind().windows && run.volume == e2e::VolumeKind::kExt4AsAUser && ::geteuid() == 0) {
        std::string why;
        wine_prefix = e2e::UserWinePrefix(e2e::FullVolume::kUser, e2e::FullVolume::kGroup, why);
        ASSERT_FALSE(wine_prefix.empty()) << "no Wine prefix for the user nobody: " << why;
    }

    // A run that Wine did not start is started again in a fresh folder; the
    // folder of the failed start goes first.
    std::unique_ptr<RunFolder> folder;
    e2e::RunRequest request;
    e2e::RunResult result;
    for (int start = 1;; ++start) {
        folder.reset();
        folder = std::make_unique<RunFolder>();
        LayOut(test_case, run, *folder);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
        request = Request(test_case, run, *folder, wine_prefix);
        result = e2e::RunProgram(request);
        if (!StartsAgainUnderWine(result, request, start, false)) break;
    }
    const fs::path& work = folder->work;
    const fs::path& out = folder->out;
    const auto mask = [&](const std::string& target, const std::string& text) {
        return e2e::ApplyMasks(masks, target, Replace(text, work.string(), "<WORKDIR>"));
    };
    const std::string stdout_text = mask("stdout", e2e::ReadFile(out / "stdout").value_or(""));
    const std::string stderr_text = mask("stderr", e2e::ReadFile(out / "stderr").value_or(""));
    ASSERT_TRUE(result.started) << "the program did not start: " << result.error;
    ASSERT_FALSE(result.timed_out) << "killed after " << request.timeout_seconds << " s; console so far:\n"
                                   << stdout_text << "\nerror stream:\n" << stderr_text;
    EXPECT_EQ(result.hung_up, !request.hang_up_at.empty())
        << "the terminal never closed (its text never came, or the program ended first)";
    EXPECT_EQ(result.interrupts_sent, request.interrupt_after.size())
        << "a Ctrl+C was never sent (its text never came, or the program ended first): "
        << (result.interrupts_sent < request.interrupt_after.size() ? request.interrupt_after[result.interrupts_sent]
                                                                    : std::string());

    CheckStreams(expected, run_expected, false, result.exit_status, stdout_text, stderr_text, update);

    // The second start (`again`): the same request in the same folder, with
    // its own input and console files. Ctrl+C and an input held open are
    // the first run's; a terminal, a hang-up or a fifo never come with it.
    const fs::path again_input = test_case.dir / "again";
    const bool again = fs::exists(again_input);
    if (again) {
        SCOPED_TRACE("second start");
        e2e::RunRequest second = request;
        second.stdin_path = again_input.string();
        second.stdout_path = (out / "stdout_again").string();
        second.stderr_path = (out / "stderr_again").string();
        second.interrupt_after.clear();
        second.close_stdin_after.clear();
        e2e::RunResult second_result;
        for (int start = 1;; ++start) {
            second_result = e2e::RunProgram(second);
            if (!StartsAgainUnderWine(second_result, second, start, true)) break;
        }
        const std::string again_stdout = mask("stdout", e2e::ReadFile(second.stdout_path).value_or(""));
        const std::string again_stderr = mask("stderr", e2e::ReadFile(second.stderr_path).value_or(""));
        ASSERT_TRUE(second_result.started) << "the program did not start: " << second_result.error;
        ASSERT_FALSE(second_result.timed_out) << "killed after " << second.timeout_seconds
                                              << " s; console so far:\n" << again_stdout << "\nerror stream:\n"
                                              << again_stderr;
        CheckStreams(expected, run_expected, true, second_result.exit_status, again_stdout, again_stderr, update);
    }

    // Files, as the last start left them: those under expected/ and those
    // the compare list names; a name written as !name must not exist after
    // the run (a pattern, as a shell takes it: !.orvane.ini.*.new).
    std::set<std::string> files = expected.FilesIn(run_expected, true);
    if (!mode.empty()) files.merge(expected.FilesIn("", false));  // those all modes share, beside their folders
    for (const char* console_file : {"stdout.txt", "stderr.txt", "exit_status"}) {
        files.erase(console_file);
        if (again) files.erase(OfTheSecondStart(console_file));
    }
    for (const std::string& name : e2e::ReadListFile(test_case.dir / "compare")) {
        if (name[0] == '!') {
            for (const fs::path& entry : e2e::EntriesMatching(work, name.substr(1))) {
                ADD_FAILURE() << entry.string() << " should not exist";
            }
        } else {
            files.insert(name);
        }
    }
    for (const std::string& name : files) {
        const auto actual = e2e::ReadFile(work / name);
        if (!actual) {
            ADD_FAILURE() << "the program did not write " << name;
            continue;
        }
        const std::string masked = mask(name, *actual);
        Check(expected, ExpectedFile(expected, mode, name, update, masked), masked, update, name);
    }
}


TEST_P(E2e, Case)
{
    // A case that shows a behaviour of the Linux program only names the
    // reason in its "linux_only" file, one of the Windows program only in
    // its "windows_only" file.
    if (Kind().windows) {
        const auto reason = e2e::ReadFile(GetParam().dir / "linux_only");
        if (reason) GTEST_SKIP() << "Linux only: " << *reason;
    } else {
        const auto reason = e2e::ReadFile(GetParam().dir / "windows_only");
        if (reason) GTEST_SKIP() << "Windows only: " << *reason;
    }
    if (!Kind().runnable) GTEST_SKIP() << Kind().why_not_runnable;
    const fs::path& dir = GetParam().dir;
    // A case with a "modes" file runs once per mode named there ("WP", or
    // "WP stdin_go_on.txt" for a mode that takes input of its own).
    std::vector<std::string> modes = e2e::ReadListFile(dir / "modes");
    if (modes.empty()) modes.push_back("");
    // Each block of "interrupt" is a way to press Ctrl+C; every one gives
    // the same expected files.
    std::vector<std::vector<std::string>> patterns = e2e::ReadListBlocks(dir / "interrupt");
    if (patterns.empty()) patterns.emplace_back();
    // A case on a full volume runs on each kind of full volume, with the
    // same expected files. A Windows program's runs on btrfs too: Wine
    // cannot tell the file system beneath it, so the program saves on every
    // volume as on a copy-on-write one, and btrfs is one (where one that
    // emptied a file first could not fill it again). The Linux program tells
    // btrfs apart and saves there otherwise than on the other two, which
    // would need expected files of its own: its writer's tests show it.
    std::vector<std::optional<e2e::VolumeKind>> volumes{std::nullopt};
    if (fs::exists(dir / "full_volume")) {
        volumes = {e2e::VolumeKind::kTmpfsAsRoot, e2e::VolumeKind::kExt4AsAUser};
        if (Kind().windows) volumes.push_back(e2e::VolumeKind::kBtrfsAsRoot);
    }
    // Each room left on it is another run, with the same expected files.
    ASSERT_TRUE(fs::exists(dir / "full_volume") || !fs::exists(dir / "room_left"))
        << "room_left is the room left on a full volume: it needs a full_volume file";
    const std::optional<std::vector<std::uint64_t>> rooms = RoomsLeft(dir);
    ASSERT_TRUE(rooms.has_value()) << "room_left: numbers of bytes in decimal digits, one a line, at most 524288";
    if (fs::exists(dir / "append_only")) {
        ASSERT_FALSE(fs::exists(dir / "full_volume"))
            << "append_only and full_volume do not go together: a case takes one of them";
        // What was written to the pipe takes its place only once the pipe
        // is removed, which the mark forbids (and writing to the pipe left
        // there would wait for a reader for ever).
        ASSERT_FALSE(fs::exists(dir / "fifo")) << "append_only and fifo do not go together: a case takes one of them";
    }
    // The second start reads `again` as a plain file: a terminal, its
    // hang-up and a fifo are the first run's.
    if (fs::exists(dir / "again")) {
        for (const char* first_run_only : {"terminal", "hang_up", "fifo"}) {
            ASSERT_FALSE(fs::exists(dir / first_run_only))
                << "again and " << first_run_only
                << " do not go together: the second start has no terminal, no hang-up and no fifo";
        }
    }
    for (const std::string& line : modes) {
        const std::size_t blank = line.find(' ');
        CaseRun run;
        run.mode = line.substr(0, blank);
        run.stdin_file = dir / (blank == std::string::npos ? "stdin.txt" : line.substr(blank + 1));
        if (blank != std::string::npos && !fs::exists(run.stdin_file)) {
            ADD_FAILURE() << "mode " << run.mode << ": no input file " << run.stdin_file;
            continue;
        }
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            for (std::size_t v = 0; v < volumes.size(); ++v) {
                for (std::size_t r = 0; r < rooms->size(); ++r) {
                    run.presses = patterns[i];
                    run.volume = volumes[v];
                    run.room_left = (*rooms)[r];
                    run.may_update = i == 0 && v == 0 && r == 0;
                    RunCase(GetParam(), run);
                }
            }
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<e2e::Case>& info)
{
    std::string name;
    for (char c : info.param.name) {
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, E2e, ::testing::ValuesIn(e2e::FindCases(kE2eDir / "cases")), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(E2e);

}  // namespace
