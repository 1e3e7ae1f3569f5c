#include "structure/program_names.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

class PrgNameTest : public StructureTest {
protected:
    void OneProgram(const std::u16string& start_text)
    {
        basic_.ClearSrcDataW();
        Lines({u"", start_text, u" RET", u" END"});
        AddPrg(1, 3);
    }
};

TEST_F(PrgNameTest, NamesAndResults)
{
    const struct {
        const char* name;
        std::u16string start_text;
        int result;
        int errors;
        std::u16string stored;
    } cases[] = {
        {"valid", u"PRG1 START", 0, 0, u"PRG1"},
        {"no label", u" START", -1, 1, u""},
        {"digit first", u"1PRG START", -2, 1, u""},
        {"invalid character", u"PRG$ START", -3, 1, u""},
        {"invalid character and lower case", u"PRgx START", -3, 2, u""},
        {"nine characters", u"ABCDEFGHI START", -4, 1, u""},
        {"eight characters", u"ABCDEFGH START", 0, 0, u"ABCDEFGH"},
        {"register name", u"GR3 START", -5, 1, u""},
        // The full-width space check reports it too, and counts once more.
        {"full-width space", u"A\u3000B START", -3, 2, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneProgram(c.start_text);
        checker_.ResetMsgCounts();
        EXPECT_EQ(CkPrgNameNWCS(0), c.result);
        EXPECT_EQ(checker_.ErrorKazu, c.errors);
        EXPECT_EQ(basic_.vecPrgW[0].PrgName, c.stored);
        EXPECT_EQ(Line(1).LabelText, c.stored);
    }
    EXPECT_EQ(CkPrgNameNWCS(3), -1);
}

TEST_F(PrgNameTest, MessagesInEnglish)
{
    const struct {
        std::u16string start_text;
        const char* printed;
        std::vector<std::string> record;
    } cases[] = {
        {u" START", "Error : line 2: A label is expected at the left side of the START assembler instruction. \n",
         {"A label is expected at the left side of the START assembler instruction. "}},
        {u"1PRG START",
         "Error :  \"1PRG\" line 2: The first letter of a label must be a capital alphabetical letter. A numeral is not "
         "allowed to be used as the first letter of a label. \n",
         {"The first letter of a label must be a capital alphabetical letter. ",
          "A numeral is not allowed to be used as the first letter of a label. "}},
        {u"PRgx START",
         "Error :  \"PRgx\" line 2: A non-alpha-numeral character is found in the label of ' \"PRgx\" '. \n"
         "A lowercase letter is found in the label. It is not allowed to be used in a lebel of CASL2. \n",
         {"A non-alpha-numeral character is found in the label of ' \"PRgx\" '. "}},
        {u"ABCDEFGHI START",
         "Error :  \"ABCDEFGHI\" line 2: A label must be 1 to 8 characters in length. \n"
         "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n",
         {"A label must be 1 to 8 characters in length. ", "Label:  \"ABCDEFGHI\" : There are 9 letters in it. "}},
        {u"GR3 START", "Error :  \"GR3\" line 2: The reserved words(GR0-GR7) are not allowed in a label. \n",
         {"The reserved words(GR0-GR7) are not allowed in a label. "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        OneProgram(c.start_text);
        ClearOut();
        msgs_.ClearMsgList();
        CkPrgNameNWCS(0);
        EXPECT_EQ(Out(), c.printed);
        EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 1);
        EXPECT_EQ(RecLines(0), c.record);
    }
}

TEST_F(PrgNameTest, MessagesInJapanese)
{
    Lang(0);
    const struct {
        std::u16string start_text;
        const char* printed;
    } cases[] = {
        {u" START", "エラー： 2 行目： START アセンブラ命令の左にラベルが必要です。\n"},
        {u"1PRG START", "エラー：  \"1PRG\" 2 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n"},
        {u"PRgx START",
         "エラー：  \"PRgx\" 2 行目： ラベル  \"PRgx\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 \n"
         "ラベル  \"PRgx\"  の第 3 文字目に英小文字が使われている。 英小文字は使えない。 \n"},
        {u"ABCDEFGHI START",
         "エラー：  \"ABCDEFGHI\" 2 行目： ラベル の長さは８文字までの制限（仕様）がある。。 \n"
         " \"ABCDEFGHI\" : 9 文字ある。\n"},
        {u"GR3 START", "エラー： 2 行目： ラベルに予約語(GR0 - GR7) は使えない。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        OneProgram(c.start_text);
        ClearOut();
        msgs_.ClearMsgList();
        CkPrgNameNWCS(0);
        EXPECT_EQ(Out(), c.printed);
    }
    // The invalid-character record keeps the quoted name apart; the lower
    // case finding has no head and files the START line too.
    EXPECT_EQ(msgs_.MsgListW.size(), 1u);
    OneProgram(u"PRgx START");
    msgs_.ClearMsgList();
    CkPrgNameNWCS(0);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"ラベル  \"PRgx\" ",
                                                     " の第 3 文字目に英大文字、 数字 以外の文字が使われている。 "}));
    EXPECT_EQ(msgs_.MsgListW[1].MsgLine, 1);
    EXPECT_EQ(msgs_.MsgListW[1].MsgSubject, u" \"PRgx\" ");
}

