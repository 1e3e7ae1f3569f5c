// Label syntax, duplicate labels and unreferenced labels.
#include <gtest/gtest.h>

#include "structure/label_syntax.h"
#include "structure/label_uses.h"
#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class LabelSyntaxTest : public StructureTest {};

// Each working text, the label stored and the findings (English, first
// line of each message after the head).
TEST_F(LabelSyntaxTest, LabelsAndFindings)
{
    const struct {
        const char* name;
        std::u16string work;
        std::u16string label;
        int errors;
    } cases[] = {
        {"indented line", u" LD GR1,A", u"", 0},
        {"empty line", u"", u"", 0},
        {"one blank", u" ", u"", 0},
        {"a TAB first", u"\tRET", u"", 0},
        {"label and instruction", u"LOOP LD GR1,A", u"LOOP", 0},
        {"label and nothing else", u"LOOP", u"LOOP", 1},
        {"reserved", u"GR0 DS 1", u"GR0", 1},
        {"GR8 is no register name", u"GR8 DS 1", u"GR8", 0},
        {"gr0 neither", u"gr0 DS 1", u"gr0", 2},  // first letter, characters
        {"GR00 neither", u"GR00 DS 1", u"GR00", 0},
        {"eight characters", u"ABCDEFGH DS 1", u"ABCDEFGH", 0},
        {"nine characters", u"ABCDEFGHI DS 1", u"ABCDEFGHI", 1},
        {"first letter and characters", u"ab1 DS 1", u"ab1", 2},
        {"a full-width space in the label", u"A\u3000B DS 1", u"A\u3000B", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines({u"MAIN START", c.work, u" END"});
        checker_.ResetMsgCounts();
        EXPECT_EQ(Label35GNWCS(0, 2), 0);
        EXPECT_EQ(Line(1).LabelText, c.label);
        EXPECT_EQ(Line(0).LabelText, u"MAIN");
        EXPECT_EQ(checker_.ErrorKazu, c.errors);
    }
}

TEST_F(LabelSyntaxTest, OnlyTheFirstLabelWithInvalidCharactersIsReported)
{
    Lines({u"MAIN START", u"", u"A-B DS 1", u"", u"C_D DS 1", u"ABCDEFGHI$ DC 1", u" END"});
    Label35GNWCS(0, 6);
    EXPECT_EQ(Out(),
              "Error : line 3: Non uppercase alphanumeric characters are found in the label of 'A-B'. \n"
              "Error : line 6:  \"ABCDEFGHI$\"   A label must be 1 to 8 characters in length. It includes 10 "
              "characters in it. \n");
    EXPECT_EQ(checker_.ErrorKazu, 2);
}

TEST_F(LabelSyntaxTest, NothingTestedWhenStartIsAfterEnd)
{
    Lines({u"LOOP", u"1X"});
    EXPECT_EQ(Label35GNWCS(1, 0), 0);
    EXPECT_EQ(Out(), "");
    EXPECT_TRUE(Line(0).LabelText.empty());
}

TEST_F(LabelSyntaxTest, MessagesInBothLanguages)
{
    Lines({u"MAIN START", u"LOOP", u"1X DS 1", u"GR3 DS 1", u"ABCDEFGHI DS 1", u" END"});
    Label35GNWCS(0, 5);
    EXPECT_EQ(Out(),
              "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n"
              "Error : line 3:  \"1X\" : The first letter of a label must be a capital alphabetical letter. \n"
              "A numeral cannot be used as the first letter of a label. \n"
              "Error : line 5:  \"ABCDEFGHI\"   A label must be 1 to 8 characters in length. It includes 9 characters "
              "in it. \n"
              "Error : line 4: GR3 is one of the reserved words(GR0-GR7). \n"
              "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) \n");
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"LOOP\" ");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               " \"LOOP\" : A label is detected. But there is not any instruction code in the line. "}));
    EXPECT_EQ(RecLines(3).size(), 2u);

    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    Label35GNWCS(0, 5);
    EXPECT_EQ(Out(),
              "エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n"
              "エラー： 3 行目：  \"1X\" : ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n"
              "エラー： 5 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字までに制限されている。 9 文字ある。\n"
              "エラー： 4 行目： ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）\n");
    EXPECT_EQ(RecLines(2), (std::vector<std::string>{" \"ABCDEFGHI\" ",
                                                     " ラベルの長さは 8 文字までに制限されている。 9 文字ある。"}));
    EXPECT_EQ(RecLines(3), (std::vector<std::string>{"ラベルに予約語(GR0 - GR7) は使えない。", "CASL2の仕様　2.1（注）"}));

    ClearOut();
    Lines({u"MAIN START", u"A-B DS 1", u" END"});
    Label35GNWCS(0, 2);
    EXPECT_EQ(Out(), "エラー： 2 行目： ラベル A-B に英大文字、 数字 以外の文字が使われている。 \n");
}

