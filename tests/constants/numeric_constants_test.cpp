// Decimal and hexadecimal constants: the same texts through the narrow form
// ("NA", "AP") and the wide form ("NaW"/"NWW", "WP").
#include "constants/numeric_constants.h"

#include "constants_test_support.h"

namespace {

using constants_test::A;
using constants_test::ConstantsTest;
using constants_test::kRecordPipes;
using constants_test::W;

// Run clears the fixture's state and then hands the text to the callback as the view type of the
// pipeline. The generic lambdas `(auto t)` are instantiated for both std::string_view and
// std::u16string_view, so the narrow and wide overloads of each service are both reached.
class NumericConstantsTest : public ConstantsTest {
protected:
    // The service on `text` in the column's form: narrow text for the narrow
    // pipelines, wide text for the wide ones.
    template <class Fn>
    int Run(const findings::Pipeline& pipe, std::string_view text, Fn fn)
    {
        // Reset comes first so that ErrorKazu, WarningKazu, the printed output and MsgListW hold
        // only this call. The counts checked after every Run depend on this.
        Reset();
        if (pipe.wide) {
            // The converted string is held in a local so it outlives the call that receives its
            // view.
            const std::u16string w = W(text);
            return fn(std::u16string_view(w));
        }
        const std::string a = A(text);
        return fn(std::string_view(a));
    }
};

// Results: 0 accepts, -1 a bad character (lowercase included, since "#00ff" fails), -2 more than
// four digits, -3 nothing after '#', -4 fewer than four digits. Every non-zero result counts one
// error, and only wide pipelines also file one record.
TEST_F(NumericConstantsTest, HexadecimalCheckResultsAndCounts)
{
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"#00FF", 0}, {"#00ff", -1}, {"#", -3}, {"#1", -4}, {"#123", -4}, {"#12345", -2}, {"#12G45", -1}, {"#あ", -1},
    };
    for (const auto& col : kRecordPipes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(col.name) + " " + c.text);
            const int r = Run(col.pipe, c.text, [&](auto t) { return constants::CheckHexConst(checker_, col.pipe, t, 2, 1); });
            EXPECT_EQ(r, c.result);
            EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
            EXPECT_EQ(msgs_.MsgListW.size(), (col.pipe.wide && c.result != 0) ? 1u : 0u);
        }
    }
}

// Only a substring of Out() must match. Each case picks the part that differs by language (1
// English, 0 Japanese) and by layout. The wide texts break lines where the narrow ones run on, and
// for "#0g12" they add a further sentence.
TEST_F(NumericConstantsTest, HexadecimalCheckTexts)
{
    const struct {
        const char* text;
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {"#1", 1,
         "Error : line 3:  Constant Nr=2:  \"#1\"  A hexadecimal number is written in four letters. "
         "There is only one letter in it. \n",
         "Error : line 3:  Constant Nr=2: \n \"#1\"  \nA hexadecimal number is written in four letters. \n"
         "There is only one letter in it. \n"},
        {"#123", 1, "There are only 3 letters in it. \n", "There are only 3 letters in it. \n"},
        {"#123", 0, "エラー： 3 行目： 2 番目の定数：  \"#123\"  16進数は4文字で記述する。3 文字しかない。\n",
         "エラー： 3 行目： 2 番目の定数： \n \"#123\"  : 16進数は4文字で記述する。\n3 文字しかない。\n"},
        {"#", 1, "There is no description at the right side of #. \n", "Missing a value after '#'. \n"},
        {"#", 0, "# の右に記述がない。\n", "# の右に記述がない。\n"},
        {"#12345", 1,
         "Error : line 3:  Constant Nr=2  \"#12345\"  A hexadecimal number should be written in four letters. "
         "There are 5 letters in it. \n",
         "Error : line 3:  Constant Nr=2  \"#12345\"  A hexadecimal number should be written in four letters. \n"
         "There are 5 letters in it. \n"},
        {"#0g12", 1,
         "Error : line 3:  Constant Nr=2:  \"#0g12\" : A hexadecimal number is written in 0-9 and A-F. "
         "A hexadecimal number is written in capital letter. \n",
         "Error : line 3:  Constant Nr=2: \n \"#0g12\" : \nA hexadecimal number is written in 0-9 and A-F. \n"
         "A hexadecimal number is written in uppercase letter. \n"
         "A non-numeric charcter is found in the hexadecimal number.\n"},
        {"#0g12", 0,
         "エラー： 3 行目： : 2 番目の定数： :  \"#0g12\" :  16進数は 0-9 の数字と A-F の英大文字で記述する。\n",
         "エラー： 3 行目： : 2 番目の定数： : \n \"#0g12\" : \n 16進数は 0-9 の数字と A-F の英大文字で記述する。\n"
         "16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。\n"},
    };
    for (const auto& col : kRecordPipes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(col.name) + " " + c.text);
            // The language is chosen before Run so the service prints in it.
            Lang(c.lang);
            Run(col.pipe, c.text, [&](auto t) { return constants::CheckHexConst(checker_, col.pipe, t, 2, 1); });
            EXPECT_NE(Out().find(col.pipe.wide ? c.wide : c.narrow), std::string::npos) << Out();
        }
    }
}

