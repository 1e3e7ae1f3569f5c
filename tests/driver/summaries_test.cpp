// The summaries after an assembly and the go-on prompt.

#include <gtest/gtest.h>

#include "driver_test_support.h"
#include "platform/console_input.h"

namespace {

using driver_test::DriverTest;

// Adds console capture to the driver fixture so each test can compare what the game printed.
class SummaryTest : public DriverTest {
protected:
    // Sets the four counters on game_ directly, so the summaries and GoOnMenu see them without an
    // assembly.
    void Counts(int errors, int warnings, int notes, int memos)
    {
        game_.ErrorKazu = errors;
        game_.WarningKazu = warnings;
        game_.NoteKazu = notes;
        game_.MemoKazu = memos;
    }
    platform::ScopedConsoleCapture out_;
};

struct SummaryCase {
    int lang;
    int errors;
    int warnings;
    // 'h' asks for the error summary and 'f' for the warning summary. The 'x' row expects no
    // output and 0.
    char mode;
    const char* text;
    const char* printed;
    int result;
};

TEST_F(SummaryTest, ErrorAndWarningSummaries)
{
    // With 'h' the result is the error count, e.g. 3 errors return 3. With 'f' every row returns
    // 0, and warnings are summarized only while errors are 0.
    const SummaryCase cases[] = {
        {1, 1, 0, 'h', "", "\n\nThere is 1 error to be corrected. \n\nCorrect the codes and assemble them again.\n", 1},
        {1, 3, 2, 'h', "", "\n\nThere are 3 errors to be corrected. \n\nCorrect the codes and assemble them again.\n", 3},
        {0, 3, 0, 'h', " 個の エラー があるので修正が必要です。 ", "\n\n 3 個の エラー があるので修正が必要です。 \n", 3},
        {1, 0, 0, 'h', "", "", 0},
        {1, 0, 1, 'f', "", "1 warning: \n", 0},
        {1, 0, 2, 'f', "", "2 warnings: \n", 0},
        {0, 0, 2, 'f', "T", "T2 個の 警告 がある。 \n", 0},
        {1, 0, 0, 'f', "", "", 0},
        {1, 2, 2, 'f', "", "", 0},  // no warning summary while errors remain
        {1, 2, 0, 'x', "", "", 0},
    };
    for (const SummaryCase& c : cases) {
        // Cleared per row so each row compares only its own output.
        out_.Clear();
        game_.SetLang(c.lang);
        Counts(c.errors, c.warnings, 0, 0);
        // The expected text is streamed into the failure message to identify the failing row.
        EXPECT_EQ(game_.DspErrorKazu(c.text, c.mode), c.result) << c.printed;
        EXPECT_EQ(out_.Text(), c.printed);
    }
}

TEST_F(SummaryTest, JapaneseWarningSummaryLeavesRoomForNotesAndMemos)
{
    game_.SetLang(0);
    Counts(0, 2, 1, 1);
    EXPECT_EQ(game_.DspWarningKazu(""), 0);
    // With notes and memos present, the Japanese warning line is expected to end in two extra
    // newlines.
    EXPECT_EQ(out_.Text(), "2 個の 警告 がある。 \n\n\n");

    out_.Clear();
    Counts(1, 2, 1, 1);  // nothing after a failed assembly
    game_.DspWarningKazu("");
    EXPECT_EQ(out_.Text(), "");
}

struct GoOnCase {
    const char* input;
    int result;
};

TEST_F(SummaryTest, GoOnRunsOnlyOnTheAnswerOne)
{
    Counts(0, 2, 0, 0);
    const GoOnCase cases[] = {
        {"1\n", 0}, {"01\n", 0}, {"  1  \n", 0}, {"2\n", 2}, {"yes\n", 2}, {"1x\n", 2}, {"", 2},
    };
    for (const GoOnCase& c : cases) {
        platform::ScopedConsoleInput in(c.input);
        EXPECT_EQ(game_.GoOnMenu(), c.result) << c.input;
    }
}

TEST_F(SummaryTest, GoOnTakesTheWholeLineOfItsAnswer)
{
    // The next Enter prompt must wait for a line of its own, not take the
    // answer's line end or the words after the answer.
    Counts(0, 2, 0, 0);
    // The inputs include trailing words, a CRLF ending and blank lines before the answer. Each
    // time, the line after the answer must be the next one read.
    for (const char* input : {"1\nnext\n", "1 and more\nnext\n", "2\r\nnext\n", "\n\n1\nnext\n"}) {
        platform::ScopedConsoleInput in(input);
        game_.GoOnMenu();
        EXPECT_EQ(platform::Input().ReadLine(44), "next") << input;
    }
}

TEST_F(SummaryTest, GoOnMenuTexts)
{
    Counts(0, 1, 0, 0);
    {
        // Scoped so this input is gone before the second call gets its own.
        platform::ScopedConsoleInput in("2\n");
        game_.GoOnMenu();
    }
    // The fixture's starting language is expected to produce the English menu. SetLang(0) below
    // switches to Japanese.
    EXPECT_EQ(out_.Text(),
              "\n\n\nMenu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \nInput a menu number. \n");
    out_.Clear();
    game_.SetLang(0);
    {
        platform::ScopedConsoleInput in("1\n");
        game_.GoOnMenu();
    }
    EXPECT_EQ(out_.Text(),
              "\n\n\nメニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \nメニュウ番号を入力してください。 \n");
}

TEST_F(SummaryTest, WithoutWarningsNothingIsAsked)
{
    // With no warnings GoOnMenu neither prints nor reads, and returns 0 whatever input waits.
    Counts(0, 0, 3, 3);
    platform::ScopedConsoleInput in("2\n");
    EXPECT_EQ(game_.GoOnMenu(), 0);
    EXPECT_EQ(out_.Text(), "");
}

TEST_F(SummaryTest, SumsTheThreeObjects)
{
    pSessionData->ErrorKazu = 1;
    pCorrectScode->ErrorKazu = 2;
    pBasicData->ErrorKazu = 4;
    pSessionData->WarningKazu = 1;
    pCorrectScode->NoteKazu = 5;
    pBasicData->MemoKazu = 6;
    // Errors are summed across the three objects: 1 + 2 + 4 = 7. Each other counter is set in one
    // object only, so it comes through unchanged.
    EXPECT_EQ(game_.SumErrorKazu(), 7);
    EXPECT_EQ(game_.WarningKazu, 1);
    EXPECT_EQ(game_.NoteKazu, 5);
    EXPECT_EQ(game_.MemoKazu, 6);
    EXPECT_EQ(pBasicData->ErrorKazu, 4);  // the objects keep their counts
}

TEST_F(SummaryTest, SetLangTakesOnlyZeroOrOne)
{
    const int values[] = {2, -1, 5};
    for (int v : values) {
        game_.SetLang(1);
        // Setting 1 first shows that an out-of-range value resets the index to 0, rather than
        // leaving it unchanged.
        game_.SetLang(v);
        EXPECT_EQ(game_.LangIndex, 0) << v;
    }
    game_.SetLang(1);
    EXPECT_EQ(game_.LangIndex, 1);
}

}  // namespace
