// IN and OUT in the address pass, in the four record pipelines: the form of
// an operand, and the expansion into twelve words with the labels'
// addresses.

#include "instructions/in_out_checks.h"

#include "instruction_test_support.h"

namespace {

using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::Slots;
using instruction_test::SrcLine;
using instruction_test::WithPipe;

// Fixture for the operand form check of IN and OUT on the single line kLine. Each call builds the
// line afresh, so every case starts from the same line layout.
class InOutForm : public instruction_test::InstructionTest {
protected:
    // Builds kLine with opcode `op` and the slots {operand, "LEN"}, so only the first operand
    // varies. It then runs the form check on operand 1 and returns the check's result unchanged.
    int Run(Pipe p, const std::string& operand, const char* op = "IN")
    {
        MakeOpLine(p, op, {operand, "LEN", "", ""});
        // WithPipe picks the access type A and the description d of the pipeline, and hands them
        // to this generic lambda. The final 1 selects the first operand slot.
        return WithPipe(p, [&]<class A>(const auto& d) { return instructions::InOutOperandForm<A>(ctx, d, kLine, 1); });
    }
};

// Runs every operand of the table in every pipeline and checks four things: the result, the error
// count, the console text and the records filed.
TEST_F(InOutForm, OperandsAndFindings)
{
    // The result and the error count are separate. "BUF$" keeps result 0 but counts one error.
    // "ABCDEFGHI" fails the length rule and gives result 1. "ABCDEFGH$" breaks both rules, so it
    // gives result 1 with errors 2.
    const struct {
        std::string operand;
        int result;
        int errors;
        PerPipe out;  // "*": a finding whose text another test pins
    } cases[] = {
        {"IBUF", 0, 0, {}},
        {"GR8", 0, 0, {}},  // a label name here
        {"GRX", 0, 0, {}},
        {"ibuf", 0, 0, {}},  // left to the expansion
        {"+A", 0, 0, {}},
        {"=X", 0, 0, {}},
        {"BUF$", 0, 1,
         {.ap = "BUF$: Error : line 5: \nThe address constant contains characers other than uppercase alphanumeric "
                "characters. \n\n",
          .na = "BUF$: Error : line 5: There is non-capital and non-alphanumeric character in the address constant. \n",
          .nw = "BUF$: Error : line 5: The address constant contains characters other than uppercase alphanumeric "
                "characters. \n",
          .wp = "Error : line 5:  \"BUF$\" : \nThe address constant contains characters other than uppercase "
                "alphanumeric characters. \n"}},
        {"ABCDEFGHI", 1, 1,
         {.ap = "Error : line 5: \nAn address constant(or a label) must be written in eight letters or less. \n"
                "There are 9 characters in ABCDEFGHI. \n\n",
          .na = "Error : line 5: An address constant(or a label) must be written in eight letters or less. There are 9 "
                "characters in ABCDEFGHI. \n",
          .nw = "Error : line 5: An address constant(or a label) must be written in eight letters or less. There are 9 "
                "characters in  \"ABCDEFGHI\" . \n",
          .wp = "Error : line 5: \nAn address constant(or a label) must be written in eight letters or less. \n"
                "There are 9 characters in  \"ABCDEFGHI\" . \n"}},
        {"ABCDEFGH$", 1, 2, {.all = "*"}},
        {"GR1", 1, 1,
         {.ap = "Error : line 5: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro "
                "instruction. \nAn operand of a macro must be a label in the program. (Spec. of CASl2: 2-4) \n\n",
          .na = "Error : line 5: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro "
                "instruction. An operand of a macro must be a label in the program. (Spec. 2-4) \n",
          .nw = "Error : line 5: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro "
                "instruction. An operand of a macro must be a label in the program. (Spec. 2-4) \n",
          .wp = "Error : line 5: IN\nGR0-GR7 are reserved words.  They cannot be used as an operand of the macro "
                "instruction. \nEvery operand of macro instructions must be a label in the program. (Spec. of CASL2  "
                "2-4) \n"}},
        {"#0010", 1, 1,
         {.all = "Error : line 5: An operand of IN must be a label in the program. (Spec. 2-4) An operand of OUT must "
                 "be a label in the program. (Spec. 2-4) \n",
          .ap = "Error : line 5: An operand of IN must be a label in the program. (Spec. 2-4) \nAn operand of OUT must "
                "be a label in the program. (Spec. 2-4) \n"}},
        {"100", 1, 1, {.all = "*"}},
        {"-5", 1, 1, {.all = "*"}},
        {"=#0010", 1, 1, {.all = "*"}},
        {"=5", 1, 1, {.all = "*"}},
        {"=-5", 1, 1, {.all = "*"}},
        {"='A'", 1, 1, {.all = "*"}},
        {"", 1, 1,
         {.all = "Error : line 5: IN takes two operands. \n",
          .ap = "Error : line 5: IN takes two operands. \n\n",
          .wp = "Error : line 5: \nIN takes two operands. \n"}},
    };
    // The operand is the outer loop, so each operand is seen in every pipeline before the next
    // operand.
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            // On a failure, the trace names both the operand and the pipeline, since the same case
            // runs once per pipeline.
            SCOPED_TRACE("\"" + c.operand + "\" in " + NameOf(p));
            EXPECT_EQ(Run(p, c.operand), c.result);
            EXPECT_EQ(Errors(), c.errors);
            const std::string out = Out();
            // A "*" entry only requires that some text was printed. Its exact wording is pinned by
            // the tests of the shared operand checks.
            if (c.out.For(p) == "*") {
                EXPECT_FALSE(out.empty());
            } else {
                EXPECT_EQ(out, c.out.For(p));
            }
            // "WP" files each finding.
            EXPECT_EQ(Records(), p == Pipe::WP ? static_cast<std::size_t>(c.errors) : 0u);
        }
    }
}

