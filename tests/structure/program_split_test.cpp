/*
 * Tests StartEnd20, which scans source rows for START and END keywords, checks their order and
 * counts, and records a start and end row for each program. On success it prints how many programs
 * were found; otherwise it prints errors and returns a negative code. The fixture names the source
 * file so the count messages can quote it, and Split picks the narrow or wide descriptor and runs
 * it through WithAccess for the pipeline. The table-driven test covers the four record pipelines.
 * The remaining tests use the wide helpers to check message records, Japanese texts, the warning
 * for a program with no RET, its ordinal, and the follow-up checks run when a keyword is missed.
 */
#include "structure/program_split.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

class SplitTest : public StructureTest {
protected:
    void SetUp() override
    {
        // The base setup runs first. The file name set afterwards is what the count errors print
        // as "prog.cas".
        StructureTest::SetUp();
        session_.SetLastSrcFile("prog.cas");
    }
    int Split(const RecordPipe& p)
    {
        // The split knows only narrow and wide descriptors. kRecordPipes holds the four record
        // pipelines, without the char table's.
        const structure::SplitDesc& d = p.narrow() ? structure::kStartEnd20NA : structure::kStartEnd20NW;
        return WithAccess(p, [&]<class A>() { return structure::StartEnd20<A>(ctx_, session_, d); });
    }
};

