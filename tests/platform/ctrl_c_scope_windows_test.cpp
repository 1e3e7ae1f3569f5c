// Ctrl+C as Windows delivers it: a thread that runs the handlers of
// Windows' list in turn, ours among them, the default one (which ends the
// program) last.

#include <gtest/gtest.h>

#include <windows.h>

#include <csignal>

#include "platform/ctrl_c_scope.h"

namespace {

using platform::CtrlCScope;

// The routine Windows starts on a thread of its own for a console event.
using CtrlRoutine = DWORD(WINAPI*)(void* event);

CtrlRoutine FindCtrlRoutine()
{
    const HMODULE kernelbase = ::GetModuleHandleW(L"kernelbase.dll");
    if (kernelbase == nullptr) return nullptr;
    return reinterpret_cast<CtrlRoutine>(reinterpret_cast<void*>(::GetProcAddress(kernelbase, "CtrlRoutine")));
}

void PressCtrlC(CtrlRoutine routine)
{
    const HANDLE thread = ::CreateThread(nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(routine),
                                         reinterpret_cast<void*>(static_cast<DWORD_PTR>(CTRL_C_EVENT)), 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
}

TEST(CtrlCScopeWindows, AnInnerScopeLeavesTheOuterOnesHandlerInWindowsList)
{
    const CtrlRoutine routine = FindCtrlRoutine();
    if (routine == nullptr) GTEST_SKIP() << "no CtrlRoutine in kernelbase.dll";
    volatile std::sig_atomic_t flag = 0;
    const CtrlCScope outer(&flag, CtrlCScope::Calls::kResumed);
    PressCtrlC(routine);
    if (flag == 0) GTEST_SKIP() << "this process ignores Ctrl+C";
    {
        const CtrlCScope run(&flag);
    }
    {
        volatile std::sig_atomic_t other = 0;
        const CtrlCScope run(&other);
    }
    flag = 0;
    // Without our handler in the list, Windows' own would end the test
    // program here.
    PressCtrlC(routine);
    EXPECT_EQ(flag, 1);
}

}  // namespace
