// The assembly-only call on the modes' real chains: what the line and program
// records hold after it, and what the call promises besides the console text
// (which the asm cases under tests/asm check).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "driver/assemble_only.h"
#include "driver/dispatcher.h"
#include "driver/mode_tables.h"
#include "driver_test_support.h"
#include "model/basic_data.h"
#include "platform/codecs.h"

namespace {

using driver_test::DriverTest;

// Converts the wide records' UTF-16 texts to UTF-8 so they can be compared with narrow literals.
std::string U8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

using AssembleOnlyTest = DriverTest;

// Tabs, blanks around commas, literals with a semicolon and comments in every
// place: "NWW" and "WP" must end with the same fields and slots (the slots as
// the instruction checks leave them: a register operand without its comma).
TEST_F(AssembleOnlyTest, BothWidePipelinesGiveTheSameFieldsAndSlots)
{
    const std::string source =
        "; a program\n"
        "PRG\tSTART\n"
        "\tLD\tGR1, GR2\t; load\n"
        "  LD GR1,= 5\n"
        "  LD GR2,='A;B' ;lit\n"
        "  OUT BUF , LEN ;out\n"
        "LOOP  JUMP LOOP;x\n"
        "  POP GR1\n"
        "  RET\n"
        "BUF DS 3 ; three\n"
        "C  DC 'A;B' , 12 ;c\n"
        "LEN DC 3\n"
        "  END ; end\n";
    // Each row gives a source line index and the label, opcode, operand field, comment text, two
    // slots and operand count expected there. Blanks around commas and after "=" are removed from
    // the field, while a semicolon inside a literal stays in it. On the POP and DS lines, ComText
    // holds the operand text itself.
    const struct {
        std::size_t line;
        const char* label;
        const char* op;
        const char* field;
        const char* com;
        std::array<const char*, 2> slots;
        int count;
    } expected[] = {
        {2, "", "LD", "GR1,GR2", "", {"GR1", "GR2"}, 2},
        {3, "", "LD", "GR1,=5", "", {"GR1", "=5"}, 2},
        {4, "", "LD", "GR2,='A;B'", "", {"GR2", "='A;B'"}, 2},
        {5, "", "OUT", "BUF,LEN", "", {"BUF", "LEN"}, 2},
        {6, "LOOP", "JUMP", "LOOP", "", {"LOOP", ""}, 1},
        {7, "", "POP", "GR1", "GR1", {"GR1", ""}, 1},
        {8, "", "RET", "", "", {"", ""}, 0},
        {9, "BUF", "DS", "3", "3", {"3", ""}, 1},
        {10, "C", "DC", "'A;B',12", "", {"", ""}, 0},
    };
    for (const char* mode : {"NWW", "WP"}) {
        SCOPED_TRACE(mode);
        // WP lines keep their slots in buffers reached through OprndChH, while NWW lines keep them
        // in OprndAry.
        const bool wp = std::string(mode) == "WP";
        const AssemblyOutcome outcome = AssembleOnly(mode, 1, source);
        ASSERT_TRUE(outcome.assembled) << outcome.console;
        const auto& lines = pBasicData->vecSrcW;
        ASSERT_EQ(lines.size(), 13u);
        EXPECT_EQ(U8(lines[0].ComText), "; a program");
        EXPECT_EQ(U8(lines[1].LabelText), "PRG");
        EXPECT_EQ(U8(lines[12].OpText), "END");
        for (const auto& e : expected) {
            SCOPED_TRACE(e.line);
            const SrcDataW& line = lines[e.line];
            EXPECT_EQ(U8(line.LabelText), e.label);
            EXPECT_EQ(U8(line.OpText), e.op);
            EXPECT_EQ(U8(line.OprndField), e.field);
            EXPECT_EQ(U8(line.ComText), e.com);
            // For the DC line only the label, opcode, field and comment text are compared; its
            // slots and count are not.
            if (e.line != 10) {
                EXPECT_EQ(U8(wp ? line.OprndChH(1)->text : line.OprndAry(1)), e.slots[0]);
                EXPECT_EQ(U8(wp ? line.OprndChH(2)->text : line.OprndAry(2)), e.slots[1]);
                EXPECT_EQ(line.OprndKazu, e.count);
            }
        }
        // The JUMP line takes two words and the START line one.
        EXPECT_EQ(lines[6].word_kazu, 2);
        EXPECT_EQ(lines[1].word_kazu, 1);
    }
}

TEST_F(AssembleOnlyTest, ProgramRecordsOfTwoPrograms)
{
    // Two programs, the first started with the entry label BEGIN. The blank line between them
    // still counts as a line, so index 8 is SUB's RET.
    const std::string source =
        "MAIN    START   BEGIN\n"
        "BEGIN   LD      GR1,A\n"
        "LOOP    NOP\n"
        "        RET\n"
        "A       DC      1\n"
        "        END\n"
        "\n"
        "SUB     START\n"
        "        RET\n"
        "        END\n";
    for (const char* mode : {"NWW", "WP"}) {
        SCOPED_TRACE(mode);
        const AssemblyOutcome outcome = AssembleOnly(mode, 1, source);
        ASSERT_TRUE(outcome.assembled) << outcome.console;
        ASSERT_EQ(pBasicData->vecPrgW.size(), 2u);
        EXPECT_EQ(pBasicData->vecPrgW[0].DefLine, 4);
        EXPECT_EQ(pBasicData->vecSrcW.at(8).PrgNrOfLine, 1);
    }
}

TEST_F(AssembleOnlyTest, NamesTheFileWithoutItsTemporaryFolder)
{
    // The console names the file as given ("my.txt") and never shows the temporary folder's
    // prefix.
    const AssemblyOutcome outcome = AssembleOnly("WP", 1, "A START\n RET\n END\n", "my.txt");
    EXPECT_TRUE(outcome.known_mode);
    EXPECT_NE(outcome.console.find("* Reading my.txt "), std::string::npos) << outcome.console;
    EXPECT_EQ(outcome.console.find("orvane-"), std::string::npos) << outcome.console;
}

TEST_F(AssembleOnlyTest, ModesByName)
{
    // Each listed name has a loop description. Unknown names such as "XX" and "NewChH" make
    // AssembleOnly report known_mode false.
    for (const char* mode : {"WP", "NWW", "NwW", "NaW", "AP", "NA", "NH"}) {
        EXPECT_NE(FindModeLoopDescription(mode), nullptr) << mode;
    }
    EXPECT_FALSE(AssembleOnly("XX", 1, " END\n").known_mode);
    EXPECT_FALSE(AssembleOnly("NewChH", 1, " END\n").known_mode);
}

}  // namespace
