#include "e2e_full_volume.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "e2e_case.h"
#include "e2e_process.h"
#include "support/fill_up.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

// Room for a case's files (a few sources, settings and dumps); a copy that
// does not fit fails the case.
constexpr const char* kTmpfsOptions = "size=1m,mode=0755";

// A volume loop-mounted from an image file.
struct LoopKind {
    const char* name;
    const char* package;  // that holds its mkfs
    int mib;
    std::vector<std::string> mkfs;  // and the image's name
};

// ext4 of 8 MiB in blocks of 4 KiB (as a disk has them; mkfs would take
// blocks of 1 KiB for so small a volume): its journal takes half of it,
// and a few hundred blocks are left for the files. btrfs of 114 MiB, the
// least that mkfs.btrfs makes with data and metadata apart; the image is
// sparse, so only what the volume holds takes room.
LoopKind LoopKindOf(VolumeKind kind)
{
    if (kind == VolumeKind::kBtrfsAsRoot) return {"btrfs", "btrfs-progs", 114, {"mkfs.btrfs", "-q", "-f"}};
    return {"ext4", "e2fsprogs", 8, {"mkfs.ext4", "-q", "-F", "-b", "4096"}};
}

// Runs a program (no shell), its output into files beside `image`; empty
// when it ended with 0, else what it said.
std::string Run(std::vector<std::string> argv, const fs::path& image)
{
    RunRequest request;
    request.argv = std::move(argv);
    request.env = {"PATH=" + EnvText("PATH") + ":/usr/sbin:/sbin"};
    request.working_dir = image.parent_path().string();
    return RunPreparation(std::move(request), image.string(), 60);
}

// Adds `bytes` bytes at the end of the file `name` (made where missing);
// false where they do not all go in.
bool Append(const fs::path& name, std::uint64_t bytes)
{
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return false;
    static const std::string kPiece(64 * 1024, 'f');
    while (bytes > 0) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, kPiece.size()));
        const ssize_t written = ::write(file, kPiece.data(), piece);
        if (written <= 0) break;
        bytes -= static_cast<std::uint64_t>(written);
    }
    ::close(file);
    return bytes == 0;
}

// Writes what the folder's file system holds in its cache to its disk:
// btrfs counts the blocks of a removed file as free only from then on.
void Commit(const fs::path& folder)
{
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::syncfs(file);
    ::close(file);
}

}  // namespace

const char* Described(VolumeKind kind)
{
    switch (kind) {
    case VolumeKind::kTmpfsAsRoot:
        return "on a full tmpfs, run by root";
    case VolumeKind::kExt4AsAUser:
        return "on a full ext4 volume (5% kept for root), run by the user nobody";
    case VolumeKind::kBtrfsAsRoot:
        break;
    }
    return "on a full btrfs volume (data and metadata apart), run by root";
}

FullVolume::FullVolume(const fs::path& folder, VolumeKind kind, const fs::path& image) : folder_(folder), kind_(kind)
{
    if (kind == VolumeKind::kTmpfsAsRoot) {
        tmpfs_.emplace(test_support::MountPoint::Tmpfs(folder.string(), kTmpfsOptions));
        why_ = tmpfs_->Why();
        return;
    }
    if (::geteuid() != 0) {
        why_ = "only root mounts a volume and runs the program as another user";
        return;
    }
    LoopKind loop = LoopKindOf(kind);
    const int file = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool sized = file >= 0 && ::ftruncate(file, off_t{loop.mib} << 20) == 0;
    if (file >= 0) ::close(file);
    if (!sized) {
        why_ = "no image file " + image.string() + ": " + std::strerror(errno);
        return;
    }
    loop.mkfs.push_back(image.string());
    why_ = Run(std::move(loop.mkfs), image);
    if (!why_.empty()) {
        why_ = std::string("cannot make a volume of ") + loop.name + " (is " + loop.package + " installed?): " + why_;
        return;
    }
    why_ = Run({"mount", "-o", "loop", image.string(), folder.string()}, image);
    if (!why_.empty()) {
        why_ = std::string("cannot loop-mount a volume of ") + loop.name + " (no loop device here?): " + why_;
        return;
    }
    loop_mounted_ = true;
    // The case's folder holds its own files only.
    std::error_code ignored;
    fs::remove(folder / "lost+found", ignored);
}

