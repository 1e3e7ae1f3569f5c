// Replacing a file on Linux: the facts and the calls (see
// replacing_file_steps.h). The file replaced is the one a plain open of the
// name reaches: the kernel judges that open (a link planted in a shared
// folder, a file that may not be written), not a walk of our own.
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>

#include "platform/replacing_file_steps.h"

namespace platform::replacing_steps {
namespace {

using Kind = Destination::Kind;

Outcome Failure(int error, Refusal refusal = Refusal::kAnyOtherFailure) { return {refusal, std::strerror(error)}; }

// A failure to make or write a file: no room (no block, no inode, the
// user's quota) is told apart.
Outcome RoomFailure(int error)
{
    return Failure(error, error == ENOSPC || error == EDQUOT ? Refusal::kNoRoom : Refusal::kAnyOtherFailure);
}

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

// A folder's path as the calls take it: a name without one is in the
// working folder.
const char* FolderName(const std::filesystem::path& folder) noexcept
{
    return folder.empty() ? "." : folder.c_str();
}

FileIdentity IdentityOf(const struct stat& info) noexcept
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), true};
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

// A file mounted on its name (a bind mount, as a container mounts a
// settings file), where the kernel says so (Linux 5.8 and later; elsewhere
// the rename refuses it, and the text goes into it in place then).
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

