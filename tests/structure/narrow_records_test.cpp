// The check families are written once: a narrow member is a description
// (pipeline and texts) over the narrow records. These cases run the same
// families over CP932 lines with descriptions made here.
#include <gtest/gtest.h>

#include "structure/program_names.h"
#include "structure/program_split.h"
#include "structure/structure_records.h"
#include "structure_test_support.h"

namespace {

using structure::kArg1;
using structure::kArg2;
using structure::kBr;
using structure::Script;
using structure_test::StructureTest;

class NarrowRecordsTest : public StructureTest {
protected:
    void NarrowLines(std::initializer_list<std::string> texts)
    {
        basic_.vecSrcA.clear();
        for (const auto& t : texts) {
            SrcDataA line(t);
            line.WorkText = t;
            basic_.vecSrcA.push_back(line);
        }
    }
};

TEST_F(NarrowRecordsTest, SplitOverCp932Lines)
{
    structure::SplitTexts texts;
    texts.count_one = Script{{"1 個"}, {"There is one program found in it.", kBr, kBr}};
    const structure::SplitDesc desc{findings::kNA, &texts, &structure::kStartEndSpaceChecksW, false};
    // A double-byte character whose trail byte is 'S' does not hide START;
    // " \x83" "END" holds no END keyword (its E is a trail byte).
    NarrowLines({"MAIN START", " LD GR1,=\x82\x60", " RET", " JUMP \x83" "END", " END"});
    EXPECT_EQ(structure::StartEnd20<structure::NarrowRecords>(basic_, session_, desc), 0);
    EXPECT_EQ(Out(), "There is one program found in it.\n\n");
    EXPECT_TRUE(msgs_.MsgListW.empty());  // the narrow pipelines file no records
    ASSERT_EQ(basic_.vecPrgA.size(), 1u);
    EXPECT_EQ(basic_.vecPrgA[0].EndLine, 4);
    EXPECT_EQ(basic_.vecSrcA[1].CopyText, " LD GR1,=\x82\x60");
    EXPECT_TRUE(basic_.vecPrgW.empty());
}

// Positions count bytes in narrow text, and a trail byte is never taken for
// a lowercase letter.
TEST_F(NarrowRecordsTest, ProgramNameWithADoubleByteCharacter)
{
    const Script invalid{{"ラベル ", kArg1, " の第 ", kArg2, " 文字目", kBr}, {"invalid at ", kArg2, kBr}};
    const Script lower{{"英小文字 ", kArg2, kBr}, {"lower at ", kArg2, kBr}};
    const structure::PrgNameDesc desc{findings::kNA,
                                      {},
                                      {structure::NameHead::kPlain, &invalid},
                                      {structure::NameHead::kPlain, &invalid},
                                      {structure::NameHead::kPlain, &invalid},
                                      {structure::NameHead::kNone, &lower},
                                      {structure::NameHead::kPlain, &invalid},
                                      {structure::NameHead::kPlain, &invalid}};
    NarrowLines({"A\x82\x61 START", " RET", " END"});  // A and a full-width B, whose trail byte is 'a'
    PrgDataA prg;
    prg.StartLine = 0;
    prg.EndLine = 2;
    basic_.vecPrgA.push_back(prg);
    EXPECT_EQ(structure::CkPrgName<structure::NarrowRecords>(basic_, checker_, desc, 0), -3);
    EXPECT_EQ(Out(), "Error : line 1: invalid at 2\n");
    EXPECT_EQ(checker_.ErrorKazu, 1);
    Lang(0);
    ClearOut();
    structure::CkPrgName<structure::NarrowRecords>(basic_, checker_, desc, 0);
    EXPECT_EQ(Out(), "エラー： 1 行目： ラベル  \"AＢ\"  の第 2 文字目\n");
}

}  // namespace
