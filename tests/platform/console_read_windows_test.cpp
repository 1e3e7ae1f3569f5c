// What the reads of a Windows console window mean to the console input:
// Ctrl+Z, then Enter, ends one answer wherever it stands in the line; a
// read that Ctrl+C ends is made again; a read that fails or gives nothing
// otherwise ends the input.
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

// One console read and what the state should make of it: the read's result and the UTF-16 units it
// gave go in, and the kind and text are what Take should hand back.
struct Read {
    Result result;
    std::u16string units;
    // The cases use four kinds: kText passes text on, kEndOfAnswer ends one answer with any text
    // typed before Ctrl+Z (0x1A), kReadAgain gives nothing and asks for another read, and kEnded
    // ends the input.
    Kind kind;
    std::u16string text;
};

}  // namespace

TEST(WindowsConsoleReads, EachReadIsTextAnEndOfAnswerOrTheEnd)
{
    // The reads of a case go to one state in order, so a read's meaning depends on those before
    // it. For example, after "ab\x1Acd" with no line end, "efg" and "h\x1A\r\n" are dropped as
    // kReadAgain, and only "next\r\n" is text again. A high surrogate at the end of a read is held
    // back and given with its low half from the next read.
    const std::vector<std::pair<const char*, std::vector<Read>>> cases = {
        {"Ctrl+Z alone, then a line",
         {{Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"abc\r\n", Kind::kText, u"abc\r\n"}}},
        {"Ctrl+Z after a line, twice",
         {{Result::kDone, u"abc\r\n", Kind::kText, u"abc\r\n"},
          {Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"\x1Ax\r\n", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"d\r\n", Kind::kText, u"d\r\n"}}},
        {"text, Ctrl+Z: the text ends the answer, the rest of the line goes",
         {{Result::kDone, u"ab\x1A" u"cd\x1A\r\n", Kind::kEndOfAnswer, u"ab"},
          {Result::kDone, u"e\r\n", Kind::kText, u"e\r\n"}}},
        {"Ctrl+Z where a long line goes on",
         {{Result::kDone, u"abc", Kind::kText, u"abc"}, {Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""}}},
        {"a long line after Ctrl+Z is dropped up to its end",
         {{Result::kDone, u"ab\x1A" u"cd", Kind::kEndOfAnswer, u"ab"},
          {Result::kDone, u"efg", Kind::kReadAgain, u""},
          {Result::kDone, u"h\x1A\r\n", Kind::kReadAgain, u""},
          {Result::kDone, u"next\r\n", Kind::kText, u"next\r\n"}}},
        {"a long line after Ctrl+Z at its start is dropped up to its end",
         {{Result::kDone, u"\x1A" u"ab", Kind::kEndOfAnswer, u""},
          {Result::kDone, u"cd\r\n", Kind::kReadAgain, u""},
          {Result::kDone, u"\x1A\r\n", Kind::kEndOfAnswer, u""}}},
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
        // Each case starts from a fresh state, so a dropped line or a held half pair never carries
        // into the next case.
        ConsoleReadState state;
        for (const Read& read : reads) {
            // Take is called once per read, and the state it keeps between calls decides the kind.
            const ConsoleReading reading = state.Take(read.result, read.units);
            EXPECT_EQ(reading.kind, read.kind);
            EXPECT_EQ(reading.text, read.text);
        }
    }
}

// The end-of-answer key named in prompts must be the Ctrl+Z that the cases above treat as the end
// of an answer.
TEST(WindowsConsoleReads, ThePromptsNameCtrlZ) { EXPECT_EQ(EndOfAnswerKeyLetter(), 'Z'); }
