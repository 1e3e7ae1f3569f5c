#pragma once
// The reserved size: the words that all programs of the file reserve, that is
// the address one past the last word of the last program. The address passes
// store it; the runners, the store check and the dumps read it. It lives in
// TBasicData and is 0 between assembly cycles.

#include "model/basic_data.h"

int GetReservedMrySize(const TBasicData& b);
void SetReservedMrySize(TBasicData& b, int size);
// The same on pBasicData.
int GetReservedMrySize();
void SetReservedMrySize(int size);
