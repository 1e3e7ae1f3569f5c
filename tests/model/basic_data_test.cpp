// TBasicData: the "NH" reset, the bounded getters and setters, the line and
// program accessors and the date text of the dump files.

#include <gtest/gtest.h>

#include <string>

#include "model/basic_data.h"
#include "model_test_support.h"
#include "platform/clocks.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

using model_test::MakeFreshObjects;

TEST(BasicData, StartsWithTheDefaultEditorAndSettingsFile)
{
    auto objects = MakeFreshObjects();
    const TBasicData& b = objects->basic;
    // The global pBasicData points at the object MakeFreshObjects builds, so the free functions
    // tested below that take no TBasicData (GetPrgNrOfLineA, GetDateTimeStrA(256)) act on this
    // same instance.
    EXPECT_EQ(pBasicData, &b);
    EXPECT_EQ(b.GetIniFileName(), "orvane.ini");
    EXPECT_EQ(b.GetTextEditorPath(0), "notepad.exe");
    EXPECT_EQ(b.GetTextEditorPath(1), "");
    EXPECT_EQ(b.GetTextEditorPath(5), "");
    EXPECT_EQ(b.TextEditorIndex, 0);
    EXPECT_TRUE(b.vecSrcA.empty());
    EXPECT_EQ(b.PrgKazuInFile, 0);
}

TEST(BasicData, ClearBasicDataNHResetsTheCharTableData)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    b.TextEditorPath[0] = "vi";
    b.vecSrcA.emplace_back(std::string("x"));
    b.vecSrcW.emplace_back(std::u16string(u"x"));
    b.vecPrgA.emplace_back();
    b.vecPrgW.emplace_back();
    b.ReservedMrySize = 9;
    b.PrgKazuInFile = 3;
    b.PrgNrN = 2;
    // Every slot up to kPrgSlotsN is filled, including those past the sixth, so the checks after
    // the reset can tell which slots it leaves alone.
    for (int k = 0; k < TBasicData::kPrgSlotsN; ++k) {
        const auto s = static_cast<std::size_t>(k);
        b.PrgNameN[s] = "PRG";
        b.CalledFlagN[s] = 1;
        b.StartLineCopyN[s] = 5;
        b.StartLineN[s] = 5;
        b.DefLineN[s] = 6;
        b.EndLineN[s] = 7;
        b.AbAdrAtStartN[s] = 8;
    }
    // Both ends of each table are filled (rows 0 and 329, addresses 0 and 3499), so a reset that
    // stops one entry short would leave a value behind.
    b.SrcRowN[0] = "PGM START";
    b.SrcRowN[329] = "END";
    b.LineAdrN[0] = 12;
    b.LineWordKazuN[329] = 2;
    b.AdrLineN[0] = 0;
    b.AdrLineN[3499] = 4;

    b.ClearBasicDataNH();

    // The reset also restores the default editor path, not only the program data.
    EXPECT_EQ(b.TextEditorPath[0], "notepad.exe");
    EXPECT_TRUE(b.vecSrcA.empty() && b.vecSrcW.empty() && b.vecPrgA.empty() && b.vecPrgW.empty());
    EXPECT_EQ(b.ReservedMrySize, 0);
    EXPECT_EQ(b.PrgKazuInFile, 0);
    EXPECT_EQ(b.PrgNrN, 0);
    for (std::size_t s = 0; s < 6; ++s) {
        EXPECT_TRUE(b.PrgNameN[s].empty());
        EXPECT_EQ(b.CalledFlagN[s], 0);
        // StartLineCopyN resets to -999 rather than 0, unlike the other line fields of a slot.
        EXPECT_EQ(b.StartLineCopyN[s], -999);
        EXPECT_EQ(b.StartLineN[s], 0);
        EXPECT_EQ(b.DefLineN[s], 0);
        EXPECT_EQ(b.EndLineN[s], 0);
        EXPECT_EQ(b.AbAdrAtStartN[s], 0);
    }
    // The slot after the sixth program is not part of the reset.
    EXPECT_EQ(b.StartLineCopyN[6], 5);
    for (std::size_t row = 0; row < 330; ++row) {
        EXPECT_TRUE(b.SrcRowN[row].empty());
        // LineAdrN resets to 3500 and AdrLineN to 330 rather than zero, so a cleared entry names
        // neither address 0 nor row 0.
        EXPECT_EQ(b.LineAdrN[row], 3500);
        EXPECT_EQ(b.LineWordKazuN[row], 0);
    }
    for (std::int32_t row : b.AdrLineN) EXPECT_EQ(row, 330);
}

