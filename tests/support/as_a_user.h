#pragma once
// A part of a test that must run as a user who is not root (root may read
// and write any file, and take the blocks a volume keeps back for root), in
// a forked child (Linux).

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "support/child_process.h"

namespace test_support {

constexpr uid_t kNobody = 65534;

// In a child: becomes the user nobody where the tests run as root; false
// where that fails.
inline bool BecomeAUser()
{
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

// One line into a file of /proc/self.
inline bool WriteOwnSetting(const char* file, const std::string& line)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written;
}

// In a child: root of a new user namespace, whose root is the process's
// user outside it. False where none can be made.
inline bool BecomeRootOfANewUserNamespace()
{
    const std::string user = std::to_string(::geteuid());
    const std::string group = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER) == 0 && WriteOwnSetting("/proc/self/uid_map", "0 " + user + " 1\n") &&
           WriteOwnSetting("/proc/self/setgroups", "deny") &&
           WriteOwnSetting("/proc/self/gid_map", "0 " + group + " 1\n") && ::geteuid() == 0;
}

// True when the process runs more than one thread, as under qemu-user
// (a thread of the emulator's own, in every child too): the kernel makes
// no user namespace for such a process (EINVAL).
inline bool Threaded()
{
    std::error_code error;
    const std::filesystem::directory_iterator threads("/proc/self/task", error);
    return !error && std::distance(threads, std::filesystem::directory_iterator()) > 1;
}

// In a child: becomes a user (as above), then root of a user namespace of
// its own, whose root is that user outside it, as a container's root may
// be. geteuid() says 0 there, but the kernel grants it nothing outside:
// neither another user's files nor the blocks a volume keeps back for
// root. False where no such namespace can be made (the system forbids
// them to users).
inline bool BecomeRootOfAUserNamespace()
{
    // A process that has changed its user cannot write its own /proc files
    // until it is made dumpable again.
    return BecomeAUser() && ::prctl(PR_SET_DUMPABLE, 1) == 0 && BecomeRootOfANewUserNamespace();
}

// In a child: the same, then root of a user namespace inside that one, as
// `unshare -r unshare -r` makes it (a container in a container): its root
// is the outer namespace's root, itself a user outside both.
inline bool BecomeRootOfANestedUserNamespace()
{
    return BecomeRootOfAUserNamespace() && BecomeRootOfANewUserNamespace();
}

// Runs `body` in a child process that first calls `become`: true when both
// return true (within a minute).
inline bool InChildAs(bool (*become)(), const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!become()) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    return child > 0 && ExitedWith(WaitForChild(child, std::chrono::minutes(1)), 0);
}

// Runs `body` in a child process, as the user nobody when the tests run as
// root: true when it returns true (within a minute).
inline bool InChildAsAUser(const std::function<bool()>& body) { return InChildAs(BecomeAUser, body); }

}  // namespace test_support
