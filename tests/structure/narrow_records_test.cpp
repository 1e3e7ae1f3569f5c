// The check families are written once: a narrow member is a description
// (pipeline and texts) over the narrow records. These cases run the same
// families over CP932 lines with descriptions made here.
#include <gtest/gtest.h>

#include "structure/program_names.h"
#include "structure/program_split.h"
#include "structure_test_support.h"

namespace {

using findings::Kind;
using findings::Msg;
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
    constexpr Msg kNone = Msg(Kind::Error);
    constexpr structure::SplitFindings texts{
        kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
        Msg(Kind::Note).Counts(findings::Counter::None).Ja("1 個").En("There is one program found in it.{br}{br}"),
        kNone};
    const structure::SplitDesc desc{findings::kNA, &texts, &structure::kStartEndSpaceChecksW, false};
    // A double-byte character whose trail byte is 'S' does not hide START;
    // " \x83" "END" holds no END keyword (its E is a trail byte).
    NarrowLines({"MAIN START", " LD GR1,=\x82\x60", " RET", " JUMP \x83" "END", " END"});
    EXPECT_EQ(structure::StartEnd20<line_access::NarrowInline>(ctx_, session_, desc), 0);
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
    constexpr Msg kInvalid = Msg(Kind::Error).Ja("{head}ラベル {q1} の第 {2} 文字目{br}").En("{head}invalid at {2}{br}");
    constexpr Msg kLower = Msg(Kind::Error).Ja("英小文字 {2}{br}").En("lower at {2}{br}");
    constexpr structure::NameFindings found{kInvalid, kInvalid, kInvalid, kLower, kInvalid, kInvalid};
    const structure::PrgNameDesc desc{findings::kNA, {}, &found};
    NarrowLines({"A\x82\x61 START", " RET", " END"});  // A and a full-width B, whose trail byte is 'a'
    PrgDataA prg;
    prg.StartLine = 0;
    prg.EndLine = 2;
    basic_.vecPrgA.push_back(prg);
    EXPECT_EQ(structure::CkPrgName<line_access::NarrowInline>(ctx_, desc, 0), -3);
    EXPECT_EQ(Out(), "Error : line 1: invalid at 2\n");
    EXPECT_EQ(checker_.ErrorKazu, 1);
    Lang(0);
    ClearOut();
    structure::CkPrgName<line_access::NarrowInline>(ctx_, desc, 0);
    EXPECT_EQ(Out(), "エラー： 1 行目： ラベル  \"AＢ\"  の第 2 文字目\n");
}

}  // namespace