// A folder marked append-only (chattr +a): a name can be added to it, but
// none renamed over or removed, so a new file could neither take the old
// one's place nor go again. A file system that keeps no such flag has none.
bool KeepsItsNames(const std::filesystem::path& folder)
{
    const int fd = Uninterrupted(
        [&] { return ::open(FolderName(folder), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd >= 0) {
        int flags = 0;  // the kernel reads and writes an int, whatever the request's declared type
        const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
        ::close(fd);
        return kept;
    }
    // A folder that may be searched but not read: its attributes still show.
    struct statx info {};
    return ::statx(AT_FDCWD, FolderName(folder), 0, STATX_BASIC_STATS, &info) == 0 &&
           (info.stx_attributes_mask & STATX_ATTR_APPEND) != 0 && (info.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// Writes that follow wait as a plain open's writes would.
void ClearNonBlocking(int fd) noexcept
{
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
}

// Bytes the system hands out by size (a list of names, an attribute's
// value): asked for the size, then for the bytes; asked again (a few
// times) when they grew meanwhile (ERANGE). nullopt, errno set, on failure.
template <typename Fetch>
std::optional<std::string> SizedBytes(Fetch fetch)
{
    constexpr int kMostAsks = 8;
    for (int ask = 0; ask < kMostAsks; ++ask) {
        const ssize_t size = fetch(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = size == 0 ? 0 : fetch(bytes.data(), bytes.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        bytes.resize(static_cast<std::size_t>(got));
        return bytes;
    }
    errno = ERANGE;
    return std::nullopt;
}

// Every extended attribute of the old file, the access list among them
// (system.posix_acl_access, which also sets the group bits to its mask, as
// the old file has them), onto the new one.
Outcome CopyExtendedAttributes(int from, int to)
{
    const std::optional<std::string> names =
        SizedBytes([&](char* bytes, std::size_t size) { return ::flistxattr(from, bytes, size); });
    if (!names) return errno == ENOTSUP ? Outcome{} : Failure(errno);  // a file system with none
    constexpr char kAccessList[] = "system.posix_acl_access";
    bool old_has_list = false;
    for (std::size_t at = 0; at < names->size(); at += std::strlen(names->c_str() + at) + 1) {
        const char* name = names->c_str() + at;
        old_has_list = old_has_list || std::strcmp(name, kAccessList) == 0;
        const auto value_of = [&](int fd) {
            return SizedBytes([&](char* bytes, std::size_t size) { return ::fgetxattr(fd, name, bytes, size); });
        };
        const std::optional<std::string> value = value_of(from);
        // One removed since the listing is not the old file's any more.
        if (!value && errno == ENODATA) continue;
        if (!value) return Failure(errno);
        // One the new file has already (a security label the system gave
        // it) needs no copy, which might need a privilege.
        if (value_of(to) == value) continue;
        if (::fsetxattr(to, name, value->data(), value->size(), 0) != 0) return Failure(errno);
    }
    // An access list that the folder's default list gave the new file, where
    // the old one has none, would let others in whom the old file kept out:
    // it goes, and the permission bits set before stand alone again.
    if (!old_has_list && ::fremovexattr(to, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return Failure(errno);
    }
    return {};
}

// Why a rename failed, as far as the decisions go.
Outcome RenameFailure(int error)
{
    switch (error) {
    case EBUSY:  // a file mounted on the name
    case EXDEV:  // the name's file on another file system (a link there, a mount meanwhile)
    case EPERM:  // an append-only or sticky folder, an immutable file: for good, as Linux decides at once
    case EACCES:
        return Failure(error, Refusal::kNoRename);
    default:
        return Failure(error);
    }
}

// Takes a name where nothing is, for a kernel or a file system without
// RENAME_NOREPLACE: a second name for the file, made only where the name is
// free, then the first removed. Where hard links are not made either (vfat,
// some network shares), a rename checked just before, which is as near as
// such a file system comes.
Outcome TakeFreeNameOtherwise(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0) {
        Outcome taken;
        taken.source_kept = ::unlink(from.c_str()) != 0;
        return taken;
    }
    const int error = errno;
    if (error == EEXIST) return Failure(error, Refusal::kNameTaken);
    if (error != EPERM && error != ENOTSUP && error != ENOSYS) return RenameFailure(error);
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0) return Failure(EEXIST, Refusal::kNameTaken);
    if (::rename(from.c_str(), to.c_str()) != 0) return RenameFailure(errno);
    return {};
}

// ext2, ext3 and ext4 share their magic number.
constexpr unsigned long kExtMagic = 0xEF53;

// File systems known to write a file's blocks over where they stand (xfs
// where no other file shares them). Any other (btrfs, ZFS, overlayfs, which
// copies a lower layer's file up whole, FUSE, NFS, f2fs ...) may take new
// room for every block written.
bool WritesOverInPlace(unsigned long file_system) noexcept
{
    // ext2/3/4, xfs, tmpfs, vfat, exfat
    constexpr unsigned long kKnown[] = {kExtMagic, 0x58465342, 0x01021994, 0x4d44, 0x2011BAB0};
    return std::find(std::begin(kKnown), std::end(kKnown), file_system) != std::end(kKnown);
}

// Whether another file shares any of the file's blocks (a reflink copy);
// where the file system cannot tell, none are.
bool SharesBlocks(int fd) noexcept
{
    constexpr unsigned kBatch = 32;
    alignas(struct fiemap) unsigned char room[sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent)];
    auto* map = reinterpret_cast<struct fiemap*>(room);
    for (std::uint64_t from = 0;;) {
        std::memset(room, 0, sizeof room);
        map->fm_start = from;
        map->fm_length = FIEMAP_MAX_OFFSET - from;
        map->fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0) return false;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& extent = map->fm_extents[i];
            if ((extent.fe_flags & FIEMAP_EXTENT_SHARED) != 0) return true;
            if ((extent.fe_flags & FIEMAP_EXTENT_LAST) != 0) return false;
            from = extent.fe_logical + extent.fe_length;
        }
    }
}

// How many block numbers an indirect block of the file holds, where its
// blocks are found through indirect blocks (an ext2 or ext3 file, which
// has no extents); 0 elsewhere.
std::uint64_t NumbersPerIndirectBlock(int fd, unsigned long file_system, std::uint64_t block) noexcept
{
    if (file_system != kExtMagic) return 0;
    int flags = 0;  // the kernel reads and writes an int, whatever the request's declared type
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_EXTENT_FL) != 0) return 0;
    return block / 4;
}