FullVolume::~FullVolume()
{
    // The loop device goes with the last use of the volume (mount's loop
    // option lets it go then).
    if (loop_mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::string FullVolume::GiveToTheUser() const
{
    if (kind_ != VolumeKind::kExt4AsAUser) return {};
    // The run's folder, root's alone as mkdtemp made it, lets the user pass
    // to the working folder (Wine names the working folder from the root).
    const fs::path run = folder_.parent_path();
    struct stat facts {};
    if (::stat(run.c_str(), &facts) != 0 || ::chmod(run.c_str(), (facts.st_mode & 07777) | 0011) != 0) {
        return "cannot let the user pass through " + run.string() + ": " + std::strerror(errno);
    }
    std::error_code error;
    std::vector<fs::path> entries{folder_};
    for (const auto& entry : fs::recursive_directory_iterator(folder_, error)) entries.push_back(entry.path());
    if (error) return "cannot list " + folder_.string() + ": " + error.message();
    for (const fs::path& entry : entries) {
        if (::lchown(entry.c_str(), kUser, kGroup) != 0) {
            return "cannot give " + entry.string() + " to the user: " + std::strerror(errno);
        }
    }
    return {};
}

std::string FullVolume::Fill(std::uint64_t room_left) const
{
    // The room to leave is held by a spare file while the rest fills, and
    // given back then. On ext4 it holds the blocks kept from the user too:
    // root, who fills, would take them, and once given back they are what
    // the volume keeps again.
    const fs::path spare = folder_ / (std::string(kFillingName) + ".spare");
    if (room_left > 0) {
        struct statvfs volume {};
        if (::statvfs(folder_.c_str(), &volume) != 0) return "cannot tell the room: " + std::string(std::strerror(errno));
        const std::uint64_t kept = kind_ == VolumeKind::kExt4AsAUser
                                       ? static_cast<std::uint64_t>(volume.f_bfree - volume.f_bavail) * volume.f_frsize
                                       : 0;
        if (!Append(spare, room_left + kept)) return "cannot keep room in " + spare.string();
    }
    test_support::FillUp(folder_.string(), kFillingName);
    if (::testing::Test::HasFatalFailure()) return "cannot fill " + folder_.string();
    const std::optional<std::uint64_t> left = FreeBlocks();
    if (!left) return "cannot tell the room left: " + std::string(std::strerror(errno));
    if (*left != 0) return std::to_string(*left) + " blocks are still free";
    return room_left > 0 ? LeaveRoom(room_left, spare) : std::string();
}

std::string FullVolume::LeaveRoom(std::uint64_t room_left, const fs::path& spare) const
{
    std::error_code error;
    fs::remove(spare, error);
    if (error) return "cannot give back the room of " + spare.string() + ": " + error.message();
    Commit(folder_);
    std::uint64_t block = 0;
    std::optional<std::uint64_t> left = FreeBlocks(&block);
    if (!left || block == 0) return "cannot tell the room left: " + std::string(std::strerror(errno));
    const std::uint64_t wanted = (room_left + block - 1) / block;
    // More came back than the spare held for the user (on ext4 the blocks it
    // keeps even from root, which the filling could not take): the filling
    // takes them.
    if (*left > wanted) {
        if (!Append(folder_ / kFillingName, (*left - wanted) * block)) return "cannot fill the room beyond the room left";
        Commit(folder_);
        left = FreeBlocks();
    }
    if (left != wanted) {
        return std::to_string(left.value_or(0)) + " blocks are free, not the " + std::to_string(wanted) + " to leave";
    }
    return {};
}

std::optional<std::uint64_t> FullVolume::FreeBlocks(std::uint64_t* block_size) const
{
    struct statvfs volume {};
    if (::statvfs(folder_.c_str(), &volume) != 0) return std::nullopt;
    if (block_size != nullptr) *block_size = volume.f_frsize;
    // ext4 keeps a few blocks back even from root (for the blocks that map
    // a file's, when all else is taken); they show as free, but no file's
    // bytes take them. btrfs shows the room of its metadata as free, which
    // no file's bytes take either. What the program may take is what its
    // user may.
    return kind_ == VolumeKind::kTmpfsAsRoot ? volume.f_bfree : volume.f_bavail;
}

std::optional<uid_t> FullVolume::User() const
{
    if (kind_ == VolumeKind::kExt4AsAUser) return kUser;
    return std::nullopt;
}

}  // namespace e2e
