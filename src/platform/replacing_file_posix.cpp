// Replacing a file on Linux: the facts and the calls (see
// replacing_file_steps.h). The file replaced is the one a plain open of the
// name reaches: the kernel judges that open (a link planted in a shared
// folder, a file that may not be written), not a walk of our own.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/replacing_file_steps.h"

namespace platform::replacing_steps {
namespace {

using Kind = Destination::Kind;

Outcome Failure(int error, Refusal refusal = Refusal::kAnyOtherFailure) { return {refusal, std::strerror(error)}; }

// A call tried again where a signal cut it short.
template <typename Call>
auto Uninterrupted(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// The most links followed to the file a name leads to, as Linux's own limit.
constexpr int kMostLinks = 40;

// The name that a rename replaces to replace the file `native` leads to: the
// name itself, or where its links lead (a link keeps its link); nullopt
// where that cannot be told.
std::optional<std::filesystem::path> WhereLinksLead(const std::string& native)
{
    std::filesystem::path path = native;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat own {};
        if (::lstat(path.c_str(), &own) != 0) return std::nullopt;
        if (!S_ISLNK(own.st_mode)) return path;
        std::string leads_to(static_cast<std::size_t>(own.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), leads_to.data(), leads_to.size());
        // Changed meanwhile (longer than it was) or gone.
        if (length <= 0 || static_cast<std::size_t>(length) >= leads_to.size()) return std::nullopt;
        leads_to.resize(static_cast<std::size_t>(length));
        // A relative link leads from the folder that holds it.
        path = leads_to.front() == '/' ? std::filesystem::path(leads_to) : path.parent_path() / leads_to;
    }
    return std::nullopt;
}

// True when `name` itself (not through a link) is the regular file open as `fd`.
bool NamesTheFile(const std::filesystem::path& name, int fd) noexcept
{
    struct stat named {};
    struct stat opened {};
    return ::lstat(name.c_str(), &named) == 0 && S_ISREG(named.st_mode) && ::fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A file mounted on its name (a bind mount, as a container mounts a
// settings file), where the kernel says so (Linux 5.8 and later; elsewhere
// the rename refuses it, and the file is copied into place then).
bool IsMountPoint(int fd)
{
#ifdef STATX_ATTR_MOUNT_ROOT
    struct statx info {};
    return ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &info) == 0 &&
           (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#else
    (void)fd;
    return false;
#endif
}

// Bytes the system hands out by size (a list of names, an attribute's
// value): asked for the size, then for the bytes; nullopt (errno set) on
// failure, also when they grew meanwhile.
template <typename Fetch>
std::optional<std::string> SizedBytes(Fetch fetch)
{
    const ssize_t size = fetch(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = size == 0 ? 0 : fetch(bytes.data(), bytes.size());
    if (got < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

// Every extended attribute of the old file, the access list among them
// (system.posix_acl_access, which also sets the group bits to its mask, as
// the old file has them), onto the new one.
Outcome CopyExtendedAttributes(int from, int to)
{
    const std::optional<std::string> names =
        SizedBytes([&](char* bytes, std::size_t size) { return ::flistxattr(from, bytes, size); });
    if (!names) return errno == ENOTSUP ? Outcome{} : Failure(errno);  // a file system with none
    for (std::size_t at = 0; at < names->size(); at += std::strlen(names->c_str() + at) + 1) {
        const char* name = names->c_str() + at;
        const auto value_of = [&](int fd) {
            return SizedBytes([&](char* bytes, std::size_t size) { return ::fgetxattr(fd, name, bytes, size); });
        };
        const std::optional<std::string> value = value_of(from);
        if (!value) return Failure(errno);
        // One the new file has already (a security label the system gave
        // it) needs no copy, which might need a privilege.
        if (value_of(to) == value) continue;
        if (::fsetxattr(to, name, value->data(), value->size(), 0) != 0) return Failure(errno);
    }
    // An access list that the folder's default list gave the new file, where
    // the old one has none, would let others in whom the old file kept out:
    // it goes, and the permission bits set before stand alone again.
    constexpr char kAccessList[] = "system.posix_acl_access";
    bool old_has_list = false;
    for (std::size_t at = 0; at < names->size(); at += std::strlen(names->c_str() + at) + 1) {
        old_has_list = old_has_list || std::strcmp(names->c_str() + at, kAccessList) == 0;
    }
    if (!old_has_list && ::fremovexattr(to, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return Failure(errno);
    }
    return {};
}

}  // namespace

std::size_t LongestName(const std::filesystem::path&) { return NAME_MAX; }

Destination Examine(const std::string& native)
{
    Destination found;
    found.replaced = native;
    // A name cut short at a NUL byte would name another file; one that ends
    // in '/' names a folder: the open in place says what is wrong.
    if (native.empty() || native.find('\0') != std::string::npos || native.back() == '/') return found;
    struct stat seen {};
    if (::stat(native.c_str(), &seen) != 0) {
        // Only a name with no entry of its own is new. A link that leads
        // nowhere goes to the open in place, which the kernel judges (and
        // which makes its file where it may); so does any other failure,
        // which that open reports.
        const int error = errno;
        if (error == ENOENT && ::lstat(native.c_str(), &seen) != 0 && errno == ENOENT) found.kind = Kind::kNewName;
        return found;
    }
    // Anything but a regular file is opened in place as a plain open would
    // (a FIFO's open blocking until a reader comes): decided before the
    // open below, which must not block.
    if (!S_ISREG(seen.st_mode)) return found;
    // Where a rename would land, found before the open: nothing that may
    // throw (an allocation) comes between the open and the return, which
    // hands the descriptor on.
    const std::optional<std::filesystem::path> leads_to = WhereLinksLead(native);
    if (leads_to) found.replaced = *leads_to;
    // The plain open for writing, but without truncating: the kernel judges
    // it as it judges the write (O_CREAT keeps protected_regular in force).
    const int fd = Uninterrupted(
        [&] { return ::open(native.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666); });
    if (fd < 0) {
        found.kind = Kind::kRefused;
        found.refused = Failure(errno);
        return found;
    }
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);  // no longer a regular file: left to the open in place
        return found;
    }
    found.kind = Kind::kRegularFile;
    found.opened = fd;
    found.same_file = leads_to && NamesTheFile(*leads_to, fd);
    found.mount_point = IsMountPoint(fd);
    return found;
}

Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle)
{
    // 0666 as a plain open gives, so that a new name gets what it would get
    // (the umask, a folder's default access list).
    const int fd = Uninterrupted([&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) return Failure(error, Refusal::kNameTaken);
        const bool refused = error == EACCES || error == EPERM || error == EROFS;
        return Failure(error, refused ? Refusal::kFolderRefuses : Refusal::kAnyOtherFailure);
    }
    handle = fd;
    return {};
}

Outcome TakeOldFilesTraits(Handle made, Handle old)
{
    const int to = static_cast<int>(made);
    const int from = static_cast<int>(old);
    struct stat had {};
    struct stat got {};
    if (::fstat(from, &had) != 0 || ::fstat(to, &got) != 0) return Failure(errno);
    // The owner first: a change of owner may clear mode bits. The
    // set-user-ID and set-group-ID bits are not kept: a write in place would
    // clear them too.
    if ((got.st_uid != had.st_uid || got.st_gid != had.st_gid) && ::fchown(to, had.st_uid, had.st_gid) != 0) {
        return Failure(errno);
    }
    if (::fchmod(to, had.st_mode & 0777) != 0) return Failure(errno);
    return CopyExtendedAttributes(from, to);
}

Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular)
{
    const int fd =
        Uninterrupted([&] { return ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); });
    if (fd < 0) return Failure(errno);
    handle = fd;
    struct stat info {};
    regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    return {};
}

Outcome OpenForReading(const std::filesystem::path& name, Handle& handle)
{
    const int fd = Uninterrupted([&] { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0) return Failure(errno);
    handle = fd;
    return {};
}

Outcome Truncate(Handle handle)
{
    const int fd = static_cast<int>(handle);
    if (Uninterrupted([&] { return ::ftruncate(fd, 0); }) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return Failure(errno);
    return {};
}

Outcome Write(Handle handle, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            Uninterrupted([&] { return ::write(static_cast<int>(handle), bytes.data() + done, bytes.size() - done); });
        if (written < 0) return Failure(errno);
        done += static_cast<std::size_t>(written);
    }
    return {};
}

Outcome Read(Handle handle, char* buffer, std::size_t size, std::size_t& got)
{
    const ssize_t read = Uninterrupted([&] { return ::read(static_cast<int>(handle), buffer, size); });
    if (read < 0) return Failure(errno);
    got = static_cast<std::size_t>(read);
    return {};
}

Outcome SyncToDisk(Handle handle)
{
    if (Uninterrupted([&] { return ::fsync(static_cast<int>(handle)); }) != 0) return Failure(errno);
    return {};
}

Outcome Close(Handle& handle)
{
    if (handle == kNoHandle) return {};
    const int fd = static_cast<int>(handle);
    handle = kNoHandle;
    // Not closed again after EINTR: Linux has closed the descriptor by then.
    if (::close(fd) != 0 && errno != EINTR) return Failure(errno);
    return {};
}

bool StillTheSameFile(Handle opened, const std::filesystem::path& replaced) noexcept
{
    return opened == kNoHandle || NamesTheFile(replaced, static_cast<int>(opened));
}

bool HasAName(Handle opened) noexcept
{
    struct stat info {};
    return opened == kNoHandle || ::fstat(static_cast<int>(opened), &info) != 0 || info.st_nlink > 0;
}

Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool)
{
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    const int error = errno;
    return Failure(error, error == EBUSY || error == EXDEV ? Refusal::kNoRename : Refusal::kAnyOtherFailure);
}

void Remove(const std::filesystem::path& name) noexcept { ::unlink(name.c_str()); }

bool Exists(const std::filesystem::path& name) noexcept
{
    struct stat own {};
    return ::lstat(name.c_str(), &own) == 0;
}

void Pause(int milliseconds) noexcept
{
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace platform::replacing_steps