// Writes all of `bytes`, the rest each time through `put` (given how many
// went in so far). A write cut short by a limit (a full disk, the file size
// limit) tells how much went in; the next one says why no more does.
template <typename Put>
Outcome WriteAll(std::string_view bytes, Put put)
{
    Outcome outcome;
    while (outcome.written < bytes.size()) {
        const ssize_t written = Uninterrupted([&] { return put(static_cast<std::size_t>(outcome.written)); });
        if (written < 0) {
            Outcome failed = RoomFailure(errno);
            failed.written = outcome.written;
            return failed;
        }
        outcome.written += static_cast<std::uint64_t>(written);
    }
    return outcome;
}

}  // namespace

// The file system's limit for one name (255 bytes mostly; 143 under
// eCryptfs), and what PATH_MAX leaves after the folder's own name, which a
// long link target can fill.
std::size_t LongestName(const std::filesystem::path& folder)
{
    const long limit = ::pathconf(FolderName(folder), _PC_NAME_MAX);
    const std::size_t of_one = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    const std::string& text = folder.native();
    const std::size_t before = text.empty() ? 0 : text.size() + (text.back() == '/' ? 0 : 1);
    // PATH_MAX counts the ending NUL.
    const std::size_t left = before + 1 < PATH_MAX ? PATH_MAX - 1 - before : 0;
    return of_one < left ? of_one : left;
}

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
        if (error == ENOENT && ::lstat(native.c_str(), &seen) != 0 && errno == ENOENT) {
            found.kind = Kind::kNewName;
            found.folder_keeps_names = KeepsItsNames(found.replaced.parent_path());
        }
        return found;
    }
    // Anything but a regular file is opened in place as a plain open would
    // (a FIFO's open blocking until a reader comes): decided before the
    // open below, which must not block.
    if (!S_ISREG(seen.st_mode)) return found;
    // Where a rename would land, and its folder, found before the open:
    // nothing that may throw (an allocation) comes between the open and the
    // return, which hands the descriptor on.
    const std::optional<std::filesystem::path> leads_to = WhereLinksLead(native);
    if (leads_to) found.replaced = *leads_to;
    found.folder_keeps_names = KeepsItsNames(found.replaced.parent_path());
    // The plain open for writing, but without truncating: the kernel judges
    // it as it judges the write (O_CREAT keeps protected_regular in force).
    // First without waiting: anything else at the name (a FIFO that came
    // meanwhile) is not waited for. A lease another program holds (a Samba
    // or NFS server's oplock or delegation, F_SETLEASE) refuses that open
    // with EAGAIN where the plain open waits for the lease to break (within
    // the kernel's lease-break time): it is opened again so, the name having
    // been a regular file a moment before.
    constexpr int kProbe = O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC;
    int fd = Uninterrupted([&] { return ::open(native.c_str(), kProbe | O_NONBLOCK, 0666); });
    if (fd < 0 && errno == EAGAIN) fd = Uninterrupted([&] { return ::open(native.c_str(), kProbe, 0666); });
    // A FIFO with no reader (or a device that is not there) has come to the
    // name meanwhile: left to the open in place, which waits for the reader.
    if (fd < 0 && errno == ENXIO) return found;
    if (fd < 0) {
        found.kind = Kind::kRefused;
        found.refused = Failure(errno);
        return found;
    }
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);  // no longer a regular file: left to the open in place
        return found;
    }
    ClearNonBlocking(fd);
    found.kind = Kind::kRegularFile;
    found.opened = fd;
    found.identity = IdentityOf(seen);
    found.same_file = leads_to && Look(*leads_to, found.identity) == Presence::kTheFileFound;
    found.mount_point = IsMountPoint(fd);
    return found;
}

Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle, Shown)
{
    // 0666 as a plain open gives, so that a new name gets what it would get
    // (the umask, a folder's default access list). O_EXCL follows no link.
    const int fd = Uninterrupted(
        [&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666); });
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) return Failure(error, Refusal::kNameTaken);
        // A name too long for a file system that says less than it takes is
        // refused by the folder as well: the name itself may still be written.
        const bool refused = error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG;
        return refused ? Failure(error, Refusal::kFolderRefuses) : RoomFailure(error);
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

Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular, bool& made)
{
    // The open itself says whether it made the file: first one that makes
    // it only where nothing has the name, then the plain open of what is
    // there. Not truncating: the bytes are written over.
    constexpr int kPlain = O_WRONLY | O_CREAT | O_CLOEXEC;
    int fd = Uninterrupted([&] { return ::open(native.c_str(), kPlain | O_EXCL, 0666); });
    bool making = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        // A link that leads nowhere makes its file through the link, as the
        // plain open does: that file counts as made, to go again after a
        // failure (the link stays).
        struct stat target {};
        making = ::stat(native.c_str(), &target) != 0 && errno == ENOENT;
        // It may wait (a FIFO until a reader comes): the signals act meanwhile.
        fd = Uninterrupted([&] { return ::open(native.c_str(), kPlain, 0666); });
    }
    if (fd < 0) return Failure(errno);
    handle = fd;
    struct stat info {};
    regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    made = regular && making;
    return {};
}

