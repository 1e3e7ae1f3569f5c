// A console event that ends the program, handed to the handlers as Windows
// does (kernelbase's CtrlRoutine on a thread of its own): while a hold
// lives it waits, then goes on to the next handler. Each test runs in a
// process of its own (as ctest runs them), so the hold's handler is added
// here, after the test's own.

#include <gtest/gtest.h>

#include <windows.h>

#include <csignal>
#include <memory>

#include "platform/ctrl_c_scope.h"
#include "platform/termination_hold.h"

namespace {

using CtrlRoutine = DWORD(WINAPI*)(void* event);

CtrlRoutine FindCtrlRoutine()
{
    const HMODULE kernelbase = ::GetModuleHandleW(L"kernelbase.dll");
    if (kernelbase == nullptr) return nullptr;
    return reinterpret_cast<CtrlRoutine>(reinterpret_cast<void*>(::GetProcAddress(kernelbase, "CtrlRoutine")));
}

// The event, on a thread that runs the handlers in turn.
HANDLE Deliver(CtrlRoutine routine, DWORD event)
{
    return ::CreateThread(nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(routine),
                          reinterpret_cast<void*>(static_cast<DWORD_PTR>(event)), 0, nullptr);
}

// Stands where Windows' own handler would end the program: records the
// event and takes it, so that the test program goes on.
volatile LONG g_reached = -1;
BOOL WINAPI Reach(DWORD event)
{
    ::InterlockedExchange(&g_reached, static_cast<LONG>(event));
    return TRUE;
}

}  // namespace

TEST(TerminationHoldWindows, AnEventThatEndsTheProgramWaitsForTheLastHoldAndACtrlCScopeAddedLaterTakesOnlyCtrlC)
{
    const CtrlRoutine routine = FindCtrlRoutine();
    if (routine == nullptr) GTEST_SKIP() << "no CtrlRoutine in kernelbase.dll";
    ASSERT_TRUE(::SetConsoleCtrlHandler(Reach, TRUE));
    auto first = std::make_unique<platform::TerminationHold>();
    auto second = std::make_unique<platform::TerminationHold>();
    volatile std::sig_atomic_t pressed = 0;
    const platform::CtrlCScope scope(&pressed);  // its handler is called first

    // Ctrl+C: the scope's handler takes it at once; nothing ends.
    const HANDLE ctrl_c = Deliver(routine, CTRL_C_EVENT);
    ASSERT_NE(ctrl_c, nullptr);
    EXPECT_EQ(::WaitForSingleObject(ctrl_c, 5000), WAIT_OBJECT_0);
    ::CloseHandle(ctrl_c);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(g_reached, -1);

    // Ctrl+Break: the scope hands it on, and it waits for both holds.
    const HANDLE ctrl_break = Deliver(routine, CTRL_BREAK_EVENT);
    ASSERT_NE(ctrl_break, nullptr);
    EXPECT_EQ(::WaitForSingleObject(ctrl_break, 300), static_cast<DWORD>(WAIT_TIMEOUT));
    first.reset();
    EXPECT_EQ(::WaitForSingleObject(ctrl_break, 300), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(g_reached, -1) << "the event went on while a hold lived";
    second.reset();
    EXPECT_EQ(::WaitForSingleObject(ctrl_break, 3000), WAIT_OBJECT_0);
    ::CloseHandle(ctrl_break);
    EXPECT_EQ(g_reached, static_cast<LONG>(CTRL_BREAK_EVENT));
    ::SetConsoleCtrlHandler(Reach, FALSE);
}
