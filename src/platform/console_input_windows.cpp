// Console input on Windows: a console window is read in UTF-16 through
// ReadConsoleW (its code page does not matter) and handed on as UTF-8, the
// terminal encoding of the Windows builds; a pipe or a file gives its bytes.
#include <windows.h>

#include <io.h>

#include "platform/codecs.h"
#include "platform/console_input.h"

namespace platform {
namespace {

class HandleInput : public InputSource {
public:
    explicit HandleInput(int fd) : handle_(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)))
    {
        DWORD mode = 0;
        console_ = ::GetConsoleMode(handle_, &mode) != 0;
        pipe_ = !console_ && ::GetFileType(handle_) == FILE_TYPE_PIPE;
    }

    int Get() override
    {
        if (pos_ == bytes_.size()) {
            if (ended_) return -1;
            const int filled = console_ ? FillFromConsole() : FillFromFile();
            if (filled != 0) return filled;
            pos_ = 0;
        }
        return static_cast<unsigned char>(bytes_[pos_++]);
    }

    void FlushTypeAhead() override
    {
        bytes_.clear();
        pos_ = 0;
        if (console_) ::FlushConsoleInputBuffer(handle_);
    }

    bool IsTerminal() const override { return console_; }

    void SetStopSignal(StopSignal stop) override { stop_ = stop; }

private:
    bool Stopped() const { return stop_.flag != nullptr && *stop_.flag != 0; }

    // Each Fill puts at least one byte into bytes_ and gives 0, or gives -1
    // at the end of input or kInterrupted.
    int End()
    {
        ended_ = true;
        return -1;
    }

    int FillFromConsole()
    {
        wchar_t units[4096];
        for (;;) {
            if (Stopped()) return kInterrupted;
            DWORD got = 0;
            const BOOL ok = ::ReadConsoleW(handle_, units, 4096, &got, nullptr);
            if (!ok || got == 0) {
                // Ctrl+C ends the read with nothing; the console's handler
                // runs on a thread of its own and may set the flag a moment
                // later.
                if (stop_.flag != nullptr) {
                    for (int waited = 0; waited < 1000 && !Stopped(); ++waited) ::Sleep(1);
                    if (Stopped()) return kInterrupted;
                }
                return End();
            }
            std::u16string text = held_;
            held_.clear();
            text.append(reinterpret_cast<const char16_t*>(units), got);
            // Ctrl+Z typed at the start of a line ends the input.
            if (at_line_start_ && !text.empty() && text[0] == u'\x1A') return End();
            // The second half of a pair comes with the next read.
            if (text.back() >= 0xD800 && text.back() <= 0xDBFF) {
                held_ = text.back();
                text.pop_back();
            }
            if (text.empty()) continue;
            at_line_start_ = text.back() == u'\n';
            bytes_ = Utf16ToUtf8(text);
            return 0;
        }
    }

    int FillFromFile()
    {
        if (pipe_ && stop_.flag != nullptr) {
            // A read from a pipe cannot be ended from outside: wait until
            // there is something to read, the writer has gone, or Ctrl+C.
            for (;;) {
                if (Stopped()) return kInterrupted;
                DWORD available = 0;
                if (!::PeekNamedPipe(handle_, nullptr, 0, nullptr, &available, nullptr) || available > 0) break;
                ::Sleep(5);
            }
        }
        char buffer[4096];
        DWORD got = 0;
        if (!::ReadFile(handle_, buffer, sizeof buffer, &got, nullptr) || got == 0) return End();
        bytes_.assign(buffer, got);
        return 0;
    }

    HANDLE handle_;
    bool console_ = false;
    bool pipe_ = false;
    bool ended_ = false;
    bool at_line_start_ = true;
    StopSignal stop_;
    std::string bytes_;      // read but not yet handed on
    std::size_t pos_ = 0;
    std::u16string held_;    // a high surrogate that ended a console read
};

}  // namespace

std::unique_ptr<InputSource> DescriptorSource(int fd) { return std::make_unique<HandleInput>(fd); }

}  // namespace platform