TEST(BasicData, BoundedSettersAndGettersReportAndCorrect)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    platform::ScopedConsoleCapture capture;

    // Index 2 is accepted with no output; 3 is out of range, so the index becomes 0 and the
    // message names the allowed range 0 to 2 and the method.
    b.SetTextEdIndex(2);
    EXPECT_EQ(b.TextEditorIndex, 2);
    EXPECT_EQ(capture.Text(), "");
    b.SetTextEdIndex(3);
    EXPECT_EQ(b.TextEditorIndex, 0);
    EXPECT_EQ(capture.Text(),
              "PrgError: index < 0 || 2 < index\nThe index was corrected to be zero.\n"
              "TBasicData::SetTextEdIndex(int)\n");

    b.SetBusyModeIndex(1);
    EXPECT_EQ(b.BusyModeIndex, 1);
    // BusyModeIndex gets the same correction: -1 becomes 0.
    b.SetBusyModeIndex(-1);
    EXPECT_EQ(b.BusyModeIndex, 0);

    capture.Clear();
    b.PrgKazuInFile = 2;
    b.StartLineN[1] = 40;
    b.EndLineN[1] = 55;
    EXPECT_EQ(b.GetStartLine(1), 40);
    EXPECT_EQ(b.GetEndLine(1), 55);
    EXPECT_EQ(capture.Text(), "");
    // With PrgKazuInFile at 2, index 2 is one past the last program, so GetEndLine returns its
    // sentinel -9991 and GetStartLine returns -9990, each with its own message.
    EXPECT_EQ(b.GetEndLine(2), -9991);
    EXPECT_EQ(capture.Text(), "Prg Error; (b->GetPrgKazuInFile() <= i) GetEndLine()");
    capture.Clear();
    EXPECT_EQ(b.GetStartLine(2), -9990);
    EXPECT_EQ(capture.Text(), "Prg Error: (b->GetPrgKazuInFile() <= i) GetStartLine()");
    // Indexes that are no table slot are refused the same way.
    b.PrgKazuInFile = 50;
    // Both 7 and -1 are below the program count of 50, yet they are still refused with the same
    // sentinels.
    EXPECT_EQ(b.GetStartLine(7), -9990);
    EXPECT_EQ(b.GetEndLine(-1), -9991);
}

TEST(BasicData, SourceFileNameIsWidenedAsUtf8)
{
    auto objects = MakeFreshObjects();
    // The narrow name is kept as given, and the wide name is that text decoded from UTF-8 to
    // UTF-16.
    objects->basic.SetSrcFileName("src/ソース.txt");
    EXPECT_EQ(objects->basic.SrcFilename, "src/ソース.txt");
    EXPECT_EQ(objects->basic.SrcFilenameW, u"src/ソース.txt");
}

TEST(BasicData, ClearingEmptiesTheRecordsOfOneFamily)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    b.vecSrcA.emplace_back(std::string("a"));
    b.vecSrcW.emplace_back(std::u16string(u"w"));
    b.vecSrcW[0].vecWord.emplace_back();
    b.PrgKazuInFile = 2;
    b.ReservedMrySize = 100;
    // ClearSrcDataWAll empties only the wide records, but it also zeroes PrgKazuInFile and
    // ReservedMrySize, which both families share.
    b.ClearSrcDataWAll();
    EXPECT_TRUE(b.vecSrcW.empty());
    EXPECT_EQ(b.vecSrcA.size(), 1u);
    EXPECT_EQ(b.PrgKazuInFile, 0);
    EXPECT_EQ(b.ReservedMrySize, 0);
    b.ClearSrcDataAAll();
    EXPECT_TRUE(b.vecSrcA.empty());
}

