// Spaces around START and END, in the four record pipelines side by side
// ("NA" and "AP" run the narrow members, "NWW" and "WP" the wide ones).
#include "structure/start_end_spaces.h"

#include <gtest/gtest.h>

#include <functional>

#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

// A check of both families: its narrow and its wide description.
struct Surround {
    // The narrow and wide descriptions of one surroundings check; Run dereferences one of them
    // according to the pipe's width.
    const structure::SurroundDesc* narrow;
    const structure::SurroundDesc* wide;
};
// The same pairing for the full-width space check. Run picks ZenSpaceCheck for it by overload on
// the argument type.
struct ZenSpace {
    const structure::ZenSpaceDesc* narrow;
    const structure::ZenSpaceDesc* wide;
};
// These four pairs are the checks the tables below select from. Both the narrow and the wide side
// of each pair point at static descriptions.
const Surround kStartLr{&structure::kCkSTART_LR_A, &structure::kCkSTART_LR_W};
const Surround kEndLr{&structure::kCkEnd_LR_A, &structure::kCkEnd_LR_W};
const ZenSpace kStartZen{&structure::kDetSTARTatZenKakuSpaceA, &structure::kDetSTARTatZenKakuSpaceW};
const ZenSpace kEndZen{&structure::kDetENDatZenKakuSpace, &structure::kDetENDatZenKakuSpaceW};

// Run has two overloads: a Surround argument runs SurroundingsCheck and a ZenSpace argument runs
// ZenSpaceCheck. Both run on the pipe's access type through WithAccess.
class SpacesTest : public StructureTest {
public:
    int Run(const RecordPipe& p, const Surround& check)
    {
        return WithAccess(p, [&]<class A>() {
            return structure::SurroundingsCheck<A>(ctx_, session_, p.narrow() ? *check.narrow : *check.wide);
        });
    }
    int Run(const RecordPipe& p, const ZenSpace& check)
    {
        return WithAccess(p, [&]<class A>() {
            return structure::ZenSpaceCheck<A>(ctx_, session_, p.narrow() ? *check.narrow : *check.wide);
        });
    }
};

// Which line and which finding each check reports, and its result. The
// narrow END check answers 1 on either side.
TEST_F(SpacesTest, FindingsAndResults)
{
    // The check field holds a callable, so one table can mix both overloads. result applies to
    // wide pipes and narrow_result to narrow ones. first_record_line is compared only when a wide
    // record is expected.
    const struct {
        const char* name;
        std::function<int(SpacesTest&, const RecordPipe&)> check;
        std::vector<std::string> lines;
        int result;
        int narrow_result;
        std::int32_t line;  // record line of the wide member, or -1 when it files nothing
        const char* first_record_line;
    } cases[] = {
        {"END; beats a full-width space on the same line", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kEndLr); },
         {"A START", " RET\u3000END ;x", " END;"}, -1, -1, -1, nullptr},
        {"nothing found", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kEndLr); }, {"A START", " END"}, 0, 0,
         -1, nullptr},
        {"START right", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartLr); }, {"", "MAIN START\u3000"},
         -1, -1, 1, "A full-width space is found at the right side of START statement. "},
        {"START left", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartLr); }, {"MAIN\u3000START"}, -1, -1,
         0, "A full-width space is found before START statement. "},
        {"START; before a full-width space", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartLr); },
         {"MAIN\u3000START", "B START;"}, -1, -1, 0, "A full-width space is found before START statement. "},
        {"a comment counts", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartLr); },
         {"A LD GR1,B ;SEE START;"}, -1, -1, 0, "A space is expected at the right side of START instruction. "},
        {"zen START right wins over left", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartZen); },
         {"\u3000START\u3000"}, -1, -1, -1, nullptr},
        {"zen START left", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kStartZen); }, {"MAIN\u3000START"},
         -2, -2, -1, nullptr},
        {"zen END right", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kEndZen); }, {" RET", " END\u3000"},
         -1, 1, 1, " \"END\u3000\"  A full-width space is found at the end of END. "},
        {"zen END left, second faulty line ignored", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kEndZen); },
         {"\u3000END", " END\u3000"}, -2, 1, 0, " \"\u3000END\"  A full-width space is found at the front of END. "},
        {"zen END none", [](SpacesTest& t, const RecordPipe& p) { return t.Run(p, kEndZen); }, {" END;"}, 0, 0, -1,
         nullptr},
    };
    // Each case runs on all four pipes, with message counts and the record list cleared for every
    // run so that counts and records belong to this call alone.
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Lines(p, c.lines);
            session_.ResetMsgCounts();
            msgs_.ClearMsgList();
            const int result = p.narrow() ? c.narrow_result : c.result;
            EXPECT_EQ(c.check(*this, p), result);
            // Every nonzero result, including the narrow END check's 1, raises the session count
            // to 1. checker_.ErrorKazu stays 0 because these checks count on the session.
            EXPECT_EQ(session_.ErrorKazu, result == 0 ? 0 : 1);
            EXPECT_EQ(checker_.ErrorKazu, 0);
            // Narrow members never file a record. A wide member files exactly one, at the given
            // line, whenever that line is not -1.
            if (c.line < 0 || p.narrow()) {
                EXPECT_TRUE(msgs_.MsgListW.empty());
            } else {
                ASSERT_EQ(msgs_.MsgListW.size(), 1u);
                EXPECT_EQ(msgs_.MsgListW[0].MsgLine, c.line);
                EXPECT_EQ(RecLines(0).at(0), c.first_record_line);
            }
        }
    }
}

