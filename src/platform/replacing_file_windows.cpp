// Replacing a file on Windows: the facts and the calls (see
// replacing_file_steps.h). An old file is replaced with ReplaceFileW, which
// gives the new file its access list, owner, attributes, other streams,
// encryption, compression and creation time; a new name is moved into place.
#include <windows.h>

#include <algorithm>

#include "platform/replacing_file_steps.h"
#include "platform/wide_text.h"
#include "platform/windows_error_reason.h"

namespace platform::replacing_steps {
namespace {

using Kind = Destination::Kind;

Outcome Failure(DWORD error, Refusal refusal = Refusal::kAnyOtherFailure) { return {refusal, SystemReason(error)}; }

HANDLE AsHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

// The full name: a device's name (NUL, COM1) becomes \\.\NUL, and a name
// relative to a drive's own folder (C:x) gets that folder. Empty when it
// cannot be told.
std::wstring FullName(const std::wstring& wide)
{
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return {};
    full.resize(length);
    return full;
}

// The name of the file an open handle reaches, through the links on the
// way; empty when it cannot be told.
std::wstring FinalName(HANDLE file)
{
    const DWORD size = ::GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, name.data(), size, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= size) return {};
    name.resize(length);
    return name;
}

// The new file was hidden only while it was not in place.
void Unhide(const std::filesystem::path& name)
{
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_HIDDEN) == 0) return;
    const DWORD shown = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW(name.c_str(), shown == 0 ? FILE_ATTRIBUTE_NORMAL : shown);
}

Outcome RenameFailure(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:  // the old file is open elsewhere; both names are as they were
        return Failure(error, Refusal::kHeldByAnother);
    case ERROR_NOT_SAME_DEVICE:
        return Failure(error, Refusal::kNoRename);
    default:
        return Failure(error);
    }
}

}  // namespace

// 255 UTF-16 units, as NTFS and FAT take them; and a full name without the
// \\?\ prefix (which a link's final name has) is no longer than MAX_PATH
// takes, less its NUL and the separator before the name.
std::size_t LongestName(const std::filesystem::path& folder)
{
    constexpr std::size_t kLongestOfOne = 255;
    const std::wstring& full = folder.native();
    if (full.rfind(L"\\\\?\\", 0) == 0) return kLongestOfOne;
    const std::size_t room = MAX_PATH - 1 > full.size() + 1 ? MAX_PATH - 1 - (full.size() + 1) : 0;
    return std::min(kLongestOfOne, room);
}

Destination Examine(const std::string& native)
{
    Destination found;
    const std::wstring wide = ToWide(native);
    found.replaced = wide;
    // A name cut short at a NUL would name another file; the open in place
    // says what is wrong with it.
    if (wide.empty() || wide.find(L'\0') != std::wstring::npos) return found;
    const std::wstring full = FullName(wide);
    if (full.empty() || full.rfind(L"\\\\.\\", 0) == 0 || full.back() == L'\\' || full.back() == L'/') return found;
    const DWORD own = ::GetFileAttributesW(full.c_str());
    if (own == INVALID_FILE_ATTRIBUTES) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
            found.kind = Kind::kNewName;
            found.replaced = full;
        }
        return found;
    }
    // A folder, or a read-only file (which a rename would replace: it asks
    // only the folder), is left to the open in place, which says why.
    if ((own & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) return found;
    // Opened as it would be in place, through its links, only to look (so
    // others' opens are shared, as a virus scanner's are): a file that may
    // not be written, or a link that leads nowhere, is left to the open in
    // place, which says why or makes the file.
    const HANDLE file = ::CreateFileW(full.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return found;
    // The file a link leads to is replaced; the link stays.
    const std::wstring replaced = ::GetFileType(file) != FILE_TYPE_DISK ? std::wstring()
                                  : (own & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FinalName(file)
                                                                             : full;
    ::CloseHandle(file);
    if (!replaced.empty()) {
        found.kind = Kind::kRegularFile;
        found.replaced = replaced;
    }
    return found;
}

Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle)
{
    // Hidden as on Linux, should a kill leave it behind; ReplaceFileW gives
    // it the old file's attributes, a new name loses the attribute.
    const HANDLE file =
        ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return Failure(error, Refusal::kNameTaken);
        return Failure(error, error == ERROR_ACCESS_DENIED ? Refusal::kFolderRefuses : Refusal::kAnyOtherFailure);
    }
    handle = reinterpret_cast<Handle>(file);
    return {};
}

