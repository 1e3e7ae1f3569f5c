// The memory image and the link of the char-table pipeline: programs laid
// one after the other in 3500 words, with the row tables the dump reads.

#include <gtest/gtest.h>

#include <memory>

#include "machine/comet2.h"
#include "machine/loader/char_table_image.h"
#include "machine/loader/char_table_link.h"
#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

using test_support::RowN;

class CharTableImageTest : public ::testing::Test {
protected:
    // Shared by every test: SmallProgram and the tests write the row tables through o, the loader
    // reads them through o.Ctx(), and the console text is checked through capture.
    test_support::CharTableObjects o;
    std::unique_ptr<Tcomet2> m = std::make_unique<Tcomet2>();
    TDspMsgBase game_counters;
    loader::ImageGame game{game_counters, 1};
    platform::ScopedConsoleCapture capture;

    // Language 1 on both the basic data and the checker gives the English error lines these tests
    // compare, and the tables are cleared before any rows are laid.
    void SetUp() override
    {
        o.basic.LangIndex = 1;
        o.checker.LangIndex = 1;
        o.basic.ClearBasicDataNH();
    }

    // PRG START / LD GR1,=5 / RPUSH / DS 0 / X DS 0 / Y DC 7,8 / END, with
    // its macro, DC/DS and literal words: 1 + 2 + 14 + 2 + 1 = 20 words.
    void SmallProgram(std::int32_t p, std::int32_t first_row)
    {
        // Each RowN gives a label, an operation, a word count and the row's own words; the macro,
        // DC and literal words come from the checker arrays filled below.
        const std::int32_t r = first_row;
        o.Row(r + 0, RowN{"PRG", "START", 1, 0, 0});
        o.Row(r + 1, RowN{" ", "LD", 2, 0x1010, 19});
        o.Row(r + 2, RowN{" ", "RPUSH", 14});
        o.Row(r + 3, RowN{" ", "DS", 0});
        o.Row(r + 4, RowN{"X", "DS", 0});
        o.Row(r + 5, RowN{"Y", "DC", 2});
        o.Row(r + 6, RowN{" ", "END", 0});
        // The 14 macro words of RPUSH are 0x7000 to 0x700D, the DC words are 7 and 8, and the one
        // literal word is 5, laid after all rows.
        o.Program(p, r, r + 3, r + 6);
        for (int k = 0; k < 14; ++k) o.checker.MacroWordCS[static_cast<std::size_t>(k)] = 0x7000 + k;
        o.checker.MacroWordKazuCS = 14;
        o.checker.dcds_word[0] = 7;
        o.checker.dcds_word[1] = 8;
        o.checker.max_rl_memory_d = 2;
        o.checker.LiteWordCS[0] = 5;
        o.checker.max_rl_memory_l = 1;
    }
};

