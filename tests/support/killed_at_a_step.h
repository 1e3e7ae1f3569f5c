#pragma once
// A child killed at a step of its work (Linux), for the tests of a writer
// killed in the middle: a kill placed by what the child has done, not by
// time, which a loaded machine moves. The child does the work under
// ptrace. Each system call it enters is a step, but for those that only
// manage its memory; so is, for a write of more than a page, the moment
// half its bytes are in (the call is cut short to them, as a kill that
// comes while the kernel copies them leaves it). Run with the steps 0, 1,
// 2 ... until the work ends before its step: every state the work passes
// through has then been seen, on any load.

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace test_support {

struct StepKill {
    enum class End {
        kKilled,          // killed at the step
        kDone,            // the work ended well before it came to the step
        kFailed,          // the work failed, the child died otherwise or took over a minute, or tracing failed
        kNoTracing,       // the system has no ptrace (an emulator: qemu-user)
        kTracingRefused,  // the system refuses it (a security policy)
    };
    End end = End::kFailed;
    std::string what;  // the step, or what happened instead
};

namespace step_kill {

constexpr int kNotPrepared = 97;
constexpr int kNoTracing = 98;
constexpr int kTracingRefused = 99;
constexpr std::uint64_t kPage = 4096;
constexpr int kSyscallStop = SIGTRAP | 0x80;  // with PTRACE_O_TRACESYSGOOD

inline void Wait(pid_t child, int& status)
{
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// ptrace takes its last two arguments as pointers, whatever they hold.
inline void* AsArgument(std::uintptr_t value) { return reinterpret_cast<void*>(value); }

inline StepKill Ended(int status)
{
    using End = StepKill::End;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return {End::kFailed, "the work took more than a minute"};
    if (WIFSIGNALED(status)) return {End::kFailed, "the child died of signal " + std::to_string(WTERMSIG(status))};
    switch (WEXITSTATUS(status)) {
    case 0:
        return {End::kDone, "the work ended"};
    case kNotPrepared:
        return {End::kFailed, "the child could not prepare the work"};
    case kNoTracing:
        return {End::kNoTracing, "no child can be traced here: the system has no ptrace (an emulator)"};
    case kTracingRefused:
        return {End::kTracingRefused, "no child can be traced here: ptrace is refused"};
    default:
        return {End::kFailed, "the work failed (exit status " + std::to_string(WEXITSTATUS(status)) + ")"};
    }
}

inline StepKill Kill(pid_t child, std::string what)
{
    ::kill(child, SIGKILL);
    int status = 0;
    Wait(child, status);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {StepKill::End::kKilled, std::move(what)};
    return {StepKill::End::kFailed, what + ": the child did not die of the kill"};
}

// Where the tracing itself fails: the child goes, and the run fails.
inline StepKill GiveUp(pid_t child, std::string why)
{
    Kill(child, {});
    return {StepKill::End::kFailed, std::move(why)};
}

// Lets the child run to its next stop, handing on the signal that stopped
// it last (`pending`, 0: none); false once it has ended (`status` says how).
inline bool ToNextStop(pid_t child, int& pending, int& status)
{
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, AsArgument(static_cast<std::uintptr_t>(pending))) != 0) {
        ::kill(child, SIGKILL);
    }
    Wait(child, status);
    if (!WIFSTOPPED(status)) return false;
    pending = WSTOPSIG(status) == kSyscallStop ? 0 : WSTOPSIG(status);
    return true;
}

// The system call the child is stopped in: entered (true) or left.
inline bool Entering(pid_t child, __ptrace_syscall_info& call)
{
    return ::ptrace(PTRACE_GET_SYSCALL_INFO, child, AsArgument(sizeof call), &call) > 0 &&
           call.op == PTRACE_SYSCALL_INFO_ENTRY;
}

// A call that only manages the child's memory: no step. An allocator
// makes such calls as its heap happens to stand (which the parent's past
// decides), and they change no file: were they steps, the same step
// number would fall on another point of the work from one run to the next.
inline bool ManagesMemory(const __ptrace_syscall_info& call)
{
    static constexpr long kCalls[] = {
        __NR_brk, __NR_mmap, __NR_munmap, __NR_mremap, __NR_mprotect, __NR_madvise,
#ifdef __NR_mmap2
        __NR_mmap2,
#endif
    };
    for (const long number : kCalls) {
        if (call.entry.nr == static_cast<std::uint64_t>(number)) return true;
    }
    return false;
}

inline bool IsWrite(const __ptrace_syscall_info& call)
{
    return call.entry.nr == __NR_write || call.entry.nr == __NR_pwrite64;
}

// Cuts the byte count of the write the child enters (its third argument)
// to `count`; false where this processor's registers are not known here.
inline bool CutWrite(pid_t child, std::uint64_t count)
{
#if defined(__x86_64__) || defined(__i386__)
    user_regs_struct registers{};
    if (::ptrace(PTRACE_GETREGS, child, nullptr, &registers) != 0) return false;
#if defined(__x86_64__)
    registers.rdx = count;
#else
    registers.edx = static_cast<long>(count);
#endif
    return ::ptrace(PTRACE_SETREGS, child, nullptr, &registers) == 0;
#else
    (void)child;
    (void)count;
    return false;
#endif
}

}  // namespace step_kill

// Runs `prepare` in a forked child (not traced: becoming another user, say),
// then `work` traced, and kills it at step `step` (0: as it enters its first
// system call). Both return true when they went well. A child that takes
// more than a minute is ended by an alarm.
template <typename Prepare, typename Work>
StepKill KilledAtStep(int step, Prepare prepare, Work work)
{
    using namespace step_kill;
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        if (!prepare()) ::_exit(kNotPrepared);
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(errno == ENOSYS ? kNoTracing : kTracingRefused);
        ::raise(SIGSTOP);
        ::_exit(work() ? 0 : 1);
    }
    if (child < 0) return {StepKill::End::kFailed, "no child"};
    int status = 0;
    Wait(child, status);
    if (!WIFSTOPPED(status)) return Ended(status);
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, AsArgument(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) != 0) {
        return GiveUp(child, "the tracing could not be set up");
    }
    int pending = 0;  // the child's own SIGSTOP goes no further
    for (int counted = 0;;) {
        if (!ToNextStop(child, pending, status)) return Ended(status);
        __ptrace_syscall_info call{};
        if (WSTOPSIG(status) != kSyscallStop || !Entering(child, call) || ManagesMemory(call)) continue;
        const std::string number = std::to_string(call.entry.nr);
        if (counted++ == step) return Kill(child, "entering system call " + number);
        const std::uint64_t bytes = call.entry.args[2];
        if (!IsWrite(call) || bytes <= kPage || counted++ != step) continue;
        const std::uint64_t half = bytes / 2 / kPage * kPage;
        if (!CutWrite(child, half)) return GiveUp(child, "a write cannot be cut short on this processor");
        // To the end of the write, which puts in that half only.
        do {
            if (!ToNextStop(child, pending, status)) return Ended(status);
        } while (WSTOPSIG(status) != kSyscallStop || Entering(child, call));
        return Kill(child, "within a write (system call " + number + ") of " + std::to_string(bytes) + " bytes, " +
                               std::to_string(half) + " of them in");
    }
}

}  // namespace test_support