// The orders of START and END lines, with the result, the lines printed and
// the program records made, in the four record pipelines: a column for the
// narrow texts and one for the wide ones.
TEST_F(SplitTest, OrdersOfStartAndEnd)
{
    // Results as the cases pin them: 0 when every START is closed by an END, -1 with no START
    // keyword, -3 with no END, -4 with more START than END lines, -5 with more END than START
    // lines, and -6 or -7 for the two out-of-order cases. Only a 0 result leaves program records.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int result;
        std::string wide;    // English, everything the split prints
        std::string narrow;
        // Each pair is the zero-based START row and END row of one program, in order.
        std::vector<std::pair<int, int>> programs;
    } cases[] = {
        {"one program",
         {"MAIN START", " LD GR1,A", "", "", " RET", " END"},
         0,
         "One program is found in it.\n\n",
         "There is one program found in it.\n\n",
         {{0, 5}}},
        {"START START END END",
         {"A START", "B START", " END", " END"},
         -7,
         "Error : line 3: START and END are out of order. \nSTART should be followed by END.\n",
         "Error : line 3: START and END are out of order. \nSTART should be followed by END.\n",
         {}},
        {"END first, equal counts",
         {" END", "", "A START", "B START", "", " END"},
         -6,
         "Error : line 1: START and END are out of order. \nSTART should be followed by END. \n",
         "Error : line 1: START and END are out of order. \nEND should follow START.\n",
         {}},
        {"END of one program and START of the next on one line",
         {"A START", " RET", " END ;B START", " RET", " END"},
         -7,
         "Error : line 3: A program name is requiered before START statement. \n"
         "Error : line 3: START and END are out of order. \nSTART should be followed by END.\n",
         "Error : line 3: A label is expected at the left side of the START assembler instruction. \n"
         "Error : line 3: START and END are out of order. \nSTART should be followed by END.\n",
         {}},
        {"START and END on one line",
         {"A START ; END", " RET"},
         -6,
         "Error : line 1: A label is found at the left side of the END assembler statement. \n"
         "It is of no use. \n"
         "Error : line 1: START and END are out of order. \nSTART should be followed by END. \n",
         "Error : line 1: There is a label at the left side of the END assembler instruction. It is of no use. \n"
         "Error : line 1: START and END are out of order. \nEND should follow START.\n",
         {}},
        {"three START lines, two END lines",
         {"A START", " RET", " END", "B START", " END", "C START"},
         -4,
         "Error : (START > END): The program is not correctly closed. \n"
         "Mismached number of START and END assembler statements. \n"
         "The number of START and END must be equal. \n"
         "There are 3 START assembler instructions in prog.cas. \n"
         "There are 2 END assembler instructions in prog.cas. \n",
         "Error : (START > END): The program is not correctly closed. \n"
         "The number of the START assembler instructions is different from that of the END's. \n"
         "They should be the same. \n"
         "There are 3 START assembler instructions in prog.cas. \n"
         "There are 2 END assembler instructions in prog.cas. \n",
         {}},
        {"one START line, two END lines",
         {"A START", " RET", " END", " END"},
         -5,
         "Error : (START < END): The program is not correctly closed.\n"
         "Mismach between START and END statement. \n"
         "The number of START and END must be equal. \n"
         "1START assembler directive is found in prog.cas. \n"
         "2END assembler directives are found in prog.cas. \n",
         "Error : (START < END): The program is not correctly closed. \n"
         "Mismatched number of START and END statements. \n"
         "There are 1 START assembler instructions in prog.cas. \n"
         "There are 2 END assembler instructions in prog.cas. \n",
         {}},
        {"longer words are no keywords",
         {"STARTX DC 1", " JUMP ENDLP"},
         -1,
         "Error : Missing START assembler statement. \nA half-width space is expected before START. \n",
         "Error : START is not found anywhere. \nA space is expected at the left side of the START. \n",
         {}},
        {"no END",
         {"MAIN START", " RET"},
         -3,
         "Error : END directive is not found anywhere. \nThe END statement defines the end of a program.\n"
         "A space is expected at the left side of the END. \n",
         "Error : END is not found anywhere. \nThe END instruction defines the end of a program.\n"
         "A space is expected at the left side of the END. \n",
         {}},
        {"a comment makes a START line",
         {"MAIN START", " RET", " END", "SUB LD GR1,A ; START here", " RET", " END"},
         0,
         " 2 programs are found in it.\n\n",
         "There are 2 programs found in it.\n\n",
         {{0, 2}, {3, 5}}},
        {"END as the trail of a double-byte character is no keyword",
         {"MAIN START", " RET", " JUMP \u30c4END", " END"},
         0,
         "One program is found in it.\n\n",
         "There is one program found in it.\n\n",
         {{0, 3}}},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Lines(p, c.lines);
            // The program count is cleared before each run, so the check below sees only this
            // split's count.
            basic_.PrgKazuInFile = 0;
            session_.ResetMsgCounts();
            ClearOut();
            EXPECT_EQ(Split(p), c.result);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            // ProgramCount must match exactly, so a failed split has to leave no partial program
            // records behind.
            const auto count = static_cast<std::size_t>(WithAccess(p, [&]<class A>() { return A::ProgramCount(ctx_); }));
            ASSERT_EQ(count, c.programs.size());
            for (std::size_t k = 0; k < c.programs.size(); ++k) {
                const auto span = WithAccess(p, [&]<class A>() { return *A::Program(ctx_, static_cast<std::int32_t>(k)); });
                EXPECT_EQ(span.start, c.programs[k].first);
                EXPECT_EQ(span.end, c.programs[k].second);
                if (p.narrow()) {
                    // Every record the split makes starts with DefLine 0 and CalledFlag false;
                    // other checks fill them in later.
                    EXPECT_EQ(basic_.vecPrgA[k].DefLine, 0);
                    EXPECT_FALSE(basic_.vecPrgA[k].CalledFlag);
                } else {
                    EXPECT_EQ(basic_.vecPrgW[k].DefLine, 0);
                    EXPECT_FALSE(basic_.vecPrgW[k].CalledFlag);
                }
            }
            EXPECT_EQ(basic_.PrgKazuInFile, static_cast<std::int32_t>(c.programs.size()));
            // After a successful split, each row's CopyText equals that row's working text; after
            // a failure, every row's copy is empty. Narrow copies are CP932 and are converted to
            // UTF-8 before comparing.
            for (std::size_t j = 0; j < c.lines.size(); ++j) {
                const std::string copy = p.narrow() ? platform::Cp932ToUtf8(basic_.vecSrcA[j].CopyText)
                                                    : structure_test::U8(basic_.vecSrcW[j].CopyText);
                EXPECT_EQ(copy, c.result == 0 ? lines_.Work(p, static_cast<std::int32_t>(j)) : "");
            }
        }
    }
}

