// What the reads of a Windows console window mean to the console input:
// Ctrl+Z at the start of a line, then Enter, ends one answer; a read that
// Ctrl+C ends is made again; a read that fails or gives nothing otherwise
// ends the input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/console_input.h"
#include "platform/console_read_windows.h"

using namespace platform;
using Kind = ConsoleReading::Kind;
using Result = ConsoleReadResult;

namespace {

struct Read {
    Result result;
    std::u16string units;
    Kind kind;
    std::u16string text;
};

}  // namespace

TEST(WindowsConsoleReads, CtrlZAtTheStartOfALineEndsOneAnswer)
{
    const std::vector<std::pair<const char*, std::vector<Read>>> cases = {
        {"Ctrl+Z alone, then a line",
         {{Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"abc\r\n", Kind::kText, u"abc\r\n"}}},
        {"Ctrl+Z after a line, twice",
         {{Result::kDone, u"abc\r\n", Kind::kText, u"abc\r\n"},
          {Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"\x1Ax\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"d\r\n", Kind::kText, u"d\r\n"}}},
        {"Ctrl+Z after text on the line is text",
         {{Result::kDone, u"ab\x1A\r\n", Kind::kText, u"ab\x1A\r\n"}}},
        {"Ctrl+Z where a long line goes on is text",
         {{Result::kDone, u"abc", Kind::kText, u"abc"},
          {Result::kDone, u"\x1A\r\n", Kind::kText, u"\x1A\r\n"}}},
        {"a pair split between two reads",
         {{Result::kDone, u"a\xD83D", Kind::kText, u"a"},
          {Result::kDone, u"\xDE00\r\n", Kind::kText, u"\xD83D\xDE00\r\n"},
          {Result::kDone, u"\xD83D", Kind::kReadAgain, u""},
          {Result::kDone, u"\xDE00", Kind::kText, u"\xD83D\xDE00"}}},
        {"Ctrl+C ends a waiting read, which is made again",
         {{Result::kDone, u"a\r\n", Kind::kText, u"a\r\n"},
          {Result::kAborted, u"", Kind::kReadAgain, u""},
          {Result::kAborted, u"b\r\n", Kind::kText, u"b\r\n"},
          {Result::kAborted, u"", Kind::kReadAgain, u""},
          {Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""}}},
        {"a read that fails",
         {{Result::kDone, u"a\r\n", Kind::kText, u"a\r\n"}, {Result::kFailed, u"", Kind::kEnded, u""}}},
        {"a read that gives nothing", {{Result::kDone, u"", Kind::kEnded, u""}}},
    };
    for (const auto& [what, reads] : cases) {
        SCOPED_TRACE(what);
        ConsoleReadState state;
        for (const Read& read : reads) {
            const ConsoleReading reading = state.Take(read.result, read.units);
            EXPECT_EQ(reading.kind, read.kind);
            EXPECT_EQ(reading.text, read.text);
        }
    }
}

TEST(WindowsConsoleReads, ThePromptsNameCtrlZ) { EXPECT_EQ(EndOfAnswerKeyLetter(), 'Z'); }
