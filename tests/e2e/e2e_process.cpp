#include "e2e_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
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

std::vector<char*> Pointers(const std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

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
    std::vector<char*> argv = Pointers(request.argv);
    std::vector<char*> envp = Pointers(request.env);
    // Standard input through a pipe that this side keeps open: its bytes,
    // written as the program reads them.
    int feed[2] = {-1, -1};
    std::string pending;
    if (!request.close_stdin_after.empty()) {
        pending = FileText(request.stdin_path);
        if (::pipe2(feed, O_CLOEXEC) != 0) {
            result.error = "pipe failed";
            ::close(report[0]);
            ::close(report[1]);
            return result;
        }
        ::fcntl(feed[1], F_SETFL, O_NONBLOCK);
        // A program that ends without reading all of it must not end the
        // harness with SIGPIPE; the child restores the default.
        ::signal(SIGPIPE, SIG_IGN);
    }
    const auto close_feed = [&] {
        if (feed[1] >= 0) ::close(feed[1]);
        feed[1] = -1;
    };
    const auto all_sent = [&] { return result.interrupts_sent == request.interrupt_after.size(); };

    const pid_t pid = ::fork();
    if (pid < 0) {
        result.error = "fork failed";
        ::close(report[0]);
        ::close(report[1]);
        if (feed[0] >= 0) ::close(feed[0]);
        close_feed();
        return result;
    }
    if (pid == 0) {
        ::close(report[0]);
        ::setpgid(0, 0);  // one group, so that a timeout ends everything it started
        if (::chdir(request.working_dir.c_str()) != 0) ChildFail(report[1], "chdir");
        const int in = feed[0] >= 0 ? feed[0] : ::open(request.stdin_path.c_str(), O_RDONLY);
        const int out = ::open(request.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(request.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ChildFail(report[1], "open");
        if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ChildFail(report[1], "dup2");
        ::close(in);
        ::close(out);
        ::close(err);
        signal(SIGPIPE, SIG_DFL);
        ::execvpe(argv[0], argv.data(), envp.data());
        ChildFail(report[1], "exec");
    }
    ::setpgid(pid, pid);
    ::close(report[1]);
    if (feed[0] >= 0) ::close(feed[0]);
    char buffer[512];
    const ssize_t got = ::read(report[0], buffer, sizeof buffer);
    ::close(report[0]);
    if (got > 0) result.error.assign(buffer, static_cast<std::size_t>(got));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(request.timeout_seconds);
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            result.error = "waitpid failed";
            close_feed();
            return result;
        }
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
            while (!all_sent() && output.find(request.interrupt_after[result.interrupts_sent]) != std::string::npos) {
                // To the whole group, as a terminal sends Ctrl+C: Wine runs a
                // 32-bit program as a second process of the group.
                ::kill(-pid, SIGINT);
                ++result.interrupts_sent;
            }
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
    ::kill(-pid, SIGKILL);  // whatever it left running in its group
    if (fifo) fifo->Leave();
    result.started = result.error.empty();
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.exit_status = 128 + WTERMSIG(status);
    return result;
}

}  // namespace e2e
