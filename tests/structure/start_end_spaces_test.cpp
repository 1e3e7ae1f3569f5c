#include "structure/start_end_spaces.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class SpacesTest : public StructureTest {};

// Which line and which finding each check reports, and its result.
TEST_F(SpacesTest, FindingsAndResults)
{
    using Check = int (*)();
    const struct {
        const char* name;
        Check check;
        std::vector<std::u16string> lines;
        int result;
        std::int32_t line;  // record line, or -1 when the check files nothing
        const char* first_record_line;
    } cases[] = {
        {"END; beats a full-width space on the same line", CkEnd_LR_W, {u"A START", u" RET\u3000END ;x", u" END;"},
         -1, -1, nullptr},
        {"nothing found", CkEnd_LR_W, {u"A START", u" END"}, 0, -1, nullptr},
        {"START right", CkSTART_LR_W, {u"", u"MAIN START\u3000"}, -1, 1,
         "A full-width space is found at the right side of START statement. "},
        {"START left", CkSTART_LR_W, {u"MAIN\u3000START"}, -1, 0, "A full-width space is found before START statement. "},
        {"START; before a full-width space", CkSTART_LR_W, {u"MAIN\u3000START", u"B START;"}, -1, 0,
         "A full-width space is found before START statement. "},
        {"a comment counts", CkSTART_LR_W, {u"A LD GR1,B ;SEE START;"}, -1, 0,
         "A space is expected at the right side of START instruction. "},
        {"zen START right wins over left", DetSTARTatZenKakuSpaceW, {u"\u3000START\u3000"}, -1, -1, nullptr},
        {"zen START left", DetSTARTatZenKakuSpaceW, {u"MAIN\u3000START"}, -2, -1, nullptr},
        {"zen END right", DetENDatZenKakuSpaceW, {u" RET", u" END\u3000"}, -1, 1, " \"END\u3000\"  A full-width space is found at the end of END. "},
        {"zen END left, second faulty line ignored", DetENDatZenKakuSpaceW, {u"\u3000END", u" END\u3000"}, -2, 0,
         " \"\u3000END\"  A full-width space is found at the front of END. "},
        {"zen END none", DetENDatZenKakuSpaceW, {u" END;"}, 0, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(c.lines);
        session_.ResetMsgCounts();
        msgs_.ClearMsgList();
        EXPECT_EQ(c.check(), c.result);
        EXPECT_EQ(session_.ErrorKazu, c.result == 0 ? 0 : 1);
        EXPECT_EQ(checker_.ErrorKazu, 0);
        if (c.line < 0) {
            EXPECT_TRUE(msgs_.MsgListW.empty());
        } else {
            ASSERT_EQ(msgs_.MsgListW.size(), 1u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, c.line);
            EXPECT_EQ(RecLines(0).at(0), c.first_record_line);
        }
    }
}

TEST_F(SpacesTest, EndSurroundingsTextsLeaveTheLineOpen)
{
    Lines({u"A START", u" END;"});
    CkEnd_LR_W();
    EXPECT_EQ(Out(),
              " A space is expected at the right side of END instruction. "
              "(Spce. of CASl2: 2.1  (4) in a case of Without operand. ");
    Lang(0);
    ClearOut();
    Lines({u"A START", u" END\u3000"});
    CkEnd_LR_W();
    EXPECT_EQ(Out(), "エラー： 2 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　");
}

TEST_F(SpacesTest, StartSurroundingsJapaneseRecordsOneLinePerText)
{
    Lang(0);
    Lines({u"MAIN START;"});
    EXPECT_EQ(CkSTART_LR_W(), -1);
    EXPECT_EQ(Out(),
              "エラー： 1 行目： START の文字はある。けれども、 START の右に１個以上の空白が必要です。 \n"
              "（４．２　言語の仕様（４）オペランドなしの命令の場合） \n");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"START の文字はある。けれども、 ",
                                                     "START の右に１個以上の空白が必要です。 ",
                                                     "（４．２　言語の仕様（４）オペランドなしの命令の場合） "}));
}

TEST_F(SpacesTest, FullWidthSpaceMessagesShowThePatternQuoted)
{
    Lines({u"MAIN\u3000START"});
    DetSTARTatZenKakuSpaceW();
    EXPECT_EQ(Out(),
              "Error : line 1:  \"\u3000START\"  A full-width space at the front of START. \n"
              "A full-width space is not allowed to be used in casl2. \n"
              "A half-width space is allowed to be used in casl2. \n"
              "The full-width space should be deleted or replaced with a half-width space. \n");
    Lang(0);
    ClearOut();
    Lines({u"\u3000END"});
    DetENDatZenKakuSpaceW();
    EXPECT_EQ(Out(),
              "エラー： 1 行目：  \"\u3000END\"  END の左（直前）に全角の空白がある。　\n"
              " CASL2では全角の空白は使えない。　 CASL2では半角の空白を使う。\n");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{" \"\u3000END\"  END の左（直前）に全角の空白がある。　",
                                                     " CASL2では全角の空白は使えない。　",
                                                     " CASL2では半角の空白を使う。"}));
}

}  // namespace
