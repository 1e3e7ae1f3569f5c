// The char-table address pass: address operands resolved by the char
// table's own address rule, literals laid behind the code and DC/DS words,
// macro words in row order within their bounded list.

#include <gtest/gtest.h>

#include "constants/address_pass/char_table_address_pass.h"
#include "model/word_data.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

using test_support::RowN;

class CharTableAddressPassTest : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    platform::ScopedConsoleCapture capture;
    constants::CharTableAddressPassDesc desc{};

    // LangIndex 1 selects the English messages the tests compare against. ClearBasicDataNH empties
    // the char-table data before each test.
    void SetUp() override
    {
        o.checker.LangIndex = 1;
        o.basic.ClearBasicDataNH();
    }
    // The second word the pass stored for a row.
    std::int32_t Word2(std::int32_t row) { return o.checker.SecondWordCS[static_cast<std::size_t>(row)]; }
    int Resolve(std::string_view operand)
    {
        o.Row(1, RowN{" ", "LD", 2, 0x1010, 0, "GR1,", operand});
        return constants::CkAdrConstN(o.Ctx(), 1, 2);
    }
};

TEST_F(CharTableAddressPassTest, LabelsAndProgramNamesByTheCharTableRule)
{
    o.Row(0, RowN{"PRG", "START", 1});
    o.Row(1, RowN{" ", "LD", 2, 0x1010, 0, "GR1,", "LOOP"});
    o.Row(2, RowN{" ", "ADDA", 2, 0x2010, 0, "GR1,", "PRG2"});
    o.Row(3, RowN{"LOOP", "NOP", 1});
    o.Row(4, RowN{" ", "END", 0});
    // Program 1 covers rows 5..9 and is named PRG2. Program 0 covers rows 0..4. Their starts are
    // 100 and 300.
    o.Program(1, 5, 9, 9);
    o.basic.PrgNameN[1] = "PRG2";
    o.Program(0, 0, 4, 4);
    o.basic.AbAdrAtStartN = {100, 300};
    // START takes 100, LD 101–102, ADDA 103–104, so LOOP's NOP is at 105. PRG2 resolves to its
    // program start, 300, and marks program 1 called and the label of its START row 5 used. Code
    // words: 1+2+2+1+0 = 6.
    EXPECT_EQ(constants::AdrCk3(o.Ctx(), desc, 0), 0);
    EXPECT_EQ(Word2(1), 105);
    EXPECT_EQ(o.checker.RowAdrCS[3], 105);
    EXPECT_EQ(o.checker.LabelUsedCS[3], 1);
    EXPECT_EQ(Word2(2), 300);
    EXPECT_EQ(o.basic.CalledFlagN[1], 1);
    EXPECT_EQ(o.checker.LabelUsedCS[5], 1);
    EXPECT_EQ(o.checker.CodeWordKazuCS, 6);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(CharTableAddressPassTest, NumbersAndTheirFindings)
{
    o.Program(0, 0, 3, 3);
    struct Case {
        std::string_view operand;
        int result;
        std::int32_t word2;
        const char* text;
    };
    // Each case gives the operand, the result, the expected second word and the expected start of
    // the output. #FFFF stores -1, while 65535 and -1 store 65535. 70000 keeps 70000 - 65536 =
    // 4464 with a note. Some errors still return 0 and a value, for example #12 stores 0x12 = 18.
    const Case cases[] = {
        {"#FFFF", 0, -1, ""},
        {"65535", 0, 65535, ""},
        {"-1", 0, 65535, ""},
        {"70000", 0, 4464, "Note : line 2: The decimal number is out of range. \n"},
        {"#12", 0, 18,
         "Error : line 2:  \"#12\"  A hexadecimal number should be written in four digits. (Spec. of CASL2: 2.3 (4)) \n"
         "It is only 2 digit(s). \n"},
        {"#", 1, 0,
         "Error : line 2:  \"#\"  A hexadecimal nmuber should be written in four digits. \n"
         "(Spec. of CASL2: 2.3  (4)) \nMissing a hex value after '#'.\n"},
        {"#00G0", 0, 0, "Error : line 2:  \"#00G0\"  A hexadecimal number is written in 0-9 nad A-F. \n"},
        {"12A", 1, 0, "Error : line 2: \"12A\" A non-numerical character is found in the decimal number. \n"},
        {"+1A", 1, 0, "Error : line 2:  \"+1A\" : A non-numerical character is found in the decimal number. \n"},
        {"=X", 1, 0, "Error : line 2: The = and the following letters cannot be read as a literal constant. \n"},
        {"ABCDEFGHI", 1, 0,
         "Error : line 2:  \"ABCDEFGHI\" : An address constant must be 1 to 8 characters in length. There are 9 "
         "characters in it. \n"},
    };
    for (const Case& c : cases) {
        capture.Clear();
        // Cleared so that a case which writes no second word shows 0, not the value from the
        // previous case.
        o.checker.SecondWordCS[1] = 0;
        EXPECT_EQ(Resolve(c.operand), c.result) << c.operand;
        EXPECT_EQ(Word2(1), c.word2) << c.operand;
        const std::string text = capture.Text();
        // Only the start of the captured output is compared.
        EXPECT_EQ(text.substr(0, std::string_view(c.text).size()), c.text) << c.operand;
    }
}

TEST_F(CharTableAddressPassTest, UndefinedAndMalformedNames)
{
    o.Program(0, 0, 3, 3);
    EXPECT_EQ(Resolve("NOWHERE"), 1);
    EXPECT_EQ(capture.Text(),
              "Error : line 2:  \"NOWHERE\"  Undefined address constant.   Neither the label nor the program name "
              "matches the address constant of ' \"NOWHERE\" '. \n"
              "The program name is a label.  It is at the left side of START assembler instruction. \n");
    capture.Clear();
    o.checker.LangIndex = 0;
    // Switching LangIndex to 0 selects the other message language.
    EXPECT_EQ(Resolve("Ab"), 1);
    EXPECT_EQ(capture.Text(),
              " \"Ab\" : エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。\n\n"
              " \"Ab\"  エラー： 2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n"
              "エラー： 2 行目： *アドレス定数  \"Ab\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）"
              "が存在しない。\n");
    // One error for NOWHERE and three for Ab: a character other than capitals and digits, a
    // lowercase letter, and no matching name.
    EXPECT_EQ(o.checker.ErrorKazu, 4);
}

TEST_F(CharTableAddressPassTest, LiteralsLieBehindTheCodeAndDataWords)
{
    o.Row(0, RowN{"PRG", "START", 1});
    o.Row(1, RowN{" ", "LD", 2, 0x1010, 0, "GR1,", "=1"});
    o.Row(2, RowN{" ", "LD", 2, 0x1020, 0, "GR2,", "='AB'"});
    o.Row(3, RowN{" ", "RPUSH", 5});
    o.Row(4, RowN{" ", "DS", 4});
    o.Row(5, RowN{" ", "END", 0});
    // Row 3 is overwritten, so the RPUSH row never reaches the pass.
    o.Row(3, RowN{" ", "LD", 2, 0x1030, 0, "GR3,", "=40000"});
    o.Program(0, 0, 4, 5);
    o.basic.AbAdrAtStartN[0] = 100;
    o.checker.max_rl_memory_d = 4;
    EXPECT_EQ(constants::AdrCk3(o.Ctx(), desc, 0), 0);
    // 7 code words and 4 DC/DS words from 100 on: the literals from 111 on.
    EXPECT_EQ(Word2(1), 111);
    EXPECT_EQ(Word2(2), 112);
    EXPECT_EQ(Word2(3), 114);
    EXPECT_EQ(o.checker.LiteWordCS[0], 1);
    EXPECT_EQ(o.checker.LiteWordCS[1], 'A');
    EXPECT_EQ(o.checker.LiteWordCS[2], 'B');
    EXPECT_EQ(o.checker.LiteWordCS[3], -25536);
    // Four literal words: 1, 'A', 'B' and the word for 40000.
    EXPECT_EQ(o.checker.max_rl_memory_l, 4);
    // Pool address 113, the 'B', maps back to row 2.
    EXPECT_EQ(o.basic.AdrLineN[113], 2);
    EXPECT_EQ(capture.Text(),
              "Note : line 4 Constant Nr=3: The decimal number 40000 is out of range. The decimal number 40000 should "
              "be between -32768 and 32767. The lower 16 bits are saved in memory. (CASL2 Spec. orvane). ");
}

TEST_F(CharTableAddressPassTest, CharacterLiteralsAreUtf16UnitsOfTheCp932Text)
{
    o.Program(0, 0, 3, 3);
    // Each doubled apostrophe becomes one character, so X ' Y ' Z gives five literal words.
    EXPECT_EQ(Resolve("='X''Y''Z'"), 0);
    EXPECT_EQ(o.checker.max_rl_memory_l, 5);
    EXPECT_EQ(o.checker.LiteWordCS[1], '\'');
    EXPECT_EQ(o.basic.AdrLineN[4], 1);

    // Resetting the count starts the literal list at index 0 again for the next case.
    o.checker.LiteWordKazuCS = 0;
    // The CP932 text is stored as two UTF-16 units.
    EXPECT_EQ(Resolve(platform::Utf8ToCp932("='漢字'")), 0);
    EXPECT_EQ(o.checker.LiteWordCS[0], 0x6F22);
    EXPECT_EQ(o.checker.LiteWordCS[1], 0x5B57);

    o.checker.LiteWordKazuCS = 0;
    // A lone byte that the pass rejects as no Shift-JIS character lays no literal word and counts
    // one error.
    EXPECT_EQ(Resolve("='\x81'"), 0);
    EXPECT_EQ(o.checker.LiteWordKazuCS, 0);
    EXPECT_EQ(o.checker.ErrorKazu, 1);
    EXPECT_NE(capture.Text().find("A byte that is not a Shift-JIS character is found in the character constant."),
              std::string::npos);
}

TEST_F(CharTableAddressPassTest, MacroWordsStayWithinTheirList)
{
    std::int32_t expanded = 0;
    // The callback is a captureless lambda, so it reaches the test's counter through a static
    // pointer.
    static std::int32_t* counter = nullptr;
    counter = &expanded;
    desc.in_out_words = [](std::int32_t) {
        ++*counter;
        return 0;
    };
    o.Row(0, RowN{"PRG", "START", 1});
    o.Row(1, RowN{" ", "RPUSH", 14});
    o.Row(2, RowN{" ", "RPOP", 7});
    std::int32_t row = 3;
    o.Row(row++, RowN{" ", "OUT", 12});
    o.Row(row, RowN{" ", "END", 0});
    o.Program(0, 0, row, row);
    EXPECT_EQ(constants::AdrCk3(o.Ctx(), desc, 0), 0);
    // 14 RPUSH words plus 7 RPOP words. The OUT row is handed to the callback once and adds
    // nothing to this list.
    EXPECT_EQ(o.checker.MacroWordKazuCS, 21);
    EXPECT_EQ(o.checker.MacroWordCS[0], 0x7001);
    EXPECT_EQ(o.checker.MacroWordCS[14], 0x7170);
    EXPECT_EQ(expanded, 1);

    // With 290 words in the list, the RPUSH no longer fits; the RPOP does.
    o.checker.MacroWordKazuCS = 290;
    capture.Clear();
    EXPECT_EQ(constants::AdrCk3(o.Ctx(), desc, 0), 0);
    EXPECT_EQ(o.checker.MacroWordKazuCS, 297);
    EXPECT_EQ(capture.Text(),
              "Error : line 2: The program is too large for mode NH. The expansions of IN, OUT, RPUSH and RPOP are "
              "limited to 300 words in a program. \n"
              "Error : line 4: The program is too large for mode NH. The expansions of IN, OUT, RPUSH and RPOP are "
              "limited to 300 words in a program. \n");
    EXPECT_EQ(expanded, 1);
}

TEST_F(CharTableAddressPassTest, UnknownOpcodesAndRowsWithoutOne)
{
    o.Row(0, RowN{"PRG", "START", 2, 0, 0, "LOOP"});
    o.Row(1, RowN{"LOOP", "", 3});
    o.Row(2, RowN{" ", "LD", 0});
    o.Row(3, RowN{" ", "END", 0});
    o.Program(0, 0, 3, 3);
    int started = 0;
    static int* starts = nullptr;
    starts = &started;
    // Counts the calls made for the START operand. Row 0's START has the operand LOOP.
    desc.start_operand = [](std::int32_t, std::int32_t) { return ++*starts; };
    // Row 2's LD, with 0 words, is reported as no opcode and the pass returns 1. Row 1 has no
    // opcode, and its word count is set to 0.
    EXPECT_EQ(constants::AdrCk3(o.Ctx(), desc, 0), 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(o.checker.WordKazuCS[1], 0);
    EXPECT_EQ(capture.Text(), "Error : line 3:  \"LD\"  is not an opcode. \n");
    capture.Clear();
    o.checker.LangIndex = 0;
    constants::AdrCk3(o.Ctx(), desc, 0);
    // This message language also prints word_kazu for the row.
    EXPECT_EQ(capture.Text(), "エラー： 3 行目：  \"LD\"  に該当する命令がない。word_kazu[2]=0\n\n");
}

}  // namespace
