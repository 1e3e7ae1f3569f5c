#include <windows.h>

#include "platform/ctrl_c_scope.h"

namespace platform {
namespace {

volatile std::sig_atomic_t* volatile g_flag = nullptr;

// The scopes alive. The handler is in Windows' list from the first until the
// last has ended, once, so that an inner scope that ends never takes it from
// an outer one, whatever Windows does with a handler added twice.
int g_scopes = 0;
bool g_installed = false;

// Called on a thread of its own that Windows starts for the event. Ctrl+C
// is taken; anything else (Ctrl+Break, the window closing) goes on to the
// next handler, as on Linux every signal but SIGINT keeps its effect.
BOOL WINAPI OnCtrlC(DWORD event)
{
    // Read once: the last scope may clear g_flag between a test and a
    // store, since Windows starts this handler some time after the press.
    volatile std::sig_atomic_t* const flag = g_flag;
    if (event != CTRL_C_EVENT || flag == nullptr) return FALSE;
    *flag = 1;
    return TRUE;
}

}  // namespace

struct CtrlCScope::Saved {
    volatile std::sig_atomic_t* flag = nullptr;
};

// `calls` has no meaning here: the handler runs on a thread of its own and
// breaks no call of the program.
CtrlCScope::CtrlCScope(volatile std::sig_atomic_t* flag, Calls) : flag_(flag), saved_(std::make_unique<Saved>())
{
    if (g_flag != flag_) *flag_ = 0;
    saved_->flag = g_flag;
    g_flag = flag_;
    if (g_scopes++ == 0) g_installed = ::SetConsoleCtrlHandler(OnCtrlC, TRUE) != 0;
}

CtrlCScope::~CtrlCScope()
{
    if (--g_scopes == 0 && g_installed) {
        ::SetConsoleCtrlHandler(OnCtrlC, FALSE);
        g_installed = false;
    }
    g_flag = saved_->flag;
    if (saved_->flag != flag_) *flag_ = 0;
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
