// The char-table DC and DS rows: the block's preparation, the row limit,
// the DC operand table with its operand checks, the DS count, and the words
// of the block.

#include <gtest/gtest.h>

#include "directives/char_table_dc_ds.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

// The fixture captures the console so printed findings can be compared. SetUp selects language 1
// and clears the basic data before each test.
class CharTableDcDsTest : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    platform::ScopedConsoleCapture capture;

    void SetUp() override
    {
        o.checker.LangIndex = 1;
        o.basic.ClearBasicDataNH();
    }

    // PRG START, then the given rows as the block (each "label op operands"
    // or " op operands"), then END. The label and opcode cells are filled as
    // the row analysis fills them.
    void Block(std::initializer_list<std::string_view> rows)
    {
        // Block begins with ClearPrgCS because several tests build more than one block in turn.
        o.checker.ClearPrgCS();
        std::vector<std::string_view> all{"PRG START", " RET"};
        all.insert(all.end(), rows.begin(), rows.end());
        all.push_back(" END");
        std::int32_t r = 0;
        for (std::string_view row : all) {
            o.basic.SrcRowN[static_cast<std::size_t>(r)] = row;
            const std::size_t blank = row.find(' ');
            // A row that starts with a blank gets " " as its label; otherwise the label is the
            // text up to the first blank. The opcode cell is the word after that blank, so "A DC
            // 1, 2 ,3" gives label "A" and opcode "DC". A row with no blank gets no opcode cell.
            o.checker.LabelRowCS[static_cast<std::size_t>(r)] = blank == 0 ? " " : row.substr(0, blank);
            if (blank != std::string_view::npos) {
                const std::string_view rest = row.substr(blank + 1);
                o.checker.OpRowCS[static_cast<std::size_t>(r)] = rest.substr(0, rest.find(' '));
            }
            ++r;
        }
        // Rows 0 and 1 are filled as the row analysis would leave START and RET. Program receives
        // 2, the index of the first given row, and r - 1, the index of END.
        o.Row(0, test_support::RowN{"PRG", "START", 1});
        o.Row(1, test_support::RowN{" ", "RET", 1, 0x8100});
        o.Program(0, 0, 2, r - 1);
    }
    std::string RowText(std::int32_t r) { return o.basic.SrcRowN[static_cast<std::size_t>(r)].Str(); }
    // Slot returns the operand texts of DC table entry s up to its first empty cell.
    std::vector<std::string> Slot(std::size_t s)
    {
        std::vector<std::string> cells;
        for (const auto& cell : o.checker.dc_oprnd_tbl[s]) {
            if (cell.empty()) break;
            cells.push_back(cell.Str());
        }
        return cells;
    }
    // The checks of the block up to the DC operand table.
    int Check()
    {
        // dcds30N runs only when the preparation returned 0, so a failure in dcds10N is the
        // result.
        const int prepared = directives::dcds10N(o.Ctx(), 0);
        return prepared != 0 ? prepared : directives::dcds30N(o.Ctx(), 0);
    }
};

