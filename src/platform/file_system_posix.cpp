// Files and folders on Linux: names are bytes, as the system has them.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// The system's text for an error number, in the C locale's English (the
// program never sets a locale, so no text depends on the user's).
std::string SystemReason(int error) { return std::strerror(error); }

// What a name that is not a regular file is, for a reason of its own: the
// system has none, because such a file is refused before it is opened.
std::string NotRegularReason(mode_t mode)
{
    if (S_ISDIR(mode)) return SystemReason(EISDIR);
    if (S_ISFIFO(mode)) return "Not a regular file (a FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Not a regular file (a device)";
    if (S_ISSOCK(mode)) return "Not a regular file (a socket)";
    return "Not a regular file";
}

// Why the name could not be opened, from the system's error. Only a name
// whose own entry is not there is missing; a link that loops or leads
// nowhere is there (the system says ENOENT for the latter, which would read
// as "not found"). A name that cannot be looked up at all, because a folder
// on the way loops or cannot be searched, is neither: lstat says why.
void DescribeFailure(const std::string& native, int error, ReadProblem& problem)
{
    struct stat own {};
    if (::lstat(native.c_str(), &own) == 0) {
        // ENOTDIR comes as well from a link that leads to a file where a
        // folder was wanted: only one whose target cannot be found leads
        // nowhere.
        struct stat target {};
        problem.dangling_link = S_ISLNK(own.st_mode) && (error == ENOENT || error == ENOTDIR) &&
                                ::stat(native.c_str(), &target) != 0;
        problem.reason = SystemReason(error);
        return;
    }
    const int lookup = errno;
    problem.missing = lookup == ENOENT || lookup == ENOTDIR;
    problem.unreachable = !problem.missing;
    problem.reason = SystemReason(lookup);
}

// A name holding a NUL byte would reach the system cut short at it, naming
// another file: the system cannot be asked about it at all.
bool HoldsNul(const std::string& native, ReadProblem& problem)
{
    if (native.find('\0') == std::string::npos) return false;
    problem.unreachable = true;
    problem.reason = SystemReason(EINVAL);
    return true;
}

