// START/END labels of a program, text between programs and the placement of
// DC/DS lines: the per-program structure checks after the split.
#include <gtest/gtest.h>

#include <optional>

#include "structure/between_programs.h"
#include "structure/def_line.h"
#include "structure/start_end_labels.h"
#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class StartEndLabelsTest : public StructureTest {};

TEST_F(StartEndLabelsTest, RulesAndStamps)
{
    const struct {
        const char* name;
        std::u16string start_text;
        std::u16string end_text;
        int result;
        int errors;
    } cases[] = {
        {"label on START, none on END", u"MAIN START", u" END", 0, 0},
        {"START without label", u" START", u"EX END", 1, 1},  // END not looked at
        {"START beginning with a TAB", u"\tSTART", u" END", 1, 1},
        {"END with label", u"MAIN START", u"EX END", 1, 1},
        {"empty START text", u"", u" END", 1, 0},
        {"empty END text", u"MAIN START", u"", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        Lines({u"", c.start_text, u" LD GR1,A", u" RET", c.end_text});
        for (auto& line : basic_.vecSrcW) line.PrgNrOfLine = 7;
        AddPrg(1, 4);
        AddPrg(1, 4);
        checker_.ResetMsgCounts();
        EXPECT_EQ(StartEndNWCS(1), c.result);
        EXPECT_EQ(checker_.ErrorKazu, c.errors);
        for (std::size_t k = 0; k < 5; ++k) {
            const bool stamped = c.result == 0 && k >= 1 && k <= 3;
            EXPECT_EQ(Line(k).PrgNrOfLine, stamped ? 1 : 7) << k;
        }
    }
    EXPECT_EQ(StartEndNWCS(5), 1);  // not a program of the file
}

TEST_F(StartEndLabelsTest, MessagesAndRecords)
{
    Lines({u"MAIN START", u" RET", u"EX END ;x"});
    AddPrg(0, 2);
    StartEndNWCS(0);
    EXPECT_EQ(Out(),
              "Error : line 3:  \"EX END ;x\" \nA label is found at the left side of the END assembler instruction. "
              "It is of no use. \n");
    const MsgRecW& rec = msgs_.MsgListW.at(0);
    EXPECT_EQ(rec.MsgLine, 2);
    EXPECT_EQ(rec.MsgSubject, u" \"EX END ;x\" ");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "A label is found at the left side of the END assembler instruction. ",
                               "It is of no use. "}));
    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    StartEndNWCS(0);
    EXPECT_EQ(Out(),
              "エラー： 3 行目：  \"EX END ;x\" \nEND アセンブラ命令の左にラベルがある。 \n"
              "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） \n");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"END アセンブラ命令の左にラベルがある。 ",
                                                     "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） "}));
    ClearOut();
    Line(0).RawText = u" START";
    StartEndNWCS(0);
    EXPECT_EQ(Out(), "エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n");
}

class BetweenTest : public StructureTest {};

