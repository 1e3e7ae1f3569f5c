// Every way a run ends, in each of the three runners.

#include <gtest/gtest.h>

#include <string>

#include "machine_fixture.h"

namespace machine_test {
namespace {

constexpr int kExit = 0x8800;

class StopTest : public MachineTest, public ::testing::WithParamInterface<Runner> {
protected:
    int Limit() const { return GetParam() == kNH ? Tcomet2::kLimitNH : Tcomet2::kLimitWide; }
    static bool EndsWith(const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Runners, StopTest, ::testing::Values(kNW, kNA, kNH),
                         [](const auto& info) { return std::string(RunnerName(info.param)); });

TEST_P(StopTest, NormalEndsByExitAndByRetAtDepthZero) {
    for (int word : {kExit, 0x8100, 0x8180}) {  // #8180: RET has no register check
        SCOPED_TRACE(word);
        m->Reset();
        Load(0, {0, word});
        int rc = -1;
        EXPECT_EQ(RunText(GetParam(), &rc), kStartE + kEndE);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(m->RunKazu[0], 1);
        EXPECT_EQ(m->RunKazu[1], 1);
    }
}

TEST_P(StopTest, RegisterFieldAboveSeven) {
    Load(0, {0x1088, 0});
    int rc = -1;
    const std::string text = RunText(GetParam(), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(text.find("#1088"), std::string::npos);
    EXPECT_TRUE(EndsWith(text, kEndE));
    EXPECT_EQ(m->RunKazu[0], 0);  // the word is not counted
}

TEST_P(StopTest, RegisterFieldsCheckedPerOperation) {
    // The jumps, PUSH, CALL and SVC test only x; POP tests only r.
    Load(0, {Word(0x64, 9), 2, Word(0x70, 9), 9, Word(0x71, 1, 9), kExit});
    const std::string text = RunText(GetParam());
    EXPECT_EQ(text, kStartE + kEndE);
    EXPECT_EQ(m->GR[1], 9);
    m->Reset();
    Load(0, {Word(0x71, 9)});
    EXPECT_NE(RunText(GetParam()).find("#7190"), std::string::npos);
    EXPECT_EQ(m->RunKazu[0], 0);
}

TEST_P(StopTest, ProgramRegisterLimit) {
    const int limit = Limit();
    // A jump to the limit runs the word there.
    Load(0, {Word(0x64), limit});
    m->Memory[limit] = kExit;
    EXPECT_EQ(RunText(GetParam()), kStartE + kEndE);
    EXPECT_EQ(m->RunKazu[limit], 1);

    // One beyond stops at the next step.
    m->Reset();
    Load(0, {Word(0x64), limit + 1});
    int rc = -1;
    const std::string text = RunText(GetParam(), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(text.find(std::to_string(limit + 1)), std::string::npos);
    EXPECT_TRUE(EndsWith(text, kEndE));
    EXPECT_EQ(m->PR, limit + 1);
}

TEST_P(StopTest, MemoryLimit) {
    const int limit = Limit();
    Load(0, {Word(0x10, 1), limit, kExit});
    m->Memory[limit] = 7;
    EXPECT_EQ(RunText(GetParam()), kStartE + kEndE);
    EXPECT_EQ(m->GR[1], 7);

    for (int op : {0x10, 0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32, 0x40, 0x41}) {
        SCOPED_TRACE(op);
        m->Reset();
        Load(0, {Word(op, 1), limit + 1, kExit});
        m->GR[1] = 3;
        int rc = -1;
        const std::string text = RunText(GetParam(), &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_NE(text.find(GetParam() == kNH ? "beyond MaxMemory" : "beyond tMaxMemory"), std::string::npos);
        EXPECT_EQ(text.find("and it has come"), std::string::npos);
        EXPECT_TRUE(EndsWith(text, "(dec). \n1 micro second or less. "));
        EXPECT_EQ(m->GR[1], 3);
    }
}

TEST_P(StopTest, NopWithOperandBits) {
    Load(0, {0, 0x0001});
    int rc = -1;
    const std::string text = RunText(GetParam(), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(text.find("#0001"), std::string::npos);
    EXPECT_TRUE(EndsWith(text, kEndE));
}

TEST_P(StopTest, UnregisteredCode) {
    for (int word : {0x0700, 0x0900, 0x1300, 0xFF00}) {
        SCOPED_TRACE(word);
        m->Reset();
        std::int64_t now = 0;
        platform::SetCountersForTests([&now] { return now += 1000; });
        Load(0, {word});
        int rc = -1;
        const std::string text = RunText(GetParam(), &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(text.find("and it has come"), std::string::npos);
        EXPECT_TRUE(EndsWith(text, "An unknown error has happened in Tcomet2::Run(). "));
        // The run time is stamped all the same, so no dump shows a stale one.
        EXPECT_GT(pTimeVcl->QpcStamp[TTimeVcl::kRunEnd], pTimeVcl->QpcStamp[TTimeVcl::kRunStart]);
    }
}

TEST_P(StopTest, StackFullAtThe501stPush) {
    Load(0, {Word(0x70), 0x1234, Word(0x64), 0});
    const std::string text = RunText(GetParam());
    EXPECT_EQ(m->RunKazu[0], 501);
    EXPECT_EQ(m->StackArea[500], 0x1234);
    EXPECT_EQ(m->StackArea[501], 0);
    EXPECT_EQ(CountOf(text, "beyond the so-called stack area"), 1);
    EXPECT_TRUE(EndsWith(text, kEndE));
}

TEST_P(StopTest, StackFullByDeepCallRecursion) {
    Load(0, {0, Word(0x80), 1});
    const std::string text = RunText(GetParam());
    EXPECT_EQ(m->RunKazu[1], 501);
    EXPECT_EQ(m->StackArea[500], 3);
    EXPECT_EQ(m->StackArea[501], 0);
    EXPECT_EQ(text, kStartE +
                        "The virtual OS has terminated the comet2. Because the comet2 was going to save a data into an "
                        "inappropriate memory area beyond the so-called stack area. It has happened when an opcode at "
                        "address of #1 is executed. The stack area is allocated between #FFFF and "
                        "(#FFFF(hex)-500(dec)) in memory. " +
                        kEndE);
}

TEST_P(StopTest, IndexedStoreWarnsOncePerRunAndStores) {
    SetReservedMrySize(10);
    m->maxAdr = 10;
    // LAD GR2,1; ST GR1,20,GR2; ST GR1,30,GR2; EXIT
    Load(0, {Word(0x12, 2), 1, Word(0x11, 1, 2), 20, Word(0x11, 1, 2), 30, kExit});
    m->GR[1] = 9;
    std::string text = RunText(GetParam());
    EXPECT_EQ(m->Memory[21], 9);
    EXPECT_EQ(m->Memory[31], 9);
    const char* warning = GetParam() == kNH ? "WARNING: Your reserved memory size is 10 words." : "Warning: Out of Range";
    EXPECT_EQ(CountOf(text, warning), 1);
    EXPECT_TRUE(EndsWith(text, kEndE));
    if (GetParam() == kNH) {
        // The loaded area keeps its end; the highest address stored is kept
        // for the dump.
        EXPECT_EQ(m->maxAdr, 10);
        EXPECT_EQ(m->maxStoredAdr, 31);
    }

    // The next run warns again.
    SetReservedMrySize(10);
    m->maxAdr = 10;
    text = RunText(GetParam());
    EXPECT_EQ(CountOf(text, warning), 1);
}

TEST_P(StopTest, IndexedStoreAtTheLimitEndsTheRun) {
    const int limit = Limit();
    Load(0, {Word(0x11, 1, 2), 0, kExit});
    m->GR[1] = 5;
    m->GR[2] = limit;
    const std::string text = RunText(GetParam());
    EXPECT_EQ(text.find("Terminated!"), kStartE.size());
    EXPECT_TRUE(EndsWith(text, kEndE));
    EXPECT_EQ(m->Memory[limit], 0);

    // Unindexed, the same store happens without a word.
    m->Reset();
    Load(0, {Word(0x11, 1), limit, kExit});
    m->GR[1] = 5;
    SetReservedMrySize(limit + 10);
    m->maxAdr = limit + 10;
    EXPECT_EQ(RunText(GetParam()), kStartE + kEndE);
    EXPECT_EQ(m->Memory[limit], 5);
}

TEST_F(MachineTest, CharTableStoreAtMaxAdrWarns) {
    // ST at maxAdr itself is past the loaded words: it warns, once; the later
    // store above it passes unreported but is kept as the highest stored,
    // and a store inside the loaded words is no concern of the check.
    m->maxAdr = 10;
    Load(0, {Word(0x11, 1, 2), 9, Word(0x11, 1, 2), 20, Word(0x11, 1, 2), 7, kExit});
    m->GR[1] = 4;
    m->GR[2] = 1;
    EXPECT_EQ(RunText(kNH), kStartE +
                                "WARNING: Your reserved memory size is 10 words. A data has stored beyond the reserved "
                                "area. The address is 10(dec) in memory. Is this your intention? It has occured when a "
                                "machine code of #1112 at the address of #0000is executed. \n" +
                                kEndE);
    EXPECT_EQ(m->maxAdr, 10);
    EXPECT_EQ(m->maxStoredAdr, 21);
    EXPECT_EQ(m->Memory[10], 4);
    EXPECT_EQ(m->Memory[21], 4);
    EXPECT_EQ(m->Memory[8], 4);  // inside the loaded words: no check
    EXPECT_EQ(m->RunKazu[2], 1);
}

}  // namespace
}  // namespace machine_test