int OpenForReading(const std::string& native, int flags)
{
    int fd = -1;
    do {
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The file at the name opened again after its lease refused an open that
// does not wait, as the same file whatever the name holds by now: by a
// descriptor that only names it (O_PATH, which no lease refuses and no FIFO
// holds), then for reading through that descriptor's entry in /proc, an
// open that waits for the lease to be given up or broken as a plain open
// does. Where /proc is not mounted, the name is opened again without
// waiting every 50 ms until the lease is gone (the kernel breaks it after
// /proc/sys/fs/lease-break-time at the latest): a FIFO put at the name
// meanwhile is refused, never waited on. -1 with the reason in `problem`.
int OpenLeasedFileAgain(const std::string& native, ReadProblem& problem)
{
    int named = -1;
    do {
        named = ::open(native.c_str(), O_PATH | O_CLOEXEC);
    } while (named < 0 && errno == EINTR);
    if (named < 0) {
        DescribeFailure(native, errno, problem);
        return -1;
    }
    struct stat info {};
    if (::fstat(named, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem.reason = NotRegularReason(info.st_mode);
        ::close(named);
        return -1;
    }
    int fd = OpenForReading("/proc/self/fd/" + std::to_string(named), 0);
    const int error = errno;
    ::close(named);
    if (fd < 0 && error == ENOENT) {
        constexpr useconds_t kPause = 50'000;
        while ((fd = OpenForReading(native, O_NONBLOCK)) < 0 && errno == EAGAIN) ::usleep(kPause);
        if (fd < 0) DescribeFailure(native, errno, problem);
    } else if (fd < 0) {
        problem.reason = SystemReason(error);
    }
    return fd;
}

// Opens a regular file for reading; -1 otherwise, with the reason in
// `problem`. A FIFO or a device is refused before it is opened, so that the
// open cannot block on one; it waits only where a plain open waits for a
// regular file (a lease, below).
int OpenRegular(const std::string& native, ReadProblem& problem)
{
    if (HoldsNul(native, problem)) return -1;
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        DescribeFailure(native, errno, problem);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        problem.reason = NotRegularReason(info.st_mode);
        return -1;
    }
    // First without waiting: a FIFO put at the name meanwhile is not waited
    // for. A lease another program holds (a Samba or NFS server's oplock or
    // delegation, F_SETLEASE) refuses that open with EAGAIN where a plain
    // open waits for the lease to break, as the save does: the same file is
    // then opened again so (below).
    int fd = OpenForReading(native, O_NONBLOCK);
    if (fd < 0 && errno == EAGAIN) {
        fd = OpenLeasedFileAgain(native, problem);
        if (fd < 0) return -1;
    } else if (fd < 0) {
        DescribeFailure(native, errno, problem);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem.reason = NotRegularReason(info.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::filesystem::path NativeFilePath(const std::string& name) { return ToNativePath(name); }

bool IsReadableRegularFile(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    const int fd = OpenRegular(ToNativePath(name), problem);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

NameHolds WhatNameHolds(const std::string& name, std::string& reason)
{
    reason.clear();
    const std::string native = ToNativePath(name);
    ReadProblem problem;
    if (HoldsNul(native, problem)) {
        reason = problem.reason;
        return NameHolds::kOther;
    }
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        DescribeFailure(native, errno, problem);
        if (problem.missing) return NameHolds::kNothing;
        if (problem.dangling_link) return NameHolds::kDanglingLink;
        reason = problem.reason;
        return NameHolds::kOther;
    }
    if (S_ISREG(info.st_mode)) return NameHolds::kRegularFile;
    if (S_ISDIR(info.st_mode)) return NameHolds::kFolder;
    if (S_ISFIFO(info.st_mode)) return NameHolds::kFifo;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return NameHolds::kDevice;
    reason = NotRegularReason(info.st_mode);
    return NameHolds::kOther;
}

std::optional<std::string> ReadWholeFile(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    const int fd = OpenRegular(ToNativePath(name), problem);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            problem.reason = SystemReason(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool RemoveFile(const std::string& name)
{
    const std::string native = ToNativePath(name);
    struct stat info {};
    if (::lstat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
}

std::optional<std::string> MakeTemporaryFolder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    std::string pattern = (tmpdir != nullptr && *tmpdir != '\0') ? tmpdir : "/tmp";
    pattern += "/orvane-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return pattern;
}

bool RemoveFolderTree(const std::string& name)
{
    std::error_code ec;
    std::filesystem::remove_all(ToNativePath(name), ec);
    return !ec;
}

std::string CurrentDirectory()
{
    std::string buffer(256, '\0');
    while (true) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(buffer.find('\0'));
            return buffer;
        }
        if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name, ReadProblem& problem)
{
    problem = ReadProblem{};
    const std::string native = name.empty() ? std::string(".") : ToNativePath(name);
    if (HoldsNul(native, problem)) return std::nullopt;
    DIR* folder = ::opendir(native.c_str());
    if (folder == nullptr) {
        DescribeFailure(native, errno, problem);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    while (const dirent* item = ::readdir(folder)) {
        const std::string entry_name = item->d_name;
        if (entry_name == "." || entry_name == "..") continue;
        FolderEntry entry;
        entry.name = entry_name;
        struct stat info {};
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a + "/" + b.
        std::string path = native;
        path += '/';
        path += entry_name;
        // Follow links to show what they point at; a dangling link is shown
        // as itself.
        if (::stat(path.c_str(), &info) == 0 || ::lstat(path.c_str(), &info) == 0) {
            entry.is_folder = S_ISDIR(info.st_mode);
            entry.size = entry.is_folder ? 0 : static_cast<unsigned long long>(info.st_size);
            entry.modified = static_cast<long long>(info.st_mtime);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(folder);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace platform
