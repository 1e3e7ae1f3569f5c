#pragma once
// The end of a test that cannot run for want of what the host must give it:
// root, loop devices, a file system's mkfs, mount, user namespaces, the
// append-only flag, reflink copies where the file system makes them.
//
//     if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
//
// By hand such a test is skipped, with the reason, so that the suite passes
// on a machine without them. Where ORVANE_NO_HOST_SKIPS is set (test.sh
// --no-host-skips, which CI runs), it fails instead: a run could otherwise
// pass with none of these tests seen. A skip that is the test's own logic
// (a Windows case on Linux, root searching every folder) stays GTEST_SKIP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace test_support {

inline bool HostSkipsFail()
{
    const char* value = std::getenv("ORVANE_NO_HOST_SKIPS");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

inline ::testing::TestPartResult::Type WhenTheHostLacks()
{
    return HostSkipsFail() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

inline const char* HeadingWhenTheHostLacks()
{
    return HostSkipsFail() ? "Failed: the host lacks what this test needs, and ORVANE_NO_HOST_SKIPS lets no such "
                             "test be skipped"
                           : "";
}

}  // namespace test_support

// GTEST_SKIP(), or a fatal failure where host skips fail: either returns
// from the test (or the helper it is in) with the reason streamed after it.
#define SKIP_AS_THE_HOST_LACKS() \
    return GTEST_MESSAGE_(test_support::HeadingWhenTheHostLacks(), test_support::WhenTheHostLacks())
