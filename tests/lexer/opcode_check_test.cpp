// The opcode word check: the unrecognised word and its usual reasons, in the
// four record pipelines side by side.

#include "lexer/opcode_check.h"

#include "lexer/line_split.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::WithAccess;

class OpcodeCheck : public LexerTest {
protected:
    // One program: START, the given lines (UTF-8, or CP932 bytes as they
    // stand for a narrow pipeline), END.
    int Check(const RecordPipe& p, std::initializer_list<std::string_view> body, bool cp932 = false)
    {
        std::vector<std::string> all{"P START"};
        for (std::string_view b : body) all.emplace_back(b);
        all.emplace_back(" END");
        if (p.narrow()) {
            basic.vecSrcA.clear();
            basic.vecPrgA.clear();
        } else {
            basic.vecSrcW.clear();
            basic.vecPrgW.clear();
        }
        for (const std::string& t : all) {
            if (!p.narrow()) {
                WideLines({t});
                continue;
            }
            SrcDataA line(cp932 ? t : lexer_test::A(t));
            line.WorkText = line.RawText;
            basic.vecSrcA.push_back(line);
        }
        lines.AddProgram(p, 0, static_cast<std::int32_t>(all.size()) - 1);
        return WithAccess(p, [&]<class A>() {
            lexer::SplitLabelOpOprnd<A>(ctx, *p.line, 0);
            cs.ResetMsgCounts();
            ClearOut();
            return lexer::CkOpStr<A>(ctx, *p.line, 0);
        });
    }
};

TEST_F(OpcodeCheck, KnownWordsAndLinesWithoutWordPass)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Check(p, {" LD GR1,A", "", "LAB", " RPUSH", " RPOP", " NOP", " RET", "A DC 1", "B DS 2", " SVC 1",
                            " IN X,Y", " OUT X,Y", " CALL Q", " PUSH 0", " POP GR1", " JUMP L", " SLL GR1,1"}),
                  0);
        EXPECT_EQ(Out(), "");
        EXPECT_EQ(cs.ErrorKazu, 0);
    }
}

TEST_F(OpcodeCheck, FindingsAndCountsOfTheFirstUnknownWord)
{
    const struct {
        const char* line;
        int errors;
    } cases[] = {
        {" ld GR1,A", 2},           // unknown, lowercase
        {" LD, GR1,A", 2},          // unknown, comma
        {" RETX ; RET;", 3},        // unknown, comment mark (counted twice)
        {" RETX \tRET;", 3},        // the form with the TAB
        {" RETURN GR1", 1},         // RET inside, but no faulty form in the raw line
        {" LD　GR1,A", 3},          // unknown, the service, the own test
        {" ADD GR1,A", 1},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.line);
            EXPECT_EQ(Check(p, {" NOP", c.line, " XYZ"}), -c.errors);
            EXPECT_EQ(cs.ErrorKazu, c.errors);
            EXPECT_EQ(Out().find("XYZ"), std::string::npos);  // only the first unknown word
        }
    }
}

// Texts per pipeline and language: a column for the narrow pipelines and
// one for the wide ones; the Japanese texts are alike.
TEST_F(OpcodeCheck, UnknownWordAndLowercaseTexts)
{
    const std::string narrow =
        "Error : line 2 \"ld\"  is not an assembler, machine, or macro instruction. \n"
        "A valid instruction code is required. \n"
        "Error : line 2: A lowercase letter is found in 'ld'. \n";
    const std::string wide =
        "Error : line 2 \"ld\"  is not an assembler, machine, or macro instruction. \n\n"
        "Error : line 2: A lowercase letter is found. in ld. \n";
    const std::string japanese =
        "エラー： 2 行目：  \"ld\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  "
        "正しい 命令語 の記述が必要です。 \n"
        "エラー： 2 行目： : 演算子 ld の中に小文字がある。\n";
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        msgs.ClearMsgList();
        Check(p, {" ld GR1,A"});
        EXPECT_EQ(Out(), p.narrow() ? narrow : wide);
        if (p.narrow()) {
            EXPECT_TRUE(msgs.MsgListW.empty());
        } else {
            ASSERT_EQ(msgs.MsgListW.size(), 2u);
            EXPECT_EQ(msgs.MsgListW[0].MsgLine, 1);
            EXPECT_EQ(RecordLine(0, 0), " \"ld\"  is not an assembler, machine, or macro instruction. \n");
            EXPECT_EQ(msgs.MsgListW[1].MsgLine, 1);
            EXPECT_EQ(RecordLine(1, 0), "A lowercase letter is found. in ld. ");
        }

        Lang(0);
        msgs.ClearMsgList();
        Check(p, {" ld GR1,A"});
        EXPECT_EQ(Out(), japanese);
        if (!p.narrow()) {
            EXPECT_EQ(RecordLine(1, 0), "演算子 ld の中に小文字がある。");
        }
    }
}

