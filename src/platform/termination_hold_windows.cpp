// On Windows the events that end the program (Ctrl+C, Ctrl+Break, the
// console window closing, logoff, shutdown) come to the console control
// handlers, last added first, each on a thread that Windows starts for the
// event. One handler, added at the first hold and kept, waits there while
// any hold lives, then lets the event go on to the next handler: a Ctrl+C
// scope's during a run, else Windows' own, which ends the program.
//
// A Ctrl+C scope added later is called before this handler. That order is
// harmless: the scope's handler takes only Ctrl+C, which then ends nothing
// (it sets the scope's flag), and hands every other event on to this one.
//
// The wait is bounded: Windows ends a process whose console window closes
// some five seconds after the event, whatever its handlers do, and a hold
// lasts as long as a file takes to be written.
#include <windows.h>

#include "platform/termination_hold.h"

namespace platform {
namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
CONDITION_VARIABLE g_all_ended = CONDITION_VARIABLE_INIT;
int g_holds = 0;  // under g_lock
INIT_ONCE g_handler_added = INIT_ONCE_STATIC_INIT;

constexpr ULONGLONG kLongestWaitMs = 4000;

BOOL WINAPI WaitForTheHolds(DWORD)
{
    const ULONGLONG deadline = ::GetTickCount64() + kLongestWaitMs;
    ::AcquireSRWLockExclusive(&g_lock);
    while (g_holds > 0) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) break;
        ::SleepConditionVariableSRW(&g_all_ended, &g_lock, static_cast<DWORD>(deadline - now), 0);
    }
    ::ReleaseSRWLockExclusive(&g_lock);
    return FALSE;  // on to the next handler
}

BOOL CALLBACK AddHandler(PINIT_ONCE, PVOID, PVOID*)
{
    ::SetConsoleCtrlHandler(WaitForTheHolds, TRUE);
    return TRUE;
}

}  // namespace

TerminationHold::TerminationHold()
{
    ::InitOnceExecuteOnce(&g_handler_added, AddHandler, nullptr, nullptr);
    ::AcquireSRWLockExclusive(&g_lock);
    ++g_holds;
    ::ReleaseSRWLockExclusive(&g_lock);
    held_ = true;
}

void TerminationHold::Release()
{
    if (!held_) return;
    held_ = false;
    ::AcquireSRWLockExclusive(&g_lock);
    const bool last = --g_holds == 0;
    ::ReleaseSRWLockExclusive(&g_lock);
    if (last) ::WakeAllConditionVariable(&g_all_ended);
}

}  // namespace platform
