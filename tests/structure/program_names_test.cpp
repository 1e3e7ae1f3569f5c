// Program names, duplicate names and programs never called, in the five
// pipelines side by side ("NA" and "AP" run the narrow members, "NWW" and "WP"
// the wide ones, "NH" the char table's).
#include "structure/program_names.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::kLinePipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithLineAccess;

class PrgNameTest : public StructureTest {
protected:
    void OneProgram(const RecordPipe& p, const std::string& start_text)
    {
        Lines(p, {"", start_text, " RET", " END"});
        lines_.AddProgram(p, 1, 3);
    }
    // Picks the descriptor by pipeline: the char table gets kCkPrgNameN, other narrow pipelines
    // kCkPrgNameNACS, and wide ones kCkPrgNameNWCS. It then runs CkPrgName with the access type
    // that WithLineAccess supplies for that pipeline, on program index i.
    int Check(const RecordPipe& p, std::int32_t i)
    {
        const structure::PrgNameDesc& d = p.table()    ? structure::kCkPrgNameN
                                          : p.narrow() ? structure::kCkPrgNameNACS
                                                       : structure::kCkPrgNameNWCS;
        return WithLineAccess(p, [&]<class A>() { return structure::CkPrgName<A>(ctx_, d, i); });
    }
    // What the check prints for one program whose START line is given, with
    // a fresh message list.
    std::string PrintedFor(const RecordPipe& p, const std::string& start_text)
    {
        // Output and message list are cleared only after the program is built, so the returned
        // text holds nothing but what this one check printed.
        OneProgram(p, start_text);
        ClearOut();
        msgs_.ClearMsgList();
        Check(p, 0);
        return Out();
    }
    // Reads back the name stored for program i, converted to UTF-8 so that narrow and wide
    // pipelines compare against the same literals.
    std::string Name(const RecordPipe& p, std::int32_t i)
    {
        return WithLineAccess(p, [&]<class A>() { return test_support::U8Of<A>(A::PrgName(ctx_, i)); });
    }
};

// Each case runs in every line pipeline. The expected result, error count and stored name are
// shared, except for the char table's stored name.
TEST_F(PrgNameTest, NamesAndResults)
{
    const struct {
        const char* name;
        const char* start_text;
        int result;
        int errors;
        const char* stored;
        const char* table_stored;  // the char table stores every name it takes out
    } cases[] = {
        {"valid", "PRG1 START", 0, 0, "PRG1", "PRG1"},
        {"no label", " START", -1, 1, "", ""},
        {"digit first", "1PRG START", -2, 1, "", "1PRG"},
        {"invalid character", "PRG$ START", -3, 1, "", "PRG$"},
        {"invalid character and lower case", "PRgx START", -3, 2, "", "PRgx"},
        {"nine characters", "ABCDEFGHI START", -4, 1, "", "ABCDEFGHI"},
        {"eight characters", "ABCDEFGH START", 0, 0, "ABCDEFGH", "ABCDEFGH"},
        {"register name", "GR3 START", -5, 1, "", "GR3"},
        // The full-width space check reports it too, and counts once more
        // (the char table runs it on a name with invalid characters).
        {"full-width space", "A\u3000B START", -3, 2, "", "A\u3000B"},
    };
    // The fixture is rebuilt for every pipeline, so no state from an earlier case or pipeline
    // leaks into the next.
    for (const auto& c : cases) {
        for (const RecordPipe& p : kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            OneProgram(p, c.start_text);
            // Counts are reset after the program is built, so ErrorKazu holds only the check's own
            // findings. For "PRgx" that is 2: one for the invalid character and one for the lower
            // case letter, while the result stays -3.
            checker_.ResetMsgCounts();
            EXPECT_EQ(Check(p, 0), c.result);
            EXPECT_EQ(checker_.ErrorKazu, c.errors);
            // Only the char table keeps a rejected name. For example, "1PRG" is stored as "1PRG"
            // there and as "" elsewhere.
            EXPECT_EQ(Name(p, 0), p.table() ? c.table_stored : c.stored);
            EXPECT_EQ(lines_.Label(p, 1), p.table() ? "" : c.stored);  // the rows' labels are the label check's
            // Only program 0 was added, so index 3 names no program. The check answers -1 for it,
            // the same code as a missing label.
            EXPECT_EQ(Check(p, 3), -1);
            if (p.table()) {
                // The first program's name counts as referenced, and its START
                // row's address is the program's.
                EXPECT_EQ(checker_.LabelUsedCS[1], 1);
                EXPECT_EQ(checker_.RowAdrCS[1], basic_.AbAdrAtStartN[0]);
            }
        }
    }
}

