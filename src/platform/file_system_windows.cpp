// Files and folders on Windows: names are UTF-8 here and UTF-16 for the
// system (the wide functions), so that Japanese names work whatever the
// code page. Files are read and written as bytes, as on Linux.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_system.h"
#include "platform/held_for_a_moment.h"
#include "platform/random_name_letters.h"
#include "platform/wide_text.h"
#include "platform/windows_error_reason.h"

namespace platform {

// The C library's text for the error number that stands for a Windows error,
// so that the reasons read as on Linux ("No such file or directory").
std::string SystemReason(DWORD error)
{
    // Linux's own words where the C library of Windows has no text (ELOOP,
    // EDQUOT) or another one ("Filename too long").
    if (error == ERROR_CANT_RESOLVE_FILENAME) return "Too many levels of symbolic links";
    if (error == ERROR_FILENAME_EXCED_RANGE) return "File name too long";
    if (error == kDiskQuotaExceeded) return "Disk quota exceeded";
    // Not "Permission denied": the file may be read and written once the
    // other program lets go of it.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return "Another program is using it";
    int number = EIO;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        number = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
        number = EACCES;
        break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        number = ENOMEM;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        number = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        number = EROFS;
        break;
    case ERROR_DIRECTORY:
        number = ENOTDIR;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        number = EEXIST;
        break;
    default:
        break;
    }
    return std::strerror(number);
}

namespace {

std::wstring WidePath(const std::string& name) { return ToWide(ToNativePath(name)); }

bool IsMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_BAD_NETPATH;
}

// Why the name could not be opened, from the system's error. Only a name
// whose own entry is not there is missing: a link (a reparse point, whose
// own attributes GetFileAttributesW gives) that leads nowhere is there. A
// name that cannot be looked up at all (a folder on the way cannot be
// searched, a link on the way loops) is neither.
void DescribeFailure(const std::wstring& wide, DWORD error, ReadProblem& problem)
{
    const DWORD own = ::GetFileAttributesW(wide.c_str());
    if (own != INVALID_FILE_ATTRIBUTES) {
        problem.dangling_link = (own & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsMissing(error);
        problem.reason = SystemReason(error);
        return;
    }
    const DWORD lookup = ::GetLastError();
    problem.missing = IsMissing(lookup);
    problem.unreachable = !problem.missing;
    problem.reason = SystemReason(lookup);
}

// A name holding a NUL character would reach the system cut short at it,
// naming another file: the system cannot be asked about it at all.
bool HoldsNul(const std::wstring& wide, ReadProblem& problem)
{
    if (wide.find(L'\0') == std::wstring::npos) return false;
    problem.unreachable = true;
    problem.reason = std::strerror(EINVAL);
    return true;
}

// A file another program holds for a moment (opened sharing nothing, or a
// part of it locked, LockFileEx) is asked for again, as a save asks for it:
// a read that gave up at once would have a save that follows it write the
// file without what it holds. One read tries again at most
// kMostRetries times in all, its open and its reads together.
class TriesWhileHeld {
public:
    // True, after the pause, where the error is such a hold and tries are left.
    bool TryAgain(DWORD error)
    {
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) ||
            tries_ == held_for_a_moment::kMostRetries) {
            return false;
        }
        ++tries_;
        ::Sleep(held_for_a_moment::kPause);
        return true;
    }

private:
    int tries_ = 0;
};

HANDLE OpenForReading(const std::wstring& wide, TriesWhileHeld& held)
{
    while (true) {
        const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || !held.TryAgain(::GetLastError())) return file;
    }
}

