// Console input on Windows: a console window is read in UTF-16 through
// ReadConsoleW (its code page does not matter) and handed on as UTF-8, the
// terminal encoding of the Windows builds; a pipe or a file gives its bytes.
//
// A read that waits cannot be ended from outside everywhere (a ReadFile on
// a pipe never; CancelSynchronousIo and PeekNamedPipe not under every
// Windows-like system), so the reads happen on a reader thread of their
// own, one read each time it is asked for one, and the waiting side can
// stop waiting when Ctrl+C sets the stop flag. The read it asked for stays
// pending and is taken by the next wait, so nothing typed is lost.
#include <windows.h>

#include <io.h>

#include <memory>

#include "platform/codecs.h"
#include "platform/console_input.h"
#include "platform/console_read_windows.h"

namespace platform {
namespace {

// What the reader thread and the waiting side share. Owned by both: the
// reader may still be blocked in a read when the source is gone.
struct Reader {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool console = false;
    HANDLE want = nullptr;   // auto-reset: read once more
    HANDLE ready = nullptr;  // auto-reset: the read is done
    volatile LONG quit = 0;
    // Written by the reader before `ready`, read by the other side after it.
    std::string bytes;           // empty at the end of input
    bool answer_ended = false;   // the end key at the console, after `bytes`
    ConsoleReadState console_state;

    ~Reader()
    {
        if (want != nullptr) ::CloseHandle(want);
        if (ready != nullptr) ::CloseHandle(ready);
    }

    // One read: what it gave, as UTF-8; empty at the end of input.
    void ReadOnce()
    {
        bytes.clear();
        if (console) {
            ReadConsoleText();
        } else {
            char buffer[4096];
            DWORD got = 0;
            if (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.assign(buffer, got);
        }
    }

    void ReadConsoleText()
    {
        wchar_t units[4096];
        for (;;) {
            DWORD got = 0;
            // The last error tells a read that Ctrl+C ended from one that
            // gave nothing for good; a read that succeeds may leave it as
            // it was, so it starts cleared.
            ::SetLastError(0);
            const bool read_ok = ::ReadConsoleW(handle, units, 4096, &got, nullptr) != 0;
            const ConsoleReadResult result = !read_ok ? ConsoleReadResult::kFailed
                : ::GetLastError() == ERROR_OPERATION_ABORTED ? ConsoleReadResult::kAborted
                                                              : ConsoleReadResult::kDone;
            ConsoleReading reading = console_state.Take(
                result, std::u16string_view(reinterpret_cast<const char16_t*>(units), read_ok ? got : 0));
            switch (reading.kind) {
            case ConsoleReading::Kind::kReadAgain:
                continue;
            case ConsoleReading::Kind::kText:
                bytes = Utf16ToUtf8(reading.text);
                return;
            case ConsoleReading::Kind::kEndOfAnswer:
                bytes = Utf16ToUtf8(reading.text);
                answer_ended = true;
                return;
            case ConsoleReading::Kind::kEnded:
                return;
            }
        }
    }

    static DWORD WINAPI Run(void* parameter)
    {
        const auto reader = *static_cast<std::shared_ptr<Reader>*>(parameter);
        delete static_cast<std::shared_ptr<Reader>*>(parameter);
        for (;;) {
            ::WaitForSingleObject(reader->want, INFINITE);
            if (reader->quit != 0) return 0;
            reader->ReadOnce();
            if (reader->quit != 0) return 0;  // the source went while the read waited
            ::SetEvent(reader->ready);
        }
    }
};

class HandleInput : public InputSource {
public:
    explicit HandleInput(int fd) : reader_(std::make_shared<Reader>())
    {
        reader_->handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
        DWORD mode = 0;
        // A console is what GetConsoleMode accepts (NUL, say, is a character
        // device but no console).
        reader_->console = ::GetConsoleMode(reader_->handle, &mode) != 0;
    }

    ~HandleInput() override
    {
        if (thread_ == nullptr) return;
        // An idle reader ends now, and is waited for, so that it is not
        // still ending while the process exits; a blocked one ends when its
        // read returns. The wait is bounded: a source goes away at exit too.
        ::InterlockedExchange(&reader_->quit, 1);
        if (!pending_) {
            ::SetEvent(reader_->want);
            ::WaitForSingleObject(thread_, 2000);
        }
        ::CloseHandle(thread_);
    }

    int Get() override
    {
        while (pos_ == bytes_.size()) {
            // The end key comes after the text typed before it.
            if (answer_ended_) {
                answer_ended_ = false;
                return kEndOfAnswer;
            }
            if (ended_) return -1;
            const int filled = Fill();
            if (filled != 0) return filled;
        }
        return static_cast<unsigned char>(bytes_[pos_++]);
    }

    void FlushTypeAhead() override
    {
        bytes_.clear();
        pos_ = 0;
        answer_ended_ = false;
        if (reader_->console) ::FlushConsoleInputBuffer(reader_->handle);
    }

    bool IsTerminal() const override { return reader_->console; }

    // Ctrl+Z counts once Enter has been pressed after it.
    bool EndKeyEndsItsLine() const override { return reader_->console; }

    void SetStopSignal(StopSignal stop) override { stop_ = stop; }

private:
    bool Stopped() const { return stop_.flag != nullptr && *stop_.flag != 0; }

    // Puts the next bytes into bytes_, and the end key after them into
    // answer_ended_, and gives 0; or gives -1 at the end of input, or
    // kInterrupted.
    int Fill()
    {
        if (!pending_) {
            if (Stopped()) return kInterrupted;
            if (!StartReader()) {
                ended_ = true;
                return -1;
            }
            pending_ = true;
            ::SetEvent(reader_->want);
        }
        // The stop flag is set by a handler on a thread of its own; a short
        // wait lets it be seen soon without an event of its own.
        while (::WaitForSingleObject(reader_->ready, stop_.flag != nullptr ? 10 : INFINITE) != WAIT_OBJECT_0) {
            if (Stopped()) return kInterrupted;
        }
        pending_ = false;
        bytes_ = std::move(reader_->bytes);
        reader_->bytes.clear();
        pos_ = 0;
        answer_ended_ = reader_->answer_ended;  // after it, the next Get reads the console again
        reader_->answer_ended = false;
        if (bytes_.empty() && !answer_ended_) {
            ended_ = true;
            return -1;
        }
        return 0;
    }

    bool StartReader()
    {
        if (thread_ != nullptr) return true;
        reader_->want = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
        reader_->ready = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (reader_->want == nullptr || reader_->ready == nullptr) return false;
        auto* shared = new std::shared_ptr<Reader>(reader_);
        thread_ = ::CreateThread(nullptr, 0, &Reader::Run, shared, 0, nullptr);
        if (thread_ == nullptr) {
            delete shared;
            return false;
        }
        return true;
    }

    std::shared_ptr<Reader> reader_;
    HANDLE thread_ = nullptr;
    bool pending_ = false;   // a read was asked for and not yet taken
    bool ended_ = false;
    StopSignal stop_;
    std::string bytes_;      // read but not yet handed on
    std::size_t pos_ = 0;
    bool answer_ended_ = false;  // the end key, handed on after bytes_
};

}  // namespace

std::unique_ptr<InputSource> DescriptorSource(int fd) { return std::make_unique<HandleInput>(fd); }

char EndOfAnswerKeyLetter() { return 'Z'; }

}  // namespace platform
