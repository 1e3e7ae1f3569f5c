// Line and program records: construction, copies, the operand buffers and
// the per-program slot allocation.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/src_data.h"
#include "model_test_support.h"
#include "platform/console_sink.h"

namespace {

using model_test::FreshObjects;
using model_test::MakeFreshObjects;

TEST(SrcData, NewRecordHasFourEmptySlotBuffersAndNoFieldBuffer)
{
    const SrcDataA a;
    const SrcDataW w;
    EXPECT_FALSE(a.OprndComChH().has_value());
    EXPECT_FALSE(w.OprndComChH().has_value());
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(a.OprndChH(k).has_value());
        EXPECT_EQ(a.OprndChH(k)->capacity, 25u);
        EXPECT_TRUE(a.OprndChH(k)->StartsWithNul());
        ASSERT_TRUE(w.OprndChH(k).has_value());
        EXPECT_EQ(w.OprndChH(k)->capacity, 25u);
    }
    EXPECT_EQ(a.word_kazu, 0);
    EXPECT_FALSE(a.LabelUsedFlag);
    EXPECT_TRUE(a.vecWord.empty());
}

TEST(SrcData, CopiesKeepTextsAndBuffersAndShareNothing)
{
    std::vector<SrcDataA> lines;
    SrcDataA first(std::string("LAB\tLD\tGR1,X"));
    first.OpText = "LD";
    first.OprndField = "GR1,X";
    first.OprndComLen = first.OprndField.size();
    ASSERT_EQ(first.NewOprndComChHP_ASD("test"), 0);
    first.OprndComChH()->Set(first.OprndField);
    ASSERT_EQ(first.NewOprnd1ChHP_ASD(40, "test"), 40);
    first.OprndChH(1)->Set("GR1,");
    first.vecWord.push_back(WordData{0x1010, 0, 0, 0, "DS"});
    lines.push_back(first);
    // Growing the vector copies or moves every record.
    for (int i = 0; i < 50; ++i) lines.emplace_back(std::string("\tNOP"));

    const SrcDataA& copy = lines.front();
    EXPECT_EQ(copy.RawText, "LAB\tLD\tGR1,X");
    ASSERT_TRUE(copy.OprndComChH().has_value());
    EXPECT_EQ(copy.OprndComChH()->text, "GR1,X");
    EXPECT_EQ(copy.OprndComChH()->capacity, 5u + 25u);
    ASSERT_TRUE(copy.OprndChH(1).has_value());
    EXPECT_EQ(copy.OprndChH(1)->text, "GR1,");
    EXPECT_EQ(copy.OprndChH(1)->capacity, 40u);
    ASSERT_EQ(copy.vecWord.size(), 1u);
    EXPECT_EQ(copy.vecWord[0].WordTag, "DS");

    // The copy and the original are independent.
    lines.front().OprndChH(1)->Set("GR2,");
    EXPECT_EQ(first.OprndChH(1)->text, "GR1,");
}

TEST(SrcData, SlotFamiliesReadAsNewUntilWrittenAndCopiesShareNothing)
{
    SrcDataW w(std::u16string(u"\tLD\tGR1,X"));
    const SrcDataW& fresh = w;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(fresh.OprndAry(k).empty());
        EXPECT_TRUE(fresh.OprndStrN(k).empty());
        EXPECT_TRUE(fresh.OprndStrP(k).empty());
    }
    EXPECT_THROW(w.OprndAry(0), std::out_of_range);
    EXPECT_THROW(fresh.OprndStrP(5), std::out_of_range);

    w.OprndAry(2) = u"X";
    w.OprndStrN(2) = u"X";
    w.OprndChH(3)->Set(u"GR3");
    SrcDataW copy = w;
    copy.OprndAry(2) = u"Y";
    copy.OprndStrN(2) = u"Y";
    copy.OprndChH(3)->Set(u"GR4");
    EXPECT_EQ(w.OprndAry(2), u"X");
    EXPECT_EQ(w.OprndStrN(2), u"X");
    EXPECT_EQ(w.OprndChH(3)->text, u"GR3");
    EXPECT_EQ(w.OprndChH(3)->capacity, 25u);

    // A moved record keeps what was written.
    SrcDataW moved = std::move(copy);
    EXPECT_EQ(moved.OprndAry(2), u"Y");
    EXPECT_EQ(moved.OprndChH(3)->text, u"GR4");
    EXPECT_EQ(moved.RawText, u"\tLD\tGR1,X");
}

