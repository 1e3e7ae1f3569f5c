#pragma once
// A forked child of a test, waited for within a time limit (Linux): a child
// that should have ended but did not is killed, so that no test hangs.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace test_support {

// A forked child that runs `body` with the writing end of a pipe, on which
// it reports to the parent, and ends with the status `body` returns. The
// parent gets the child (pid -1 when none could be made) and the reading
// end, to close.
struct ReportingChild {
    pid_t pid = -1;
    int reports = -1;
};
template <typename Body>
ReportingChild ForkReporting(Body body)
{
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        ::_exit(body(ends[1]));
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return {};
    }
    return {pid, ends[0]};
}

// The child's wait status; nullopt when it had to be killed (SIGKILL) after
// `limit`.
inline std::optional<int> WaitForChild(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return status;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

// One byte from `fd` (a child's report through a pipe), waited for within
// `limit`; false when none came.
inline bool AwaitByte(int fd, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&ready, 1, static_cast<int>(limit.count())) == 1 && ::read(fd, &byte, 1) == 1;
}

// True when the process sleeps (waits in a call: a FIFO's open, a read),
// as /proc shows it.
inline bool Sleeps(pid_t process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(in, line);
    // The state follows the name, which ends in the last ')'.
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S';
}

// True when the wait status says the child died of `signal`.
inline bool DiedOf(const std::optional<int>& status, int signal)
{
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

// True when the wait status says the child exited with `code`.
inline bool ExitedWith(const std::optional<int>& status, int code)
{
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

}  // namespace test_support
