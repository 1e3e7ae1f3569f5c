// The wide check drivers end with the address pass: after an assembly every
// line holds its address, the DS run its one record and the literals their
// place in the pool behind the program.

#include <gtest/gtest.h>

#include <string>

#include "driver/assemble_only.h"
#include "driver_test_support.h"
#include "model/basic_data.h"

namespace {

using AddressLayoutTest = driver_test::DriverTest;

TEST_F(AddressLayoutTest, TheWideChainsLayEveryLineAndThePool)
{
    const std::string source =
        "PRG  START\n"
        "     LD   GR1,X\n"
        "     ADDA GR1,='AB'\n"
        "     LD   GR2,=#0010\n"
        "     RET\n"
        "     DS   2\n"
        "X    DC   5\n"
        "     END\n"
        "SUB  START\n"
        "     RET\n"
        "     END\n";
    for (const char* mode : {"NWW", "WP"}) {
        SCOPED_TRACE(mode);
        const AssemblyOutcome outcome = AssembleOnly(mode, 1, source);
        ASSERT_TRUE(outcome.assembled) << outcome.console;
        const auto& lines = pBasicData->vecSrcW;
        const int adrs[] = {0, 1, 3, 5, 7, 8, 10};
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[i].LineAdr, adrs[i]) << i;
        ASSERT_EQ(lines[5].vecWord.size(), 1u);
        EXPECT_EQ(lines[5].vecWord[0].RunKazu, 2);
        EXPECT_EQ(lines[6].vecOprndAtDC.at(0).Value, 5);
        // The pool: 'A', 'B', then #0010.
        EXPECT_EQ(lines[2].Word2, 11);
        EXPECT_EQ(lines[3].Word2, 13);
        const auto& prg = pBasicData->vecPrgW.at(0);
        EXPECT_EQ(prg.LiteAdrAtStart, 11);
        EXPECT_EQ(prg.PrgWordKazu, 14);
        EXPECT_EQ(pBasicData->vecPrgW.at(1).AbAdrAtStart, 14);
        EXPECT_EQ(pBasicData->ReservedMrySize, 16);
    }
}

}  // namespace