TEST(SrcData, BufferOperationsFollowTheirSizes)
{
    SrcDataW w;
    w.OprndComLen = 300;
    EXPECT_EQ(w.NewOprndComChHP_WSD("t"), 0);
    EXPECT_EQ(w.OprndComChH()->capacity, 325u);
    EXPECT_TRUE(w.OprndComChH()->StartsWithNul());

    // A buffer never holds more than its size allows.
    EXPECT_EQ(w.NewOprnd2ChHP_WSD(4, "t"), 4);
    EXPECT_EQ(w.OprndChH(2)->Set(u"ABCDEF"), 3u);
    EXPECT_EQ(w.OprndChH(2)->text, u"ABC");

    // Size 0 leaves the slot without a buffer.
    EXPECT_EQ(w.NewOprnd3ChHP_WSD(0, "t"), 0);
    EXPECT_FALSE(w.OprndChH(3).has_value());
}

TEST(SrcData, TheBufferOfAnEmptyFieldReadsAsMadeAndIsMadeWhenWritten)
{
    // A NOP line: an empty field gets its buffer of 25 characters.
    SrcDataW w(std::u16string(u"\tNOP"));
    ASSERT_EQ(w.NewOprndComChHP_WSD("t"), 0);
    const SrcDataW& read = w;
    ASSERT_TRUE(read.OprndComChH().has_value());
    EXPECT_EQ(read.OprndComChH()->capacity, 25u);
    EXPECT_TRUE(read.OprndComChH()->StartsWithNul());
    const SrcDataW copy = w;
    EXPECT_TRUE(copy.OprndComChH().has_value());
    EXPECT_EQ(copy.OprndComChH()->capacity, 25u);

    // Writing the family makes the buffer as it read; the copy keeps its own.
    w.OprndChH(1)->Set(u"GR1");
    ASSERT_TRUE(read.OprndComChH().has_value());
    EXPECT_EQ(read.OprndComChH()->capacity, 25u);
    w.OprndComChH()->Set(u"GR1,X");
    EXPECT_EQ(read.OprndComChH()->text, u"GR1,X");
    EXPECT_TRUE(copy.OprndComChH()->StartsWithNul());

    // Made again for a longer field, or taken away, it is an ordinary buffer.
    SrcDataA a;
    ASSERT_EQ(a.NewOprndComChHP_ASD("t"), 0);
    a.OprndComLen = 10;
    ASSERT_EQ(a.NewOprndComChHP_ASD("t"), 0);
    EXPECT_EQ(std::as_const(a).OprndComChH()->capacity, 35u);
    a.OprndComChH().reset();
    EXPECT_FALSE(std::as_const(a).OprndComChH().has_value());
}

TEST(SrcData, FailedAllocationIsReportedAndLeavesNoBuffer)
{
    platform::ScopedConsoleCapture capture;
    SrcDataA a;
    EXPECT_EQ(a.NewOprnd1ChHP_ASD(-5, "11z2ED8"), -1);
    EXPECT_FALSE(a.OprndChH(1).has_value());
    EXPECT_EQ(capture.Text(), "Error of new char[]\n11z2ED8\n");

    capture.Clear();
    SrcDataW w;
    w.OprndComLen = UINT64_MAX - 3;
    EXPECT_EQ(w.NewOprndComChHP_WSD("CopyTag"), -1);
    EXPECT_FALSE(w.OprndComChH().has_value());
    EXPECT_NE(capture.Text().find("Error of new wchar_t[]"), std::string::npos);
    EXPECT_NE(capture.Text().find("atStrWCopyTag\n"), std::string::npos);
}

// A program of five lines, START through END, with lines that the slot
// allocation must skip. Returns the index of the program.
template <class Line, class Prg, class Text>
void BuildProgram(std::vector<Line>& lines, std::vector<Prg>& prgs, const Text& dc, const Text& ld,
                  const Text& field)
{
    auto make = [&](const Text& op, const Text& oprnd, bool with_field_buffer, bool empty_buffer) {
        Line line;
        line.OpText = op;
        line.OprndField = oprnd;
        line.AfterLabelText = op + oprnd + oprnd;  // some length beyond the field
        if (with_field_buffer) {
            line.OprndComLen = oprnd.size();
            line.NewOprndComChHP("t");
            if (!empty_buffer) line.OprndComChH()->Set(oprnd);
        }
        lines.push_back(line);
    };
    make(Text(), Text(), false, false);  // 0: a line before the program
    make(ld, field, true, false);        // 1: START line position (visited)
    make(dc, field, true, false);        // 2: DC: keeps its 25-character slots
    make(ld, field, false, false);       // 3: no operand-field buffer yet
    make(ld, field, true, true);         // 4: the buffer starts with NUL
    make(ld, Text(), true, false);       // 5: no operand field
    make(Text(), field, true, false);    // 6: no opcode
    make(ld, field, true, false);        // 7: END line position (not visited)
    Prg prg;
    prg.StartLine = 1;
    prg.EndLine = 7;
    prgs.push_back(prg);
}