// Opens a regular file for reading; INVALID_HANDLE_VALUE otherwise, with the
// reason in `problem`. A folder is refused before it is opened, a device
// (CON, NUL, COM1 ...) after, before anything is read from it.
HANDLE OpenRegular(const std::wstring& wide, ReadProblem& problem, TriesWhileHeld& held)
{
    if (HoldsNul(wide, problem)) return INVALID_HANDLE_VALUE;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DescribeFailure(wide, ::GetLastError(), problem);
        return INVALID_HANDLE_VALUE;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        problem.reason = std::strerror(EISDIR);
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE file = OpenForReading(wide, held);
    if (file == INVALID_HANDLE_VALUE) {
        DescribeFailure(wide, ::GetLastError(), problem);
        return INVALID_HANDLE_VALUE;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        problem.reason = "Not a regular file (a device)";
        ::CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// Seconds since 1970 of a file time (100-nanosecond steps since 1601).
long long UnixSeconds(const FILETIME& time)
{
    const unsigned long long ticks = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<long long>(ticks / 10'000'000ULL) - 11'644'473'600LL;
}

// The attributes of what a link leads to, through every link on the way;
// INVALID_FILE_ATTRIBUTES when it leads nowhere. A link's own attributes
// say only that it is a link, and whether it was made for a folder, not
// what it leads to.
DWORD LinkTargetAttributes(const std::wstring& link)
{
    // No access asked: only the attributes are read. Backup semantics let
    // a folder be opened too.
    const HANDLE target = ::CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE) return INVALID_FILE_ATTRIBUTES;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(target, &information) != 0;
    ::CloseHandle(target);
    return known ? information.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::filesystem::path NativeFilePath(const std::string& name) { return WidePath(name); }

bool IsReadableRegularFile(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    TriesWhileHeld held;
    const HANDLE file = OpenRegular(WidePath(name), problem, held);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

NameHolds WhatNameHolds(const std::string& name, std::string& reason)
{
    reason.clear();
    const std::wstring wide = WidePath(name);
    ReadProblem problem;
    if (HoldsNul(wide, problem)) {
        reason = problem.reason;
        return NameHolds::kOther;
    }
    // No access asked: only what the name is is read, which no other
    // program's sharing refuses. Links are followed; backup semantics let a
    // folder be opened too.
    const HANDLE file = ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DescribeFailure(wide, ::GetLastError(), problem);
        if (problem.missing) return NameHolds::kNothing;
        if (problem.dangling_link) return NameHolds::kDanglingLink;
        reason = problem.reason;
        return NameHolds::kOther;
    }
    NameHolds holds = NameHolds::kOther;
    BY_HANDLE_FILE_INFORMATION information{};
    switch (::GetFileType(file)) {
    case FILE_TYPE_CHAR:
        holds = NameHolds::kDevice;
        break;
    case FILE_TYPE_PIPE:
        holds = NameHolds::kFifo;
        break;
    case FILE_TYPE_DISK:
        if (::GetFileInformationByHandle(file, &information)) {
            holds = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? NameHolds::kFolder
                                                                                    : NameHolds::kRegularFile;
        } else {
            reason = SystemReason(::GetLastError());
        }
        break;
    default:
        reason = "Not a regular file";
        break;
    }
    ::CloseHandle(file);
    return holds;
}

std::optional<std::string> ReadWholeFile(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    TriesWhileHeld held;
    const HANDLE file = OpenRegular(WidePath(name), problem, held);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (true) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            // A failed read leaves the file's position where it was.
            const DWORD error = ::GetLastError();
            if (held.TryAgain(error)) continue;
            problem.reason = SystemReason(error);
            ::CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    ::CloseHandle(file);
    return bytes;
}

bool RemoveFile(const std::string& name)
{
    const std::wstring wide = WidePath(name);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    return ::DeleteFileW(wide.c_str()) != 0;
}

std::optional<std::string> MakeTemporaryFolder()
{
    // The user's own temporary folder (%TMP%, %TEMP%, ...), which other users
    // cannot open.
    wchar_t base[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH) return std::nullopt;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = std::wstring(base, length) + ToWide("orvane-" + RandomNameLetters(6));
        if (::CreateDirectoryW(folder.c_str(), nullptr)) return FromWide(folder);
        if (::GetLastError() != ERROR_ALREADY_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

bool RemoveFolderTree(const std::string& name)
{
    std::error_code ec;
    std::filesystem::remove_all(NativeFilePath(name), ec);
    return !ec;
}

std::string CurrentDirectory()
{
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return std::string();
    std::wstring buffer(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) return std::string();
    buffer.resize(length);
    return FromWide(buffer);
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    const std::wstring folder = name.empty() ? std::wstring(L".") : WidePath(name);
    if (HoldsNul(folder, problem)) return std::nullopt;
    // A file is there but is no folder, as Linux says. A link counts as
    // what it leads to; one that leads nowhere is left to the search, which
    // says so.
    DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        attributes = LinkTargetAttributes(folder);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        problem.reason = std::strerror(ENOTDIR);
        return std::nullopt;
    }
    std::wstring pattern = folder;
    if (pattern.back() != L'/' && pattern.back() != L'\\') pattern += L'/';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                             nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        // An empty drive root has no entry at all; anything else is an error.
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return std::vector<FolderEntry>{};
        DescribeFailure(folder, error, problem);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    do {
        const std::wstring_view entry_name = found.cFileName;
        if (entry_name == L"." || entry_name == L"..") continue;
        FolderEntry entry;
        entry.name = FromWide(entry_name);
        entry.is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.size = entry.is_folder
            ? 0
            : (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        entry.modified = UnixSeconds(found.ftLastWriteTime);
        entries.push_back(std::move(entry));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace platform
