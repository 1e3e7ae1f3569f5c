// File-name input: one line from the console, trimmed, used as typed.

#include <gtest/gtest.h>

#include <string>

#include "model/file_name_input.h"
#include "model/session_data.h"
#include "model_test_support.h"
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

// A NUL byte (Ctrl+@) names no file: the name is refused in the user's
// language, shown with its control characters in caret notation, and no raw
// control byte reaches the console.
TEST(FileNameInput, ANameHoldingNulIsRefusedAndShownVisibly)
{
    const auto objects = model_test::MakeFreshObjects();
    platform::ScopedConsoleCapture capture;
    objects->session.LangIndex = 1;
    EXPECT_FALSE(RefuseNameWithNul("src/example"));
    EXPECT_FALSE(RefuseNameWithNul(""));
    EXPECT_EQ(capture.Text(), "");
    EXPECT_TRUE(RefuseNameWithNul(std::string("\0", 1)));
    EXPECT_TRUE(RefuseNameWithNul(std::string("src\0/ex\x1B\x7F\x1F", 10) + "\xE6\x97\xA5"));
    objects->session.LangIndex = 0;
    EXPECT_TRUE(RefuseNameWithNul(std::string("src\0/example", 12)));
    EXPECT_EQ(capture.Text(),
              "The name \"^@\" holds a NUL character (^@) and cannot be used.\n"
              "The name \"src^@/ex^[^?^_\xE6\x97\xA5\" holds a NUL character (^@) and cannot be used.\n"
              "名前 \"src^@/example\" には NUL 文字 (^@) があるので使えません。\n");

    // The folder prompt gives no name at all, so that nothing is listed.
    platform::ScopedConsoleInput input(std::string("  src\0/example \nnext\n", 21));
    capture.Clear();
    EXPECT_EQ(GetFilenameStrA_TPO(), std::nullopt);
    EXPECT_EQ(capture.Text(), "名前 \"src^@/example\" には NUL 文字 (^@) があるので使えません。\n");
    EXPECT_EQ(GetFilenameStrA_TPO(), "next");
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
