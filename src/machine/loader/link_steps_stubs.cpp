// Placeholders of the DC memory words and the address pass until their
// owners build them: they lay out and count nothing.
#include "machine/loader/link_steps.h"

int SetMryInAtDC_NWCS(std::int32_t) { return 0; }
int SetMryInAtDC_NACS(std::int32_t) { return 0; }
int SetMryInAtDC_APCS(std::int32_t) { return 0; }
int AdrCk53NWPCS(std::int32_t) { return 0; }
int AdrCk53NWCS(std::int32_t) { return 0; }
int AdrCk53NACS(std::int32_t) { return 0; }
int AdrCk53APCS(std::int32_t) { return 0; }
