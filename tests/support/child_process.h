#pragma once
// A forked child of a test, waited for within a time limit (Linux): a child
// that should have ended but did not is killed, so that no test hangs.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

namespace test_support {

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