// The English texts differ in three ways across pipelines: narrow and wide differ in wording, and
// the char table puts no quoted name in its head. Only wide pipelines also file message records.
TEST_F(PrgNameTest, MessagesInEnglish)
{
    const struct {
        const char* start_text;
        const char* narrow;
        const char* wide;
        std::vector<std::string> record;
        const char* table;
    } cases[] = {
        {" START", "Error : line 2: A label is expected at the left side of START statement. \n",
         "Error : line 2: A label is expected at the left side of the START assembler instruction. \n",
         {"A label is expected at the left side of the START assembler instruction. "},
         "Error : line 2: A label is expected at the left side of the START assembler instruction. \n"},
        {"1PRG START",
         "Error :  \"1PRG\" line 2: The first letter of a label must be a uppercase alphabetical letter. A numeral is "
         "not allowed to be used as the first letter of a label. \n",
         "Error :  \"1PRG\" line 2: The first letter of a label must be a capital alphabetical letter. A numeral is not "
         "allowed to be used as the first letter of a label. \n",
         {"The first letter of a label must be a capital alphabetical letter. ",
          "A numeral is not allowed to be used as the first letter of a label. "},
         "Error : line 2: The first letter of a label must be a capital alphabetical letter. \n"
         "A numeral is not allowed to be used as the first letter of a label. \n"},
        {"PRgx START",
         "Error :  \"PRgx\" line 2: A non-alpha-numeral character is found in the label of ' \"PRgx\" '. \n"
         "A lowercase letter is found in the label. A lowercase letter is not allowed to be used in a lebel of "
         "casl2. \n",
         "Error :  \"PRgx\" line 2: A non-alpha-numeral character is found in the label of ' \"PRgx\" '. \n"
         "A lowercase letter is found in the label. It is not allowed to be used in a lebel of CASL2. \n",
         {"A non-alpha-numeral character is found in the label of ' \"PRgx\" '. "},
         "Error : line 2: There is non-alpha-numeral character in the label of 'PRgx'. \n"
         "There is a small letter in the label. A small letter is not allowed for casl2. \n"},
        {"ABCDEFGHI START",
         "Error :  \"ABCDEFGHI\" line 2: A label must be 1 to 8 characters in length. \n"
         "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n",
         "Error :  \"ABCDEFGHI\" line 2: A label must be 1 to 8 characters in length. \n"
         "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n",
         {"A label must be 1 to 8 characters in length. ", "Label:  \"ABCDEFGHI\" : There are 9 letters in it. "},
         "Error : line 2: A label must be 1 to 8 characters in length. \nThere are 9 letters. \n"},
        {"GR3 START", "Error :  \"GR3\" line 2: The reserved words(GR0-GR7) are not allowed to be used in a label. \n",
         "Error :  \"GR3\" line 2: The reserved words(GR0-GR7) are not allowed in a label. \n",
         {"The reserved words(GR0-GR7) are not allowed in a label. "},
         "Error : line 2: The reserved words(GR0-GR7) are not allowed in a label of casl2. \n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.start_text);
            // Picks the expected column: the table text for the char table, otherwise the narrow
            // or wide text.
            EXPECT_EQ(PrintedFor(p, c.start_text), p.table() ? c.table : p.narrow() ? c.narrow : c.wide);
            // Narrow pipelines print but file nothing, so the record checks below apply to wide
            // pipelines only.
            if (p.narrow()) {
                EXPECT_TRUE(msgs_.MsgListW.empty());
                continue;
            }
            EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 1);
            EXPECT_EQ(RecLines(0), c.record);
        }
    }
}

