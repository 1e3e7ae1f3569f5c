#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/console_input.h"

using namespace platform;

TEST(ConsoleInput, ReadLineKeepsTheRestOfALongLineForTheNextRead)
{
    ScopedConsoleInput input("abcdefgh\n123\r\nxyz\r\n\nlast");
    EXPECT_EQ(Input().ReadLine(3), "abc");
    EXPECT_EQ(Input().ReadLine(3), "def");
    EXPECT_EQ(Input().ReadLine(3), "gh");
    EXPECT_EQ(Input().ReadLine(3), "123");  // exactly the limit: the line end goes with it
    EXPECT_EQ(Input().ReadLine(40), "xyz");  // CR LF
    EXPECT_EQ(Input().ReadLine(40), "");
    EXPECT_EQ(Input().ReadLine(40), "last");  // no line end before the end
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
    EXPECT_TRUE(Input().AtEnd());
}

TEST(ConsoleInput, EndOfInputIsStickyAndImmediate)
{
    ScopedConsoleInput input("");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input().ReadLine(10), std::nullopt);
        EXPECT_EQ(Input().ReadWord(10), std::nullopt);
        EXPECT_FALSE(Input().SkipWhitespace());
        EXPECT_EQ(Input().GetChar(), -1);
        Input().DiscardPending();
    }
}

TEST(ConsoleInput, CarriageReturnInsideALineIsKept)
{
    ScopedConsoleInput input("a\rb\n");
    EXPECT_EQ(Input().ReadLine(10), "a\rb");
}

TEST(ConsoleInput, ReadWordLikeStreamExtractionWithAWidth)
{
    ScopedConsoleInput input("  \n\t 12 abcdef\nrest of line\n");
    EXPECT_EQ(Input().ReadWord(10), "12");
    EXPECT_EQ(Input().ReadWord(4), "abcd");
    EXPECT_EQ(Input().ReadWord(4), "ef");
    EXPECT_EQ(Input().ReadLine(20), "");  // the line end after the word stayed
    EXPECT_TRUE(Input().SkipWhitespace());
    EXPECT_EQ(Input().GetChar(), 'r');
}

TEST(ConsoleInput, DiscardPendingOnAFileDropsOnlyTheRestOfAPartlyReadLine)
{
    ScopedConsoleInput input("first line\nsecond\nthird\n");
    Input().DiscardPending();  // nothing read yet: nothing dropped
    EXPECT_EQ(Input().ReadLine(5), "first");
    Input().DiscardPending();  // drops " line"
    EXPECT_EQ(Input().ReadLine(40), "second");
    Input().DiscardPending();  // the line was read whole: nothing dropped
    EXPECT_EQ(Input().GetChar(), 't');
    Input().DiscardPending();
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
}

TEST(ConsoleInput, SvcInStyleReadingWithGetChar)
{
    // Read bytes up to the line feed, then discard: the next line survives.
    ScopedConsoleInput input("AB\nnext\n");
    Input().DiscardPending();
    std::string got;
    for (int c = Input().GetChar(); c != -1 && c != '\n'; c = Input().GetChar()) got += static_cast<char>(c);
    Input().DiscardPending();
    EXPECT_EQ(got, "AB");
    EXPECT_EQ(Input().ReadLine(10), "next");
}

TEST(ConsoleInput, TypedTextFromAUtf8Terminal)
{
    EXPECT_EQ(TerminalTextToUtf16("A\xE3\x81\x82"), std::u16string(u"A\u3042"));
    EXPECT_EQ(TerminalTextToUtf16("A\xE3"), std::nullopt);
    EXPECT_EQ(TerminalTextToUtf8("src/\xE3\x81\x82.txt"), "src/\xE3\x81\x82.txt");
}
