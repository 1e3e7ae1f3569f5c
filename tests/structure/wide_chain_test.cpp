// The structure steps of a wide assembly in the order the mode loop and the
// check driver run them, on a small source whose lines stand as the
// normalising pass leaves them.
#include <gtest/gtest.h>

#include "structure/structure.h"
#include "structure_test_support.h"

namespace {

using structure_test::StructureTest;

// Driver walks basic_.vecPrgW, which Lines() leaves untouched, so Chain must succeed first: in the
// first test its steps find the two programs Driver then reads.
class WideChainTest : public StructureTest {
protected:
    // The whole-file and per-program steps before the check driver; returns
    // false where the loop would stop.
    bool Chain()
    {
        // Each step is judged both by a negative return and by the error counts of the three
        // objects summed in Errors(), so a step that reports an error but returns normally still
        // stops the chain.
        if (StartEnd10NWB() < 0 || Errors() > 0) return false;
        if (StartEnd20NW() < 0 || Errors() > 0) return false;
        // n is read once, after the whole-file steps have built the program list; each per-program
        // step below gets an index from 0 to n-1.
        const auto n = static_cast<std::int32_t>(basic_.vecPrgW.size());
        for (std::int32_t i = 0; i < n; ++i) StartEndNWCS(i);
        if (Errors() > 0) return false;
        // The if-with-initializer calls the outside-lines check only for the errors it counts;
        // nothing it returns is looked at.
        if (IsAnySrcOutsideSartEndNWCS(); Errors() > 0) return false;
        for (std::int32_t i = 0; i < n; ++i) CkPrgNameNWCS(i);
        if (Errors() > 0) return false;
        if (CkPrgNameDoubleNWBD() < 0 || Errors() > 0) return false;
        return true;
    }

    // The structure steps of the driver, with the opcode words the line split
    // would give, and the START operand as the address pass meets it.
    bool Driver()
    {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(basic_.vecPrgW.size()); ++i) {
            const PrgDataW& prg = basic_.vecPrgW[static_cast<std::size_t>(i)];
            Label35GNWCS(prg.StartLine, prg.EndLine);
            if (Errors() > 0) return false;
            for (std::int32_t k = prg.StartLine; k <= prg.EndLine; ++k) {
                SrcDataW& line = Line(static_cast<std::size_t>(k));
                const std::u16string& w = line.WorkText;
                // The opcode is the text between the first and the second space. For "MAIN START
                // BEGIN", b=4 and e=10, so OpText is "START" and OprndStrP1 is "BEGIN". For "
                // RET", b=0 and e is npos, so OpText is "RET". A line with no space, such as "X"
                // or "", is skipped.
                const std::size_t b = w.find(u' ');
                if (b == std::u16string::npos) continue;
                const std::size_t e = w.find(u' ', b + 1);
                line.OpText = w.substr(b + 1, e == std::u16string::npos ? std::u16string::npos : e - b - 1);
                // word_kazu is 0 for END, 2 for START with an operand after it, and 1 otherwise.
                line.word_kazu = line.OpText == u"END" ? 0 : 1;
                if (line.OpText == u"START" && e != std::u16string::npos) {
                    line.OprndStrP1 = w.substr(e + 1);
                    line.word_kazu = 2;
                }
            }
            if (DetDefLineNWCS(i) < 0 || Errors() > 0) return false;
            // Only a START that had an operand is checked, so "SUB START" (word_kazu 1) skips this
            // step.
            if (Line(static_cast<std::size_t>(prg.StartLine)).word_kazu == 2) {
                CkStartAdrOperandWP(i, prg.StartLine, 2);
            }
            if (Errors() > 0) return false;
        }
        // The label and program-name use checks run once, after every program, and give the two
        // notes and the warning the first test expects.
        CkLabelInUseNWBD();
        CkPrgNameInUseNWBD();
        return Errors() == 0;
    }
};

TEST_F(WideChainTest, CleanSourceWithANoteAndAWarning)
{
    Lines({u"MAIN START BEGIN", u"BEGIN LD GR1,A", u"LOOP NOP", u" RET", u"A DC 1", u" END", u"", u"SUB START",
           u" RET", u" END"});
    ASSERT_TRUE(Chain());
    ASSERT_TRUE(Driver());
    EXPECT_EQ(Out(),
              " 2 programs are found in it.\n\n"
              "Note : line 3:  \"LOOP\"  Unreferenced label  \n"
              "Note : line 5:  \"A\"  Unreferenced label  \n"
              "Warning : line 8: \nA program of the \"SUB\" is never executed, becasue it is not called by any other "
              "program. \n");
    EXPECT_EQ(basic_.NoteKazu, 2);
    EXPECT_EQ(basic_.WarningKazu, 1);
    EXPECT_EQ(basic_.vecPrgW[0].DefLine, 4);
    EXPECT_EQ(Line(0).Word2, 2);  // BEGIN follows the two words of START
    EXPECT_EQ(Line(8).PrgNrOfLine, 1);
}

TEST_F(WideChainTest, StopsAtTheFirstStepWithErrors)
{
    // chain_passes is true where the error only shows in Driver, after Chain has passed.
    const struct {
        const char* name;
        std::vector<std::u16string> lines;
        bool chain_passes;
        const char* first_error;  // the start of the first error line printed
    } cases[] = {
        {"text between programs", {u"A START", u" RET", u" END", u"X", u"B START", u" RET", u" END"}, false,
         "Error : line 4:  \"X\"  "},
        {"a lowercase program name", {u"main START", u" RET", u" END"}, false, "Error :  \"main\" line 1: "},
        {"duplicate program names", {u"A START", u" RET", u" END", u"A START", u" RET", u" END"}, false,
         "Error :  \"A\"  is already defined."},
        {"a DC before an instruction", {u"A START", u"X DC 1", u" RET", u" END"}, true,
         "Error : line 2: Prgram Nr. 1: "},
        {"a duplicate label", {u"A START", u"L NOP", u"L RET", u" END"}, true, "Error : line=2 and line=3 "},
        {"a 9-character label", {u"A START", u"ABCDEFGHI RET", u" END"}, true, "Error : line 2:  \"ABCDEFGHI\" "},
        {"START without END", {u"A START", u" RET"}, false, "Error : END directive is not found anywhere. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the source and all three message counts keeps each case on its own, since
        // Errors() must come to exactly one.
        basic_.ClearSrcDataW();
        basic_.ResetMsgCounts();
        session_.ResetMsgCounts();
        checker_.ResetMsgCounts();
        ClearOut();
        Lines(c.lines);
        const bool chain = Chain();
        EXPECT_EQ(chain, c.chain_passes);
        if (chain) {
            EXPECT_FALSE(Driver());
        }
        EXPECT_EQ(Errors(), 1);
        const std::string out = Out();
        // Only the first "Error :" line is compared, and only up to the length of first_error, so
        // the rest of the message may vary.
        const std::size_t at = out.find("Error :");
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.substr(at, std::string(c.first_error).size()), c.first_error) << out;
    }
}

}  // namespace
