/*
 * Checks that the reported platform word matches this build's pointer size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/build_info.h"

TEST(BuildInfo, PlatformWordMatchesTheWordSize)
{
    const std::string word = platform::BuildPlatformWord();
    EXPECT_EQ(word, sizeof(void*) == 8 ? "x64  " : "Win32  ");
}