Whereabouts Locate(const std::filesystem::path& name, Handle handle)
{
    const std::optional<std::filesystem::path> leads_to = WhereLinksLead(name.native());
    struct stat opened {};
    if (!leads_to || ::fstat(static_cast<int>(handle), &opened) != 0 ||
        Look(*leads_to, IdentityOf(opened)) != Presence::kTheFileFound) {
        return {};
    }
    return {*leads_to, IdentityOf(opened)};
}

Removal RemoveIfStillThere(const Whereabouts& where) noexcept
{
    if (where.path.empty() || Look(where.path, where.identity) != Presence::kTheFileFound) return Removal::kNotThere;
    return ::unlink(where.path.c_str()) == 0 ? Removal::kRemoved : Removal::kStays;
}

Outcome OpenToOverwrite(const std::filesystem::path& name, const FileIdentity& identity, Handle& handle)
{
    // Not through a link, and nothing but that regular file is opened (a
    // device's open may act): looked at before and after.
    if (Look(name, identity) != Presence::kTheFileFound) return Failure(EEXIST, Refusal::kNameTaken);
    // A lease is not waited for here (EAGAIN): the signals are held.
    const int fd = Uninterrupted(
        [&] { return ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) {
        const int error = errno;
        if (Look(name, identity) != Presence::kTheFileFound) return Failure(EEXIST, Refusal::kNameTaken);
        return Failure(error, error == EAGAIN ? Refusal::kHeldByAnother : Refusal::kAnyOtherFailure);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (identity.known && IdentityOf(info) != identity)) {
        ::close(fd);
        return Failure(EEXIST, Refusal::kNameTaken);
    }
    ClearNonBlocking(fd);
    handle = fd;
    return {};
}

Outcome RoomOf(Handle handle, std::uint64_t size, Room& room)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        size > static_cast<std::uint64_t>(limit.rlim_cur)) {
        return Failure(EFBIG);
    }
    const int fd = static_cast<int>(handle);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failure(errno);
    // A file system that cannot be told is not known to write in place; one
    // whose room cannot be told leaves it to the write to find out (unit 0).
    struct statfs kind {};
    const auto file_system = ::fstatfs(fd, &kind) == 0 ? static_cast<unsigned long>(kind.f_type) : 0;
    room.over_in_place = WritesOverInPlace(file_system) && !SharesBlocks(fd);
    if (WritesOverInPlace(file_system) && !room.over_in_place && size > 0) {
        // Blocks another file shares (a reflink copy) are given to this one
        // where there is room for them (xfs may still fail: they are looked
        // at again); where there is none, the text would find none either.
        if (Uninterrupted([&] { return ::fallocate(fd, FALLOC_FL_UNSHARE_RANGE, 0, info.st_size); }) != 0 &&
            (errno == ENOSPC || errno == EDQUOT)) {
            return RoomFailure(errno);
        }
        room.over_in_place = !SharesBlocks(fd);
    }
    // st_blocks counts units of 512 bytes, whatever the file system's block.
    room.allocated = static_cast<std::uint64_t>(info.st_blocks) * 512;
    // Read after the unshare, which may have taken some.
    struct statvfs free {};
    if (::fstatvfs(fd, &free) != 0) return {};
    room.unit = free.f_frsize;
    room.free_units = free.f_bavail;
    room.per_block = NumbersPerIndirectBlock(fd, file_system, room.unit);
    return {};
}

