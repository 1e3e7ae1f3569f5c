// What the reads of a Windows console window mean to the console input:
// Ctrl+Z at the start of a line, then Enter, ends one answer; a read that
// fails or gives nothing ends the input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/console_input.h"
#include "platform/console_read_windows.h"

using namespace platform;
using Kind = ConsoleReading::Kind;

namespace {

struct Read {
    bool ok;
    std::u16string units;
    Kind kind;
    std::u16string text;
};

}  // namespace

TEST(WindowsConsoleReads, CtrlZAtTheStartOfALineEndsOneAnswer)
{
    const std::vector<std::pair<const char*, std::vector<Read>>> cases = {
        {"Ctrl+Z alone, then a line",
         {{true, u"\x1A\r\n", Kind::kEndOfAnswer, u""}, {true, u"abc\r\n", Kind::kText, u"abc\r\n"}}},
        {"Ctrl+Z after a line, twice",
         {{true, u"abc\r\n", Kind::kText, u"abc\r\n"},
          {true, u"\x1A\r\n", Kind::kEndOfAnswer, u""},
          {true, u"\x1Ax\r\n", Kind::kEndOfAnswer, u""},
          {true, u"d\r\n", Kind::kText, u"d\r\n"}}},
        {"Ctrl+Z after text on the line is text",
         {{true, u"ab\x1A\r\n", Kind::kText, u"ab\x1A\r\n"}}},
        {"Ctrl+Z where a long line goes on is text",
         {{true, u"abc", Kind::kText, u"abc"}, {true, u"\x1A\r\n", Kind::kText, u"\x1A\r\n"}}},
        {"a pair split between two reads",
         {{true, u"a\xD83D", Kind::kText, u"a"},
          {true, u"\xDE00\r\n", Kind::kText, u"\xD83D\xDE00\r\n"},
          {true, u"\xD83D", Kind::kReadAgain, u""},
          {true, u"\xDE00", Kind::kText, u"\xD83D\xDE00"}}},
        {"a read that fails", {{true, u"a\r\n", Kind::kText, u"a\r\n"}, {false, u"", Kind::kEnded, u""}}},
        {"a read that gives nothing", {{true, u"", Kind::kEnded, u""}}},
    };
    for (const auto& [what, reads] : cases) {
        SCOPED_TRACE(what);
        ConsoleReadState state;
        for (const Read& read : reads) {
            const ConsoleReading reading = state.Take(read.ok, read.units);
            EXPECT_EQ(reading.kind, read.kind);
            EXPECT_EQ(reading.text, read.text);
        }
    }
}

TEST(WindowsConsoleReads, ThePromptsNameCtrlZ) { EXPECT_EQ(EndOfAnswerKeyLetter(), 'Z'); }
