#include "loop_programs.h"

namespace bench {
namespace {

constexpr int Word(int op, int r = 0, int x = 0) { return (op << 8) | (r << 4) | x; }
constexpr int kRet = 0x8100;

void Put(LoopProgram& p, int at, std::initializer_list<int> words) {
    for (int w : words) p.words.emplace_back(at++, w);
}

//         LAD   GR6,1200      ; outer count
// OUTER   LAD   GR7,30000     ; inner count
// INNER   ADDA  GR1,GR2
//         SUBA  GR7,ONE
//         JNZ   INNER
//         SUBA  GR6,ONE
//         JNZ   OUTER
//         RET
// ONE     DC    1
LoopProgram CountingLoop() {
    LoopProgram p{"counting (ADDA r,r/SUBA/JNZ)", {}, {{2, 1}}, 16};
    Put(p, 0, {Word(0x12, 6), 1200, Word(0x12, 7), 30000, Word(0x24, 1, 2), Word(0x21, 7), 15, Word(0x62), 4,
               Word(0x21, 6), 15, Word(0x62), 2, kRet, 0, 1});
    return p;
}

//         LAD   GR6,900       ; outer count
// OUTER   LAD   GR2,0         ; i
// LOOP    ADDA  GR1,GR2       ; sum += i
//         LAD   GR2,1,GR2
//         CPA   GR2,N
//         JMI   LOOP
//         SUBA  GR6,ONE
//         JNZ   OUTER
//         RET
// N       DC    30000         ; at 20
// ONE     DC    1             ; at 21
LoopProgram SumLoop() {
    LoopProgram p{"sum (ADDA/LAD/CPA/JMI)", {}, {}, 22};
    Put(p, 0, {Word(0x12, 6), 900, Word(0x12, 2), 0, Word(0x24, 1, 2), Word(0x12, 2, 2), 1, Word(0x40, 2), 20,
               Word(0x61), 4, Word(0x21, 6), 21, Word(0x62), 2, kRet});
    Put(p, 20, {30000, 1});
    return p;
}

//         LAD   GR6,3800      ; outer count
// OUTER   LAD   GR2,0         ; i
// LOOP    LD    GR1,A,GR2
//         ADDA  GR1,SUM
//         ST    GR1,SUM
//         ST    GR1,B,GR2     ; B[i] := running sum
//         LAD   GR2,1,GR2
//         CPL   GR2,N
//         JMI   LOOP
//         SUBA  GR6,ONE
//         JNZ   OUTER
//         RET
// N       DC    4000          ; at 24
// ONE     DC    1             ; at 25
// SUM     DC    0             ; at 26
// A       DS    4000          ; at 100, holds 0, 1, 2, ... 3999
// B       DS    4000          ; at 4100
LoopProgram MemoryLoop() {
    constexpr int kA = 100, kB = 4100, kN = 4000;
    LoopProgram p{"memory (LD/ADDA/ST/ST x/LAD/CPL/JMI)", {}, {}, kB + kN};
    Put(p, 0, {Word(0x12, 6), 3800, Word(0x12, 2), 0, Word(0x10, 1, 2), kA, Word(0x20, 1), 26, Word(0x11, 1), 26,
               Word(0x11, 1, 2), kB, Word(0x12, 2, 2), 1, Word(0x41, 2), 24, Word(0x61), 4, Word(0x21, 6), 25,
               Word(0x62), 2, kRet});
    Put(p, 24, {kN, 1, 0});
    for (int k = 0; k < kN; ++k) p.words.emplace_back(kA + k, k);
    return p;
}

}  // namespace

std::vector<LoopProgram> LoopPrograms() { return {CountingLoop(), SumLoop(), MemoryLoop()}; }

}  // namespace bench
