// The character-literal builders, wide and narrow side by side.
#include "constants/literal_records.h"

#include "constants_test_support.h"

namespace {

using constants_test::A;
using constants_test::ConstantsTest;
using constants_test::W;

class LiteralRecordsTest : public ConstantsTest {
protected:
    void SetUp() override
    {
        ConstantsTest::SetUp();
        Lines({{"", "LD", "GR1,='x'", 2}, {"", "LD", "GR1,='x'", 2}});
    }
    // Builds the literal on line 1 in both families; the results must agree.
    int Build(const char* text)
    {
        const int w = constants::BuildCharLiteral<SrcDataW>(basic_, 1, std::u16string_view(W(text)));
        const int a = constants::BuildCharLiteral<SrcDataA>(basic_, 1, std::string_view(A(text)));
        EXPECT_EQ(w, a) << text;
        return w;
    }
    std::vector<int> Codes(const CompactVector<MoziData>& items)
    {
        std::vector<int> codes;
        for (const MoziData& m : items) codes.push_back(m.MoziCode);
        return codes;
    }
};

// A doubled apostrophe becomes one item with code 39, and "'あい'" yields the code points 0x3042 and
// 0x3044 from the CP932 text as well. WordKazu equals the item count, and the line's word_kazu
// stays at the 2 it was set to.
TEST_F(LiteralRecordsTest, OneItemPerCharacter)
{
    const struct {
        const char* text;
        std::vector<int> codes;
    } cases[] = {
        {"'AB'", {65, 66}}, {"'A''B'", {65, 39, 66}}, {"''''", {39}}, {"'あい'", {0x3042, 0x3044}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Build(c.text), 0);
        const auto& wide = basic_.vecSrcW[1].vecLiteConst;
        const auto& narrow = basic_.vecSrcA[1].vecLiteConst;
        ASSERT_EQ(wide.size(), 1u);
        ASSERT_EQ(narrow.size(), 1u);
        EXPECT_EQ(Codes(wide[0].vecMozi), c.codes);
        EXPECT_EQ(Codes(narrow[0].vecMozi), c.codes);
        EXPECT_EQ(wide[0].WordKazu, static_cast<int>(c.codes.size()));
        EXPECT_EQ(narrow[0].WordKazu, static_cast<int>(c.codes.size()));
        EXPECT_EQ(wide[0].vecMozi[0].WordKazu, 1);
        EXPECT_EQ(wide[0].vecMozi[0].SrcLine, 1);
        EXPECT_EQ(wide[0].vecMozi[0].Adr, 0);
        EXPECT_EQ(wide[0].StrW, W(c.text));
        EXPECT_EQ(narrow[0].StrA, A(c.text));
        EXPECT_EQ(narrow[0].StrW, W(c.text));
        EXPECT_EQ(basic_.vecSrcA[1].word_kazu, 2);
    }
}

TEST_F(LiteralRecordsTest, ShortTextsChangeNothing)
{
    EXPECT_EQ(Build("'AB'"), 0);
    EXPECT_EQ(Build("''"), -1);
    EXPECT_EQ(Build("'"), -1);
    EXPECT_EQ(basic_.vecSrcW[1].vecLiteConst.at(0).vecMozi.size(), 2u);
    EXPECT_EQ(basic_.vecSrcA[1].vecLiteConst.at(0).vecMozi.size(), 2u);
    // A line outside the records.
    EXPECT_EQ(constants::BuildCharLiteral<SrcDataW>(basic_, 7, u"'AB'"), -1);
}

}  // namespace
