#pragma once
// Another program that holds a file open for a while (an editor, a backup
// tool, a virus scanner), played by a thread of the test: the file is opened
// for reading with the given share mode and closed `milliseconds` later
// (INFINITE: held for good, until LetGoNow).
// Where `locked`, every byte of it is locked besides (LockFileEx, as a
// database or a backup tool may), which a read of another program is
// refused for while the file stays open.

#include <windows.h>

#include <string>

#include "platform/wide_text.h"

namespace test_support {

class HeldFile {
public:
    HeldFile(const std::string& name, DWORD share, DWORD milliseconds, bool locked = false)
        : file_(::CreateFileW(platform::ToWide(name).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)),
          milliseconds_(milliseconds),
          let_go_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        if (file_ == INVALID_HANDLE_VALUE || let_go_ == nullptr) {
            if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
            return;
        }
        OVERLAPPED from_the_start{};
        if (locked && !::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                                    &from_the_start)) {
            ::CloseHandle(file_);
            return;
        }
        thread_ = ::CreateThread(nullptr, 0, &HeldFile::Hold, this, 0, nullptr);
        if (thread_ == nullptr) ::CloseHandle(file_);
    }
    ~HeldFile()
    {
        if (milliseconds_ == INFINITE) LetGoNow();
        LetGo();
        if (let_go_ != nullptr) ::CloseHandle(let_go_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The file was opened and is held.
    bool Held() const { return thread_ != nullptr; }
    // Waits until the holder has closed the file; false when it has not
    // within 30 seconds (the holds tested are far shorter).
    bool LetGo()
    {
        if (thread_ == nullptr) return true;
        const bool closed = ::WaitForSingleObject(thread_, 30'000) == WAIT_OBJECT_0;
        ::CloseHandle(thread_);
        thread_ = nullptr;
        return closed;
    }
    // Ends the hold at once and waits until the file is closed.
    bool LetGoNow()
    {
        if (let_go_ != nullptr) ::SetEvent(let_go_);
        return LetGo();
    }

private:
    static DWORD WINAPI Hold(void* argument)
    {
        const HeldFile* held = static_cast<const HeldFile*>(argument);
        ::WaitForSingleObject(held->let_go_, held->milliseconds_);
        ::CloseHandle(held->file_);
        return 0;
    }

    HANDLE file_;
    DWORD milliseconds_;
    HANDLE let_go_;
    HANDLE thread_ = nullptr;
};

}  // namespace test_support
