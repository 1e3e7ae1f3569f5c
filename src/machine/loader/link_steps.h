#pragma once
// The steps of other subsystems that the link runs a second time for every
// program, after the check stage: the DC memory words (directives) and the
// address pass (constants). Each takes the program index, works on the
// global objects and counts its findings in the checker.

#include <cstdint>

int SetMryInAtDC_NWCS(std::int32_t prg);
int SetMryInAtDC_NACS(std::int32_t prg);
int SetMryInAtDC_APCS(std::int32_t prg);

int AdrCk53NWPCS(std::int32_t prg);
int AdrCk53NWCS(std::int32_t prg);
int AdrCk53NACS(std::int32_t prg);
int AdrCk53APCS(std::int32_t prg);