TEST_F(SplitTest, SecondProgramWithoutRetIsWarnedAbout)
{
    Lines({u"MAIN START", u" CALL SUB", u" RET", u" END", u"SUB START", u" NOP", u" END"});
    EXPECT_EQ(StartEnd20NW(), 0);
    EXPECT_EQ(Out(),
              " 2 programs are found in it.\n\n"
              "Warning : line 7: The 2nd program: No RET instruction is found in the program. \n"
              "It may run out of control. It may go into an infinite loop. \n"
              "Is this your intention? If not, you should add RET instructions to the program. \n"
              "Note: A space is expected at the both sides of RET. \n");
    EXPECT_EQ(session_.WarningKazu, 1);
    EXPECT_EQ(session_.ErrorKazu, 0);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 0);
    EXPECT_EQ(msgs_.MsgListW[0].MsgLabel, u"");
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{" 2 programs are found in it."}));
    EXPECT_EQ(msgs_.MsgListW[1].MsgKind, 200);
    EXPECT_EQ(msgs_.MsgListW[1].MsgLine, 6);
    EXPECT_EQ(msgs_.MsgListW[1].MsgLabel, u"Warning: ");
    EXPECT_EQ(RecLines(1).size(), 4u);

    Lang(0);
    ClearOut();
    // The program records from the first run are cleared and the counts reset, so the Japanese run
    // starts as the first did.
    basic_.vecPrgW.clear();
    session_.ResetMsgCounts();
    EXPECT_EQ(StartEnd20NW(), 0);
    EXPECT_EQ(Out(),
              "  2 個のプログラムがある。 \n\n"
              "警告： 7 行目： 2 番目のプログラム： \n"
              "RET 命令が一つもない。 暴走の可能性が大きい。 \n"
              "あるいは、無限ループに入り、実行が終了しない。\n"
              "意図的でなければ修正が必要です。 \n"
              "NOTE: RET の 右 又は 左 に空白が必要です。 \n");
}

// Steps 2 and 4 report and go on; the split completes.
TEST_F(SplitTest, LabelsOfTheLastStartAndEndLines)
{
    Lines({u" START", u" RET", u"EX END"});
    // Both label findings count, giving -2. The split still records the one program and prints its
    // summary after the errors.
    EXPECT_EQ(StartEnd20NW(), -2);
    EXPECT_EQ(Out(),
              "Error : line 1: A program name is requiered before START statement. \n"
              "Error : line 3: A label is found at the left side of the END assembler statement. \n"
              "It is of no use. \n"
              "One program is found in it.\n\n");
    EXPECT_EQ(basic_.vecPrgW.size(), 1u);
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgLine, 0);
    EXPECT_EQ(msgs_.MsgListW.at(1).MsgLine, 2);
    EXPECT_EQ(RecLines(1), (std::vector<std::string>{"A label is found at the left side of the END assembler statement. ",
                                                     "It is of no use. "}));
}

TEST_F(SplitTest, JapaneseCountsNameTheFile)
{
    Lang(0);
    // Three START lines against two END lines, as in the English case. The Japanese count lines
    // also quote the file name.
    Lines({u"A START", u" RET", u" END", u"B START", u" END", u"C START"});
    EXPECT_EQ(StartEnd20NW(), -4);
    EXPECT_EQ(Out(),
              "エラー： (START > END): プログラムが正しく閉じていない。\n"
              "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはずです。 \n"
              "START アセンブラ命令 が ファイル(prog.cas ) の中に全部で 3 個ある。 \n"
              "END アセンブラ命令 が ファイル(prog.cas ) の中に全部で 2 個ある。 \n");
}

