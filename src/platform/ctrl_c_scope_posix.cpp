#include <signal.h>

#include "platform/ctrl_c_scope.h"

namespace platform {
namespace {

volatile std::sig_atomic_t* volatile g_flag = nullptr;

void OnCtrlC(int)
{
    // Read once, as the Windows handler does: a test and a store through
    // two reads of the volatile pointer could meet two different values.
    volatile std::sig_atomic_t* const flag = g_flag;
    if (flag != nullptr) *flag = 1;
}

}  // namespace

struct CtrlCScope::Saved {
    struct sigaction action {};
    bool installed = false;
    volatile std::sig_atomic_t* flag = nullptr;
};

CtrlCScope::CtrlCScope(volatile std::sig_atomic_t* flag, Calls calls)
    : flag_(flag), saved_(std::make_unique<Saved>())
{
    if (g_flag != flag_) *flag_ = 0;
    saved_->flag = g_flag;
    g_flag = flag_;
    struct sigaction action {};
    action.sa_handler = OnCtrlC;
    sigemptyset(&action.sa_mask);
    action.sa_flags = calls == Calls::kResumed ? SA_RESTART : 0;
    // The handler before is saved and put back whole: an outer scope's
    // handler is never dropped in between.
    saved_->installed = sigaction(SIGINT, &action, &saved_->action) == 0;
}

CtrlCScope::~CtrlCScope()
{
    if (saved_->installed) sigaction(SIGINT, &saved_->action, nullptr);
    g_flag = saved_->flag;
    if (saved_->flag != flag_) *flag_ = 0;
}

void SimulateCtrlC() { raise(SIGINT); }

}  // namespace platform