TEST_F(PrgNameTest, MessagesInJapanese)
{
    // Lang(0) selects the Japanese texts for every case below; Lang(1) switches back to English in
    // later tests.
    Lang(0);
    const struct {
        const char* start_text;
        const char* narrow;
        const char* wide;
        const char* table;
    } cases[] = {
        {" START", "エラー： 2 行目： START アセンブラ命令の左にラベルが必要です。\n",
         "エラー： 2 行目： START アセンブラ命令の左にラベルが必要です。\n",
         "エラー： 2 行目： START アセンブラ命令の左にラベルが必要。\n"},
        {"1PRG START", "エラー：  \"1PRG\" 2 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n",
         "エラー：  \"1PRG\" 2 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n",
         "エラー： 2 行目： ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n"},
        {"PRgx START",
         "エラー：  \"PRgx\" 2 行目： ラベル  \"PRgx\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 \n"
         "ラベル  \"PRgx\"  の第 3 文字目に英小文字が使われている。 英小文字は使えない。 \n",
         "エラー：  \"PRgx\" 2 行目： ラベル  \"PRgx\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 \n"
         "ラベル  \"PRgx\"  の第 3 文字目に英小文字が使われている。 英小文字は使えない。 \n",
         "エラー： 2 行目： ラベル 'PRgx' に英大文字、 数字 以外の文字が使われている。 \n"
         "ラベルに英小文字が使われている。　英小文字は使えない。 \n"},
        {"ABCDEFGHI START",
         "エラー：  \"ABCDEFGHI\" 2 行目： ラベル の長さは８文字まで。 \n \"ABCDEFGHI\" : 9 文字ある。\n",
         "エラー：  \"ABCDEFGHI\" 2 行目： ラベル の長さは８文字までの制限（仕様）がある。。 \n"
         " \"ABCDEFGHI\" : 9 文字ある。\n",
         "エラー： 2 行目： ラベルの長さは８文字まで。 \n9 文字ある。\n"},
        {"GR3 START", "エラー：  \"GR3\" 2 行目： ラベルに予約語(GR0 - GR7) は使えない。\n",
         "エラー： 2 行目： ラベルに予約語(GR0 - GR7) は使えない。\n",
         "エラー： 2 行目： ラベルに予約語(GR0 - GR7) は使えない。\n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.start_text);
            EXPECT_EQ(PrintedFor(p, c.start_text), p.table() ? c.table : p.narrow() ? c.narrow : c.wide);
        }
    }
    // The invalid-character record keeps the quoted name apart; the lower
    // case finding has no head and files the START line too.
    OneProgram(test_support::kWP, "PRgx START");
    msgs_.ClearMsgList();
    // Run in the WP pipeline alone, one of the wide ones, because only wide pipelines file
    // records.
    Check(test_support::kWP, 0);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"ラベル  \"PRgx\" ",
                                                     " の第 3 文字目に英大文字、 数字 以外の文字が使われている。 "}));
    EXPECT_EQ(msgs_.MsgListW[1].MsgLine, 1);
    // The subject carries the name in quotes with a space on each side, exactly as the printed
    // head shows it.
    EXPECT_EQ(msgs_.MsgListW[1].MsgSubject, u" \"PRgx\" ");
}

// Programs with names, as the name checks leave them.
class NamedProgramsTest : public StructureTest {
protected:
    void Programs(const RecordPipe& p, const std::vector<std::string>& names, const std::vector<bool>& called = {})
    {
        std::vector<std::string> texts;
        for (const std::string& n : names) {
            texts.push_back(n + " START");
            texts.push_back(" END");
        }
        Lines(p, texts);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const auto start = static_cast<std::int32_t>(2 * k);
            lines_.AddProgram(p, start, start + 1);
            WithLineAccess(p, [&]<class A>() {
                A::SetPrgName(ctx_, static_cast<std::int32_t>(k), test_support::SrcOf<A>(names[k]));
                A::SetCalled(ctx_, static_cast<std::int32_t>(k), k < called.size() && called[k]);
            });
        }
    }
    // Chooses the duplicate-name descriptor per pipeline in the same order as PrgNameTest::Check.
    int Double(const RecordPipe& p)
    {
        const auto& d = p.table()    ? structure::kCkPrgNameDoubleBD
                        : p.narrow() ? structure::kCkPrgNameDoubleNABD
                                     : structure::kCkPrgNameDoubleNWBD;
        return WithLineAccess(p, [&]<class A>() { return structure::CkPrgNameDouble<A>(ctx_, d); });
    }
    // Chooses the called-program descriptor per pipeline in the same order as Double.
    int InUse(const RecordPipe& p)
    {
        const auto& d = p.table()    ? structure::kCkPrgNameInUseBD
                        : p.narrow() ? structure::kCkPrgNameInUseNABD
                                     : structure::kCkPrgNameInUseNWBD;
        return WithLineAccess(p, [&]<class A>() { return structure::CkPrgNameInUse<A>(ctx_, d); });
    }
};

