/*
 * Plain accessors on TBasicData's reserved size; the argumentless pair forward to the object
 * behind pBasicData.
 */
#include "machine/reserved_size.h"

int GetReservedMrySize(const TBasicData& b) { return b.ReservedMrySize; }
void SetReservedMrySize(TBasicData& b, int size) { b.ReservedMrySize = size; }
int GetReservedMrySize() { return GetReservedMrySize(*pBasicData); }
void SetReservedMrySize(int size) { SetReservedMrySize(*pBasicData, size); }
