#include <windows.h>

#include "platform/ctrl_c_scope.h"

namespace platform {
namespace {

volatile std::sig_atomic_t* volatile g_flag = nullptr;

// Called on a thread of its own that Windows starts for the event. Ctrl+C
// is taken; anything else (Ctrl+Break, the window closing) goes on to the
// next handler, as on Linux every signal but SIGINT keeps its effect.
BOOL WINAPI OnCtrlC(DWORD event)
{
    if (event != CTRL_C_EVENT || g_flag == nullptr) return FALSE;
    *g_flag = 1;
    return TRUE;
}

}  // namespace

struct CtrlCScope::Saved {
    bool installed = false;
    volatile std::sig_atomic_t* flag = nullptr;
};

CtrlCScope::CtrlCScope(volatile std::sig_atomic_t* flag) : flag_(flag), saved_(std::make_unique<Saved>())
{
    *flag_ = 0;
    saved_->flag = g_flag;
    g_flag = flag_;
    saved_->installed = ::SetConsoleCtrlHandler(OnCtrlC, TRUE) != 0;
}

CtrlCScope::~CtrlCScope()
{
    if (saved_->installed) ::SetConsoleCtrlHandler(OnCtrlC, FALSE);
    g_flag = saved_->flag;
    *flag_ = 0;
}

namespace {

DWORD WINAPI DeliverCtrlC(void*)
{
    if (!OnCtrlC(CTRL_C_EVENT)) ::ExitProcess(STATUS_CONTROL_C_EXIT);
    return 0;
}

}  // namespace

void SimulateCtrlC()
{
    const HANDLE thread = ::CreateThread(nullptr, 0, DeliverCtrlC, nullptr, 0, nullptr);
    if (thread == nullptr) return;
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
}

}  // namespace platform