Outcome Reserve(Handle handle, std::uint64_t from, std::uint64_t length)
{
    if (Uninterrupted([&] {
            return ::fallocate(static_cast<int>(handle), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                               static_cast<off_t>(length));
        }) == 0) {
        return {};
    }
    const int error = errno;
    const bool reserves_nothing =
        error == EOPNOTSUPP || error == ENOSYS || error == EINVAL || error == ENODEV || error == ESPIPE;
    return reserves_nothing ? Failure(error, Refusal::kUnsupported) : RoomFailure(error);
}

Outcome NoRoom() { return Failure(ENOSPC, Refusal::kNoRoom); }

Outcome CutAt(Handle handle, std::uint64_t size)
{
    if (Uninterrupted([&] { return ::ftruncate(static_cast<int>(handle), static_cast<off_t>(size)); }) != 0) {
        return Failure(errno);
    }
    return {};
}

Outcome SizeOf(Handle handle, std::uint64_t& size)
{
    struct stat info {};
    if (::fstat(static_cast<int>(handle), &info) != 0) return Failure(errno);
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

Outcome Write(Handle handle, std::string_view bytes)
{
    return WriteAll(bytes, [&](std::size_t done) {
        return ::write(static_cast<int>(handle), bytes.data() + done, bytes.size() - done);
    });
}

Outcome WriteAt(Handle handle, std::uint64_t offset, std::string_view bytes)
{
    return WriteAll(bytes, [&](std::size_t done) {
        return ::pwrite(static_cast<int>(handle), bytes.data() + done, bytes.size() - done,
                        static_cast<off_t>(offset + done));
    });
}

Outcome SyncToDisk(Handle handle)
{
    if (Uninterrupted([&] { return ::fsync(static_cast<int>(handle)); }) != 0) return Failure(errno);
    return {};
}

void SyncFolder(const std::filesystem::path& folder) noexcept
{
    // The rename is done either way: a folder that cannot be flushed (one
    // that may not be read) keeps it as long as the system's cache does.
    const int fd = Uninterrupted(
        [&] { return ::open(FolderName(folder), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) return;
    Uninterrupted([&] { return ::fsync(fd); });
    ::close(fd);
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

Presence Look(const std::filesystem::path& name, const FileIdentity& found) noexcept
{
    struct stat own {};
    if (::lstat(name.c_str(), &own) != 0) return errno == ENOENT ? Presence::kNothing : Presence::kSomethingElse;
    if (!S_ISREG(own.st_mode)) return Presence::kSomethingElse;
    return !found.known || IdentityOf(own) == found ? Presence::kTheFileFound : Presence::kAnotherFile;
}

Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, Taking taking, bool)
{
    if (taking == Taking::kReplacing) {
        if (::rename(from.c_str(), to.c_str()) != 0) return RenameFailure(errno);
        return {};
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    const int error = errno;
    if (error == EEXIST) return Failure(error, Refusal::kNameTaken);
    // A kernel before 3.15 (or an emulator) or a file system without it.
    if (error == ENOSYS || error == EINVAL) return TakeFreeNameOtherwise(from, to);
    return RenameFailure(error);
}

bool PlainOpenAllowed(const std::filesystem::path& name) noexcept
{
    return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

Outcome Remove(const std::filesystem::path& name)
{
    if (::unlink(name.c_str()) != 0 && errno != ENOENT) return Failure(errno);
    return {};
}

// A name that starts with a dot is what Linux hides: the reason printed
// names the file instead.
void Show(const std::filesystem::path&) noexcept {}

void Pause(int milliseconds) noexcept
{
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace platform::replacing_steps