TEST_F(BetweenTest, FirstTextBetweenProgramsIsReported)
{
    const struct {
        const char* name;
        std::vector<std::u16string> gap1;  // lines between programs 1 and 2
        std::vector<std::u16string> gap2;  // between programs 2 and 3 (none: two programs)
        bool three;
        int result;
        std::int32_t line;
    } cases[] = {
        {"blank and comment lines", {u"", u""}, {}, false, 0, 0},
        {"a stray X", {u"", u"X"}, {}, false, -1, 4},
        {"only the first stray line", {u"Y"}, {u"Z"}, true, -1, 3},
        {"second gap", {u""}, {u"Z"}, true, -1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        std::vector<std::u16string> texts{u"A START", u" RET", u" END"};
        texts.insert(texts.end(), c.gap1.begin(), c.gap1.end());
        const auto s2 = static_cast<std::int32_t>(texts.size());
        texts.insert(texts.end(), {u"B START", u" RET", u" END"});
        AddPrg(0, 2);
        AddPrg(s2, s2 + 2);
        if (c.three) {
            texts.insert(texts.end(), c.gap2.begin(), c.gap2.end());
            const auto s3 = static_cast<std::int32_t>(texts.size());
            texts.insert(texts.end(), {u"C START", u" RET", u" END"});
            AddPrg(s3, s3 + 2);
        }
        Lines(texts);
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
        EXPECT_EQ(IsAnySrcOutsideSartEndNWCS(), c.result);
        EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
        if (c.result != 0) {
            ASSERT_EQ(msgs_.MsgListW.size(), 1u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, c.line);
        }
    }
}

TEST_F(BetweenTest, OneProgramIsNeverLookedAt)
{
    Lines({u"A START", u" END", u"X"});
    AddPrg(0, 1);
    EXPECT_EQ(IsAnySrcOutsideSartEndNWCS(), 0);
    EXPECT_EQ(Out(), "");
}

TEST_F(BetweenTest, MessagesWithAndWithoutTheFullWidthNote)
{
    Lines({u"A START", u" END", u"  X  ", u"B START", u" END"});
    AddPrg(0, 1);
    AddPrg(3, 4);
    EXPECT_EQ(IsAnySrcOutsideSartEndNWCS(), -1);
    EXPECT_EQ(Out(),
              "Error : line 3:  \"X\"  \n"
              ": There are some unknown string between two programs. "
              "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
              "is expected at the left side of the description.\n");
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"X\" ");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "Error : line 3:  \"X\"  ", ": There are some unknown string between two programs. ",
                               "There are some unknown string between END and START. ",
                               "It should be deleted. Or a comment mark(;) ",
                               "is expected at the left side of the description."}));

    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    Line(2).WorkText = u" \u3000 ";
    IsAnySrcOutsideSartEndNWCS();
    EXPECT_EQ(Out(),
              "エラー： 3 行目：  \"\u3000\" プログラムとプログラムの間にソースコードがある。"
              "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。コメント記号(;)を前置する、あるいは、削除する。\n"
              "それは「全角の空白」文字である。「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "プログラムとプログラムの間にソースコードがある。",
                               "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
                               "コメント記号(;)を前置する、あるいは、削除する。", "それは「全角の空白」文字である。",
                               "「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 "}));

    // A full-width space among other text gets no note.
    ClearOut();
    Line(2).WorkText = u"\u3000X";
    IsAnySrcOutsideSartEndNWCS();
    EXPECT_EQ(Out().find("それは"), std::string::npos);
}

class DefLineTest : public StructureTest {};

TEST_F(DefLineTest, DcAndDsStandBeforeEnd)
{
    const std::optional<std::int32_t> kNone;
    const struct {
        const char* name;
        std::vector<std::u16string> ops;  // opcode words from START to END
        int result;
        std::optional<std::int32_t> def_line;  // DefLine after the check (99: unchanged)
        std::int32_t line;                // the line reported
    } cases[] = {
        {"code, then DC and DS", {u"START", u"LD", u"ADDA", u"RET", u"DC", u"DS", u"END"}, 0, 5, 0},
        {"RET after DC", {u"START", u"LD", u"DC", u"RET", u"END"}, -1, 99, 3},
        {"first DC/DS named", {u"START", u"DS", u"LD", u"RET", u"DC", u"END"}, -1, 99, 2},
        {"no DC or DS", {u"START", u"LD", u"RET", u"END"}, 0, kNone, 0},
        {"blank, comment and label-only lines after the block", {u"START", u"RET", u"DC", u"", u"", u"END"}, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        Lines({u""});  // a line before the program
        for (const auto& op : c.ops) {
            SrcDataW line(op);
            line.OpText = op;
            basic_.vecSrcW.push_back(line);
        }
        AddPrg(1, static_cast<std::int32_t>(c.ops.size())).DefLine = 99;
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
        EXPECT_EQ(DetDefLineNWCS(0), c.result);
        EXPECT_EQ(basic_.vecPrgW[0].DefLine, c.def_line);
        EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
        if (c.result != 0) {
            EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, c.line);
        }
    }
}

TEST_F(DefLineTest, Messages)
{
    Lines({u"A START", u" DC 1", u" RET", u" END"});
    for (std::size_t k = 0; k < 4; ++k) Line(k).OpText = std::vector<std::u16string>{u"START", u"DC", u"RET", u"END"}[k];
    AddPrg(0, 3);
    DetDefLineNWCS(0);
    EXPECT_EQ(Out(),
              "Error : line 2: Prgram Nr. 1: Both DC and DS are assembler instructions. They must be described behind "
              "all the machine language instructions and macro instructions, and in front of END assembler "
              "instruction. \n");
    EXPECT_EQ(RecLines(0).size(), 2u);
    EXPECT_EQ(RecLines(0)[0], "Prgram Nr. 1: Both DC and DS are assembler instructions. ");
    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    DetDefLineNWCS(0);
    EXPECT_EQ(Out(),
              "エラー： 2 行目： 1 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END "
              "アセンブラ命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n");
    EXPECT_EQ(RecLines(0).size(), 1u);
}

}  // namespace
