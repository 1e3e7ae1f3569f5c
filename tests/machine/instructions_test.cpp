// Results and flags of every instruction, one table row per case. Each
// program runs from address 0 on Run3NW and ends with EXIT; data lie at 100.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "machine_fixture.h"

namespace machine_test {
namespace {

constexpr int kExit = 0x8800;

struct InstrCase {
    const char* name;
    std::vector<int> code;
    std::vector<std::pair<int, int>> regs;    // register, value as held
    std::vector<std::pair<int, int>> memory;  // address, word
    int value;                                // GR1 afterwards, as held
    int ovf, sign, zero;                      // flags afterwards (all start at 1)
};

class InstructionTest : public MachineTest {};

TEST_F(InstructionTest, ResultsAndFlags) {
    const InstrCase cases[] = {
        // Loads: signed store, Fovf cleared.
        {"LD #8000", {Word(0x10, 1), 100}, {}, {{100, 0x8000}}, -32768, 0, 1, 0},
        {"LD 0", {Word(0x10, 1), 100}, {{1, 5}}, {{100, 0}}, 0, 0, 0, 1},
        {"LD r1,r2", {Word(0x14, 1, 2)}, {{2, 0xFFFF}}, {}, -1, 0, 1, 0},
        {"LD indexed wraps", {Word(0x10, 1, 2), 101}, {{2, 0xFFFF}}, {{100, 42}}, 42, 0, 0, 0},
        {"LAD wraps, no flags", {Word(0x12, 1, 2), 0xFFFF}, {{2, 2}}, {}, 1, 1, 1, 1},
        {"LAD unsigned store", {Word(0x12, 1), 0x8000}, {}, {}, 0x8000, 1, 1, 1},
        // Arithmetic: signed.
        {"ADDA 32767+1", {Word(0x20, 1), 100}, {{1, 32767}}, {{100, 1}}, -32768, 1, 1, 0},
        {"ADDA -1+1", {Word(0x20, 1), 100}, {{1, -1}}, {{100, 1}}, 0, 0, 0, 1},
        {"SUBA -32768-1", {Word(0x21, 1), 100}, {{1, 0x8000}}, {{100, 1}}, 32767, 1, 0, 0},
        {"SUBA 5-7", {Word(0x21, 1), 100}, {{1, 5}}, {{100, 7}}, -2, 0, 1, 0},
        {"ADDA r1,r2", {Word(0x24, 1, 2)}, {{1, -32768}, {2, -1}}, {}, 32767, 1, 0, 0},
        {"SUBA r1,r2", {Word(0x25, 1, 2)}, {{1, 5}, {2, 7}}, {}, -2, 0, 1, 0},
        // Arithmetic: logical, unsigned store.
        {"ADDL #FFFF+1", {Word(0x22, 1), 100}, {{1, 0xFFFF}}, {{100, 1}}, 0, 1, 0, 1},
        {"ADDL 1+2", {Word(0x22, 1), 100}, {{1, 1}}, {{100, 2}}, 3, 0, 0, 0},
        {"SUBL 0-1", {Word(0x23, 1), 100}, {{1, 0}}, {{100, 1}}, 0xFFFF, 1, 1, 0},
        {"SUBL -1 as held", {Word(0x23, 1), 100}, {{1, -1}}, {{100, 1}}, 0xFFFE, 0, 1, 0},
        {"ADDL r1,r2", {Word(0x26, 1, 2)}, {{1, 0x8000}, {2, 0x8000}}, {}, 0, 1, 0, 1},
        {"SUBL r1,r2", {Word(0x27, 1, 2)}, {{1, 7}, {2, 5}}, {}, 2, 0, 0, 0},
        // Bitwise: as held, flags from the low 16 bits.
        {"AND", {Word(0x30, 1), 100}, {{1, 0xFF00}}, {{100, 0x0FF0}}, 0x0F00, 0, 0, 0},
        {"OR", {Word(0x31, 1), 100}, {{1, 0x0001}}, {{100, 0x8000}}, 0x8001, 0, 1, 0},
        {"XOR", {Word(0x32, 1), 100}, {{1, 0x1234}}, {{100, 0x1234}}, 0, 0, 0, 1},
        {"AND r1,r2", {Word(0x34, 1, 2)}, {{1, 0x00FF}, {2, 0xFF00}}, {}, 0, 0, 0, 1},
        {"OR r1,r2", {Word(0x35, 1, 2)}, {{1, 0x00F0}, {2, 0x000F}}, {}, 0x00FF, 0, 0, 0},
        {"XOR r1,r2", {Word(0x36, 1, 2)}, {{1, 0xFFFF}, {2, 0x00FF}}, {}, 0xFF00, 0, 1, 0},
        {"XOR as held", {Word(0x36, 1, 2)}, {{1, -1}, {2, 0xFFFF}}, {}, -65536, 0, 0, 1},
        // Comparisons leave the register.
        {"CPA less", {Word(0x40, 1), 100}, {{1, 0xFFFF}}, {{100, 1}}, 0xFFFF, 0, 1, 0},
        {"CPA equal", {Word(0x40, 1), 100}, {{1, -5}}, {{100, 0xFFFB}}, -5, 0, 0, 1},
        {"CPA greater", {Word(0x40, 1), 100}, {{1, 3}}, {{100, 0x8000}}, 3, 0, 0, 0},
        {"CPL greater", {Word(0x41, 1), 100}, {{1, 0xFFFF}}, {{100, 1}}, 0xFFFF, 0, 0, 0},
        {"CPL less", {Word(0x41, 1), 100}, {{1, 1}}, {{100, 0x8000}}, 1, 0, 1, 0},
        {"CPL equal", {Word(0x41, 1), 100}, {{1, -1}}, {{100, 0xFFFF}}, -1, 0, 0, 1},
        {"CPA r1,r2 greater", {Word(0x44, 1, 2)}, {{1, 1}, {2, 0x8000}}, {}, 1, 0, 0, 0},
        {"CPL r1,r2 less", {Word(0x45, 1, 2)}, {{1, 1}, {2, 0x8000}}, {}, 1, 0, 1, 0},
        // Shifts: the count is the effective address.
        {"SLA #4000 by 1", {Word(0x50, 1), 1}, {{1, 0x4000}}, {}, 0, 1, 0, 1},
        {"SLA #C001 by 1", {Word(0x50, 1), 1}, {{1, 0xC001}}, {}, -32766, 1, 1, 0},
        {"SLA by 0", {Word(0x50, 1), 0}, {{1, 1}}, {}, 1, 0, 0, 0},
        {"SLA by 16", {Word(0x50, 1), 16}, {{1, 0x7FFF}}, {}, 0, 0, 0, 1},
        {"SLA count indexed", {Word(0x50, 1, 2), 1}, {{1, 3}, {2, 1}}, {}, 12, 0, 0, 0},
        {"SRA #8000 by 16", {Word(0x51, 1), 16}, {{1, 0x8000}}, {}, -1, 1, 1, 0},
        {"SRA #8000 by 17", {Word(0x51, 1), 17}, {{1, 0x8000}}, {}, -1, 1, 1, 0},
        {"SRA 3 by 1", {Word(0x51, 1), 1}, {{1, 3}}, {}, 1, 1, 0, 0},
        {"SRA by 0", {Word(0x51, 1), 0}, {{1, 2}}, {}, 2, 0, 0, 0},
        {"SLL by 17", {Word(0x52, 1), 17}, {{1, 0xFFFF}}, {}, 0, 0, 0, 1},
        {"SLL #8001 by 1", {Word(0x52, 1), 1}, {{1, 0x8001}}, {}, 2, 1, 0, 0},
        {"SLL 1 by 16", {Word(0x52, 1), 16}, {{1, 1}}, {}, 0, 1, 0, 1},
        {"SLL 1 by 15", {Word(0x52, 1), 15}, {{1, 1}}, {}, 0x8000, 0, 1, 0},
        {"SRL #8000 by 15", {Word(0x53, 1), 15}, {{1, 0x8000}}, {}, 1, 0, 0, 0},
        {"SRL 1 by 1", {Word(0x53, 1), 1}, {{1, 1}}, {}, 0, 1, 0, 1},
        {"SRL #8000 by 0", {Word(0x53, 1), 0}, {{1, 0x8000}}, {}, -32768, 0, 1, 0},
        {"SRL by 17", {Word(0x53, 1), 17}, {{1, 0xFFFF}}, {}, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->Reset();
        std::vector<int> code = c.code;
        code.push_back(kExit);
        Load(0, code);
        for (auto [reg, value] : c.regs) m->GR[reg] = value;
        for (auto [adr, word] : c.memory) m->Memory[adr] = word;
        m->Fovf = m->Fsign = m->Fzero = 1;
        int rc = -1;
        const std::string text = RunText(kNW, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(text, kStartE + kEndE);
        EXPECT_EQ(m->GR[1], c.value);
        EXPECT_EQ(m->Fovf, c.ovf);
        EXPECT_EQ(m->Fsign, c.sign);
        EXPECT_EQ(m->Fzero, c.zero);
    }
}

TEST_F(InstructionTest, Jumps) {
    struct JumpCase {
        const char* name;
        int op;
        int ovf, sign, zero;
        bool taken;
    };
    const JumpCase cases[] = {
        {"JMI taken", 0x61, 0, 1, 0, true},   {"JMI not", 0x61, 1, 0, 1, false},
        {"JNZ taken", 0x62, 1, 1, 0, true},   {"JNZ not", 0x62, 0, 0, 1, false},
        {"JZE taken", 0x63, 0, 0, 1, true},   {"JZE not", 0x63, 1, 1, 0, false},
        {"JUMP", 0x64, 0, 0, 0, true},        {"JPL taken", 0x65, 1, 0, 0, true},
        {"JPL not on zero", 0x65, 0, 0, 1, false}, {"JPL not on sign", 0x65, 0, 1, 0, false},
        {"JOV taken", 0x66, 1, 0, 0, true},   {"JOV not", 0x66, 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->Reset();
        // 0: Jxx 5; 2: LAD GR1,2; 4: EXIT; 5: LAD GR1,1; 7: EXIT
        Load(0, {Word(c.op), 5, Word(0x12, 1), 2, kExit, Word(0x12, 1), 1, kExit});
        m->Fovf = c.ovf;
        m->Fsign = c.sign;
        m->Fzero = c.zero;
        RunText(kNW);
        EXPECT_EQ(m->GR[1], c.taken ? 1 : 2);
        EXPECT_EQ(m->Fovf, c.ovf);  // jumps change no flag
    }
}

TEST_F(InstructionTest, JumpTargetWrapsAroundModulo65536) {
    // JZE 6,GR2 with GR2 = #FFFF jumps to 5.
    Load(0, {Word(0x63, 0, 2), 6, Word(0x12, 1), 2, kExit, Word(0x12, 1), 1, kExit});
    m->GR[2] = 0xFFFF;
    m->Fzero = 1;
    RunText(kNW);
    EXPECT_EQ(m->GR[1], 1);
}

TEST_F(InstructionTest, StoreKeepsTheRegisterAsHeld) {
    // ST GR1,100; ST GR1,100,GR2 (GR2 = 1); ST GR1 to a second word that
    // holds a sign-extended value: the address is its low 16 bits.
    Load(0, {Word(0x11, 1), 100, Word(0x11, 1, 2), 100, Word(0x11, 1), -2, kExit});
    m->GR[1] = -5;
    m->GR[2] = 1;
    const std::string text = RunText(kNW);
    EXPECT_EQ(text, kStartE + kEndE);
    EXPECT_EQ(m->Memory[100], -5);
    EXPECT_EQ(m->Memory[101], -5);
    EXPECT_EQ(m->Memory[0xFFFE], -5);
}

TEST_F(InstructionTest, PushPopAndCallReturn) {
    // 0: PUSH 5; 2: PUSH 7,GR3; 4: POP GR1; 5: POP GR2; 6: CALL 10; 8: LAD GR4,3; 10': ...
    Load(0, {Word(0x70), 5, Word(0x70, 0, 3), 7, Word(0x71, 1), Word(0x71, 2), Word(0x80), 11, Word(0x12, 4), 3,
             kExit, Word(0x12, 5), 9, 0x8100});
    m->GR[3] = 0xFFFF;  // 7 + #FFFF wraps to 6
    RunText(kNW);
    EXPECT_EQ(m->GR[1], 6);
    EXPECT_EQ(m->GR[2], 5);
    EXPECT_EQ(m->GR[5], 9);  // the subroutine ran
    EXPECT_EQ(m->GR[4], 3);  // and returned to the word after the CALL
    EXPECT_EQ(m->SP, 0xFFFF);
    EXPECT_EQ(m->OS, 0);
    EXPECT_EQ(m->StackArea[1], 8);  // the return address stays in its slot
    EXPECT_EQ(m->PR, 10);           // PR stays at the EXIT that ended the run
}

TEST_F(InstructionTest, PopOnAnEmptyStackReadsSlotZeroOnce) {
    // The first POP reads slot 0 and leaves SP at #10000; a second one would
    // read outside the stack area and ends the run instead.
    Load(0, {Word(0x71, 1), Word(0x71, 2), kExit});
    m->StackArea[0] = 77;
    m->GR[2] = 5;
    const std::string text = RunText(kNW);
    EXPECT_EQ(m->GR[1], 77);
    EXPECT_EQ(m->GR[2], 5);
    EXPECT_EQ(m->SP, 0x10000);
    EXPECT_EQ(text, kStartE + "SP=#10000 An unknown error has happened in Tcomet2::ret581(), ret681. " + kEndE);
}

TEST_F(InstructionTest, RetWithTheStackPointerOutsideTheStack) {
    // POP empties past the bottom, then a RET inside a call meets ret581.
    Load(0, {Word(0x80), 2, Word(0x71, 1), Word(0x71, 1), 0x8100});
    const std::string text = RunText(kNW);
    EXPECT_EQ(m->SP, 0x10000);
    EXPECT_EQ(text, kStartE + "SP=#10000 An unknown error has happened in Tcomet2::ret581(), ret681. " + kEndE);
}

TEST_F(InstructionTest, ExecutionCountsAre64Bit) {
    Load(0, {kExit});
    m->RunKazu[0] = 0x7FFFFFFF;
    RunText(kNW);
    EXPECT_EQ(m->RunKazu[0], std::int64_t{0x80000000});
    EXPECT_EQ(m->DetMaxRunKazu(), std::int64_t{0x80000000});
}

}  // namespace
}  // namespace machine_test
