#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console_input.h"
#include "platform/console_sink.h"
#include "support/fake_terminal.h"
#include "support/open_pipe.h"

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

TEST(ConsoleInput, DropRestOfLineAfterAWordLeavesTheNextLineWhole)
{
    // An answer word, then what the user typed after it on the same line.
    ScopedConsoleInput input("\n 1  more words\n\nlast");
    Input().DropRestOfLine();  // nothing read yet: nothing dropped
    EXPECT_EQ(Input().ReadWord(23), "1");
    Input().DropRestOfLine();
    EXPECT_EQ(Input().ReadLine(40), "");  // the empty line that follows is kept
    EXPECT_EQ(Input().ReadWord(2), "la");
    Input().DropRestOfLine();  // the rest of a word cut at its width goes too, up to the end
    EXPECT_EQ(Input().ReadLine(40), std::nullopt);
    Input().DropRestOfLine();  // at the end: no loop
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
    EXPECT_EQ(TerminalTextToUtf8("src/\xE3\x81\x82.txt"), "src/\xE3\x81\x82.txt");
}

TEST(ConsoleInput, TextThatIsNotInTheTerminalsEncodingIsReadInTheAnsiCodePage)
{
    const std::string nihon = "\x93\xFA\x96\x7B";  // Shift-JIS
    struct Case {
        const char* name;
        std::string typed;
        unsigned code_page;  // the ANSI code page, 0 for none (Linux)
        bool cut_short;
        std::optional<std::u16string> text;
    };
    const Case cases[] = {
        {"UTF-8", "A\xE3\x81\x82", 0, false, u"A\u3042"},
        {"UTF-8 first (the bytes are CP932 too)", "\xE3\x81\x82\xE3\x81\x84", 932, false, u"\u3042\u3044"},
        {"no ANSI code page", "A" + nihon, 0, false, std::nullopt},
        {"no ANSI code page, a character cut", "A\xE3", 0, false, std::nullopt},
        {"Shift-JIS", "A" + nihon, 932, false, u"A\u65E5\u672C"},
        {"a trail byte 0x5C is no backslash", "\x95\x5C", 932, false, u"\u8868"},
        {"neither", "AB\xFF", 932, false, std::nullopt},
        {"a lead byte at the end", "A" + nihon + "\x8C", 932, false, std::nullopt},
        // Cut off after a number of bytes: the split character goes, and
        // UTF-8 cut inside a character stays UTF-8 (E3 81 is CP932 too).
        {"UTF-8 cut short", "A\xE3\x81", 0, true, u"A"},
        {"UTF-8 cut short, not read as CP932", "A\xE3\x81", 932, true, u"A"},
        {"the same not cut", "A\xE3\x81", 932, false, u"A\u7E3A"},
        {"Shift-JIS cut short", "A" + nihon + "\x8C", 932, true, u"A\u65E5\u672C"},
        {"a cut that split nothing", "A" + nihon, 932, true, u"A\u65E5\u672C"},
        {"a trail byte that is a lead byte too", "\x93\x93\x93", 932, true, u"\u6D9B"},
        {"a cut keeps bad bytes bad", "A\xFF\x8C", 932, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTypedText(c.typed, "UTF-8", c.code_page, c.cut_short), c.text) << c.name;
    }
}

TEST(ConsoleInput, TheStopFlagEndsAWaitOnAPipeThatStaysOpen)
{
    test_support::OpenPipe pipe;
    auto previous = Input().SetSource(DescriptorSource(pipe.ReadEnd()));
    volatile std::sig_atomic_t stop = 1;  // set before the wait began
    Input().SetStopSignal({&stop, SIGINT});  // set before the wait: nothing is raised
    EXPECT_EQ(Input().GetChar(), ConsoleInput::kInterrupted);
    EXPECT_FALSE(Input().AtEnd());  // the input has not ended
    // Once the flag is down again, the input goes on where it was.
    stop = 0;
    pipe.Write("ab\n");
    EXPECT_EQ(Input().GetChar(), 'a');
    Input().SetStopSignal({});
    EXPECT_EQ(Input().GetChar(), 'b');
    EXPECT_FALSE(pipe.Finish()) << "the read waited until the pipe was closed";
    Input().SetSource(std::move(previous));
}