class LabelDoubleTest : public StructureTest {};

TEST_F(LabelDoubleTest, FirstPairOfAProgram)
{
    const struct {
        const char* name;
        std::vector<std::u16string> labels;  // LabelText of the lines 0..n-1
        int result;
        std::int32_t first;                  // record line of the pair
        const char* pair;                    // "line=i and line=j "
    } cases[] = {
        {"LOOP on lines 3, 7 and 9", {u"P", u"", u"LOOP", u"", u"", u"", u"LOOP", u"", u"LOOP"}, -1, 2,
         "line=3 and line=7 "},
        {"two duplicated labels: the first pair found", {u"P", u"B", u"A", u"A", u"B"}, -1, 1, "line=2 and line=5 "},
        {"case differs", {u"P", u"ABC", u"abc"}, 0, 0, nullptr},
        {"no labels", {u"", u"", u""}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        for (const auto& l : c.labels) {
            SrcDataW line(l);
            line.LabelText = l;
            basic_.vecSrcW.push_back(line);
        }
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
        EXPECT_EQ(CkLabelDoubleNWCS(0, static_cast<std::int32_t>(c.labels.size()) - 1), c.result);
        EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
        if (c.result != 0) {
            ASSERT_EQ(msgs_.MsgListW.size(), 1u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, c.first);
            EXPECT_EQ(RecLines(0).at(0), c.pair);
        }
    }
}

// A program of many labels: the pair reported is that of the first label
// written twice (by its first line), with its second line, whichever twin
// comes first in the file.
TEST_F(LabelDoubleTest, ManyLabelsGiveTheSamePairAsALineByLineSearch)
{
    constexpr std::int32_t kLabels = 20000;
    const struct {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> twins;  // (line written again, of line)
        const char* pair;                                          // nullptr: none
    } cases[] = {
        {"no label twice", {}, nullptr},
        {"a late label's twin comes before an early one's", {{kLabels + 1, 19000}, {kLabels + 2, 5}},
         "line=6 and line=20003 "},
        {"three lines of one label", {{9000, 7}, {15000, 7}}, "line=8 and line=9001 "},
        {"the last two lines", {{kLabels, kLabels - 1}}, "line=20000 and line=20001 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        basic_.vecSrcW.resize(kLabels + 3);
        for (std::int32_t i = 0; i < kLabels + 3; ++i) {
            basic_.vecSrcW[static_cast<std::size_t>(i)].LabelText = i == 0 ? u"MAIN" : u"L" + platform::Utf8ToUtf16Lenient(std::to_string(i));
        }
        for (const auto& [line, of] : c.twins) {
            basic_.vecSrcW[static_cast<std::size_t>(line)].LabelText = basic_.vecSrcW[static_cast<std::size_t>(of)].LabelText;
        }
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
        const int result = structure::CkLabelDouble<line_access::WideInline>(ctx_, structure::kCkLabelDoubleNWCS, 0,
                                                                              kLabels + 2);
        if (c.pair == nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(msgs_.MsgListW.empty());
            continue;
        }
        EXPECT_EQ(result, -1);
        EXPECT_EQ(checker_.ErrorKazu, 1);
        ASSERT_EQ(msgs_.MsgListW.size(), 1u);
        EXPECT_EQ(RecLines(0).at(0), c.pair);
    }
}

// Each program is searched over its own range, as the label check passes it.
TEST_F(LabelDoubleTest, SameLabelInTwoProgramsIsNoDuplicate)
{
    Lines({u"A START", u"LOOP NOP", u" END", u"B START", u"LOOP NOP", u" END"});
    EXPECT_EQ(Label35GNWCS(0, 2), 0);
    EXPECT_EQ(Label35GNWCS(3, 5), 0);
    EXPECT_EQ(checker_.ErrorKazu, 0);
    Lines({u"A START", u"LOOP NOP", u"LOOP NOP", u" END"});
    Label35GNWCS(0, 3);
    EXPECT_EQ(checker_.ErrorKazu, 1);
}

TEST_F(LabelDoubleTest, Messages)
{
    Lines({u"A START", u"LOOP NOP", u"LOOP NOP", u" END"});
    for (std::size_t k = 0; k < 3; ++k) Line(k).LabelText = k == 0 ? u"A" : u"LOOP";
    CkLabelDoubleNWCS(0, 3);
    EXPECT_EQ(Out(),
              "Error : line=2 and line=3 \nDuplication of a label of LOOP. \nThe label LOOP is already "
              "defined. \nEach of the labels must be unique in a program. \nThe same label must not be defined twice "
              "within a program.\n");
    EXPECT_EQ(RecLines(0).size(), 5u);
    // The texts name the label as written; the record's subject is quoted.
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"LOOP\" ");
    Lang(0);
    ClearOut();
    CkLabelDoubleNWCS(0, 3);
    EXPECT_EQ(Out(),
              "エラー： 2 行目 と 3 行目： 同じラベル LOOP が二つある。\n"
              "ラベルは同一プログラムの中で唯一(unique)でなければならない。\n"
              "ラベルを同一プログラムの中で二重に定義してはならない。 \n");
}

class LabelInUseTest : public StructureTest {};

// An unreferenced label is a note of the basic data: it never stops the
// assembly, and its record is filed as a memo with the whole line.
TEST_F(LabelInUseTest, UnreferencedLabelsAreNoted)
{
    Lines({u"MAIN START", u"LOOP NOP", u"USED NOP", u" RET", u"X END", u"SUB START", u"HERE RET", u" END"});
    const std::u16string labels[] = {u"MAIN", u"LOOP", u"USED", u"", u"X", u"SUB", u"HERE", u""};
    for (std::size_t k = 0; k < 8; ++k) Line(k).LabelText = labels[k];
    Line(2).LabelUsedFlag = true;
    AddPrg(0, 4, u"MAIN");
    AddPrg(5, 7, u"SUB");
    EXPECT_EQ(CkLabelInUseNWBD(), 0);
    EXPECT_EQ(Out(),
              "Note : line 2:  \"LOOP\"  Unreferenced label  \n"
              "Note : line 7:  \"HERE\"  Unreferenced label  \n");
    EXPECT_EQ(basic_.NoteKazu, 2);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(checker_.NoteKazu, 0);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 500);
    EXPECT_EQ(msgs_.MsgListW[0].MsgLabel, u"Memo: ");
    EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 1);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"Note : line 2:  \"LOOP\"  Unreferenced label  "}));

    Lang(0);
    ClearOut();
    msgs_.ClearMsgList();
    CkLabelInUseNWBD();
    EXPECT_EQ(Out(),
              "注意： 2 行目： ラベル  \"LOOP\"  は一度も参照されない。 \n"
              "注意： 7 行目： ラベル  \"HERE\"  は一度も参照されない。 \n");
    EXPECT_EQ(msgs_.MsgListW[0].MsgLabel, u"メモ； ");
}

}  // namespace
