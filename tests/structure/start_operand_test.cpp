#include "structure/start_operand.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class StartOperandTest : public StructureTest {
protected:
    // The members of "WP" and "NaW"/"NWW" on the test's objects.
    int WP(std::int32_t prg, std::int32_t line, std::int32_t)
    {
        return structure::CkStartAdrOperand<line_access::WideBuffer>(ctx_, structure::kCkStartAdrOperandWP, prg, line);
    }
    int NW(std::int32_t prg, std::int32_t line, std::int32_t)
    {
        return structure::CkStartAdrOperand<line_access::WideInline>(ctx_, structure::kCkStartAdrOperandNW, prg, line);
    }

    // Two programs as the instruction checks and an earlier address pass
    // leave them. MAIN starts at 100; BEGIN is three lines below its START
    // line, with lines of 1 and 2 words between. SUB's START line holds 40.
    void Build(const std::u16string& operand)
    {
        Lines({u"MAIN START X", u" NOP", u" LD GR1,A", u"BEGIN LD GR2,A", u" RET", u" END", u"SUB START",
               u"LOCAL RET", u" END"});
        const std::u16string labels[] = {u"MAIN", u"", u"", u"BEGIN", u"", u"", u"SUB", u"LOCAL", u""};
        const int words[] = {2, 1, 2, 2, 1, 0, 1, 1, 0};
        for (std::size_t k = 0; k < 9; ++k) {
            Line(k).LabelText = labels[k];
            Line(k).word_kazu = words[k];
            Line(k).LineAdr = 900 + static_cast<int>(k);  // stale addresses of an earlier pass
        }
        Line(6).LineAdr = 40;
        Line(0).OprndStrP1 = operand;
        Line(0).OprndStrN1 = operand;
        Line(0).Word1 = 7;
        Line(0).Word2 = 77;
        AddPrg(0, 5, u"MAIN").AbAdrAtStart = 100;
        AddPrg(6, 8, u"SUB");
    }
};

TEST_F(StartOperandTest, OperandsOnRecords)
{
    const struct {
        const char* name;
        std::u16string operand;
        int result;
        int word1, word2, word_kazu;
        int errors_wp, errors_nw;
        int used_line;  // the line marked referenced, -1 none
        bool sub_called;
    } cases[] = {
        {"no operand", u"", 0, 0, 0, 1, 0, 0, -1, false},
        {"a label of the program", u"BEGIN", 0, 0x6400, 105, 2, 0, 0, 3, false},
        {"its own name", u"MAIN", 0, 0x6400, 100, 2, 0, 0, 0, false},
        {"another program", u"SUB", 0, 0x6400, 40, 2, 0, 0, 6, true},
        {"a label of another program", u"LOCAL", 1, 7, 77, 2, 1, 1, -1, false},
        {"invalid character", u"AB-C", 1, 7, 77, 2, 2, 2, -1, false},
        {"digit first", u"1ST", 1, 7, 77, 2, 1, 1, -1, false},
        {"nine characters", u"ABCDEFGHI", 1, 7, 77, 2, 1, 1, -1, false},
        {"eight characters are searched", u"ABCDEFGH", 1, 7, 77, 2, 1, 1, -1, false},
        {"lower case", u"begin", 1, 7, 77, 2, 2, 2, -1, false},
        // "WP" also runs the full-width space and character checks on it.
        {"full-width space", u"A\u3000B", 1, 7, 77, 2, 5, 3, -1, false},
    };
    using Check = int (*)(const line_access::Ctx&, const structure::StartOperandDesc&, std::int32_t, std::int32_t);
    const struct {
        const char* name;
        Check check;
        const structure::StartOperandDesc* desc;
        bool wp;
    } members[] = {
        {"WP", structure::CkStartAdrOperand<line_access::WideBuffer>, &structure::kCkStartAdrOperandWP, true},
        {"NW", structure::CkStartAdrOperand<line_access::WideInline>, &structure::kCkStartAdrOperandNW, false},
    };
    for (const auto& m : members) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(m.name) + ": " + c.name);
            basic_.ClearSrcDataW();
            Build(c.operand);
            checker_.ResetMsgCounts();
            msgs_.ClearMsgList();
            EXPECT_EQ(m.check(ctx_, *m.desc, 0, 0), c.result);
            EXPECT_EQ(Line(0).Word1, c.word1);
            EXPECT_EQ(Line(0).Word2, c.word2);
            EXPECT_EQ(Line(0).word_kazu, c.word_kazu);
            EXPECT_EQ(checker_.ErrorKazu, m.wp ? c.errors_wp : c.errors_nw);
            for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(Line(k).LabelUsedFlag, static_cast<int>(k) == c.used_line) << k;
            EXPECT_EQ(basic_.vecPrgW[1].CalledFlag, c.sub_called);
            EXPECT_FALSE(basic_.vecPrgW[0].CalledFlag);
        }
    }
}

TEST_F(StartOperandTest, OutOfRangeIndexesAreRejectedSilently)
{
    Build(u"BEGIN");
    EXPECT_EQ(WP(5, 0, 2), 1);
    EXPECT_EQ(WP(0, 50, 2), 1);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(Line(0).Word1, 7);
}

TEST_F(StartOperandTest, MessagesOfWP)
{
    Build(u"AB-C");
    WP(0, 0, 2);
    const std::string invalid =
        "Error : line 1: \n"
        "No uppercase alphanumeric characters are found in the address constant of  \"AB-C\" . \n"
        "The address constant must be written in uppercase alphanumeric letters. \n";
    const std::string no_match =
        "Error : line 1:  \"AB-C\" \nNo label or program name matches the address constant of  \"AB-C\" . \n";
    EXPECT_EQ(Out(), invalid + no_match);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgSubject, u" \"AB-C\" ");
    EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 0);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "Error : line 1: ",
                               "No uppercase alphanumeric characters are found in the address constant of  \"AB-C\" . ",
                               "The address constant must be written in uppercase alphanumeric letters. "}));

    Lang(0);
    ClearOut();
    basic_.ClearSrcDataW();
    Build(u"ABCDEFGHI");
    WP(0, 0, 2);
    EXPECT_EQ(Out(), "エラー： 1 行目：  \"ABCDEFGHI\" \n アドレス定数は８文字以内の制限がある。\n9 文字ある。\n");
}

TEST_F(StartOperandTest, MessagesOfNW)
{
    Build(u"AB-C");
    NW(0, 0, 2);
    EXPECT_EQ(Out(),
              "AB-C: Error : line 1: A non-alphanumeric letter is found in the address constant of  \"AB-C\" . "
              "The address constant should be written in uppercase alphanumeric letters. \n"
              "Error : line 1:  \"AB-C\" . \nThe address constant does not match any label or program name. \n");
    EXPECT_TRUE(msgs_.MsgListW.empty());
    Lang(0);
    ClearOut();
    basic_.ClearSrcDataW();
    Build(u"ABCDEFGHI");
    NW(0, 0, 2);
    EXPECT_EQ(Out(), "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n");
}

}  // namespace