// ReplaceFileW gives the new file all the old one carries.
Outcome TakeOldFilesTraits(Handle, Handle) { return {}; }

Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular)
{
    const HANDLE file = ::CreateFileW(ToWide(native).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure(::GetLastError());
    handle = reinterpret_cast<Handle>(file);
    regular = ::GetFileType(file) == FILE_TYPE_DISK;
    return {};
}

Outcome OpenForReading(const std::filesystem::path& name, Handle& handle)
{
    const HANDLE file =
        ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure(::GetLastError());
    handle = reinterpret_cast<Handle>(file);
    return {};
}

Outcome Truncate(Handle handle)
{
    if (!::SetFilePointerEx(AsHandle(handle), LARGE_INTEGER{}, nullptr, FILE_BEGIN) || !::SetEndOfFile(AsHandle(handle))) {
        return Failure(::GetLastError());
    }
    return {};
}

Outcome Write(Handle handle, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!::WriteFile(AsHandle(handle), bytes.data() + done, count, &written, nullptr)) {
            return Failure(::GetLastError());
        }
        if (written == 0) return Failure(ERROR_WRITE_FAULT);
        done += written;
    }
    return {};
}

Outcome Read(Handle handle, char* buffer, std::size_t size, std::size_t& got)
{
    DWORD read = 0;
    const DWORD count = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
    if (!::ReadFile(AsHandle(handle), buffer, count, &read, nullptr)) return Failure(::GetLastError());
    got = read;
    return {};
}

Outcome SyncToDisk(Handle handle)
{
    if (!::FlushFileBuffers(AsHandle(handle))) return Failure(::GetLastError());
    return {};
}

Outcome Close(Handle& handle)
{
    if (handle == kNoHandle) return {};
    const HANDLE file = AsHandle(handle);
    handle = kNoHandle;
    if (!::CloseHandle(file)) return Failure(::GetLastError());
    return {};
}

// No handle of the old file is kept (ReplaceFileW wants it closed): the
// name is taken to lead to it still.
bool StillTheSameFile(Handle, const std::filesystem::path&) noexcept { return true; }

bool HasAName(Handle) noexcept { return true; }

Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replacing)
{
    // Asked each time: a replace that moved the old file away and then
    // failed, tried again, finds no old file.
    bool merged = false;  // the new file has taken the old one's attributes
    const DWORD there = replacing ? ::GetFileAttributesW(to.c_str()) : INVALID_FILE_ATTRIBUTES;
    // A folder put in the old file's place meanwhile is not replaced (Wine's
    // ReplaceFileW would replace it), as a move over it is refused.
    if (there != INVALID_FILE_ATTRIBUTES && (there & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Failure(ERROR_ACCESS_DENIED);
    }
    if (there != INVALID_FILE_ATTRIBUTES) {
        if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr)) {
            // Wine's ReplaceFileW keeps the new file's attributes, not the
            // old one's: a file that was not hidden is not left hidden.
            if ((there & FILE_ATTRIBUTE_HIDDEN) == 0) Unhide(to);
            return {};
        }
        const DWORD error = ::GetLastError();
        // The old file is gone from its name, the new one still under its
        // own: the name must not end without a file.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            return RenameFailure(error);
        }
        merged = error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
    }
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return RenameFailure(::GetLastError());
    }
    if (!merged) Unhide(to);
    return {};
}

void Remove(const std::filesystem::path& name) noexcept { ::DeleteFileW(name.c_str()); }

bool Exists(const std::filesystem::path& name) noexcept
{
    return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Pause(int milliseconds) noexcept { ::Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace platform::replacing_steps