TEST(LineAccessors, ProgramOfALineAndItsRangeErrors)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    b.vecSrcA.emplace_back(std::string("a"));
    b.vecSrcA.back().PrgNrOfLine = 3;
    b.vecSrcW.emplace_back(std::u16string(u"w"));
    b.vecSrcW.back().PrgNrOfLine = 4;
    platform::ScopedConsoleCapture capture;

    EXPECT_EQ(GetPrgNrOfLineA(0), 3);
    EXPECT_EQ(GetPrgNrOfLineW(0), 4);
    EXPECT_EQ(capture.Text(), "");
    EXPECT_EQ(GetPrgNrOfLineA(1), 0);
    EXPECT_EQ(capture.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  5793E102\n");
    capture.Clear();
    EXPECT_EQ(GetPrgNrOfLineW(-1), 0);
    EXPECT_EQ(capture.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  41D6\n");
}

TEST(ProgramAccessors, NegativeStartAddressIsReportedAndReturned)
{
    platform::ScopedConsoleCapture capture;
    PrgDataA a;
    a.AbAdrAtStart = 12;
    // A start address of zero or more passes silently; a negative one is printed but still
    // returned unchanged, so the caller sees the bad value.
    EXPECT_EQ(GetAbAdrAtStartA(a), 12);
    EXPECT_EQ(capture.Text(), "");
    PrgDataW w;
    w.AbAdrAtStart = -3;
    EXPECT_EQ(GetAbAdrAtStartW(w), -3);
    EXPECT_EQ(capture.Text(), "Prg. Error: -3=AbAdrAtStart < 0\n");
}

class DateTimeText : public ::testing::Test {
protected:
    // Each test in this fixture reads the same fixed local time instead of the system clock.
    void SetUp() override
    {
        platform::SetLocalNowForTests([](platform::LocalDateTime& now) {
            now = platform::LocalDateTime{2019, 5, 1, 9, 5, 7, 3};
            return true;
        });
    }
    // An empty function removes the fixed clock, so it does not outlast the test.
    void TearDown() override { platform::SetLocalNowForTests({}); }
};

TEST_F(DateTimeText, EnglishAndJapaneseWithAFixedClock)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    b.LangIndex = 1;
    // LangIndex 1 gives the English text; 0 and -1 both give the Japanese text, which comes back
    // in CP932 and is converted to UTF-8 to compare.
    EXPECT_EQ(GetDateTimeStrA(256), "Wednesday May 1, 2019(R1)  9:5:7s");
    b.LangIndex = 0;
    EXPECT_EQ(platform::Cp932ToUtf8(GetDateTimeStrA(256)), "作成日時：2019年5月1日 9時5分7秒");
    b.LangIndex = -1;
    EXPECT_EQ(platform::Cp932ToUtf8(GetDateTimeStrA(b, 256)), "作成日時：2019年5月1日 9時5分7秒");
}

TEST_F(DateTimeText, IsCutToTheBufferWithoutSplittingACharacter)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    b.LangIndex = 1;
    // The size is the buffer in bytes, terminator included: 10 leaves nine bytes, exactly
    // "Wednesday"; a size of 0 gives empty text.
    EXPECT_EQ(GetDateTimeStrA(b, 10), "Wednesday");
    EXPECT_EQ(GetDateTimeStrA(b, 0), "");
    b.LangIndex = 0;
    // 作成日時 are eight bytes; a ninth cannot hold half of "：".
    EXPECT_EQ(platform::Cp932ToUtf8(GetDateTimeStrA(b, 10)), "作成日時");
}

TEST_F(DateTimeText, UnreadableClockGivesAnEmptyTextAndAMessage)
{
    // This replaces SetUp's fixed clock with one whose read fails; the result is empty text plus
    // the message, not a partial date.
    platform::SetLocalNowForTests([](platform::LocalDateTime&) { return false; });
    auto objects = MakeFreshObjects();
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(GetDateTimeStrA(64), "");
    EXPECT_EQ(capture.Text(), "Invalid argument to _localtime64_s.");
}

}  // namespace