// An empty operand after an error was counted: reported once, not again.
TEST_F(InOutForm, EmptyOperandAfterAnError)
{
    // Runs the empty-operand case in each pipeline.
    for (const Pipe p : kPipes) {
        // The empty slot list leaves all four operand slots empty, so the first operand is
        // missing.
        MakeOpLine(p, "IN", {});
        // Setting the error count to 1 before the check stands for an error counted earlier. The
        // check must then return 1 without counting or printing the missing operand again.
        o.checker.ErrorKazu = 1;
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::InOutOperandForm<A>(ctx, d, kLine, 1); }), 1);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(Out(), "");
    }
}

// The record of "WP": the printed lines, head included, and the operand.
TEST_F(InOutForm, WideBufferRecord)
{
    // Only "WP" files records. "BUF$" gives exactly one finding, the character error.
    Run(Pipe::WP, "BUF$");
    // ASSERT rather than EXPECT, because the lines below index record 0.
    ASSERT_EQ(Records(), 1u);
    const MsgRecW& rec = o.msgs.MsgListW[0];
    EXPECT_EQ(rec.MsgKind, 100);
    EXPECT_EQ(rec.MsgLine, kLine);
    EXPECT_EQ(rec.MsgLabel, u"Error: ");
    EXPECT_EQ(rec.MsgSubject, u" \"BUF$\" ");
    EXPECT_EQ(rec.MsgLines[0], u"Error : line 5:  \"BUF$\" : ");
    EXPECT_EQ(rec.MsgLines[1], u"The address constant contains characters other than uppercase alphanumeric characters. ");
    EXPECT_EQ(rec.MsgLines[2], u"");
}