TEST_F(CharTableDcDsTest, TheBlockIsBroughtIntoOneForm)
{
    // Blanks around commas are removed from the row text, and the comment after ';' is dropped. A
    // ';' inside apostrophes stays part of the constant, and each DC row is counted in DcLineKazu.
    Block({"A DC 1, 2 ,3", "B DC 'IT''S',#00FF ; a comment", "C DC '; x'"});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(RowText(2), "A DC 1,2,3");
    EXPECT_EQ(Slot(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Slot(1), (std::vector<std::string>{"'IT''S'", "#00FF"}));
    EXPECT_EQ(Slot(2), (std::vector<std::string>{"'; x'"}));
    EXPECT_EQ(o.checker.DcLineKazu, 3);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(CharTableDcDsTest, CharacterConstantsMustBeClosedAndHoldACharacter)
{
    Block({"A DC 'ABC"});
    // An unclosed apostrophe gives result 1. The row is echoed before the error, and no DC row is
    // counted.
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(capture.Text(),
              "A DC 'ABC\nError : line 3: The string constant is not correctly closed. Note! Apostrophe.  If you want "
              "an apostrophe to appear within a string constant, you must type two apostrophes such as ('') in a "
              "row. (Specification 2.3 (4) String Constant) \n");
    EXPECT_EQ(o.checker.DcLineKazu, 0);

    capture.Clear();
    Block({"A DC '',1", "B DC 'A',''"});
    // Only the preparation runs here. Row 2 is cut after its empty constant, so its "1" is gone,
    // while row 3 keeps its text.
    EXPECT_EQ(directives::dcds10N(o.Ctx(), 0), 0);
    EXPECT_EQ(RowText(2), "A DC ''");
    EXPECT_EQ(RowText(3), "B DC 'A',''");
    EXPECT_EQ(capture.Text(),
              "Error : line 3: One or more characters must be contained in a character constant. It is not allowed "
              "that the length of of the character constant is zero. (Spec. of CASL2: 2.3 (4) Character Constant) \n");
}

TEST_F(CharTableDcDsTest, TheOperandListsFindings)
{
    struct Case {
        std::string_view row;
        int result;
        std::string_view text;
        std::vector<std::string> slot;
    };
    // Each case compares only the start of the printed text and the first DC table entry. A
    // trailing comma is a note with result 0, and the operands before it stay in the entry. "- 5"
    // is joined into "-5" without a finding.
    const Case cases[] = {
        {"A DC 1,,2", 1, "Error : line 3: Duplication of comma. \n", {}},
        {"A DC 1, ,2", 1, "Error : line 3: Duplication of comma. \n", {}},
        {"A DC 1,2,", 0,
         "Note : line 3:  \"A DC 1,2,\"  The comma is of no use at the end of the constant. Because there is not any "
         "constant description at the right side of the comma. \n",
         {"1", "2"}},
        {"A DC 1 2", 1, "Error : line 3: \"2\" : Is this a constant or a comment?", {}},
        {"A DC # 12", 1,
         "Error : line 3: Hex constants must have at least one hex digit. There is a space just after #. The # is a "
         "prefix of hexadecimal number. Remove off the space at the right side of the #. \n"
         "Error : line 3: \"12\" : Is this a constant or a comment?",
         {}},
        {"A DC - 5", 0, "", {"-5"}},
        {"A DC", 1, "Error : line 3: An constant operand is expected at the right side of the DC instruction. \n", {}},
        {"A LD GR1,A", 0, "Error : line 3: Either DC or DS instruction is expected. \n", {}},
    };
    for (const Case& c : cases) {
        Block({c.row});
        // The counters are zeroed so rows from earlier cases do not count toward the row limit.
        o.checker.DcLineKazu = 0;
        o.checker.DcRowKazuCS = 0;
        o.checker.DsRowKazuCS = 0;
        capture.Clear();
        EXPECT_EQ(Check(), c.result) << c.row;
        EXPECT_EQ(capture.Text().substr(0, c.text.size()), c.text) << c.row;
        EXPECT_EQ(Slot(0), c.slot) << c.row;
    }
}

TEST_F(CharTableDcDsTest, TwentyOperandsToARow)
{
    // "1" through "20" fill one table entry. Adding ",21" makes the check return 1, with the limit
    // message and no DC row counted.
    std::string twenty = "A DC 1";
    for (int k = 2; k <= 20; ++k) twenty += "," + std::to_string(k);
    Block({twenty});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Slot(0).size(), 20u);

    const std::string twenty_one = twenty + ",21";
    Block({twenty_one});
    o.checker.DcLineKazu = 0;
    capture.Clear();
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(capture.Text(),
              "Error : line 3: There are too many operands of DC instruction. The number of the operand is limited to "
              "20 in a line (Spec. of orvane). \nYour program needs decreasing the number of DC operands. \n");
    EXPECT_EQ(o.checker.DcLineKazu, 0);
}

// The limit counts DC and DS rows together, preset counts included. 50 + 1 DC rows and 4 + 1 DS
// rows make 56, above the printed limit of 55.
TEST_F(CharTableDcDsTest, TheRowLimitCountsTheRowsOfAllPrograms)
{
    Block({"A DC 1", "B DS 2"});
    o.checker.DcRowKazuCS = 50;
    o.checker.DsRowKazuCS = 4;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(o.checker.DcLineKazu, 0);
    EXPECT_EQ(capture.Text(),
              "エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=55 行に制限されています。\u3000\n"
              "DC行が 51 行あります。 \nDS行が 5 行あります。 \nDCとDSの行の数の合計が 56 行あります。 \n"
              "メモリの節約のため削減をお願いします。 \n");

    // With only one DC row the total is 50 + 1 + 4 = 55, which equals the limit and passes.
    Block({"A DC 1"});
    o.checker.DcRowKazuCS = 50;
    o.checker.DsRowKazuCS = 4;
    EXPECT_EQ(Check(), 0);
}

TEST_F(CharTableDcDsTest, TheDsCount)
{
    struct Case {
        std::string_view row;
        std::string_view count;
        std::vector<std::string_view> findings;
    };
    // The DS count is read from OprndRowCS[row][1], and each finding is matched as a substring. A
    // sign followed by a blank is joined by the preparation, so "+ 5" stores "+5". A trailing
    // comma gives both the non-numeral error and the comma warning.
    const Case cases[] = {
        {"B DS 10 words", "10", {"Note : line 3: When there is a space"}},
        {"B DS -1", "-1", {"Error : line 3: A minus sign cannot be used."}},
        {"B DS #10", "#10", {"Error : line 3: An operand of DS must be specified in decimal."}},
        {"B DS 1A", "1A", {"Error : line 3: There is non-numeral character in the operand of DS instruction. "}},
        {"B DS A", "A", {"Error : line 3: There is non-numeral character"}},
        {"B DS 5,", "5", {"non-numeral", "Warning : line 3: A comma is of no use at the end of the operand of DS"}},
        {"B DS +5", "+5", {}},
        // The block's preparation has joined the blank to the comma.
        {"B DS 5 ,", "5", {"non-numeral", "A comma is of no use"}},
        {"B DS + 5", "+5", {}},
    };
    for (const Case& c : cases) {
        Block({c.row});
        capture.Clear();
        Check();
        EXPECT_EQ(o.checker.OprndRowCS[2][1].Str(), c.count) << c.row;
        const std::string text = capture.Text();
        for (std::string_view f : c.findings) EXPECT_NE(text.find(f), std::string::npos) << c.row << "\n" << text;
        if (c.findings.empty()) {
            EXPECT_EQ(text, "") << c.row;
        }
    }
    EXPECT_EQ(o.checker.MemoKazu, 1);

    // The count alone ends at its first blank, a comma after it included.
    Block({"B DS 5 ,"});
    capture.Clear();
    // ds10 is called alone, without the block preparation. It sees "5 ," as the count followed by
    // a comment, so only the note is printed and "5" is stored.
    EXPECT_EQ(directives::ds10(o.Ctx(), 2, 5), 0);
    EXPECT_EQ(capture.Text(), "Note : line 3: When there is a space at the right side of DS instruction, the "
                              "followings in the line are regarded as a comment. \n");
    EXPECT_EQ(o.checker.OprndRowCS[2][1].Str(), "5");
}

TEST_F(CharTableDcDsTest, TheOperandChecks)
{
    struct Case {
        std::string_view operands;
        int result;
        std::string_view text;  // the start of what is printed
    };
    // A non-zero result comes only from an undefined label, an unclosed string or a
    // non-alphanumeric character. Hex length, lowercase and decimal character findings print but
    // leave the result 0. "PRG,L" names the program and the DS row, and both are found.
    const Case cases[] = {
        {"#00FF", 0, ""},
        {"#00ff", 0, "Error : line 3:  Constant Nr=1:  \"#00ff\" : A hexadecimal number is written in 0-9 and A-F."},
        {"#12345", 0, "Error : line 3:  Constant Nr=1  \"#12345\"  A hexadecimal number should be written in four "
                      "letters. There are 5 letters in it. \n"},
        {"#12", 0, "Error : line 3:  Constant Nr=1:  \"#12\"  A hexadecimal number is written as four digits. It has 2 "
                   "digits. \n"},
        {"+123,-5", 0, ""},
        {"+", 0, "Error : line 3:  Constant Nr=1: A non-numerical letter is found in the decimal constant. \n"},
        {"12A", 0, "Error : line 3:  Constant Nr=1: A non-numerical letter is found in the decimal constant. \n"},
        {"1AB", 0, "Error : line 3:  Constant Nr=1: A numeral cannot be used as the 1st letter of a label."},
        {"PRG,L", 0, ""},
        {"OTHER", 1, "Error : line 3:  Constant Nr=1: Undefined address constant  \"OTHER\" "},
        {"'ABC'D", 1, "Error : line 3:  Constant Nr=1:    \"'ABC'D\"   A string constant is not correctly closed."},
        {"*1", 1, "\nError : line 3: A non-alphanumeric character is found  in ' \"*1\" '."},
    };
    for (const Case& c : cases) {
        Block({std::string("A DC ") + std::string(c.operands), "L DS 1"});
        o.checker.DcRowKazuCS = 0;
        o.checker.DcLineKazu = 0;
        // LabelUsedCS is cleared for each case, so the check after the loop sees only what the
        // final block marked.
        o.checker.LabelUsedCS = {};
        capture.Clear();
        const int before = o.checker.ErrorKazu;
        const int r = Check();
        EXPECT_EQ(r != 0, c.result != 0) << c.operands;
        EXPECT_EQ(capture.Text().substr(0, c.text.size()), c.text) << c.operands << "\n" << capture.Text();
        if (c.text.empty()) {
            EXPECT_EQ(o.checker.ErrorKazu, before) << c.operands;
        }
    }
    // A found label is marked as referenced.
    EXPECT_EQ(o.checker.LabelUsedCS[3], 0);
    // Row 3 is "L DS 1". Referring to L from the DC row sets its mark to 1.
    Block({"A DC L", "L DS 1"});
    Check();
    EXPECT_EQ(o.checker.LabelUsedCS[3], 1);
}

TEST_F(CharTableDcDsTest, TheWordsOfTheBlock)
{
    // Word counts per row: DS 3 gives 3; 1, #000A and 'AB' give 4; 'IT''S' (4 words) plus three
    // numbers and X gives 8 from 5 operands; DS 0 gives 0; and the two-character constant gives 2.
    Block({"A DS 3", "B DC 1,#000A,'AB'", "C DC 'IT''S',40000,-32768,32767,X", "D DS 0", "X DC " +
                                                                                     platform::Utf8ToCp932("'漢字'")});
    o.basic.AbAdrAtStartN[0] = 100;
    ASSERT_EQ(Check(), 0) << capture.Text();
    capture.Clear();
    EXPECT_EQ(directives::dcdsWordKazu40(o.Ctx(), 0), 0);
    EXPECT_EQ(o.checker.WordKazuCS[2], 3);
    EXPECT_EQ(o.checker.WordKazuCS[3], 4);
    EXPECT_EQ(o.checker.WordKazuCS[4], 8);
    EXPECT_EQ(o.checker.WordKazuCS[5], 0);
    EXPECT_EQ(o.checker.WordKazuCS[6], 2);
    EXPECT_EQ(o.checker.DcOprndKazuCS[4], 5);
    // The words run 3 + 4 + 8 + 0 + 2 = 17, which is also max_rl_memory_d. DS words are zero,
    // 40000 is kept as written, and X is resolved to its address and marked as used.
    EXPECT_EQ(directives::dcds_memory_in(o.Ctx(), 0), 0);
    const std::vector<std::int32_t> expected{0, 0, 0, 1, 10, 'A', 'B', 'I', 'T', '\'', 'S', 40000, -32768, 32767,
                                             // X: 100 + START, RET, 3, 4 and 8 words
                                             117, 0x6F22, 0x5B57};
    EXPECT_EQ(std::vector<std::int32_t>(o.checker.dcds_word.begin(), o.checker.dcds_word.begin() + 17), expected);
    EXPECT_EQ(o.checker.max_rl_memory_d, 17);
    EXPECT_EQ(o.checker.LabelUsedCS[6], 1);
    EXPECT_EQ(capture.Text(),
              "Note : line 5:  Constant Nr=2: 40000 The decimal number constant is out of range. It should be between "
              "-32768 and 32767. So its lower 16 bits are saved in memory. (CASL2 Spec. 2.3 (4)) \n");
}

TEST_F(CharTableDcDsTest, ABadByteInACharacterConstantIsCounted)
{
    // A byte that does not complete a Shift-JIS character passes the check. The word count then
    // gives the row 0 words and adds one error.
    Block({"A DC '\x81'"});
    ASSERT_EQ(Check(), 0);
    EXPECT_EQ(directives::dcdsWordKazu40(o.Ctx(), 0), 0);
    EXPECT_EQ(o.checker.WordKazuCS[2], 0);
    EXPECT_EQ(o.checker.ErrorKazu, 1);
    EXPECT_NE(capture.Text().find("A byte that is not a Shift-JIS character"), std::string::npos);
}

TEST_F(CharTableDcDsTest, ARowMissingFromTheTableIsNotRead)
{
    Block({"A DC 1"});
    // dc_word_kazu is called before Check has filled the DC operand table. It returns 1 with one
    // error, and the row is not read.
    EXPECT_EQ(directives::dc_word_kazu(o.Ctx(), 2), 1);
    EXPECT_EQ(o.checker.ErrorKazu, 1);
    EXPECT_EQ(capture.Text(), "Error : line 3: This DC row is not in the table of DC operands, so its words cannot be "
                              "counted. \n");
}

}  // namespace
