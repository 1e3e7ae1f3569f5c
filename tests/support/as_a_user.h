#pragma once
// A part of a test that must run as a user who is not root (root may read
// and write any file, and take the blocks a volume keeps back for root), in
// a forked child (Linux).

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "support/child_process.h"

namespace test_support {

constexpr uid_t kNobody = 65534;

// In a child: becomes the user nobody where the tests run as root; false
// where that fails.
inline bool BecomeAUser()
{
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

// Runs `body` in a child process, as the user nobody when the tests run as
// root: true when it returns true (within a minute).
inline bool InChildAsAUser(const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeAUser()) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    return child > 0 && ExitedWith(WaitForChild(child, std::chrono::minutes(1)), 0);
}

}  // namespace test_support