class PrgNameDoubleTest : public StructureTest {};

TEST_F(PrgNameDoubleTest, FirstEqualPairIsReported)
{
    Lines({u"MAIN START", u" END", u"SUB START", u" END", u"SUB START", u" END", u"SUB START", u" END"});
    AddPrg(0, 1, u"MAIN");
    AddPrg(2, 3, u"SUB");
    AddPrg(4, 5, u"SUB");
    AddPrg(6, 7, u"SUB");
    basic_.ErrorKazu = 2;  // earlier errors of the basic data count in the result
    EXPECT_EQ(CkPrgNameDoubleNWBD(), -3);
    EXPECT_EQ(basic_.ErrorKazu, 3);
    EXPECT_EQ(checker_.ErrorKazu, 0);
    EXPECT_EQ(Out(),
              "Error :  \"SUB\"  is already defined. Duplication of the program name. \n"
              "Program 2, line 3 and Program 3, line 5.\n"
              "Their names must be unique each other. \n");
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 2);
    EXPECT_EQ(RecLines(0).size(), 3u);
    Lang(0);
    ClearOut();
    CkPrgNameDoubleNWBD();
    EXPECT_EQ(Out(),
              "エラー： プログラム名の重複：  \"SUB\"  が二つある。 \n"
              "プログラム2 と プログラム3 の名前 \n"
              "3 行目 と 5 行目にある。\n");
}

TEST_F(PrgNameDoubleTest, DistinctNamesPass)
{
    Lines({u"MAIN START", u" END", u"SUB START", u" END"});
    AddPrg(0, 1, u"MAIN");
    AddPrg(2, 3, u"SUB");
    EXPECT_EQ(CkPrgNameDoubleNWBD(), 0);
    EXPECT_EQ(Out(), "");
}

class PrgNameInUseTest : public StructureTest {};

TEST_F(PrgNameInUseTest, ProgramsNeverCalledAreWarnedAbout)
{
    Lines({u"MAIN START", u" END", u"SUB START", u" END", u"SUB2 START", u" END"});
    AddPrg(0, 1, u"MAIN");
    AddPrg(2, 3, u"SUB").CalledFlag = true;
    AddPrg(4, 5, u"SUB2");
    EXPECT_EQ(CkPrgNameInUseNWBD(), 0);
    EXPECT_EQ(Out(),
              "Warning : line 5: \nA program of the \"SUB2\" is never executed, becasue it is not called by any other "
              "program. \n");
    EXPECT_EQ(basic_.WarningKazu, 1);
    EXPECT_EQ(Errors(), 0);
    ASSERT_EQ(msgs_.MsgListW.size(), 1u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 200);
    EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 4);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "Warning : line 5: ",
                               "A program of the \"SUB2\" is never executed, becasue it is not called by any other "
                               "program. "}));
    Lang(0);
    ClearOut();
    CkPrgNameInUseNWBD();
    EXPECT_EQ(Out(), "警告： 5 行目： \nプログラム SUB2 は他のプログラムから呼び出しがなく一度も実行されない。 \n");
}

TEST_F(PrgNameInUseTest, OneProgramIsNeverWarnedAbout)
{
    Lines({u"MAIN START", u" END"});
    AddPrg(0, 1, u"MAIN");
    EXPECT_EQ(CkPrgNameInUseNWBD(), 0);
    EXPECT_EQ(Out(), "");
}

}  // namespace
