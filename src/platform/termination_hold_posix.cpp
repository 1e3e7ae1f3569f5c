// On Linux the signals are blocked: one that comes meanwhile stays pending
// and is delivered, with its own disposition, when the mask is put back.
//
// The mask is put back when the last hold of the thread ends, not by each
// hold: a hold that saved and restored the mask itself would, released
// before a later one, let the signals in while that one still holds, and
// the later one would then restore a blocked mask for good.
#include "platform/termination_hold.h"

#include <pthread.h>
#include <signal.h>

namespace platform {
namespace {

// The signal mask is the thread's own, and so are its holds.
thread_local int t_holds = 0;
thread_local sigset_t t_before_holds;  // the mask before the first hold

}  // namespace

TerminationHold::TerminationHold()
{
    if (t_holds == 0) {
        sigset_t ending;
        sigemptyset(&ending);
        sigaddset(&ending, SIGINT);
        sigaddset(&ending, SIGQUIT);  // Ctrl+\, a key of the terminal as Ctrl+C is
        sigaddset(&ending, SIGHUP);
        sigaddset(&ending, SIGTERM);
        if (::pthread_sigmask(SIG_BLOCK, &ending, &t_before_holds) != 0) return;
    }
    ++t_holds;
    held_ = true;
}

void TerminationHold::Release()
{
    if (!held_) return;
    held_ = false;
    if (--t_holds == 0) ::pthread_sigmask(SIG_SETMASK, &t_before_holds, nullptr);
}

}  // namespace platform
