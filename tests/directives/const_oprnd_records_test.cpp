#include "directives/const_oprnd_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/word_data.h"

namespace {

std::vector<int> Codes(const CompactVector<MoziData>& items)
{
    std::vector<int> codes;
    for (const MoziData& m : items) {
        EXPECT_EQ(m.WordKazu, 1);
        EXPECT_EQ(m.MoziW, 0);
        EXPECT_EQ(m.SrcLine, 0);
        EXPECT_EQ(m.Adr, 0);
        codes.push_back(m.MoziCode);
    }
    return codes;
}

// The split of both record families: one item per UTF-16 unit between the
// apostrophes, a doubled apostrophe one item.
TEST(ConstOprndRecords, SplitCharConstBothFamilies)
{
    const struct {
        std::u16string text;
        std::vector<int> codes;
    } cases[] = {
        {u"'A'", {65}},
        {u"'AB''D'", {65, 66, 39, 68}},
        {u"''''", {39}},
        {u"'こんにちは'", {0x3053, 0x3093, 0x306B, 0x3061, 0x306F}},
        {u"''", {}},
        {u"'", {}},  // shorter than its apostrophes: nothing read outside it
        {u"", {}},
    };
    for (const auto& c : cases) {
        TLiteConst narrow;
        narrow.StrW = c.text;
        EXPECT_EQ(SplitCharConst(narrow), static_cast<int>(c.codes.size()));
        EXPECT_EQ(Codes(narrow.vecMozi), c.codes);
        // Splitting again gives the same items, not twice as many.
        EXPECT_EQ(SplitCharConst(narrow), static_cast<int>(c.codes.size()));
        EXPECT_EQ(narrow.WordKazu, 0);  // the caller sets the count and the tag
        EXPECT_TRUE(narrow.DataTypeStrFlag.empty());

        TConstOprndW wide;
        wide.StrW = c.text;
        EXPECT_EQ(SplitCharConstW(wide), static_cast<int>(c.codes.size()));
        EXPECT_EQ(Codes(wide.vecMozi), c.codes);
    }
}

TEST(ConstOprndRecords, ResetCopyAndFree)
{
    TLiteConst a;
    a.StrA = "'AB'";
    a.StrW = u"'AB'";
    a.WordKazu = 2;
    a.Value = 7;
    a.DataTypeStrFlag = "CharConst";
    SplitCharConst(a);

    TLiteConst b;
    b.StrW = u"'XYZ'";
    SplitCharConst(b);
    CopyLiteConst(b, a);
    EXPECT_EQ(b.StrA, "'AB'");
    EXPECT_EQ(b.Value, 7);
    EXPECT_EQ(Codes(b.vecMozi), (std::vector<int>{65, 66}));
    EXPECT_EQ(&CopyLiteConst(a, a), &a);  // onto itself: unchanged
    EXPECT_EQ(a.StrA, "'AB'");
    EXPECT_EQ(a.vecMozi.size(), 2u);

    ResetLiteConst(b);
    EXPECT_TRUE(b.StrA.empty() && b.StrW.empty() && b.vecMozi.empty() && b.DataTypeStrFlag.empty());
    EXPECT_EQ(b.WordKazu + b.Value + b.Adr + b.LiteIndex, 0);
    FreeLiteConst(a);
    EXPECT_TRUE(a.vecMozi.empty());

    TConstOprndW w;
    w.StrW = u"'A'";
    w.DataTypeStrFlag = u"CharConst";
    InitConstOprndW(w);
    EXPECT_TRUE(w.StrW.empty() && w.DataTypeStrFlag.empty());
}

// A DS run stands for its count of words.
TEST(ConstOprndRecords, WordsOfExpandsRuns)
{
    std::vector<WordData> words(2);
    EXPECT_EQ(WordsOf(words), 2);
    words[1].RunKazu = 65035;
    EXPECT_EQ(WordsOf(words), 65036);
    EXPECT_EQ(WordsOf({}), 0);
}

}  // namespace
