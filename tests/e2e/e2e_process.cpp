#include "e2e_process.h"
#include "e2e_case.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

[[noreturn]] void ChildFail(int pipe_fd, const char* what)
{
    const int error = errno;
    std::string message = std::string(what) + ": " + std::strerror(error);
    (void)!::write(pipe_fd, message.data(), message.size());
    ::_exit(127);
}

// The program starts as from an interactive shell, whatever the harness's
// own parent did: a suite run as a background job (`./test.sh &`) inherits
// SIGINT and SIGQUIT ignored, and exec keeps what is ignored and blocked. A
// program whose Ctrl+C scopes put back what they found would then survive
// every press outside a run, and a case that expects the end by Ctrl+C could
// not fail. (SIGPIPE: the harness itself ignores it, see the feed below;
// SIGXFSZ: a case with a file size limit shows what the program itself
// does with it.)
void StartWithDefaultSignals()
{
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    for (const int number : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGXFSZ}) ::sigaction(number, &usual, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The session leader of RunRequest::hang_up_at, a stand-in for the shell of
// a terminal window: it starts the program as its child, in its own
// process group (a timeout ends both), and hands the program's id to the
// harness through `tell_program`. The hang-up that the system sends it when
// the terminal closes, it passes on to the program `delay_ms` later; it
// ends as the program ends, with its status (128 + signal for a signal, as
// a shell shows it). Returns only in the program's process.
void LeadTheSession(int delay_ms, int tell_program, int report)
{
    sigset_t waited;
    sigemptyset(&waited);
    for (const int number : {SIGHUP, SIGCHLD, SIGINT, SIGQUIT}) sigaddset(&waited, number);
    ::sigprocmask(SIG_BLOCK, &waited, nullptr);  // the program unblocks them again
    const pid_t program = ::fork();
    if (program < 0) ChildFail(report, "fork");
    if (program == 0) {
        ::close(tell_program);
        return;
    }
    ::close(report);  // the program's exec closes its own copy
    (void)!::write(tell_program, &program, sizeof program);
    ::close(tell_program);
    while (true) {
        int number = 0;
        if (::sigwait(&waited, &number) != 0) continue;
        if (number == SIGHUP) {
            ::usleep(static_cast<useconds_t>(delay_ms) * 1000);
            ::kill(program, SIGHUP);
        }
        int status = 0;
        if (::waitpid(program, &status, WNOHANG) == program) {
            ::_exit(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
        }
    }
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool FileHolds(const std::string& path, const std::string& text)
{
    return FileText(path).find(text) != std::string::npos;
}

// The reading end of RunRequest::fifo: opened when asked, then read as
// the program writes, until the program has closed its end.
class FifoReader {
public:
    explicit FifoReader(std::string path) : path_(std::move(path)) {}
    ~FifoReader()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool Make() { return ::mkfifo(path_.c_str(), 0644) == 0; }
    void Open()
    {
        if (fd_ < 0 && !done_) fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    // Reads what is there. Without a writer a read gives 0 at once, before
    // the program has opened the file as after it has closed it: only 0
    // after some bytes means the end.
    void Drain()
    {
        if (fd_ < 0) return;
        char buffer[4096];
        while (true) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got > 0) {
                bytes_.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got == 0 && !bytes_.empty()) {
                ::close(fd_);
                fd_ = -1;
                done_ = true;
            }
            return;
        }
    }
    // The pipe's place: what was written, as a plain file, or nothing.
    void Leave()
    {
        Drain();
        ::unlink(path_.c_str());
        if (bytes_.empty()) return;
        std::ofstream out(path_, std::ios::binary);
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    }

private:
    std::string path_;
    int fd_ = -1;
    bool done_ = false;
    std::string bytes_;
};

// One entry of RunRequest::interrupt_after.
struct Press {
    std::optional<std::chrono::milliseconds> delay;  // "+50": 50 ms after the press before
    std::string text;                                // else the text to wait for
    bool at_prompt = false;                          // "at the prompt: TEXT"
};

Press ReadPress(const std::string& entry)
{
    static const std::string kAtPrompt = "at the prompt: ";
    Press press;
    if (const std::optional<int> delay = ReadDelayMs(entry)) {
        press.delay = std::chrono::milliseconds(*delay);
    } else if (entry.compare(0, kAtPrompt.size(), kAtPrompt) == 0) {
        press.text = entry.substr(kAtPrompt.size());
        press.at_prompt = true;
    } else {
        press.text = entry;
    }
    return press;
}

std::vector<char*> Pointers(const std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// What /proc tells of a process's main thread: its state ('S' asleep, 'R'
// running ...; 0 when unknown) and how often it has gone to sleep by itself.
struct TaskState {
    char state = 0;
    long long sleeps = -1;
};

TaskState ReadTaskState(pid_t pid)
{
    TaskState task;
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string stat = FileText(proc + "/stat");
    const std::size_t name_end = stat.rfind(')');  // the name may hold blanks and parentheses
    if (name_end == std::string::npos || name_end + 2 >= stat.size()) return task;
    std::istringstream status(FileText(proc + "/status"));
    std::string key;
    while (status >> key) {
        if (key == "voluntary_ctxt_switches:" && status >> task.sleeps) {
            task.state = stat[name_end + 2];
            break;
        }
    }
    return task;
}

// The process of the group `group` named `name`, of which the kernel keeps
// the first 15 bytes; -1 while there is none.
pid_t FindInGroup(pid_t group, const std::string& name)
{
    const std::string kept = name.substr(0, 15);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string number = entry.path().filename().string();
        if (number.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (name) state parent group ...": the name may hold blanks and
        // parentheses, and ends at the last ')'.
        const std::string stat = FileText("/proc/" + number + "/stat");
        const std::size_t name_start = stat.find('(');
        const std::size_t name_end = stat.rfind(')');
        if (name_start == std::string::npos || name_end == std::string::npos ||
            stat.compare(name_start + 1, name_end - name_start - 1, kept) != 0) {
            continue;
        }
        std::istringstream rest(stat.substr(name_end + 1));
        char state = 0;
        long long parent = 0;
        long long its_group = 0;
        if (rest >> state >> parent >> its_group && its_group == group) return static_cast<pid_t>(std::stol(number));
    }
    return -1;
}

// The process whose waits for input count (RunRequest::watched_process):
// the one started, or the one of its group with that name, once it is there.
class WatchedProcess {
public:
    WatchedProcess(pid_t started, std::string name) : started_(started), name_(std::move(name)) {}
    pid_t Pid()
    {
        if (found_ < 0) found_ = name_.empty() ? started_ : FindInGroup(started_, name_);
        return found_;
    }

private:
    pid_t started_;
    std::string name_;
    pid_t found_ = -1;
};

// Tells when a program waits for input, as seen from outside: asleep, and
// it has neither woken nor printed anything for a moment.
class WaitWatch {
public:
    // `shown`: how much the program has printed so far; `slept_before`: how
    // often it had gone to sleep before the wait that counts (-1: any wait).
    bool Waits(pid_t pid, std::size_t shown, long long slept_before = -1)
    {
        const TaskState task = ReadTaskState(pid);
        const auto now = std::chrono::steady_clock::now();
        const bool asleep = task.state == 'S' && task.sleeps > slept_before;
        if (!asleep || task.sleeps != seen_sleeps_ || shown != seen_shown_) {
            seen_sleeps_ = asleep ? task.sleeps : -1;
            seen_shown_ = shown;
            seen_at_ = now;
            return false;
        }
        return now - seen_at_ >= std::chrono::milliseconds(30);
    }
    // How often the program had gone to sleep when Waits last saw it asleep.
    long long Sleeps() const { return seen_sleeps_; }
    // Something was sent: what was seen before no longer counts.
    void Forget() { seen_sleeps_ = -1; }

private:
    long long seen_sleeps_ = -1;
    std::size_t seen_shown_ = 0;
    std::chrono::steady_clock::time_point seen_at_;
};

// The harness's side of a pseudo-terminal: the script is typed a line at a
// time, each once the program waits for input again, and what the terminal
// shows is copied to the console file.
//
// "Waits for input" is seen from outside: the program has gone to sleep
// since the last line was typed (so it took that line), and stays asleep,
// printing nothing, for a while. Typing earlier could lose a line: the
// program drops what was typed ahead before some reads (SVC IN).
class TypingTerminal {
public:
    ~TypingTerminal()
    {
        CloseSlave();
        CloseMaster();
    }

    // Opens the terminal, with echo off and bare line feeds, and reads the
    // script; false with a reason when it cannot. Ctrl+C flushes nothing
    // (NOFLSH): by default the line discipline would also drop the output
    // the program wrote just before the press and the harness has not read
    // yet, and the console text would depend on the timing.
    bool Open(const std::string& script_path, std::string& error)
    {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
            error = std::string("openpty: ") + std::strerror(errno);
            return false;
        }
        ::fcntl(master_, F_SETFD, FD_CLOEXEC);
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
        termios modes{};
        ::tcgetattr(slave_, &modes);
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        modes.c_lflag |= NOFLSH;
        modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
        ::tcsetattr(slave_, TCSANOW, &modes);
        interrupt_key_ = static_cast<char>(modes.c_cc[VINTR]);
        const std::string end_key(1, static_cast<char>(modes.c_cc[VEOF]));
        std::istringstream script(FileText(script_path));
        std::string line;
        while (std::getline(script, line)) {
            const bool ended = line.size() >= 2 && line.compare(line.size() - 2, 2, "^D") == 0;
            lines_.push_back(ended ? line.substr(0, line.size() - 2) + end_key : line + "\n");
        }
        return true;
    }

    int Slave() const { return slave_; }

    void CloseSlave()
    {
        if (slave_ >= 0) ::close(slave_);
        slave_ = -1;
    }

    // Types the next line when the program waits for it: it has gone to
    // sleep since the last line was typed (so it took that line).
    void Type(pid_t pid)
    {
        if (next_ >= lines_.size() || !watch_.Waits(pid, shown_, sleeps_when_typed_)) return;
        const std::string& typed = lines_[next_++];
        (void)!::write(master_, typed.data(), typed.size());
        sleeps_when_typed_ = watch_.Sleeps();
        watch_.Forget();
    }

    // True once every line has been typed and the program waits for input
    // again (it took the last line).
    bool WaitsAfterTheLastLine(pid_t pid)
    {
        return next_ >= lines_.size() && watch_.Waits(pid, shown_, sleeps_when_typed_);
    }

    // Closes this side of the terminal, as a terminal window is closed, once
    // what it shows so far has been copied to `out`.
    void HangUp(int out)
    {
        CopyOutput(out);
        CloseMaster();
    }

    // In a process of the harness that runs no program (the session leader):
    // a copy of this side kept open there would keep the terminal from
    // hanging up.
    void CloseMaster()
    {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

    // Ctrl+C as typed: the line discipline sends SIGINT to the foreground
    // group. A line waits until the program, if it lives on, waits again.
    void PressCtrlC()
    {
        (void)!::write(master_, &interrupt_key_, 1);
        watch_.Forget();
    }

    // Copies what the terminal shows to `out`.
    void CopyOutput(int out)
    {
        if (master_ < 0) return;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(master_, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
            if (got <= 0) continue;
            (void)!::write(out, buffer, static_cast<std::size_t>(got));
            shown_ += static_cast<std::size_t>(got);
        }
    }

private:
    int master_ = -1;
    int slave_ = -1;
    char interrupt_key_ = 3;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::size_t shown_ = 0;  // bytes the terminal has shown
    long long sleeps_when_typed_ = -1;
    WaitWatch watch_;
};

}  // namespace

std::vector<std::filesystem::path> EntriesMatching(const std::filesystem::path& work, const std::string& pattern)
{
    const std::filesystem::path relative = pattern;
    const std::string name_pattern = relative.filename().string();
    std::vector<std::filesystem::path> entries;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(work / relative.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (::fnmatch(name_pattern.c_str(), name.c_str(), 0) == 0) entries.push_back(relative.parent_path() / name);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<int> ReadDelayMs(const std::string& entry)
{
    // Five digits hold the bound, and no more are read: stoi cannot overflow.
    if (entry.size() < 2 || entry.size() > 6 || entry[0] != '+' ||
        entry.find_first_not_of("0123456789", 1) != std::string::npos) {
        return std::nullopt;
    }
    const int ms = std::stoi(entry.substr(1));
    if (ms > kMaxDelayMs) return std::nullopt;
    return ms;
}

RunResult RunProgram(const RunRequest& request)
{
    RunResult result;
    if (request.argv.empty()) {
        result.error = "no program";
        return result;
    }
    std::unique_ptr<FifoReader> fifo;
    if (!request.fifo.empty()) {
        fifo = std::make_unique<FifoReader>(request.working_dir + "/" + request.fifo);
        if (!fifo->Make()) {
            result.error = "mkfifo failed";
            return result;
        }
    }
    // The child reports a failure before exec through this pipe; a
    // successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.error = "pipe failed";
        return result;
    }
    // The program's id, from the session leader of hang_up_at.
    int program_id[2] = {-1, -1};
    const bool leader = request.terminal && !request.hang_up_at.empty();
    if (leader && ::pipe2(program_id, O_CLOEXEC) != 0) {
        result.error = "pipe failed";
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    std::vector<char*> argv = Pointers(request.argv);
    std::vector<char*> envp = Pointers(request.env);
    TypingTerminal terminal;
    int shown = -1;  // the console file, which the harness writes for a terminal
    if (request.terminal) {
        shown = ::open(request.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (shown < 0 || !terminal.Open(request.stdin_path, result.error)) {
            if (result.error.empty()) result.error = "cannot write " + request.stdout_path;
            if (shown >= 0) ::close(shown);
            ::close(report[0]);
            ::close(report[1]);
            return result;
        }
    }
    // Standard input through a pipe that this side keeps open: its bytes,
    // written as the program reads them.
    int feed[2] = {-1, -1};
    std::string pending;
    if (!request.close_stdin_after.empty() && !request.terminal) {
        pending = FileText(request.stdin_path);
        if (::pipe2(feed, O_CLOEXEC) != 0) {
            result.error = "pipe failed";
            ::close(report[0]);
            ::close(report[1]);
            return result;
        }
        ::fcntl(feed[1], F_SETFL, O_NONBLOCK);
        // A program that ends without reading all of it must not end the
        // harness with SIGPIPE; the child starts with the default again.
        ::signal(SIGPIPE, SIG_IGN);
    }
    const auto close_feed = [&] {
        if (feed[1] >= 0) ::close(feed[1]);
        feed[1] = -1;
    };
    const auto all_sent = [&] { return result.interrupts_sent == request.interrupt_after.size(); };
    auto last_press = std::chrono::steady_clock::now();
    std::size_t text_before = 0;     // where the console showed the text of the press before
    bool next_text_shown = false;    // that of the next press, which waits for the prompt's read
    WaitWatch prompt_watch;

    const pid_t pid = ::fork();
    if (pid < 0) {
        result.error = "fork failed";
        ::close(report[0]);
        ::close(report[1]);
        if (feed[0] >= 0) ::close(feed[0]);
        if (shown >= 0) ::close(shown);
        close_feed();
        return result;
    }
    if (pid == 0) {
        ::close(report[0]);
        if (request.terminal) {
            // A session of its own, led by the program, with the terminal
            // as its controlling terminal: also one group, as below.
            if (::setsid() < 0 || ::ioctl(terminal.Slave(), TIOCSCTTY, 0) != 0) ChildFail(report[1], "setsid");
        } else {
            ::setpgid(0, 0);  // one group, so that a timeout ends everything it started
        }
        if (::chdir(request.working_dir.c_str()) != 0) ChildFail(report[1], "chdir");
        const auto open_in = [&] { return feed[0] >= 0 ? feed[0] : ::open(request.stdin_path.c_str(), O_RDONLY); };
        const int in = request.terminal ? ::dup(terminal.Slave()) : open_in();
        const int out = request.terminal ? ::dup(terminal.Slave())
                                         : ::open(request.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(request.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ChildFail(report[1], "open");
        if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ChildFail(report[1], "dup2");
        ::close(in);
        ::close(out);
        ::close(err);
        terminal.CloseSlave();
        if (leader) {
            terminal.CloseMaster();
            ::close(program_id[0]);
            LeadTheSession(request.hang_up_delay_ms, program_id[1], report[1]);
        }
        if (request.file_size_limit > 0) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(request.file_size_limit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ChildFail(report[1], "setrlimit");
        }
        if (request.user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(request.group) != 0 || ::setuid(*request.user) != 0)) {
            ChildFail(report[1], "setuid");
        }
        StartWithDefaultSignals();
        ::execvpe(argv[0], argv.data(), envp.data());
        ChildFail(report[1], "exec");
    }
    // A session leader's group is its own already; setting it here could
    // come before the child's setsid and make that fail.
    if (!request.terminal) ::setpgid(pid, pid);
    ::close(report[1]);
    terminal.CloseSlave();  // the program's end then closes the terminal
    if (feed[0] >= 0) ::close(feed[0]);
    char buffer[512];
    const ssize_t got = ::read(report[0], buffer, sizeof buffer);
    ::close(report[0]);
    if (got > 0) result.error.assign(buffer, static_cast<std::size_t>(got));
    pid_t program = pid;  // the program itself, below a session leader or not
    if (leader) {
        ::close(program_id[1]);
        if (::read(program_id[0], &program, sizeof program) != static_cast<ssize_t>(sizeof program)) program = pid;
        ::close(program_id[0]);
    }
    WatchedProcess watched(program, request.watched_process);  // in the program's group

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(request.timeout_seconds);
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            result.error = "waitpid failed";
            close_feed();
            if (shown >= 0) ::close(shown);
            return result;
        }
        if (request.terminal) terminal.CopyOutput(shown);
        while (feed[1] >= 0 && !pending.empty()) {
            const ssize_t put = ::write(feed[1], pending.data(), pending.size());
            if (put <= 0) {
                if (put < 0 && errno != EAGAIN && errno != EINTR) close_feed();  // the program closed it
                break;
            }
            pending.erase(0, static_cast<std::size_t>(put));
        }
        if (feed[1] >= 0 && all_sent() && FileHolds(request.stdout_path, request.close_stdin_after)) {
            close_feed();
        }
        if (!all_sent()) {
            // The output is read once, so that Ctrl+C pressed twice is sent
            // twice in a row.
            const std::string output = FileText(request.stdout_path);
            while (!all_sent()) {
                const Press next = ReadPress(request.interrupt_after[result.interrupts_sent]);
                const auto now = std::chrono::steady_clock::now();
                if (next.delay) {
                    if (now < last_press + *next.delay) break;
                } else {
                    if (!next_text_shown) {
                        const std::size_t at = output.find(next.text, text_before);
                        if (at == std::string::npos) break;
                        text_before = at;
                        next_text_shown = true;
                    }
                    if (next.at_prompt && !prompt_watch.Waits(watched.Pid(), output.size())) break;
                }
                if (request.terminal) {
                    terminal.PressCtrlC();
                } else {
                    // To the whole group, as a terminal sends Ctrl+C: Wine runs
                    // a 32-bit program as a second process of the group.
                    ::kill(-pid, SIGINT);
                }
                last_press = now;
                next_text_shown = false;
                prompt_watch.Forget();
                ++result.interrupts_sent;
            }
        }
        // Not while a Ctrl+C is due, timed or waiting for the prompt's read:
        // the line could answer the prompt that the press was meant to meet,
        // or be dropped by it.
        if (request.terminal &&
            (all_sent() || (!ReadPress(request.interrupt_after[result.interrupts_sent]).delay && !next_text_shown))) {
            terminal.Type(watched.Pid());
        }
        if (leader && !result.hung_up && all_sent() && FileHolds(request.stdout_path, request.hang_up_at) &&
            terminal.WaitsAfterTheLastLine(watched.Pid())) {
            terminal.HangUp(shown);
            result.hung_up = true;
        }
        if (fifo && all_sent()) {
            fifo->Open();
            fifo->Drain();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timed_out = true;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close_feed();
    if (request.terminal) {
        terminal.CopyOutput(shown);
        ::close(shown);
    }
    ::kill(-pid, SIGKILL);  // whatever it left running in its group
    if (fifo) fifo->Leave();
    result.started = result.error.empty();
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.exit_status = 128 + WTERMSIG(status);
    return result;
}

std::string RunPreparation(RunRequest request, const std::string& outputs, int timeout_seconds)
{
    request.stdin_path = "/dev/null";
    request.stdout_path = outputs + ".out";
    request.stderr_path = outputs + ".err";
    request.timeout_seconds = timeout_seconds;
    const RunResult result = RunProgram(request);
    const std::string said = ReadFile(request.stderr_path).value_or("");
    std::error_code ignored;
    std::filesystem::remove(request.stdout_path, ignored);
    std::filesystem::remove(request.stderr_path, ignored);
    if (!result.started) return request.argv[0] + " did not start: " + result.error;
    if (result.timed_out) return request.argv[0] + " took too long";
    if (result.exit_status != 0) return request.argv[0] + " failed (" + std::to_string(result.exit_status) + "): " + said;
    return {};
}

}  // namespace e2e
