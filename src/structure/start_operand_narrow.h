#pragma once
// The START operand of the narrow pipelines ("NA", "AP"), as the address
// passes call it: program index, START line index, and a third value the
// check does not use. 0 when the START line received its words, 1 when the
// operand was rejected.

#include <cstdint>

int CkStartAdrOperandNA(std::int32_t prg, std::int32_t line, std::int32_t unused);
int CkStartAdrOperandAP(std::int32_t prg, std::int32_t line, std::int32_t unused);