template <class Line>
std::vector<std::size_t> SlotCapacities(const Line& line)
{
    std::vector<std::size_t> sizes;
    for (int k = 1; k <= 4; ++k) sizes.push_back(line.OprndChH(k) ? line.OprndChH(k)->capacity : 0);
    return sizes;
}

TEST(NewOprndsOfPrg, VisitsExactlyTheLinesThatCarryOperands)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    BuildProgram(b.vecSrcA, b.vecPrgA, std::string("DC"), std::string("LD"), std::string("GR1,ADR"));
    BuildProgram(b.vecSrcW, b.vecPrgW, std::u16string(u"DC"), std::u16string(u"LD"), std::u16string(u"GR1,ADR"));

    EXPECT_EQ(NewOprndsOfPrgA(0), 0);
    EXPECT_EQ(NewOprndsOfPrgW(0), 0);

    const std::vector<std::size_t> initial(4, 25);
    const std::size_t grown = 2 + 7 + 7 + 25;  // AfterLabelText's length + 25
    const std::vector<std::size_t> reallocated(4, grown);
    const std::vector<std::vector<std::size_t>> expected = {
        initial, reallocated, initial, initial, initial, initial, initial, initial,
    };
    for (std::size_t j = 0; j < expected.size(); ++j) {
        EXPECT_EQ(SlotCapacities(b.vecSrcA[j]), expected[j]) << "narrow line " << j;
        EXPECT_EQ(SlotCapacities(b.vecSrcW[j]), expected[j]) << "wide line " << j;
    }

    // A program index that names no program changes nothing.
    EXPECT_EQ(NewOprndsOfPrgA(1), 0);
    EXPECT_EQ(NewOprndsOfPrgW(-1), 0);
}

TEST(IsNonEmptyOprnd, TellsAbsentFromEmptyAndSetsTheFlagOnlyForPresentBuffers)
{
    auto objects = MakeFreshObjects();
    TBasicData& b = objects->basic;
    TCorrectScode& cs = objects->checker;
    b.vecSrcA.emplace_back(std::string("x"));
    b.vecSrcW.emplace_back(std::u16string(u"x"));
    SrcDataA& a = b.vecSrcA[0];
    SrcDataW& w = b.vecSrcW[0];

    // Narrow: slot 1 exists and is empty; the field buffer is absent.
    cs.OprndAriFlag = 7;
    EXPECT_FALSE(IsNonEmptyOprndA(cs, 0, 1));
    EXPECT_EQ(cs.OprndAriFlag, 0);
    cs.OprndAriFlag = 7;
    EXPECT_FALSE(IsNonEmptyOprndA(cs, 0, 0));
    EXPECT_EQ(cs.OprndAriFlag, 7);
    a.OprndChH(2)->Set("GR1");
    EXPECT_TRUE(IsNonEmptyOprndA(cs, 0, 2));
    EXPECT_EQ(cs.OprndAriFlag, 1);

    // Wide: without OprndComChH() every text counts as absent.
    w.OprndChH(2)->Set(u"GR1");
    cs.OprndAriFlag = 7;
    EXPECT_FALSE(IsNonEmptyOprndW(cs, 0, 2));
    EXPECT_EQ(cs.OprndAriFlag, 7);
    w.OprndComLen = 3;
    w.NewOprndComChHP_WSD("t");
    EXPECT_TRUE(IsNonEmptyOprndW(0, 2));
    EXPECT_EQ(cs.OprndAriFlag, 1);
    EXPECT_FALSE(IsNonEmptyOprndW(0, 0));
    EXPECT_EQ(cs.OprndAriFlag, 0);

    // Out-of-range lines and texts give false and leave the flag.
    cs.OprndAriFlag = 7;
    EXPECT_FALSE(IsNonEmptyOprndA(cs, 1, 1));
    EXPECT_FALSE(IsNonEmptyOprndW(cs, 0, 5));
    EXPECT_FALSE(IsNonEmptyOprndA(cs, -1, 1));
    EXPECT_EQ(cs.OprndAriFlag, 7);
}

}  // namespace
