#pragma once
// The START operand: START may name the line where its program begins
// execution. The address pass calls this check when it reaches a START line
// whose word count is 2 (the instruction checks give a START line with an
// operand two words, without one word). It gives the line its words:
//   no operand      one word 0;
//   a label L       0x6400 (JUMP) and L's address, the program's start
//                   address plus the words of the lines before L's line;
//   a program name  (wide pipelines) 0x6400 and the address of that
//                   program's START line; that program counts as called.
//                   The narrow pipelines refuse it.
// The named line's label counts as referenced. A rejected operand leaves the
// words as they were. Findings count in TCorrectScode. The address pass runs
// once in the check stage and again in the link stage, so does this check.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "structure/word_check.h"

namespace structure {

// What a program name as the operand does.
enum class ProgramNameOperand {
    kCallsTheProgram,  // the START line jumps to that program, which counts as called
    kRefused,          // a finding: a program starts at a label of its own
};

struct StartOperandDesc {
    findings::Pipeline pipe;
    ProgramNameOperand program_name;
    // Without an operand the second word becomes 0 too (the narrow members
    // leave it).
    bool no_operand_clears_word2;
    // A label operand sets the word count to 2 (the narrow members leave it:
    // the address pass calls them for a line of two words only).
    bool label_sets_word_count;
    // After the character test: a full-width space, then any full-width
    // character; after "no match": a full-width space.
    WordCheck zen_space_on_operand;
    WordCheck zen_mozi_on_operand;
    WordCheck zen_space_after_no_match;
};

// 0 when the START line received its words, 1 when the operand was
// rejected (also for a program or line index outside the records).
// The operand is the first slot text of the START line (the slot texts of
// the pipeline's storage).
template <class A>
int CkStartAdrOperand(const line_access::Ctx& c, const StartOperandDesc& d, std::int32_t prg, std::int32_t line);

extern const StartOperandDesc kCkStartAdrOperandWP;
extern const StartOperandDesc kCkStartAdrOperandNW;
extern const StartOperandDesc kCkStartAdrOperandAP;
extern const StartOperandDesc kCkStartAdrOperandNA;

}  // namespace structure

// The members: name, template, access, description. They take the program
// index, the START line index, and a third value that the address passes
// pass and the check does not use.
#define ORVANE_START_OPERAND_MEMBERS(X)                                                             \
    X(CkStartAdrOperandAP, structure::CkStartAdrOperand, NarrowBuffer, structure::kCkStartAdrOperandAP) \
    X(CkStartAdrOperandNA, structure::CkStartAdrOperand, NarrowInline, structure::kCkStartAdrOperandNA) \
    X(CkStartAdrOperandWP, structure::CkStartAdrOperand, WideBuffer, structure::kCkStartAdrOperandWP)   \
    X(CkStartAdrOperandNW, structure::CkStartAdrOperand, WideInline, structure::kCkStartAdrOperandNW)

#define ORVANE_DECLARE_START_OPERAND_MEMBER(name, fn, access, desc) \
    int name(std::int32_t prg, std::int32_t line, std::int32_t unused);
ORVANE_START_OPERAND_MEMBERS(ORVANE_DECLARE_START_OPERAND_MEMBER)
#undef ORVANE_DECLARE_START_OPERAND_MEMBER
