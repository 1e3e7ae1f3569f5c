// The exact console text of stops, at least one per runner and language.

#include <gtest/gtest.h>

#include <string>

#include "machine_fixture.h"

namespace machine_test {
namespace {

// Word(0x88) with both register fields zero; it ends the store programs below normally.
constexpr int kExit = 0x8800;

class StopTextTest : public MachineTest {
protected:
    // The index picks the message language: 1 yields the English texts (kStartE, kEndE) and 0 the
    // Japanese ones (kStartJ, kEndJ).
    std::string RunIn(Runner runner, int lang) {
        m->LangIndex = lang;
        return RunText(runner);
    }
    void UnregisteredAt18() {
        // After Reset, words 0 to 17 are zero and run as NOPs, so the stop is reported at PR 18,
        // shown as #12 and dec18.
        m->Memory[18] = 0x0900;  // NOPs before it
    }
};

// Both runs use the same memory without a Reset in between; the first run stops before changing
// anything, so the second meets the same word.
TEST_F(StopTextTest, Run3NWUnregisteredCode) {
    UnregisteredAt18();
    EXPECT_EQ(RunIn(kNW, 1), kStartE +
                                 "\nRuntime Error: The comet2 has been terminated by OS.  Because a non-registered "
                                 "machine code of #0900 is going to be executed.  Program Register(pr)=#12=dec18 \n"
                                 "An unknown error has happened in Tcomet2::Run(). ");
    EXPECT_EQ(RunIn(kNW, 0), kStartJ +
                                 "\n実行時エラー： comet2 を強制終了させました。\n登録されていない命令コード #0900 "
                                 "を実行しようとしたので実行を中止しました。\nProgram Register(pr)=#12=dec18\n"
                                 " An unknown error has happened in Tcomet2::Run(). ");
}

TEST_F(StopTextTest, Run3NWProgramRegisterAndNop) {
    // JUMP to 65001, printed in the message as #FDE9.
    Load(0, {Word(0x64), 65001});
    EXPECT_EQ(RunIn(kNW, 1),
              kStartE +
                  "Runtime Error: The comet2 is terminated！\nBecause the Program Register(PR) has exceeded the maximum "
                  "memory address of 65000. Your program cannnot access any address over there. It might haved "
                  "executed a lot of opcodes in vain in the higher address area. The comet2 has 65536 words in memory "
                  "in truth. But this simulator has only 65000 memories for the sake of simplicity. PR = #FDE9 = "
                  "65001(dec) \n" +
                  kEndE);
    // Reset before loading the shorter program, so the words of the previous one are gone.
    m->Reset();
    // 0x0001 has opcode 0 but a nonzero low byte, which the runner reports as a malformed NOP at
    // address 0.
    Load(0, {0x0001});
    EXPECT_EQ(RunIn(kNW, 0),
              kStartJ +
                  "\n実行時エラー：COMET2 を強制終了させました。\nソースコードを見直してください。\nAn unknown error "
                  "has happened while comet2 is running. The comet2 is going to execute #0001 at an address of 0 "
                  "(Dec). It is strange. Because NOP machine code is not #0001 but #0000. Please check your source "
                  "code carefully, you will find out this main cause in it.\n\n" +
                  kEndJ);
}

TEST_F(StopTextTest, Run3NWRegisterAndMemoryLimit) {
    // A NOP at 0 comes first, so the word 0x1088, with 8 in both register fields, is reported at
    // PR 1.
    Load(0, {0, 0x1088});
    EXPECT_EQ(RunIn(kNW, 1), kStartE +
                                 "Runtime Error: The comet2 is terminated! \nThe binary code has been rewriten while "
                                 "the comet2 is running. \nThe machine code has specifyed such a non-general register "
                                 "as GR8, GR9. \nThe comet2 has been terminated because an opcode of #1088 is going "
                                 "to be executed. \nProgram Register(PR)=#0001= 1(Address in Decimal Number).  \n" +
                                 kEndE);
    m->Reset();
    Load(0, {Word(0x10, 1), 65001});
    // The word at the address the load tried to reach is part of the message: -1 appears as
    // #FFFF=65535.
    m->Memory[65001] = -1;
    EXPECT_EQ(RunIn(kNW, 0), kStartJ +
                                 "\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので実行を中止しま"
                                 "した。 \nPR=0 番地の Memory[0]=#1010=4112(dec) と \nPR=1 番地の "
                                 "Memory[1]=#FDE9=65001(dec)\n を実行により発生。 \nMemory[65001]=#FFFF=65535(dec). "
                                 "\n1 micro second or less 実行時間 ");
}

TEST_F(StopTextTest, Run3NARegisterStop) {
    // Here 0x1088 sits at address 0, so this runner reports PR 0.
    Load(0, {0x1088});
    EXPECT_EQ(RunIn(kNA, 1), kStartE +
                                 "The comet2 is terminated! There is a machine code instruction to specify a "
                                 "non-exisitinggeneral register excluding GR0-GR7.  Or the instruction has been "
                                 "rewriten so during the execution of the comet2. The comet2 has been terminated "
                                 "because an opcode of #1088 is going to be executed. Program Register(PR)=#0000= "
                                 "0(Address in Decimal Number).  " +
                                 kEndE);
    EXPECT_EQ(RunIn(kNA, 0), kStartJ +
                                 "中止\n機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
                                 "あるいは、機械語命令がそのように変化している。 命令コード #1088 "
                                 "を実行しようとしたので実行が中断された。 Program Register(PR)=#0000= 0 "
                                 "（十進数）番地  " +
                                 kEndJ);
}

TEST_F(StopTextTest, Run3NAProgramRegisterNopAndUnregistered) {
    Load(0, {Word(0x64), 65001});
    EXPECT_EQ(RunIn(kNA, 0),
              kStartJ +
                  "--> 中止！\nプログラムレジスター(PR)が この COMET2 シミレーター の 最大メモリー 65000 "
                  "番地を超えました。 そして、最大メモリーを超えてアクセスしようとしたので実行を中止しました。  本来"
                  "の COMET2 では もちろん PR = 65535 までアクセス可能ですが、Orvane では。プログラムを工夫修正してご"
                  "利用ください。 PR = #FDE9 = 65001（十進数）番地 Run. おそらく、プログラムの定義域を飛び出して、メモ"
                  "リ後半にある NOP=#0000 の連続部分が実行されたものと考えられます。" +
                  kEndJ);
    m->Reset();
    // 0x00FF is a NOP with operand bits. This runner's text differs from Run3NW's and ends with a
    // fixed tag.
    Load(0, {0x00FF});
    EXPECT_EQ(RunIn(kNA, 1), kStartE +
                                 "An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP "
                                 "is #00FF at an address of 0 in the comet2.  8DFA436D\n" +
                                 kEndE);
    m->Reset();
    UnregisteredAt18();
    EXPECT_EQ(RunIn(kNA, 1), kStartE +
                                 "The comet2 has been terminated.  Because a non-registered machine code of #0900 is "
                                 "going to be executed.  Program Register(pr)=#12=dec18 \nAn unknown error has "
                                 "happened in Tcomet2::Run(). ");
}

TEST_F(StopTextTest, Run3ProgramRegisterAndMemoryLimit) {
    // Run3 has a limit of 3500, so jumping to 3501 (#0DAD) stops it where the other two runners
    // would still run.
    Load(0, {Word(0x64), 3501});
    EXPECT_EQ(RunIn(kNH, 1),
              kStartE +
                  "--> The comet2 is terminated！\nBecause the Program Register(PR) has exceeded the maximum memory "
                  "address of 3500. It might haved executed a lot of opcodes in vain in the higher address parts. Your "
                  "program cannnot access any address over there. The comet2 has 65536 words in memory in truth, But "
                  "this simulator has only 3500 memories for the sake of simplicity. PR = #0DAD = 3501(dec). " +
                  kEndE);
    m->Reset();
    Load(0, {Word(0x10, 1), 3501});
    EXPECT_EQ(RunIn(kNH, 0), kStartJ +
                                 "-> 中止。  MaxMemory を超えてロードしようとしたので実行を中止しました。 \nPR=0 "
                                 "番地の Memory[0]=#1010=4112(dec) と \nPR=1 番地の Memory[1]=#0DAD=3501(dec)\n "
                                 "を実行により発生。 \nMemory[3501]=#0000=0(dec). \n1 micro second or less 実行時間 ");
    // The same load past 3500 is run again in English; the English text words the stop differently
    // from the Japanese.
    m->Reset();
    Load(0, {Word(0x10, 1), 3501});
    EXPECT_EQ(RunIn(kNH, 1), kStartE +
                                 "--> OS: Termination of the comet2.  The virtual OS has detected that the comet2 is "
                                 "going to access a memory beyond MaxMemory. \nPR=0 (address), "
                                 "Memory[0]=#1010=4112(dec) and \nPR=1 (address), Memory[1]=#0DAD=3501(dec) "
                                 "\nMemory[3501]=#0000=0(dec). \n1 micro second or less. ");
}

TEST_F(StopTextTest, Run3NopAndStackArea) {
    // 0x0010 is another NOP with operand bits, this time for Run3; note that this English text has
    // no newline before kEndE.
    Load(0, {0x0010});
    EXPECT_EQ(RunIn(kNH, 1), kStartE +
                                 "An unknown error has happened in Tcomet2::Run(). Because NOP should be #0000, but "
                                 "this NOP is #0010 at the address of 0 in the memory of comet2.  8DFA436D" +
                                 kEndE);
    m->Reset();
    // NOP, NOP, PUSH 1, then a JUMP back to the PUSH at address 2, so pushes repeat until the
    // 500-slot stack area is exceeded. The stop is reported at address 2.
    Load(0, {0, 0, Word(0x70), 1, Word(0x64), 2});
    EXPECT_EQ(RunIn(kNH, 0), kStartJ +
                                 "スタックエリア（このシミレイターでは 500 "
                                 "個）をこえてスタックしようとしたので実行を中止しました。#2=Dec2番地の実行で発生。" +
                                 kEndJ);
}

TEST_F(StopTextTest, StoreWarningsAndTerminations) {
    // With 10 reserved words, the English text reports a size of 10 and the Japanese text reports
    // the last address, 9. The store goes to 20 + GR2 = 21, outside either.
    SetReservedMrySize(10);
    // LAD GR2,1; ST GR1,20,GR2; EXIT
    Load(0, {Word(0x12, 2), 1, Word(0x11, 1, 2), 20, kExit});
    EXPECT_EQ(RunIn(kNW, 1), kStartE +
                                 "\nWarning: Out of Range\nYour reserved memory is 10 words in size. \nA data has "
                                 "stored in an address of 21(Dec).\nThe address is out of the reserved area.\nIs this "
                                 "your intention?  It has occured when a machine code of \n(Address, Machine "
                                 "Code)=(#0002, #1112)\nis done at the 1st execution. \n" +
                                 kEndE);
    m->RunKazu[2] = 1;  // the second run counts the ST once more
    EXPECT_EQ(RunIn(kNA, 0), kStartJ +
                                 "\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\nあなたのプログラムが確"
                                 "保したメモリ領域は 9 （10進数）番地までです。\nこれを超えて 21 "
                                 "（10進数）番地にデータがストア（ST）されました。\nこれはあなたが意図したものですか。"
                                 "\n(Address, Machine Code）=（#0002, #1112）を\n2回目に実行した時に発生しました。 \n" +
                                 kEndJ);
    // The Run3 messages report maxAdr, 12 here, and not the reserved size.
    m->maxAdr = 12;
    EXPECT_EQ(RunIn(kNH, 1), kStartE +
                                 "WARNING: Your reserved memory size is 12 words. A data has stored beyond the reserved "
                                 "area. The address is 21(dec) in memory. Is this your intention? It has occured when "
                                 "a machine code of #1112 at the address of #0002is executed. \n" +
                                 kEndE);
    // maxAdr is set again before the Japanese run, so that run does not depend on what the English
    // run left in it.
    m->maxAdr = 12;
    EXPECT_EQ(RunIn(kNH, 0), kStartJ +
                                 " 警告： あなたが作成したプログラムが確保したメモリ領域は 12 （10進数）番地までで"
                                 "す。 これを超えて 21 （10進数）番地にデータがストア（ＳＴ）されました。 これはあな"
                                 "たが意図したものですか。 #0002 番地の機械語命令 #1112 を実行した時に検出しました。"
                                 " \n" +
                                 kEndJ);

    // Terminations: ST GR1,0,GR2 at address #20 with GR2 at the limit.
    m->Reset();
    // The store sits at 0x20 and is reached through the JUMP written at address 0; its effective
    // address is 0 + GR2.
    Load(0x20, {Word(0x11, 1, 2), 0});
    // GR2 = 65000 sends the store to the limit of the 65000-word runners, which terminates it
    // instead of only warning.
    m->GR[2] = 65000;
    m->Memory[0] = Word(0x64);
    m->Memory[1] = 0x20;
    EXPECT_EQ(RunIn(kNW, 1), kStartE +
                                 "Terminated!\nThe COMET2 has 65536 words in memory. \nWhen an opcode at #0020 was "
                                 "executed, a virtual OS in orvane has detected the comet2 was going to store a data "
                                 "beyond the maximam address of 65000. So the OS has terminated the comet2;  otherwise "
                                 "the comet2 would get out of control. \n" +
                                 kEndE);
    EXPECT_EQ(RunIn(kNA, 0), kStartJ +
                                 "実行時エラー：　中止\n#20 = 32 （10進数）番地の命令の実行時 65000 "
                                 "番地を超えてデータをストア（ＳＴ）しようとしました。これは危険なので暴走をしないよう"
                                 "に実行を停止させました。\n" +
                                 kEndJ);
    // Run3's limit is 3500, so GR2 is lowered to that value to end its run the same way.
    m->GR[2] = 3500;
    EXPECT_EQ(RunIn(kNH, 1), kStartE +
                                 "Terminated!\nOriginally the comet2 has 65536 words in memory. This simulator have "
                                 "only 3500 words for the sake of simplicity. When an opcode at #20 was executed, a "
                                 "virtual OS in orvane has detected the comet2 was going to store a data beyond the "
                                 "maximam address of 3500. So the OS has terminated the comet2;  otherwise the comet2 "
                                 "would get out of control. \n" +
                                 kEndE);
    EXPECT_EQ(RunIn(kNH, 0), kStartJ +
                                 "実行時エラー：　中止\n警告： このシミレイターで用意しているメモリは 3500 個だけで"
                                 "す。   #20 = 32 （10進数）番地の命令を実行したときに3500 "
                                 "番地を超えてデータをストア（ＳＴ）しようとしたので暴走をしないように実行を停止させま"
                                 "した。本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 プログラムを工"
                                 "夫してお使いください。 \n" +
                                 kEndJ);
}

}  // namespace
}  // namespace machine_test