TEST_F(NamedProgramsTest, FirstEqualPairIsReported)
{
    for (const RecordPipe& p : kLinePipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        Programs(p, {"MAIN", "SUB", "SUB", "SUB"});
        basic_.ResetMsgCounts();
        checker_.ResetMsgCounts();
        basic_.ErrorKazu = 2;  // earlier errors of the basic data count in the result
        // The char table returns 1 and the others -3. In both cases one error is added to
        // basic_.ErrorKazu (2 becomes 3) and none to the checker's count.
        EXPECT_EQ(Double(p), p.table() ? 1 : -3);
        EXPECT_EQ(basic_.ErrorKazu, 3);
        EXPECT_EQ(checker_.ErrorKazu, 0);
        const std::string first_lines =
            "Error :  \"SUB\"  is already defined. Duplication of the program name. \n"
            "Program 2, line 3 and Program 3, line 5.\n";
        EXPECT_EQ(Out(), p.table()    ? "Error :  \"SUB\"  Duplication of the program name. The program name has been "
                                        "already defined in both Program 2 and Program 3. \nEach of the names must be "
                                        "unique. \n"
                         : p.narrow() ? first_lines
                                      : first_lines + "Their names must be unique each other. \n");
        if (!p.narrow()) {
            // Row 2 is the START row of index 1, the first program of the pair. The record has
            // three lines, matching the three printed lines of the wide text.
            EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 2);
            EXPECT_EQ(RecLines(0).size(), 3u);
        }
        // Counts are not reset here; only the Japanese text is compared.
        Lang(0);
        ClearOut();
        Double(p);
        EXPECT_EQ(Out(), p.table() ? "エラー： プログラム名の重複：  \"SUB\"  ２ 個ある。 \n"
                                     "2 番目と 3 番目のプログラムが同名である。 \n"
                                   : "エラー： プログラム名の重複：  \"SUB\"  が二つある。 \n"
                                     "プログラム2 と プログラム3 の名前 \n"
                                     "3 行目 と 5 行目にある。\n");

        // The first program that has a twin, not the first twin found.
        Lang(1);
        ClearOut();
        // A is at indexes 0 and 3 and B at 1 and 2. Scanning from each program in turn finds A's
        // twin first even though the B pair sits closer together, so only A is named.
        Programs(p, {"A", "B", "B", "A"});
        Double(p);
        EXPECT_NE(Out().find("\"A\""), std::string::npos) << Out();
        EXPECT_EQ(Out().find("\"B\""), std::string::npos) << Out();

        ClearOut();
        // Distinct names give 0 and print nothing, even right after the duplicate runs.
        Programs(p, {"MAIN", "SUB"});
        EXPECT_EQ(Double(p), 0);
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(NamedProgramsTest, ProgramsNeverCalledAreWarnedAbout)
{
    for (const RecordPipe& p : kLinePipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        basic_.ResetMsgCounts();
        Programs(p, {"MAIN", "SUB", "SUB2"}, {false, true, false});
        // A warning leaves the result at 0 and adds to WarningKazu but not to the errors.
        EXPECT_EQ(InUse(p), 0);
        EXPECT_EQ(Out(), p.table()    ? "Warning : line 5: A program of the 'SUB2' is never executed. Becasue it is not "
                                        "called by any other program. \n"
                         : p.narrow() ? "Warning : line 5: A program of the \"SUB2\" is never executed. Becasue it is not "
                                        "called by any other program. \n"
                                      : "Warning : line 5: \nA program of the \"SUB2\" is never executed, becasue it is not "
                                        "called by any other program. \n");
        EXPECT_EQ(basic_.WarningKazu, 1);
        EXPECT_EQ(Errors(), 0);
        if (!p.narrow()) {
            ASSERT_EQ(msgs_.MsgListW.size(), 1u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 200);
            // MsgLine 4 is SUB2's START row in zero-based form. The record splits the head from
            // the text, which the wide pipelines print on a line of its own.
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 4);
            EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                                       "Warning : line 5: ",
                                       "A program of the \"SUB2\" is never executed, becasue it is not called by any "
                                       "other program. "}));
        }
        Lang(0);
        ClearOut();
        InUse(p);
        // The char table shares the narrow Japanese text; only the wide ones break the line after
        // the head.
        EXPECT_EQ(Out(), p.narrow() ? "警告： 5 行目： プログラム SUB2 は他のプログラムから呼び出しがなく一度も実行されない。 \n"
                                    : "警告： 5 行目： \nプログラム SUB2 は他のプログラムから呼び出しがなく一度も実行されない。 \n");

        ClearOut();
        // With a single program, the first program's exemption leaves nothing to warn about.
        Programs(p, {"MAIN"});
        EXPECT_EQ(InUse(p), 0);
        EXPECT_EQ(Out(), "");
    }
}

}  // namespace
