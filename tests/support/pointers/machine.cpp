// The machine's global pointer for test programs that link no app layer: it
// leads nowhere until a test builds a Tcomet2.

#include "machine/comet2.h"

Tcomet2* pComet2 = nullptr;
