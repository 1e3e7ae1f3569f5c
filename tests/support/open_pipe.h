#pragma once
// A pipe whose writing end stays open, as a console that waits for a line:
// a read from it blocks. So that a test that wrongly waits on it never
// hangs, a watchdog closes the writing end after a time limit (the read then
// sees the end of input) and records that it had to.

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace test_support {

// The writing end of a pipe or a terminal, owned: written until Finish, or
// until a watchdog closes it after a time limit.
class GuardedWriter {
public:
    GuardedWriter(int fd, std::chrono::milliseconds limit) : fd_(fd)
    {
        watchdog_ = std::thread([this, limit] {
            std::unique_lock<std::mutex> hold(lock_);
            if (!done_changed_.wait_for(hold, limit, [this] { return done_; })) fired_ = true;
            ::close(fd_);
            closed_ = true;
        });
    }
    ~GuardedWriter() { Finish(); }
    GuardedWriter(const GuardedWriter&) = delete;
    GuardedWriter& operator=(const GuardedWriter&) = delete;

    void Write(std::string_view bytes)
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!done_ && !closed_) (void)!::write(fd_, bytes.data(), bytes.size());
    }
    // Closes the writing end (the watchdog does, now) and tells whether the
    // watchdog had to act before.
    bool Finish()
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            done_ = true;
        }
        done_changed_.notify_all();
        if (watchdog_.joinable()) watchdog_.join();
        return fired_;
    }

private:
    int fd_;
    std::mutex lock_;
    std::condition_variable done_changed_;
    bool done_ = false;
    bool closed_ = false;
    bool fired_ = false;
    std::thread watchdog_;
};

class OpenPipe {
public:
    explicit OpenPipe(std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
#ifdef _WIN32
        if (::_pipe(fds_, 4096, O_BINARY | O_NOINHERIT) != 0) {
#else
        if (::pipe2(fds_, O_CLOEXEC) != 0) {
#endif
            fds_[0] = -1;
            return;
        }
        writer_ = std::make_unique<GuardedWriter>(fds_[1], limit);
    }
    ~OpenPipe()
    {
        Finish();
        if (fds_[0] >= 0) ::close(fds_[0]);
    }
    OpenPipe(const OpenPipe&) = delete;
    OpenPipe& operator=(const OpenPipe&) = delete;

    int ReadEnd() const { return fds_[0]; }
    void Write(std::string_view bytes)
    {
        if (writer_) writer_->Write(bytes);
    }
    // Ends the watchdog (which closes the writing end) and tells whether it
    // had to act before.
    bool Finish() { return writer_ && writer_->Finish(); }

private:
    int fds_[2] = {-1, -1};
    std::unique_ptr<GuardedWriter> writer_;
};

}  // namespace test_support