TEST_F(CharTableImageTest, TheCheckStageImageGivesTheProgramsSize)
{
    // The 20 words are laid from address 0: START at 0, LD at 1 and 2, the macro at 3 to 16, the
    // DC at 17 and 18, and the literal at 19.
    SmallProgram(0, 0);
    m->GR[3] = 9;
    m->SP = 5;
    EXPECT_EQ(loader::InitialSetMemory(o.Ctx(), *m, game), 0);
    EXPECT_EQ(m->maxAdr, 20);
    EXPECT_EQ(m->Memory[0], 0);
    EXPECT_EQ(m->Memory[1], 0x1010);
    EXPECT_EQ(m->Memory[2], 19);
    EXPECT_EQ(m->Memory[3], 0x7000);
    EXPECT_EQ(m->Memory[16], 0x700D);
    EXPECT_EQ(m->Memory[17], 7);
    EXPECT_EQ(m->Memory[18], 8);
    EXPECT_EQ(m->Memory[19], 5);
    // Laying the image also resets GR3 and SP, and writes nothing to the console.
    EXPECT_EQ(m->GR[3], 0);
    EXPECT_EQ(m->SP, Tcomet2::kStackTop);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(CharTableImageTest, ALinkedProgramKeepsItsRowTables)
{
    SmallProgram(1, 10);
    // Program 1 starts at 100, so its words take 100 to 119, maxAdr becomes 100 + 20 = 120, and
    // address 120 stays 0.
    o.basic.AbAdrAtStartN[1] = 100;
    EXPECT_EQ(loader::SetMemory(o.Ctx(), *m, game, 1), 0);
    EXPECT_EQ(m->maxAdr, 120);
    EXPECT_EQ(m->Memory[101], 0x1010);
    EXPECT_EQ(m->Memory[117], 7);
    EXPECT_EQ(m->Memory[119], 5);
    EXPECT_EQ(m->Memory[120], 0);
    const TBasicData& b = o.basic;
    EXPECT_EQ(b.LineAdrN[10], 100);
    EXPECT_EQ(b.LineAdrN[11], 101);
    EXPECT_EQ(b.LineWordKazuN[12], 14);
    // 116 is 103 + 13, the last of the 14 macro words that start at 103.
    EXPECT_EQ(b.AdrLineN[116], 12);
    // Both DS 0 rows stand at the DC row's address, as one word each.
    EXPECT_EQ(b.LineAdrN[15], 117);
    // The DS 0 rows have no word of their own, so they take the address of the next laid word.
    EXPECT_EQ(b.LineAdrN[13], 117);
    EXPECT_EQ(b.LineAdrN[14], 117);
    EXPECT_EQ(b.LineWordKazuN[13], 1);
    EXPECT_EQ(b.AdrLineN[118], 15);
    EXPECT_EQ(b.AdrLineN[119], TBasicData::kNoRowN);  // literal words have no row
}

TEST_F(CharTableImageTest, RowsWithoutWordsStandNowhere)
{
    o.Row(0, RowN{"PRG", "START", 1});
    o.Row(1, RowN{"", "", 0});  // a comment row
    o.Row(2, RowN{" ", "RET", 1, 0x8100});
    // A row with no word, and a DS 0 with no word after it, get kNoAdrN but still a word count of
    // 1.
    o.Row(3, RowN{"Z", "DS", 0});  // no data word after it
    o.Row(4, RowN{" ", "END", 0});
    o.Program(0, 0, 3, 4);
    EXPECT_EQ(loader::SetMemory(o.Ctx(), *m, game, 0), 0);
    EXPECT_EQ(o.basic.LineAdrN[1], TBasicData::kNoAdrN);
    EXPECT_EQ(o.basic.LineWordKazuN[1], 1);
    EXPECT_EQ(o.basic.LineAdrN[3], TBasicData::kNoAdrN);
    EXPECT_EQ(o.basic.LineWordKazuN[3], 1);
    EXPECT_EQ(m->Memory[1], 0x8100);
    EXPECT_EQ(m->maxAdr, 2);
}

TEST_F(CharTableImageTest, ARowOfAnUnknownWordCountLaysNothing)
{
    o.Row(0, RowN{"PRG", "START", 1});
    o.Row(1, RowN{" ", "LD", 5, 0x1010});
    o.Row(2, RowN{" ", "END", 0});
    o.Program(0, 0, 2, 2);
    EXPECT_EQ(loader::InitialSetMemory(o.Ctx(), *m, game), 0);
    EXPECT_EQ(capture.Text(), "Error : line 2: Unknown error in TGame::InitialSetMemory();  Game. ");
    EXPECT_EQ(m->maxAdr, 1);
    EXPECT_EQ(game_counters.ErrorKazu, 0);
}

TEST_F(CharTableImageTest, StartAddressesFollowTheProgramsSizes)
{
    o.basic.PrgKazuInFile = 3;
    // Each start is the sum of the sizes before it: 0, 100, 150. The total, 100 + 50 + 3350, is
    // exactly 3500 and fits.
    o.basic.PrgWordKazuN = {100, 50, 3350};
    EXPECT_EQ(loader::SetAbAdrAtStartN(o.basic), 0);
    EXPECT_EQ(o.basic.AbAdrAtStartN[1], 100);
    EXPECT_EQ(o.basic.AbAdrAtStartN[2], 150);

    // One more word makes 3501, which exceeds the 3500 words of memory: the call returns 1 and the
    // error is counted in the basic data.
    o.basic.PrgWordKazuN[2] = 3351;
    EXPECT_EQ(loader::SetAbAdrAtStartN(o.basic), 1);
    EXPECT_EQ(capture.Text(),
              "Error : Your program needs all the 3501 words in memory. This simulator has only 3500 words in it. "
              "You should reduce the reserved memories by your program. ");
    EXPECT_EQ(o.basic.ErrorKazu, 1);
}

TEST_F(CharTableImageTest, AnImagePastTheMemoryIsALinkerError)
{
    SmallProgram(0, 0);
    // With a start of 3490, the 20 words would run past address 3499, so Link2 returns a negative
    // value, prints both linker lines and counts two errors.
    o.basic.AbAdrAtStartN[0] = 3490;
    loader::CharTableLinkSteps steps;
    steps.analysis.push_back([&](std::int32_t) {
        SmallProgram(0, 0);
        return 0;
    });
    const int r = loader::Link2(o.Ctx(), *m, {game_counters, [] { return 0; }}, 1, steps);
    EXPECT_LT(r, 0);
    EXPECT_NE(capture.Text().find("Linker Error: Error : line 190: Your program needs 3509 words"), std::string::npos)
        << capture.Text();
    EXPECT_NE(capture.Text().find("Linker Error: Your reserved memory sizehas exceeded MaxMemory(=3500).\n"
                                  "Rewrite your casl2 program a little and reduce the reserved memory size. \n"),
              std::string::npos);
    EXPECT_EQ(game_counters.ErrorKazu, 2);
}

TEST_F(CharTableImageTest, TheLinkRerunsTheAnalysisAndStopsWhenItCountsAnError)
{
    o.basic.PrgKazuInFile = 2;
    o.checker.start_line = {0, 3};
    o.checker.end_line = {2, 5};
    o.basic.AbAdrAtStartN = {0, 2};
    std::vector<std::int32_t> analysed;
    int errors = 0;
    loader::CharTableLinkSteps steps;
    // The "analysis" fills the rows of the program it is given.
    steps.analysis.push_back([&](std::int32_t i) {
        analysed.push_back(i);
        // The rows are written at StartRowCS, so Link2 must set it to the given program's first
        // row before it calls the analysis.
        const std::int32_t s = o.checker.StartRowCS;
        o.Row(s, RowN{i == 0 ? "A" : "B", "START", 1});
        o.Row(s + 1, RowN{"L", "RET", 1, 0x8100});
        o.Row(s + 2, RowN{" ", "END", 0});
        o.checker.RetLineCS = s + 2;
        return 0;
    });
    const auto sum = [&] { return errors; };
    EXPECT_EQ(loader::Link2(o.Ctx(), *m, {game_counters, sum}, 1, steps), 0);
    EXPECT_EQ(analysed, (std::vector<std::int32_t>{0, 1}));
    // Program 1 starts at 2, so its START word takes 2 and L takes 3.
    EXPECT_EQ(o.checker.RowAdrCS[4], 3);  // L of program 1: its start + the START word
    EXPECT_EQ(m->Memory[3], 0x8100);
    EXPECT_EQ(m->maxAdr, 4);

    // The steps run in order. This one reports an error for program 1 through sum, so Link2
    // returns -2 and does not lay it. Reset clears the memory first, so Memory[3] shows that.
    steps.analysis.push_back([&](std::int32_t i) { return errors = i == 1 ? 1 : 0; });
    m->Reset();
    EXPECT_EQ(loader::Link2(o.Ctx(), *m, {game_counters, sum}, 1, steps), -2);
    EXPECT_EQ(m->Memory[3], 0);  // program 1 is not laid
}

}  // namespace