// The END surroundings texts leave the line open: no head in English, and
// the narrow and wide wordings differ.
TEST_F(SpacesTest, EndSurroundingsTextsLeaveTheLineOpen)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        // "END;" has no space at the right of END. The English text starts with a blank instead of
        // an "Error : " head and ends without a newline, and it cites the specification
        // differently in the two families.
        Lines(p, {"A START", " END;"});
        Run(p, kEndLr);
        EXPECT_EQ(Out(), p.narrow() ? " A space is expected at the right side of END instruction. "
                                      "(Spce. 2.1 (4) in a case of Without operand. "
                                    : " A space is expected at the right side of END instruction. "
                                      "(Spce. of CASl2: 2.1  (4) in a case of Without operand. ");
        ClearOut();
        // The full-width space after END is reloaded here. The Japanese run below reuses these
        // lines without loading them again, and it prints the same text for both families, ending
        // in a full-width space with no newline.
        Lines(p, {"A START", " END\u3000"});
        Run(p, kEndLr);
        EXPECT_EQ(Out(), p.narrow() ? " There is a 2-byte space at the right side of END instruction. "
                                      "The 2-byte space is not allowed for use in CASL2. "
                                      "It should be replaced with a 1-byte space, or deleted. "
                                    : " A full-width space is found at the right side of END instruction. "
                                      "It is not allowed for use in CASL2. "
                                      "It should be deleted or replaced with a half-width space. ");
        Lang(0);
        ClearOut();
        Run(p, kEndLr);
        EXPECT_EQ(Out(), "エラー： 2 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　");
    }
}