// Lang(0) selects the Japanese texts. Only the console text is compared here; results and counts
// are covered by the English test.
TEST_F(InOutForm, JapaneseTexts)
{
    // The language is set once, before the loop, and holds for every case and pipeline.
    Lang(0);
    const struct {
        std::string operand;
        PerPipe out;
    } cases[] = {
        {"ABCDEFGHI",
         {.all = "エラー： 5 行目： アドレス定数は８文字以内。9 文字ある。\n",
          .wp = "エラー： 5 行目：  \"ABCDEFGHI\" \nアドレス定数は８文字以内の制限がある。\n9 文字ある。\n"}},
        {"100",
         {.all = "エラー： 5 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n",
          .ap = "エラー： 5 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n\n",
          .nw = "エラー： 5 行目： : IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n"}},
        {"",
         {.all = "エラー： 5 行目： IN はオペランドを二つ必要とする。  \n",
          .ap = "エラー： 5 行目： IN はオペランドを二つ必要とする。  \n\n",
          .nw = "エラー： 5 行目： : IN はオペランドを二つ必要とする。  \n",
          .wp = "エラー： 5 行目： : \nIN はオペランドを二つ必要とする。  \n"}},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE("\"" + c.operand + "\" in " + NameOf(p));
            Run(p, c.operand);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// Fixture for the expansion of IN and OUT into words. It uses a whole program, because the
// operands are looked up as labels of that program.
class InOutExpansion : public instruction_test::InstructionTest {
protected:
    static constexpr std::int32_t kInLine = 1;  // printed as line 2

    // MAIN START / IN op1,op2 / RET / IBUF DS 256 / LEN DS 1 / LEN DS 1 /
    // END, as program 0; the line after END is labelled OTHER (outside the
    // program). The labels have the addresses of the Part's example once
    // `placed`.
    int Run(Pipe p, const std::string& op1, const std::string& op2, bool placed = true, const char* op = "IN")
    {
        MakeProgram(p, {{"MAIN", "START"},
                        {"", op, {op1, op2, "", ""}},
                        {"", "RET"},
                        {"IBUF", "DS", {"256", "", "", ""}},
                        {"LEN", "DS", {"1", "", "", ""}},
                        {"LEN", "DS", {"1", "", "", ""}},
                        {"", "END"}});
        // OTHER sits after END, outside the program's line range. So "IN OTHER,LEN" must come out
        // undefined even though the label exists in the records.
        if (operand_test::IsWide(p)) {
            o.basic.vecSrcW[7].LabelText = u"OTHER";
        } else {
            o.basic.vecSrcA[7].LabelText = "OTHER";
        }
        // SetAddress(line, rel, abs) writes IndexInPrg and LineAdr. MAIN gets relative 0 and
        // absolute 0x100. IBUF gets 20, and LEN gets 276 = 20 + 256, IBUF's DS size. The second
        // LEN gets 277.
        if (placed) {
            SetAddress(0, 0, 0x100);
            SetAddress(3, 20, 20);
            SetAddress(4, 276, 276);
            SetAddress(5, 277, 277);
        }
        // Expands the IN (or OUT) line at kInLine. It returns 0 when both operands resolve.
        return WithPipe(p, [&]<class A>(const auto& d) { return instructions::InOutExpansion<A>(ctx, d, kInLine); });
    }
};

// Checks the twelve words in every pipeline for IN, for OUT before placement, and for the program
// name as an operand.
TEST_F(InOutExpansion, TwelveWordsWithTheLabelsAddresses)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        EXPECT_EQ(Run(p, "IBUF", "LEN"), 0);
        // Word 5 holds IBUF's address, 0x0014 = 20. Word 7 holds LEN's, 0x0114 = 276. Word 9 is
        // 0x0001 here and 0x0002 for OUT below; the other words are the same for both.
        EXPECT_EQ(WordListOf(kInLine), (std::vector<std::int32_t>{0x7001, 0, 0x7002, 0, 0x1210, 0x0014, 0x1220, 0x0114,
                                                                  0xF000, 0x0001, 0x7120, 0x7110}));
        const auto& words = WordRecordsOf(kInLine);
        // The tag on the first word differs between wide and narrow storage.
        EXPECT_EQ(words[0].WordTag, operand_test::IsWide(p) ? "MacroINorOUT" : "MacroIN");
        EXPECT_EQ(words[1].WordTag, "");
        // The address words carry both addresses of the label line. IBUF was placed with rel = abs
        // = 20.
        EXPECT_EQ(words[5].RelAdr, 20);
        EXPECT_EQ(words[5].AbAdr, 20);
        EXPECT_EQ(words[7].RelAdr, 276);  // the first LEN
        // Word 4 is not an address word, so its absolute address stays 0.
        EXPECT_EQ(words[4].AbAdr, 0);
        EXPECT_TRUE(LabelUsed(3));
        EXPECT_TRUE(LabelUsed(4));
        EXPECT_FALSE(LabelUsed(5));
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(Out(), "");

        // OUT calls the output function; before the labels are placed (the
        // first run of the address pass) their words are 0.
        EXPECT_EQ(Run(p, "IBUF", "LEN", false, "OUT"), 0);
        // Without SetAddress, the label lines keep their zero addresses, so words 5 and 7 come out
        // 0. Word 9 becomes 0x0002 for OUT.
        EXPECT_EQ(WordListOf(kInLine), (std::vector<std::int32_t>{0x7001, 0, 0x7002, 0, 0x1210, 0, 0x1220, 0, 0xF000,
                                                                  0x0002, 0x7120, 0x7110}));
        // The program's own name is its START line.
        EXPECT_EQ(Run(p, "MAIN", "LEN"), 0);
        // MAIN was placed with rel 0 and abs 0x100. Word 5 is 0x100, so the address word takes
        // LineAdr, the absolute address.
        EXPECT_EQ(WordListOf(kInLine)[5], 0x100);
    }
}

