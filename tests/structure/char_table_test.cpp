// The structure families are written over the line access, so the
// char-table storage runs them too: its rows and cells, filled by hand.
#include <gtest/gtest.h>

#include "structure/between_programs.h"
#include "structure/label_uses.h"
#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class CharTableTest : public StructureTest {
protected:
    // Rows with their label cells, as the char-table label step leaves them.
    void Rows(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        std::int32_t i = 0;
        for (const auto& [row, label] : rows) {
            basic_.SrcRowN[static_cast<std::size_t>(i)] = row;
            checker_.LabelRowCS[static_cast<std::size_t>(i)] = label;
            ++i;
        }
        basic_.MaxLineKazuAText = i;
    }
};

TEST_F(CharTableTest, DuplicateLabelsInTheLabelCells)
{
    Rows({{"MAIN START", "MAIN"}, {"LOOP LD GR1,A", "LOOP"}, {" NOP", ""}, {"LOOP RET", "LOOP"}, {" END", ""}});
    const structure::LabelDoubleDesc desc{findings::kNH};
    EXPECT_EQ(structure::CkLabelDouble<line_access::CharTable>(ctx_, desc, 0, 4), -1);
    EXPECT_EQ(checker_.ErrorKazu, 1);
    // The char table prints the text it shares with the narrow pipelines.
    EXPECT_EQ(Out(),
              "Error : The label LOOP is already defined. Duplication of the same label of LOOP. line=2 and line=4 "
              "Each of the labels must be unique in a program. \n");
    EXPECT_TRUE(msgs_.MsgListW.empty());  // the char table files nothing
    // A range past the table's rows reads no row.
    checker_.ResetMsgCounts();
    EXPECT_EQ(structure::CkLabelDouble<line_access::CharTable>(ctx_, desc, 2, 100000), 0);
    EXPECT_EQ(checker_.ErrorKazu, 0);
}

TEST_F(CharTableTest, TextBetweenTheProgramTables)
{
    Rows({{"A START", "A"}, {" END", ""}, {"X", ""}, {"B START", "B"}, {" END", ""}});
    line_access::CharTable::AddProgram(ctx_, {0, 1});
    line_access::CharTable::AddProgram(ctx_, {3, 4});
    EXPECT_EQ(basic_.PrgKazuInFile, 2);
    const structure::BetweenDesc desc{findings::kNH};
    EXPECT_EQ(structure::TextBetweenPrograms<line_access::CharTable>(ctx_, desc), -1);
    EXPECT_EQ(checker_.ErrorKazu, 1);
    basic_.SrcRowN[2] = "";
    checker_.ResetMsgCounts();
    EXPECT_EQ(structure::TextBetweenPrograms<line_access::CharTable>(ctx_, desc), 0);
    EXPECT_EQ(checker_.ErrorKazu, 0);
}

}  // namespace
