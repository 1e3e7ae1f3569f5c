// Placeholders of the IN and OUT steps until the instruction checks are
// built: they check, count and write nothing.
#include "instructions/in_out.h"

int address3_ckAPCS(std::int32_t, std::int32_t) { return 0; }
int address3_ckNACS(std::int32_t, std::int32_t) { return 0; }
int address3_ckNWCS(std::int32_t, std::int32_t) { return 0; }
int address3_ckNWP(std::int32_t, std::int32_t) { return 0; }
int InOut1APCS(std::int32_t) { return 0; }
int InOut1NACS(std::int32_t) { return 0; }
int InOut1NWCS(std::int32_t) { return 0; }
int InOut1NWPCS(std::int32_t) { return 0; }