// Each case has an operand that does not resolve. The expansion must return 1 and stop partway
// through the words.
TEST_F(InOutExpansion, StopsAtAnOperandNotFound)
{
    // `words` is how many words were written before the stop. A bad first operand leaves 5 words
    // and a bad second one 7, so the failing address word itself is never written.
    const struct {
        const char* what;
        std::string op1;
        std::string op2;
        std::size_t words;
        int errors;
        // In the GR1 case the expansion counts nothing and prints nothing: the form check is the
        // one that reports register names.
        PerPipe out;  // English
    } cases[] = {
        // Outside the program, or on no line of it: undefined.
        {"IN OTHER,LEN", "OTHER", "LEN", 5, 1,
         {.ap = "Error : line 2:  \"OTHER\" : Undefined address constant. \nAn address constant does not match any "
                "existing label or program name. \nMake sure of your spelling of  \"OTHER\" . \n",
          .na = "Error : line 2:  \"OTHER\"  : Undefined address constant. \nThe address constant does not mache any "
                "existing label or program name. \nMake sure of your spelling of  \"OTHER\" . \n",
          .nw = "Error : line 2:  \"OTHER\"  is an undefined address constant. No label or program name matches the "
                "address constant. Make sure of your spelling of  \"OTHER\" . \n",
          .wp = "Error : line 2: \n \"OTHER\"  is an undefined address constant. \nNo label or program name matches "
                "the address constant. \nMake sure of your spelling of  \"OTHER\" . \n\n"}},
        {"IN IBUF,LENX", "IBUF", "LENX", 7, 1,
         {.ap = "Error : line 2:  \"LENX\"  : Undefined address contant. \nNo label or program name matches the "
                "address contant. \n\n",
          .na = "Error : line 2:  \"LENX\"  : Undefined address contant. \nNo label or program name matches the "
                "address constant. \n",
          .nw = "Error : line 2:  \"LENX\"  is an undefined address contant. The address constant does not match "
                "any existing label or program name. \n",
          .wp = "Error : line 2: \n \"LENX\"  is an undefined address constant. \nNo label or program name matches "
                "the address constant. \n"}},
        // The form check has reported a register name.
        {"IN GR1,LEN", "GR1", "LEN", 5, 0, {}},
        // Not a label at all.
        {"IN ibuf,LEN", "ibuf", "LEN", 5, 1,
         {.all = "Error : line 2: ibuf is not an address constant. \n",
          .nw = "Error : line 2:  \"ibuf\"  is not an address constant. \n",
          .wp = "Error : line 2: \n \"ibuf\"  is not an address constant. \n"}},
        {"IN IBUF,100", "IBUF", "100", 7, 1,
         {.all = "Error : line 2:  \"100\"  is not an address constant. \n",
          .ap = "Error : line 2: 100 is not an address constant. \n",
          .wp = "Error : line 2: \n \"100\"  is not an address constant. \n\n"}},
        // Missing, before any error was counted.
        {"IN ,LEN", "", "LEN", 5, 1,
         {.all = "Error : line 2: IN takes two operands. \n", .wp = "Error : line 2: \nIN takes two operands. \n"}},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(c.what) + " in " + NameOf(p));
            // Every case here fails, so the result is always 1.
            EXPECT_EQ(Run(p, c.op1, c.op2), 1);
            // The word count shows where the expansion stopped.
            EXPECT_EQ(WordListOf(kInLine).size(), c.words);
            EXPECT_EQ(Errors(), c.errors);
            EXPECT_EQ(Out(), c.out.For(p));
            // "WP" files one record per error counted; the other pipelines file none.
            EXPECT_EQ(Records(), p == Pipe::WP ? static_cast<std::size_t>(c.errors) : 0u);
        }
    }
}

// After the form check reported an empty operand, the expansion stays
// silent.
TEST_F(InOutExpansion, EmptyOperandAfterAnError)
{
    for (const Pipe p : kPipes) {
        // MakeProgram resets the counters. The error count must therefore be set after it, or the
        // reset would erase the earlier error.
        MakeProgram(p, {{"MAIN", "START"}, {"", "IN", {"", "LEN", "", ""}}, {"LEN", "DS", {"1", "", "", ""}}, {"", "END"}});
        o.checker.ErrorKazu = 1;
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::InOutExpansion<A>(ctx, d, kInLine); }), 1);
        // The expansion stops at the empty first operand with 5 words, as in "IN ,LEN". Unlike
        // that case, nothing is counted or printed, because an error was already counted.
        EXPECT_EQ(WordListOf(kInLine).size(), 5u);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(Out(), "");
    }
}

}  // namespace
