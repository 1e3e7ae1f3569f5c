// Where the dump of mode "NH" takes its rows, labels and source lines.

#include <gtest/gtest.h>

#include <memory>

#include "machine/loader/char_table_dump_source.h"
#include "platform/codecs.h"
#include "support/char_table_rows.h"

namespace {

class CharTableDumpTest : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    std::unique_ptr<Tcomet2> m = std::make_unique<Tcomet2>();

    void SetUp() override
    {
        o.basic.ClearBasicDataNH();
        o.Source({"MAIN START", "A DS 0", "LOOP LD GR1,A", " RET", " END"});
        // Two labels at one address: A on a DS 0 row, LOOP on the next row.
        o.checker.LabelRowCS[0] = "MAIN";
        o.checker.LabelRowCS[1] = "A";
        o.checker.LabelRowCS[2] = "LOOP";
        o.checker.RowAdrCS[0] = 0;
        o.checker.RowAdrCS[1] = 1;
        o.checker.RowAdrCS[2] = 1;
        o.checker.SetLabelKazuInFile();
        o.labels.CopyLabel(o.checker);
        o.basic.AdrLineN[0] = 0;
        o.basic.AdrLineN[1] = 2;
        o.basic.AdrLineN[2] = 2;
        o.basic.AdrLineN[3] = 3;
        m->maxAdr = 4;
    }
};

TEST_F(CharTableDumpTest, RowsLabelsAndSourceRows)
{
    const loader::CharTableDumpSource source(o.basic, o.labels, *m);
    EXPECT_EQ(source.RowEnd(), 14);
    EXPECT_EQ(source.ReservedAreaEnd(), 3);
    EXPECT_EQ(source.LabelsAt(1).utf8, "A LOOP");
    EXPECT_EQ(source.LabelsAt(1).columns, 6u);
    EXPECT_EQ(source.LabelsAt(2).utf8, "");
    EXPECT_EQ(source.LongestLabels(), 6u);
    EXPECT_EQ(source.LineAt(2), 2);
    EXPECT_EQ(source.LineAt(5), -1);  // no row
    std::string out;
    EXPECT_TRUE(source.AppendSource(out, 2, 1));
    EXPECT_EQ(out, "LOOP LD GR1,A");
    out.clear();
    EXPECT_TRUE(source.AppendSource(out, 3, 3));
    EXPECT_EQ(out, "           RET");  // ten blanks before a row without a label
    EXPECT_FALSE(source.AppendSource(out, 6, 4));
}

TEST_F(CharTableDumpTest, RowsStayWithinTheMemory)
{
    m->maxAdr = 3495;
    EXPECT_EQ(loader::CharTableDumpSource(o.basic, o.labels, *m).RowEnd(), 3500);
}

// After a run that stored past the laid words, the rows reach the highest
// address stored; the dash line stays at the end of the laid words.
TEST_F(CharTableDumpTest, RowsReachTheHighestAddressStored)
{
    m->maxStoredAdr = 40;
    const loader::CharTableDumpSource source(o.basic, o.labels, *m);
    EXPECT_EQ(source.RowEnd(), 51);
    EXPECT_EQ(source.ReservedAreaEnd(), 3);
    m->maxStoredAdr = 3499;
    EXPECT_EQ(loader::CharTableDumpSource(o.basic, o.labels, *m).RowEnd(), 3500);
}

}  // namespace
