#pragma once
// The memory limits of the char-table pipeline ("NH"): its COMET2 has only
// the first 3500 words of memory, a program at most 3500 DC/DS words and
// 300 literal words. Operations of the checker: the check driver tests each
// program's size, the DC/DS words test a DS count, and the linker uses the
// total's message when an image would overflow.

#include <cstdint>

#include "model/correct_scode.h"
#include "model/line_access.h"

namespace machine {

// The memory of the char-table COMET2, in words.
inline constexpr std::int32_t kMaxMemoryN = 3500;
// The words of the whole COMET2.
inline constexpr std::int64_t kComet2Words = 65536;

// A total of words against the memory: 0 when it fits in 3500 words, 2 when
// it fits only in the 65536 words of the machine, 1 above that; the two
// failures are reported on line `line` and counted on the checker.
int CkMaxMemoryTotal(TCorrectScode& cs, std::int64_t total, std::int32_t line);

// The current program of the checker against the limits: 0 when it fits;
// its DC/DS word count above 3500, its literal word count above 300, or the
// result of CkMaxMemoryTotal for the whole program.
int CkMaxMemory(const line_access::Ctx& c, std::int32_t p);

}  // namespace machine

// The same on the global checker.
int CkMaxMemoryTotal(std::int64_t total, std::int32_t line);
int CkMaxMemory(std::int32_t p);