TEST_F(NumericConstantsTest, WideRecordsKeepThePrintedLines)
{
    // "#0g12" through kWP prints five lines, as in the wide text above. Its record starts with the
    // head line and is filed with MsgKind 100.
    Run(findings::kWP, "#0g12", [&](auto t) { return constants::CheckHexConst(checker_, findings::kWP, t, 2, 1); });
    // The fifth printed line is not kept.
    EXPECT_EQ(RecLines(0).size(), 4u);
    EXPECT_EQ(RecLines(0)[0], "Error : line 3:  Constant Nr=2: ");
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 100);
    Run(findings::kNW, "#12345", [&](auto t) { return constants::CheckHexConst(checker_, findings::kNW, t, 2, 1); });
    // The too-long finding files a record without text lines.
    ASSERT_EQ(msgs_.MsgListW.size(), 1u);
    EXPECT_TRUE(RecLines(0).empty());
    // Run has reset the list, so record 0 is again the only one. The decimal "12X" finding keeps
    // three lines.
    Run(findings::kWP, "12X", [&](auto t) { return constants::CheckDecConst(checker_, findings::kWP, t, 2, 1); });
    EXPECT_EQ(RecLines(0).size(), 3u);
}

TEST_F(NumericConstantsTest, HexadecimalConversion)
{
    const struct {
        const char* text;
        std::int32_t value;
        bool fails;
    } cases[] = {
        {"#00FF", 255, false}, {"#00ff", 255, false}, {"#FFFF", 65535, false}, {"#12345", 0x12345, false},
        {"#12G4", 18, true},   {"#G", 0, true},       {"#FFFFFFFFFFFF", 2147483647, false},
    };
    for (const auto& col : kRecordPipes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(col.name) + " " + c.text);
            const int v = Run(col.pipe, c.text, [&](auto t) { return constants::HexConstValue(checker_, col.pipe, t, 4, 3); });
            EXPECT_EQ(v, c.value);
            EXPECT_EQ(checker_.ErrorKazu, c.fails ? 1 : 0);
            if (c.fails) {
                // rfind with position 0 tests that the output begins with this prefix.
                EXPECT_EQ(Out().rfind("line 5: k=3: \n", 0), 0u) << Out();
                EXPECT_NE(Out().find(col.pipe.wide ? "* Prg. Error: Fail to wcstol(); *endptr is non LY0.\n"
                                                   : "Prg. Error: Fail to wcstol();  *endptr is non LY0.\n"),
                          std::string::npos);
                if (col.pipe.wide) {
                    EXPECT_EQ(msgs_.MsgListW.at(0).MsgKind, 4444);
                }
            }
        }
    }
}

// CheckDecConst rejects only stray characters, with -1 and one error. Out-of-range numbers pass
// it, and DecConstValue then warns once. Values beyond int32 clamp, so "99999999999" gives
// 2147483647. A lone sign passes and converts to 0, and "12X" converts to 12.
TEST_F(NumericConstantsTest, DecimalCheckAndConversion)
{
    const struct {
        const char* text;
        int check;
        std::int32_t value;
        bool warns;
    } cases[] = {
        {"-32768", 0, -32768, false},  {"32767", 0, 32767, false},     {"32768", 0, 32768, true},
        {"-32769", 0, -32769, true},   {"65535", 0, 65535, true},      {"+", 0, 0, false},
        {"-", 0, 0, false},            {"12X", -1, 12, false},          {"+12X", -1, 12, false},
        {"99999999999", 0, 2147483647, true}, {"-99999999999", 0, -2147483647 - 1, true},
    };
    for (const auto& col : kRecordPipes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(col.name) + " " + c.text);
            EXPECT_EQ(Run(col.pipe, c.text, [&](auto t) { return constants::CheckDecConst(checker_, col.pipe, t, 0, 0); }),
                      c.check);
            EXPECT_EQ(checker_.ErrorKazu, c.check == 0 ? 0 : 1);
            EXPECT_EQ(Run(col.pipe, c.text, [&](auto t) { return constants::DecConstValue(checker_, col.pipe, t, 0, 0); }),
                      c.value);
            EXPECT_EQ(checker_.WarningKazu, c.warns ? 1 : 0);
            // Run reset the counts before the value step, so a zero here shows that the conversion
            // itself adds no error, even for "12X".
            EXPECT_EQ(checker_.ErrorKazu, 0);
        }
    }
}

// The whole output is compared. The error for "+12X" quotes "12X" without its sign, and the kAP
// range text writes "+32767" where kNW writes "32767".
TEST_F(NumericConstantsTest, DecimalTexts)
{
    const struct {
        findings::Pipeline pipe;
        int lang;
        const char* text;
        const char* out;
    } cases[] = {
        {findings::kNA, 1, "+12X",
         "Error : line 1:  Constant Nr=1:  \"12X\" : A non-numerical character is found in the decimal constant. \n"},
        {findings::kWP, 0, "+12X", "エラー： 1 行目： 1 番目の定数： :\n \"12X\" : \n10進定数の中に数字以外の文字がある。\n"},
        {findings::kAP, 1, "-40000",
         "Warning : line 1:  Constant Nr=1: -40000 The decimal number constant is out of range. "
         "It should be between -32768 and +32767. So its lower 16 bits are saved in memory. (CASL2 Spec: 2.3 (4)) \n"},
        {findings::kNW, 1, "-40000",
         "Warning : line 1:  Constant Nr=1: -40000 \nThe decimal number constant is out of range. \n"
         "It should be between -32768 and 32767. \nSo its lower 16 bits are saved in memory. \n(CASL2 Spec: 2.3 (4)) \n"},
        {findings::kWP, 0, "40000",
         "警告： 1 行目： : 1 番目の定数： : \n十進定数 40000 が -32768 から 32767 までの範囲にないので、"
         "その下位１６ビットが格納される。（仕様2・3（４））  \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        Lang(c.lang);
        // Both steps share one callback, so Out() holds the output of the check and of the
        // conversion with no Reset in between.
        Run(c.pipe, c.text, [&](auto t) {
            constants::CheckDecConst(checker_, c.pipe, t, 0, 0);
            return constants::DecConstValue(checker_, c.pipe, t, 0, 0);
        });
        EXPECT_EQ(Out(), c.out);
    }
}

}  // namespace