TEST_F(OpcodeCheck, CommentMarkAndCommaTexts)
{
    const std::string narrow =
        "Error : line 2 \"RETX\"  is not an assembler, machine, or macro instruction. \n"
        "A valid instruction code is required. \n"
        "Error :  \" RET;\" : NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. "
        "One space or more are expected between the opcode and a comment mark(;).\n"
        "Example 1: RPUSH ;Comments (Good)\n"
        "Example 2: RPUSH;Comments  (Error)\n"
        "Spec. 2. 1, Table (4) Row 3.\n";
    const std::string wide =
        "Error : line 2 \"RETX\"  is not an assembler, machine, or macro instruction. \n\n"
        "Error :  \" RET;\" : \n"
        "NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. \n"
        "One space or more are expected between the opcode and a comment mark(;).\n"
        "Example 1: RPUSH ;Comments (Good)\n"
        "Example 2: RPUSH;Comments  (Error)\n"
        "Spec. 2. 1, Table (4) Row 3.\n";
    const std::string comma =
        "エラー： 2 行目：  \"LD,\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  "
        "正しい 命令語 の記述が必要です。 \n"
        "エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 ";
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        msgs.ClearMsgList();
        Check(p, {" RETX ; RET;"});
        EXPECT_EQ(Out(), p.narrow() ? narrow : wide);
        if (!p.narrow()) {
            ASSERT_EQ(msgs.MsgListW.size(), 2u);
            EXPECT_EQ(RecordLine(1, 0), " \" RET;\" : ");
            EXPECT_EQ(RecordLine(1, 5), "Spec. 2. 1, Table (4) Row 3.");
        }

        Lang(0);
        msgs.ClearMsgList();
        Check(p, {" LD, GR1"});
        EXPECT_EQ(Out(), p.narrow() ? comma : comma + "\n");  // the narrow text leaves its line open
        EXPECT_EQ(msgs.MsgListW.size(), p.narrow() ? 0u : 1u);  // the comma files no record
    }
}

TEST_F(OpcodeCheck, FullWidthSpaceInTheWord)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        msgs.ClearMsgList();
        Check(p, {" LD　GR1,A"});
        if (p.narrow()) {
            EXPECT_NE(Out().find("Error : line 2:  \"LD　GR1,A\" : A full-width is found. "), std::string::npos);
            EXPECT_NE(Out().find("Error: A full-width space is found.\n"), std::string::npos);
            EXPECT_TRUE(msgs.MsgListW.empty());
        } else {
            EXPECT_NE(Out().find("Error : line 2:  \"LD　GR1,A\" : \n"), std::string::npos);
            EXPECT_NE(Out().find("Error: A full-width letter is found. \n"), std::string::npos);
            EXPECT_EQ(msgs.MsgListW.size(), 3u);
        }
    }
}

// Narrow words are walked by character: a trail byte is never half of a
// full-width space, nor a letter.
TEST_F(OpcodeCheck, NarrowWordsAreWalkedByCharacter)
{
    for (const RecordPipe& p : {test_support::kAP, test_support::kNA}) {
        SCOPED_TRACE(p.name);
        // A trail byte 0x81 followed by '@' is no full-width space: "求" is 0x8B 0x81.
        EXPECT_EQ(Check(p, {"\x20L\x8b\x81@"}, true), -1);
        EXPECT_EQ(Out().find("full-width"), std::string::npos);
        // A lowercase letter, walked by character: the trail byte 'a' of 0x82 0x61 (a full-width B) is no letter.
        EXPECT_EQ(Check(p, {"\x20L\x82\x61"}, true), -1);
        EXPECT_EQ(Check(p, {" ld,"}), -3);
        EXPECT_NE(Out().find("Error : line 2: A lowercase letter is found in 'ld,'. \n"
                             "Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. "),
                  std::string::npos);
        // A no-operand word behind a lead byte is no part of the word: 0x83 'N' is one character.
        EXPECT_EQ(Check(p, {"\x20\x83NOP ; NOP;"}, true), -1);
    }
}

}  // namespace
