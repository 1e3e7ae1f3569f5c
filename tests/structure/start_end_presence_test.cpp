// START and END presence and order, in the four record pipelines side by
// side ("NA" and "AP" run the narrow member, "NWW" and "WP" the wide one).
#include "structure/start_end_presence.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

class PresenceTest : public StructureTest {
protected:
    int Check(const RecordPipe& p)
    {
        // Narrow pipes run the kStartEnd10NA description and wide pipes kStartEnd10NWB, both
        // through the same StartEnd10 template. WithAccess supplies the pipe's access type as A,
        // so only the description and the access type change between pipes.
        const structure::PresenceDesc& d = p.narrow() ? structure::kStartEnd10NA : structure::kStartEnd10NWB;
        return WithAccess(p, [&]<class A>() { return structure::StartEnd10<A>(ctx_, session_, d); });
    }
};

TEST_F(PresenceTest, ResultsAndLastLines)
{
    // Each case gives the source lines, the value Check returns, and the LastStartLine and
    // LastEndLine that the session should hold afterwards. Line numbers are 0-based, and kNoLine
    // means no such line was found.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int result;
        std::int32_t last_start;
        std::int32_t last_end;
    } cases[] = {
        {"empty file", {}, -1, structure::kNoLine, structure::kNoLine},
        {"START but no END", {"MAIN START", " RET"}, -3, 0, structure::kNoLine},
        {"a later START after the last END", {"A START", "", "", "", "", "", "", "", "", " END", "", "B START", " RET"},
         -4, 11, 9},
        {"a misplaced first END is left to the split", {" END", "", "A START", "", "", "", "", "", " END"}, 0, 2, 8},
        {"keyword anywhere: SEND and STARTX count", {"STARTX DC 1", " JUMP SEND"}, 0, 0, 1},
        {"both words in a comment", {"A LD GR1,B ;START END"}, 0, 0, 0},
        {"a comment line has an empty working text", {"", " START", " END"}, 0, 1, 2},
        {"no keyword inside a double-byte character", {"\u30b4TART DC 1", " END"}, -1, structure::kNoLine,
         structure::kNoLine},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Lines(p, c.lines);
            // The message counts are reset after loading, so ErrorKazu reflects only this check: 1
            // for any nonzero result and 0 for success.
            session_.ResetMsgCounts();
            EXPECT_EQ(Check(p), c.result);
            EXPECT_EQ(session_.LastStartLine, c.last_start);
            // A result of -1 means no START was found, as in the empty file and the double-byte
            // line. LastEndLine is not compared in those cases.
            if (c.result != -1) {
                EXPECT_EQ(session_.LastEndLine, c.last_end);
            }
            EXPECT_EQ(session_.ErrorKazu, c.result == 0 ? 0 : 1);
        }
    }
}

TEST_F(PresenceTest, MessagesAndRecordsInBothLanguages)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        Lines(p, {});
        Check(p);
        const char* word = p.narrow() ? "description" : "directive";
        EXPECT_EQ(Out(), "Error : START " + std::string(word) +
                             " is not found anywhere. \nSTART assembler instruction is expected. \n");
        if (!p.narrow()) {
            ASSERT_EQ(msgs_.MsgListW.size(), 1u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 0);
            EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 100);
            EXPECT_EQ(RecLines(0), (std::vector<std::string>{"START directive is not found anywhere. ",
                                                             "START assembler instruction is expected. "}));
        } else {
            EXPECT_TRUE(msgs_.MsgListW.empty());
        }

        ClearOut();
        // START without END prints the END message instead. The same lines stay loaded for the
        // Japanese run below, which calls Check without reloading.
        Lines(p, {"MAIN START", " RET"});
        Check(p);
        EXPECT_EQ(Out(), "Error : END " + std::string(word) +
                             " is not found anywhere. \nEND assembler instruction is expected. \n");

        Lang(0);
        ClearOut();
        msgs_.ClearMsgList();
        Check(p);
        EXPECT_EQ(Out(), "エラー： END アセンブラ命令 が どこにもない。\n");
        if (!p.narrow()) {
            EXPECT_EQ(RecLines(0), (std::vector<std::string>{"END アセンブラ命令 が どこにもない。"}));
        }

        ClearOut();
        msgs_.ClearMsgList();
        Lines(p, {"A START", " END", "B START"});
        EXPECT_EQ(Check(p), -4);
        EXPECT_EQ(Out(), "エラー： 3 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n");
        if (!p.narrow()) {
            EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 2);
        }

        // The English run reuses the loaded lines and does not clear the record list, so only the
        // printed text is compared.
        Lang(1);
        ClearOut();
        EXPECT_EQ(Check(p), -4);
        EXPECT_EQ(Out(), "Error : line 3: END is expected to be followed after START. \n");
    }
}

}  // namespace