namespace {

// One call on the console input, written "ReadLine 40" and the like, and
// what it gave, written as text: a line or word in quotes, "none", a byte,
// "-1", "true" or "false", "" for the calls that give nothing.
std::string Call(const std::string& call)
{
    const std::size_t blank = call.find(' ');
    const std::string name = call.substr(0, blank);
    const std::size_t width = blank == std::string::npos ? 0 : std::stoul(call.substr(blank + 1));
    const auto shown = [](const std::optional<std::string>& text) {
        return text ? "\"" + *text + "\"" : std::string("none");
    };
    if (name == "ReadLine") return shown(Input().ReadLine(width));
    if (name == "ReadWord") return shown(Input().ReadWord(width));
    if (name == "SkipWhitespace") return Input().SkipWhitespace() ? "true" : "false";
    if (name == "AtEnd") return Input().AtEnd() ? "true" : "false";
    if (name == "GetChar") {
        const int c = Input().GetChar();
        return c < 0 ? std::to_string(c) : std::string(1, static_cast<char>(c));
    }
    if (name == "DropRestOfLine") Input().DropRestOfLine();
    if (name == "DiscardPending") Input().DiscardPending();
    return "";
}

struct TerminalCase {
    const char* what;
    std::vector<std::string> reads;
    std::vector<std::pair<std::string, std::string>> calls;  // call, what it gives
};

}  // namespace

TEST(ConsoleInput, TheEndKeyAtATerminalEndsOnlyTheAnswerItIsTypedIn)
{
    const std::vector<TerminalCase> cases = {
        {"an answer ended at once, then one ended after its text, then a line",
         {"", "abc", "", "next\n"},
         {{"ReadLine 40", "none"}, {"AtEnd", "false"}, {"ReadLine 40", "\"abc\""}, {"ReadLine 40", "\"next\""},
          {"ReadLine 40", "none"}, {"AtEnd", "true"}, {"ReadLine 40", "none"}}},
        {"the end key right after a line cut at its limit belongs to that line",
         {"abc", "", "x\n"},
         {{"ReadLine 3", "\"abc\""}, {"ReadLine 40", "\"x\""}}},
        {"a word, and the end key after it",
         {" 12", "", "", "7\n"},
         {{"ReadWord 23", "\"12\""}, {"ReadWord 23", "none"}, {"AtEnd", "false"}, {"ReadWord 23", "\"7\""}}},
        {"skipping white space stops at the end key",
         {"  \n", "", "x\n"},
         {{"SkipWhitespace", "false"}, {"AtEnd", "false"}, {"SkipWhitespace", "true"}, {"GetChar", "x"}}},
        {"byte by byte, as SVC IN reads",
         {"ab", "", "c\n"},
         {{"GetChar", "a"}, {"GetChar", "b"}, {"GetChar", "-1"}, {"AtEnd", "false"}, {"GetChar", "c"}}},
        {"the rest of a line the end key ended is not waited for",
         {"1 more", "", "next\n"},
         {{"ReadWord 23", "\"1\""}, {"DropRestOfLine", ""}, {"ReadLine 40", "\"next\""}}},
        {"the end key taken with a word leaves no line to drop",
         {"1", "", "next\n"},
         {{"ReadWord 23", "\"1\""}, {"DropRestOfLine", ""}, {"ReadLine 40", "\"next\""}}},
        {"an end key read ahead goes with what was typed ahead",
         {"abc\r", "", "next\n"},
         {{"ReadLine 3", "\"abc\""}, {"DiscardPending", ""}, {"ReadLine 40", "\"next\""}}},
        {"a terminal that hangs up ends the input for good",
         {"abc"},
         {{"ReadLine 40", "\"abc\""}, {"AtEnd", "true"}, {"SkipWhitespace", "false"}, {"GetChar", "-1"},
          {"DropRestOfLine", ""}, {"ReadWord 5", "none"}}},
    };
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ScopedFakeTerminal terminal(c.reads);
        for (const auto& [call, gives] : c.calls) EXPECT_EQ(Call(call), gives) << call;
    }
}

// The end key at a Linux terminal moves no cursor: after text typed on the
// line, what the program prints next must start on a line of its own.
TEST(ConsoleInput, OutputAfterTheEndKeyStartsOnANewLine)
{
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        bool end_key_ends_line;
        bool rest_dropped;  // the rest of the first line is dropped, as SVC IN drops an over-long line's
        const char* shown;
    };
    const Case cases[] = {
        {"text, then the end key", {"abc", "", "x\n"}, false, false, "\n"},
        {"text cut at the read's limit, then the end key", {"abcdef", "", "x\n"}, false, false, "\n"},
        {"the end key at the start of a line", {"abc\n", "", "x\n"}, false, false, ""},
        {"the end key before anything", {"", "x\n"}, false, false, ""},
        {"a console where Enter follows the end key", {"abc", "", "x\n"}, true, false, ""},
        {"the end key at the start of the line after one whose rest was dropped",
         {"abcdefgh\n", "", "x\n"}, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ScopedFakeTerminal terminal(c.reads, c.end_key_ends_line);
        ScopedConsoleCapture console;
        Input().ReadLine(4);
        if (c.rest_dropped) Input().DiscardPending();
        Input().ReadLine(4);
        EXPECT_EQ(console.Text(), c.shown);
    }
}
