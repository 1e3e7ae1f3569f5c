// Console input on Linux: the bytes of a file descriptor as read(2) gives
// them; a terminal in its canonical mode hands over whole lines, and Ctrl+D
// makes read(2) give what was typed on the line so far, or nothing at the
// start of a line.
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console_input.h"

namespace platform {
namespace {

// Console bytes through read(2), buffered here, so that nothing depends on
// the state of stdio.
class DescriptorInput : public InputSource {
public:
    explicit DescriptorInput(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {}

    int Get() override
    {
        if (pos_ == size_) {
            ssize_t got = 0;
            do {
                if (!WaitForInput()) return kInterrupted;
                got = ::read(fd_, buffer_, sizeof buffer_);
            } while (got < 0 && errno == EINTR);
            if (got <= 0 && terminal_ && HungUp()) {
                EndAsTheHangUpWould();
                return -1;
            }
            // Nothing read from a terminal is Ctrl+D at the start of a line:
            // the user ended an answer, and may type on. Elsewhere it is the
            // end of the input, and so is an error.
            if (got == 0 && terminal_) return kEndOfAnswer;
            if (got <= 0) return -1;
            pos_ = 0;
            size_ = static_cast<std::size_t>(got);
        }
        return static_cast<unsigned char>(buffer_[pos_++]);
    }

    void FlushTypeAhead() override
    {
        pos_ = size_ = 0;
        if (terminal_) ::tcflush(fd_, TCIFLUSH);
    }

    bool IsTerminal() const override { return terminal_; }

    void SetStopSignal(StopSignal stop) override { stop_ = stop; }

private:
    // A terminal that hung up (its window closed, the other side of a
    // pseudo-terminal gone) fails every read, or reads as nothing for ever,
    // as if Ctrl+D were typed again and again; poll tells it apart from
    // Ctrl+D and from a read refused for another reason (EIO for a
    // program in an orphaned background group).
    bool HungUp() const
    {
        pollfd state{fd_, POLLIN, 0};
        return ::poll(&state, 1, 0) > 0 && (state.revents & POLLHUP) != 0;
    }

    // A terminal that hung up (its window closed) sends SIGHUP to the
    // session's leader, the shell, which passes it on to its programs a
    // little later; the read here fails (EIO) or reads nothing at once.
    // Taken as the end of input, that would start Exit, which the late
    // SIGHUP then cuts in the middle of writing the settings. So the
    // program ends here as that SIGHUP would: at once where it is at its
    // default (blocked, it stays pending, as the shell's would). Ignored
    // (nohup) or caught, the hang-up is the end of input, and Exit follows.
    static void EndAsTheHangUpWould()
    {
        struct sigaction hang_up {};
        if (::sigaction(SIGHUP, nullptr, &hang_up) != 0) return;
        if ((hang_up.sa_flags & SA_SIGINFO) != 0 || hang_up.sa_handler != SIG_DFL) return;
        ::raise(SIGHUP);
    }

    // Waits until a read would not block; false when the stop flag is set.
    // The flag is tested with its signal blocked, and ppoll lets the signal
    // in only while it waits, so a signal that comes just before the wait
    // still ends it (a plain read would wait on for a line).
    bool WaitForInput()
    {
        if (stop_.flag == nullptr) return true;
        sigset_t blocked;
        sigset_t previous;
        sigemptyset(&blocked);
        sigaddset(&blocked, stop_.signal);
        if (::pthread_sigmask(SIG_BLOCK, &blocked, &previous) != 0) return *stop_.flag == 0;
        bool go_on = true;
        for (;;) {
            if (*stop_.flag != 0) {
                go_on = false;
                break;
            }
            pollfd wanted{fd_, POLLIN, 0};
            const int ready = ::ppoll(&wanted, 1, nullptr, &previous);
            if (ready >= 0 || errno != EINTR) break;  // readable, closed, or an error read will report
        }
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return go_on;
    }

    int fd_;
    bool terminal_;
    StopSignal stop_;
    char buffer_[4096];
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
};

}  // namespace

std::unique_ptr<InputSource> DescriptorSource(int fd) { return std::make_unique<DescriptorInput>(fd); }

char EndOfAnswerKeyLetter() { return 'D'; }

}  // namespace platform
