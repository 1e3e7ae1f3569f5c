/*
 * Forwards the run's two lookups to the global timer and the stored reserved size.
 */
#include "machine/run_links.h"

#include "driver/TimeVcl/time_vcl.h"
#include "machine/reserved_size.h"

namespace machine {

TTimeVcl& RunTimer() { return *pTimeVcl; }

int ReservedMrySize() { return GetReservedMrySize(); }

}  // namespace machine
