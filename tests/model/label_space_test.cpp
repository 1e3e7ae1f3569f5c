// TLabelSpace: copying the checker's labels and the names at one address.

#include <gtest/gtest.h>

#include <string>

#include "model/label_space.h"
#include "model_test_support.h"
#include "platform/console_sink.h"

namespace {

using model_test::MakeFreshObjects;

struct LabelRow {
    int row;
    const char* name;
    std::int32_t adr;
    std::int32_t used;
};

void FillLabels(TCorrectScode& cs, std::initializer_list<LabelRow> rows)
{
    for (const LabelRow& r : rows) {
        const auto row = static_cast<std::size_t>(r.row);
        cs.LabelRowCS[row] = r.name;
        cs.RowAdrCS[row] = r.adr;
        cs.LabelUsedCS[row] = r.used;
    }
    cs.SetLabelKazuInFile();
}

TEST(LabelSpace, CopyLabelTakesTheLabelRowsInOrderAndEndsWithAMark)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    TLabelSpace& ls = objects->labels;
    FillLabels(cs, {{0, "MAIN", 0, 1}, {2, " ", 0, 0}, {4, "LOOP", 2, 0x101}, {9, "DATA", 6, 1}});

    EXPECT_EQ(ls.CopyLabel(), 0);
    EXPECT_EQ(ls.LabelKazu, 3);
    ASSERT_EQ(ls.LabelName.size(), 13u);
    EXPECT_EQ(ls.LabelName[1], "LOOP");
    EXPECT_EQ(ls.LabelNameStr[2], "DATA");
    EXPECT_EQ(ls.LabelLine[1], 4);
    EXPECT_EQ(ls.LabelAdr[2], 6);
    EXPECT_EQ(ls.LabelUsed[1], 0x01);  // the low byte of the flag
    EXPECT_TRUE(ls.IsEndMark(3));
    EXPECT_EQ(ls.LabelLine[3], -1);
    EXPECT_EQ(ls.LabelAdr[3], -1);
    EXPECT_EQ(ls.LabelUsed[3], 0xFF);
    // Entries after the end mark stay unset.
    EXPECT_EQ(ls.LabelAdr[4], -99);

    ls.FreeLabelSpace();
    EXPECT_TRUE(ls.LabelName.empty());
    std::string text;
    EXPECT_EQ(ls.GetLabelsAtAdr(0, text), 0);  // LabelKazu is kept, but there are no entries
}

TEST(LabelSpace, GetLabelsAtAdrJoinsTheLabelsOfOneAddress)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    TLabelSpace& ls = objects->labels;
    FillLabels(cs, {{1, "AB", 4, 0}, {2, "LONGER", 4, 0}, {3, "NEXT", 5, 0}});
    ls.CopyLabel();

    std::string text;
    EXPECT_EQ(ls.GetLabelsAtAdr(4, text), 9);
    EXPECT_EQ(text, "AB LONGER");
    EXPECT_EQ(ls.GetLabelsAtAdr(5, text), 4);
    EXPECT_EQ(text, "NEXT");
    EXPECT_EQ(ls.GetLabelsAtAdr(7, text), 0);
    EXPECT_EQ(text, "");
    // The end mark's address is no label's address.
    EXPECT_EQ(ls.GetLabelsAtAdr(-1, text), 0);
}

TEST(LabelSpace, NamesThatDoNotFitTheBufferAreLeftOut)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    TLabelSpace& ls = objects->labels;
    FillLabels(cs, {{0, "AAAAAAAA", 8, 0}, {1, "BBBBBBBB", 8, 0}, {2, "C", 8, 0}});
    ls.CopyLabel();
    std::string text;
    // 12 characters and the NUL: "AAAAAAAA" and " C" fit, " BBBBBBBB" does not.
    EXPECT_EQ(ls.GetLabelsAtAdr(8, text, 13), 10);
    EXPECT_EQ(text, "AAAAAAAA C");
    EXPECT_EQ(ls.GetLabelsAtAdr(8, text), 19);
    EXPECT_EQ(text, "AAAAAAAA BBBBBBBB C");
}

TEST(LabelSpace, ACountThatNoLongerMatchesIsReportedAndCannotOverrunTheTable)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    TLabelSpace& ls = objects->labels;
    FillLabels(cs, {{0, "A", 0, 0}});
    // Twelve more labels after the count was taken: more than the ten spare entries.
    for (int row = 1; row <= 12; ++row) cs.LabelRowCS[static_cast<std::size_t>(row)] = "L" + std::to_string(row);
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(ls.CopyLabel(), 0);
    EXPECT_EQ(ls.LabelKazu, 1);  // unchanged by the copy
    EXPECT_EQ(ls.LabelName.size(), 11u);
    EXPECT_TRUE(ls.IsEndMark(10));
    EXPECT_EQ(capture.Text(),
              "Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。\n"
              "LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(10, 1)\n"
              "CopyLabel(), LabelSpace  ADD36CB0\n");
}

}  // namespace
