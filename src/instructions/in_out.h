#pragma once
// IN and OUT at the request of the address pass: for every IN or OUT line
// whose word_kazu is 12, the pass checks operand 1, then operand 2, then
// expands the line into its twelve words. Each takes the line index
// (0-based over the whole source file); the pass ignores the results.

#include <cstdint>

// The form of operand k (1 or 2) of an IN or OUT line: 0 when it passed.
int address3_ckAPCS(std::int32_t line, std::int32_t k);
int address3_ckNACS(std::int32_t line, std::int32_t k);
int address3_ckNWCS(std::int32_t line, std::int32_t k);
int address3_ckNWP(std::int32_t line, std::int32_t k);
int address3_ckN(std::int32_t line, std::int32_t k);

// The twelve words of an IN or OUT line in its word list: 0 when all were
// written.
int InOut1APCS(std::int32_t line);
int InOut1NACS(std::int32_t line);
int InOut1NWCS(std::int32_t line);
int InOut1NWPCS(std::int32_t line);
int InOut1N(std::int32_t line);
