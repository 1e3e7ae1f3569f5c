// File-name input: one line from the console, trimmed, used as typed.

#include <gtest/gtest.h>

#include <string>

#include "model/file_name_input.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

namespace {

TEST(FileNameInput, ABlankLineGivesNoInputError)
{
    platform::ScopedConsoleInput input("   \n");
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(GetFilenameStrA_TPO(), "");
    EXPECT_EQ(capture.Text(), "No Input Error!\n");
}

TEST(FileNameInput, EndOfInputGivesNoInputErrorWithoutWaiting)
{
    platform::ScopedConsoleInput input("");
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(GetFilenameStrA_TPO(), "");
    EXPECT_EQ(capture.Text(), "No Input Error!\n");
}

TEST(FileNameInput, ANameIsTrimmedButNeitherQuotedNorDoubled)
{
    platform::ScopedConsoleInput input("\t  my src\\pn1000.txt  \r\nnext\n");
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(GetFilenameStrA_TPO(), "my src\\pn1000.txt");
    EXPECT_EQ(GetFilenameStrA_TPO(), "next");
    EXPECT_EQ(capture.Text(), "");
}

TEST(FileNameInput, NormFilePathTrimsOnly)
{
    std::string out = "old";
    EXPECT_EQ(NormFilePathA(out, ""), -1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(NormFilePathA(out, "src\\\\pn1000"), 0);
    EXPECT_EQ(out, "src\\\\pn1000");
    // Full-width spaces (UTF-8, as typed names are) at either end go; a
    // trailing TAB stays.
    EXPECT_EQ(NormFilePathA(out, "\xE3\x80\x80 a b\t\xE3\x80\x80"), 0);
    EXPECT_EQ(out, "a b\t");
    // A Japanese name keeps every byte: "ぁ@" holds the pair 0x81 0x40.
    EXPECT_EQ(NormFilePathA(out, "\xE3\x81\x81@"), 0);
    EXPECT_EQ(out, "\xE3\x81\x81@");
    EXPECT_EQ(NormFilePathA(out, "   "), 0);
    EXPECT_EQ(out, "");
}

}  // namespace
