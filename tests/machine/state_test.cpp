// The machine's state across Reset and the execution-count scans.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "machine_fixture.h"

namespace machine_test {
namespace {

// Puts a nonzero value in every kind of state, including the last address 65535 and the last stack
// slot 509. It then checks that Reset clears them all, sets SP to 0xFFFF and AdrToLine to -1,
// empties Filename and keeps LangIndex.
TEST_F(MachineTest, ResetClearsTheStateAndKeepsTheLanguage) {
    m->LangIndex = 1;
    m->Memory[0] = m->Memory[65535] = 5;
    m->RunKazu[65535] = 3;
    m->AdrToLine[65535] = 7;
    m->StackArea[0] = m->StackArea[509] = 4;
    m->GR[7] = m->PR = m->OS = m->maxAdr = 9;
    m->SP = 3;
    m->Fovf = m->Fsign = m->Fzero = 1;
    m->MaxRunKazu = 12;
    m->MaxRunKazuDigit = 1;
    m->SetFilename("a.cas");
    m->Reset();
    EXPECT_EQ(m->SP, 0xFFFF);
    // ASSERT stops at the first wrong address and streams that address, so one failure does not
    // print 65536 lines.
    for (int a = 0; a < Tcomet2::kAddressCount; ++a) {
        ASSERT_EQ(m->Memory[a], 0) << a;
        ASSERT_EQ(m->RunKazu[a], 0) << a;
        ASSERT_EQ(m->AdrToLine[a], -1) << a;
    }
    for (int slot : m->StackArea) EXPECT_EQ(slot, 0);
    EXPECT_EQ(m->GR[7], 0);
    EXPECT_EQ(m->PR, 0);
    EXPECT_EQ(m->OS, 0);
    EXPECT_EQ(m->maxAdr, 0);
    EXPECT_EQ(m->Fovf + m->Fsign + m->Fzero, 0);
    EXPECT_EQ(m->MaxRunKazu, 0);
    EXPECT_EQ(m->MaxRunKazuDigit, 0);
    EXPECT_STREQ(m->Filename, "");
    EXPECT_EQ(m->LangIndex, 1);
}

TEST_F(MachineTest, ConstructionGivesTheResetStateAndSetsThePointer) {
    EXPECT_EQ(pComet2, m.get());
    EXPECT_EQ(m->SP, 0xFFFF);
    EXPECT_EQ(m->AdrToLine[0], -1);
    EXPECT_EQ(m->AdrToLine[65535], -1);
}

// RunKazu at 65035 is left out of the scan while 65034 is counted, so the 900 there never becomes
// the maximum. DetMaxRunKazuDigit also updates MaxRunKazu, as the checks after it show.
TEST_F(MachineTest, MaxRunKazuIgnoresTheStackWords) {
    m->RunKazu[65034] = 40;
    m->RunKazu[65035] = 900;
    m->RunKazu[3] = 7;
    EXPECT_EQ(m->DetMaxRunKazu(), 40);
    EXPECT_EQ(m->MaxRunKazu, 40);
    EXPECT_EQ(m->DetMaxRunKazuDigit(), 2);  // log10(40) = 1.6
    m->RunKazu[65034] = 0;
    m->RunKazu[3] = 0;
    EXPECT_EQ(m->DetMaxRunKazuDigit(), 0);
    EXPECT_EQ(m->MaxRunKazu, 0);
    m->RunKazu[3] = 31;  // log10(31) = 1.49
    EXPECT_EQ(m->DetMaxRunKazuDigit(), 1);
    // Either side of 10^(k + 1/2), up to the largest count.
    const std::pair<std::int64_t, int> counts[] = {
        {1, 0}, {3, 0}, {4, 1}, {31622, 4}, {31623, 5}, {316227766, 8}, {316227767, 9},
        {316227766016837, 14}, {316227766016838, 15}, {INT64_MAX, 19},
    };
    // Each count is placed at address 3 alone, with every other count zero. The pairs show the
    // digit is log10 rounded: 31622 gives 4, while 31623, just above 10^4.5, gives 5.
    for (const auto& [count, digit] : counts) {
        m->RunKazu[3] = count;
        EXPECT_EQ(m->DetMaxRunKazuDigit(), digit) << count;
    }
}

// A 300-char name keeps its first 254 chars; a short path is stored unchanged.
TEST_F(MachineTest, FilenameIsCutToItsField) {
    m->SetFilename(std::string(300, 'f'));
    EXPECT_EQ(std::string(m->Filename), std::string(254, 'f'));
    m->SetFilename("src/pn1000.txt");
    EXPECT_STREQ(m->Filename, "src/pn1000.txt");
}

TEST_F(MachineTest, RunStartsAtZeroWithTheLoadersRegisters) {
    // PR and EffectiveAdr start at 0; registers, flags and SP stay as loaded.
    m->Memory[0] = 0x8800;
    m->PR = 40;
    m->EffectiveAdr = 7;
    m->GR[3] = 11;
    m->Fsign = 1;
    // Starts with PR 40 and EffectiveAdr 7, yet the run begins at address 0 and executes the EXIT
    // there exactly once, as RunKazu[0] = 1 shows.
    RunText(kNA);
    EXPECT_EQ(m->PR, 0);
    EXPECT_EQ(m->EffectiveAdr, 0);
    EXPECT_EQ(m->GR[3], 11);
    EXPECT_EQ(m->Fsign, 1);
    EXPECT_EQ(m->RunKazu[0], 1);
}

}  // namespace
}  // namespace machine_test
