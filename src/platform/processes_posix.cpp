#include "platform/processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/console_sink.h"
#include "platform/file_system.h"
#include "platform/processes_system.h"

extern char** environ;

namespace platform {
namespace {

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv)
{
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// True when the program can be started: a path to an executable file, or a
// name found on PATH. Checked beforehand because not every environment
// reports a failed exec from posix_spawnp (an emulator may report it as the
// exit status 127 of a child instead).
bool CanStart(const std::string& program)
{
    const auto executable = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return executable(program);
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/bin:/usr/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (executable(folder + "/" + program)) return true;
        start = end + 1;
    }
    return false;
}

// Spawns argv with default signal handling (what Orvane ignores or
// catches, and no signal blocked); stdin and stdout go to
// /dev/null when quiet. 0 on success, else an errno value.
int Spawn(const std::vector<std::string>& argv, bool quiet, pid_t& pid)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);  // ignored by Orvane, not by the programs it starts
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> pointers = ArgvPointers(argv);
    const int error = ::posix_spawnp(&pid, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv)
{
    if (argv.empty() || !CanStart(argv[0])) return -1;
    Console().Flush();
    // Like system(): while the program runs, Ctrl+C and Ctrl+\ are its own.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old_int {};
    struct sigaction old_quit {};
    ::sigaction(SIGINT, &ignore, &old_int);
    ::sigaction(SIGQUIT, &ignore, &old_quit);
    pid_t pid = 0;
    const int error = Spawn(argv, false, pid);
    const int status = error == 0 ? WaitFor(pid) : -1;
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGQUIT, &old_quit, nullptr);
    return status;
}

bool StartDetached(const std::vector<std::string>& argv)
{
    if (argv.empty() || !CanStart(argv[0])) return false;
    Console().Flush();
    // Double fork: the middle process starts the program and ends at once,
    // so the program is adopted by init and never becomes our zombie, and
    // no SIGCHLD handling is needed that could disturb RunAndWait.
    const pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        ::setsid();
        pid_t pid = 0;
        ::_exit(Spawn(argv, true, pid) == 0 ? 0 : 127);
    }
    return WaitFor(middle) == 0;
}

const char* FallbackEditor() { return "vi"; }

std::string PathForProgram(const std::string& name) { return ToNativePath(name); }

bool OpenWithDesktop(const std::string& path)
{
    if (!IsReadableRegularFile(path)) return false;
    std::string native = ToNativePath(path);
    // A name starting with '-' must not be read as an option.
    if (!native.empty() && native[0] == '-') native = "./" + native;
    return StartDetached({"xdg-open", native});
}

}  // namespace platform
