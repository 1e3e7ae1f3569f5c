// On Linux the signals are blocked: one that comes meanwhile stays pending
// and is delivered, with its own disposition, when the mask is put back.
#include "platform/termination_hold.h"

#include <pthread.h>

namespace platform {

TerminationHold::TerminationHold()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGHUP);
    sigaddset(&ending, SIGTERM);
    held_ = ::pthread_sigmask(SIG_BLOCK, &ending, &previous_) == 0;
}

void TerminationHold::Release()
{
    if (!held_) return;
    held_ = false;
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform
