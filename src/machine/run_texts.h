#pragma once
// The texts a run prints on the narrow console: its start, its stops and the
// lines that end it. The stops whose wording differs between the runners take
// the runner's family.

#include <cstdint>

#include "machine/run_variant.h"

namespace machine {

void PrintRunStart(bool english);
// "and it has come to an end of the program" / "--> 終了".
void PrintEndLines(bool english);
// The run interval and its closing words, on the variant's stream.
void PrintRunTime(bool english, bool wide);

void PrintRegisterStop(RunFamily family, bool english, int word, int pr);
void PrintProgramRegisterStop(RunFamily family, bool english, int pr, int limit);
// a: the address of the instruction word whose operand lay beyond the limit.
void PrintMemoryLimitStop(RunFamily family, bool english, const int* memory, int a);
void PrintNopStop(RunFamily family, bool english, int word, int pr);
void PrintUnregisteredStop(RunFamily family, bool english, int word, int pr);
// a: the address of the PUSH or CALL word.
void PrintStackAreaStop(bool english, int a);
// The text of ret581, also used by a POP whose slot lies outside the stack.
void PrintStackPointerStop(int sp);
void PrintInterruptNotice(bool english);

}  // namespace machine
