#include "structure/start_end_presence.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class PresenceTest : public StructureTest {};

TEST_F(PresenceTest, ResultsAndLastLines)
{
    const struct {
        const char* name;
        std::vector<std::u16string> lines;
        int result;
        std::int32_t last_start;
        std::int32_t last_end;
    } cases[] = {
        {"empty file", {}, -1, structure::kNoLine, structure::kNoLine},
        {"START but no END", {u"MAIN START", u" RET"}, -3, 0, structure::kNoLine},
        {"a later START after the last END",
         {u"A START", u"", u"", u"", u"", u"", u"", u"", u"", u" END", u"", u"B START", u" RET"}, -4, 11, 9},
        {"a misplaced first END is left to the split",
         {u" END", u"", u"A START", u"", u"", u"", u"", u"", u" END"}, 0, 2, 8},
        {"keyword anywhere: SEND and STARTX count", {u"STARTX DC 1", u" JUMP SEND"}, 0, 0, 1},
        {"both words in a comment", {u"A LD GR1,B ;START END"}, 0, 0, 0},
        {"a comment line has an empty working text", {u"", u" START", u" END"}, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(c.lines);
        session_.ResetMsgCounts();
        EXPECT_EQ(StartEnd10NWB(), c.result);
        EXPECT_EQ(session_.LastStartLine, c.last_start);
        if (c.result != -1) {
            EXPECT_EQ(session_.LastEndLine, c.last_end);
        }
        EXPECT_EQ(session_.ErrorKazu, c.result == 0 ? 0 : 1);
    }
}

TEST_F(PresenceTest, MessagesAndRecordsInBothLanguages)
{
    Lines({});
    StartEnd10NWB();
    EXPECT_EQ(Out(), "Error : START directive is not found anywhere. \nSTART assembler instruction is expected. \n");
    ASSERT_EQ(msgs_.MsgListW.size(), 1u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 0);
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 100);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"START directive is not found anywhere. ",
                                                     "START assembler instruction is expected. "}));

    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    Lines({u"MAIN START", u" RET"});
    StartEnd10NWB();
    EXPECT_EQ(Out(), "エラー： END アセンブラ命令 が どこにもない。\n");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"END アセンブラ命令 が どこにもない。"}));

    ClearOut();
    msgs_.ClearMsgList();
    Lines({u"A START", u" END", u"B START"});
    EXPECT_EQ(StartEnd10NWB(), -4);
    EXPECT_EQ(Out(), "エラー： 3 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n");
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 2);

    Lang(1);
    ClearOut();
    EXPECT_EQ(StartEnd10NWB(), -4);
    EXPECT_EQ(Out(), "Error : line 3: END is expected to be followed after START. \n");
}

}  // namespace
