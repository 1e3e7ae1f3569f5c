// On Windows: to be done (a console control handler that waits for the
// hold's end).
#include "platform/termination_hold.h"

namespace platform {

TerminationHold::TerminationHold() { held_ = true; }

void TerminationHold::Release() { held_ = false; }

}  // namespace platform