// The narrow texts of the warning and of the labels of the last START and
// END lines; the narrow split files nothing.
TEST_F(SplitTest, NarrowWarningAndLabelTexts)
{
    // The narrow pipelines print the no-RET warning as one line and file no records, unlike the
    // wide text of the test above.
    for (const RecordPipe& p : {test_support::kAP, test_support::kNA}) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        session_.ResetMsgCounts();
        Lines(p, {"MAIN START", " CALL SUB", " RET", " END", "SUB START", " NOP", " END"});
        EXPECT_EQ(Split(p), 0);
        EXPECT_EQ(Out(),
                  "There are 2 programs found in it.\n\n"
                  "Warning : line 7: The 2nd program: No RET instruction is found in the program. "
                  "It may run out of control. It may go into an infinite loop. Is this your intention? "
                  "If not, you should add a RET code at least. A space is expected at the both sides of RET. \n");
        EXPECT_EQ(session_.WarningKazu, 1);
        EXPECT_TRUE(msgs_.MsgListW.empty());

        Lang(0);
        ClearOut();
        Lines(p, {" START", " RET", "EX END"});
        // The label errors give -2 here too, and the summary follows them in Japanese.
        EXPECT_EQ(Split(p), -2);
        EXPECT_EQ(Out(),
                  "エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n"
                  "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
                  "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"
                  "  1 個のプログラムがある。 \n\n");
    }
}

// The ordinal of the program follows the number alone: from the 4th program
// on it is "th", so the 21st is "21th", in both families.
TEST_F(SplitTest, OrdinalOfTheProgramWithoutRet)
{
    std::vector<std::string> source;
    // Each of the 22 programs gets a START and an END row, but P20 gets no RET. That makes the
    // 21st program the only one warned about, printed with the ordinal "21th".
    for (int k = 0; k < 22; ++k) {
        source.push_back("P" + std::to_string(k) + " START");
        if (k != 20) source.push_back(" RET");
        source.push_back(" END");
    }
    Lines(test_support::kNA, source);
    EXPECT_EQ(Split(test_support::kNA), 0);
    EXPECT_NE(Out().find("The 21th program: "), std::string::npos);
    Lines(test_support::kNWW, source);
    ClearOut();
    EXPECT_EQ(Split(test_support::kNWW), 0);
    EXPECT_NE(Out().find("The 21th program: "), std::string::npos);
}

// A keyword that the split misses is explained by the checks of the spaces.
TEST_F(SplitTest, MissingStartIsExplained)
{
    // The full-width space after MAIN means no START keyword is found, so the result is -1. The
    // space checks then print two more errors, bringing the count to 3 for a single START line.
    Lines({u"MAIN\u3000START", u" RET", u" END"});
    EXPECT_EQ(StartEnd20NW(), -1);
    EXPECT_EQ(Out(),
              "Error : Missing START assembler statement. \nA half-width space is expected before START. \n"
              "Error : line 1:  \"\u3000START\"  A full-width space at the front of START. \n"
              "A full-width space is not allowed to be used in casl2. \n"
              "A half-width space is allowed to be used in casl2. \n"
              "The full-width space should be deleted or replaced with a half-width space. \n"
              "Error : line 1 \n"
              "A full-width space is found before START statement. \n"
              "A full-width space is not allowed for use in CASL2. \n"
              "A full-width space should be deleted or replaced with a half-width space. \n");
    EXPECT_EQ(session_.ErrorKazu, 3);
    // The split's own finding is filed first; the full-width check files none.
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{"Missing START assembler statement. ",
                                                     "A half-width space is expected before START. "}));
    EXPECT_EQ(RecLines(1).at(0), "A full-width space is found before START statement. ");
}

TEST_F(SplitTest, MissingEndRunsTheEndSurroundingsCheck)
{
    // " END;" has no space on END's right, so the END keyword is missed and the result is -3. The
    // surroundings check adds a second error, naming the missing right-hand space.
    Lines({u"MAIN START", u" RET", u" END;"});
    EXPECT_EQ(StartEnd20NW(), -3);
    EXPECT_EQ(session_.ErrorKazu, 2);
    EXPECT_NE(Out().find(" A space is expected at the right side of END instruction. "), std::string::npos);
}

}  // namespace