// The wide START check breaks its lines and records one line per text; the
// narrow one prints on one line and leaves it open.
TEST_F(SpacesTest, StartSurroundingsInBothFamilies)
{
    // Japanese is set once for the whole loop. The narrow output stays on one line, with a double
    // blank after the first text, so the loop continues before the wide checks.
    Lang(0);
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        ClearOut();
        msgs_.ClearMsgList();
        Lines(p, {"MAIN START;"});
        EXPECT_EQ(Run(p, kStartLr), -1);
        if (p.narrow()) {
            EXPECT_EQ(Out(), "エラー： 1 行目： START の文字はある。けれども、  START の右に１個以上の空白が必要です。 "
                             "（４．２　言語の仕様（４）オペランドなしの命令の場合） ");
            continue;
        }
        // The wide member ends each text with a newline and files one record holding the same
        // three texts as separate lines.
        EXPECT_EQ(Out(),
                  "エラー： 1 行目： START の文字はある。けれども、 START の右に１個以上の空白が必要です。 \n"
                  "（４．２　言語の仕様（４）オペランドなしの命令の場合） \n");
        EXPECT_EQ(RecLines(0), (std::vector<std::string>{"START の文字はある。けれども、 ",
                                                         "START の右に１個以上の空白が必要です。 ",
                                                         "（４．２　言語の仕様（４）オペランドなしの命令の場合） "}));
    }
    Lang(1);
    ClearOut();
    // In English, the narrow START check for a full-width space on the left is checked on "NA"
    // only. It also prints on a single open line.
    Lines(test_support::kNA, {"MAIN\u3000START"});
    Run(test_support::kNA, kStartLr);
    EXPECT_EQ(Out(), " There is a 2-byte space at the left side of START instruction. "
                     "The 2-byte space is not allowed for use in CASL2. It should be replaced with a 1-byte space, "
                     "or deleted. ");
}

TEST_F(SpacesTest, FullWidthSpaceMessagesShowThePatternOrTheRestOfTheLine)
{
    // Each row holds one full-width space check, a one-line source, the language, and the expected
    // printed text for the narrow and the wide members.
    const struct {
        const ZenSpace* check;
        const char* line;
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {&kStartZen, "MAIN\u3000START", 1,
         "Error : line 1:  \"\u3000START\"  There is a 2-byte space at the front of START. "
         "A 2-byte space is not allowed to be used in casl2. A 1-byte space is allowed to be used in casl2. "
         "Remove off the 2-byte space at the front of the START. ",
         "Error : line 1:  \"\u3000START\"  A full-width space at the front of START. \n"
         "A full-width space is not allowed to be used in casl2. \n"
         "A half-width space is allowed to be used in casl2. \n"
         "The full-width space should be deleted or replaced with a half-width space. \n"},
        {&kEndZen, "\u3000END ;x", 0,
         "エラー： 1 行目： '\u3000END ;x' END の左（直前）に全角の空白がある。　\n"
         " CASL2では全角の空白は使えない。　\n CASL2では半角の空白を使う。\n",
         "エラー： 1 行目：  \"\u3000END\"  END の左（直前）に全角の空白がある。　\n"
         " CASL2では全角の空白は使えない。　 CASL2では半角の空白を使う。\n"},
        {&kEndZen, " END\u3000X", 1,
         "Error : line 1:  \"END\u3000X\"  A full-width space is found at the end of END. \n"
         "A full-width space is not allowed to be used in casl2.  \n"
         "Delete the full-width space at the end of the END. \n",
         "Error : line 1:  \"END\u3000\"  A full-width space is found at the end of END. \n"
         "A full-width space is not allowed to be used in casl2. \n"
         "Delete the full-width space at the end of the END. \n"},
    };
    // Every row runs on all four pipes, with output and records cleared before each run.
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.line);
            Lang(c.lang);
            ClearOut();
            msgs_.ClearMsgList();
            Lines(p, {c.line});
            Run(p, *c.check);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
        }
    }
    // The wide END record keeps one line per text, the first with the quoted
    // pattern.
    Lang(0);
    // Records are compared on "WP" only. Output is not cleared or checked here; only the three
    // record lines are.
    msgs_.ClearMsgList();
    Lines(test_support::kWP, {"\u3000END"});
    Run(test_support::kWP, kEndZen);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{" \"\u3000END\"  END の左（直前）に全角の空白がある。　",
                                                     " CASL2では全角の空白は使えない。　",
                                                     " CASL2では半角の空白を使う。"}));
}

}  // namespace
