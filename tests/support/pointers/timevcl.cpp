// The timer's global pointer for test programs that link no app layer: it
// leads nowhere until a test builds a TTimeVcl.

#include "driver/TimeVcl/time_vcl.h"

TTimeVcl* pTimeVcl = nullptr;
