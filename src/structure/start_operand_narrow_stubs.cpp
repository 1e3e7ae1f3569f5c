// Placeholders of the narrow START-operand checks until the narrow front half
// builds them: they check, count and write nothing.
#include "structure/start_operand_narrow.h"

int CkStartAdrOperandNA(std::int32_t, std::int32_t, std::int32_t) { return 0; }
int CkStartAdrOperandAP(std::int32_t, std::int32_t, std::int32_t) { return 0; }
