#include "e2e_full_volume.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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
// ext4 of 8 MiB in blocks of 4 KiB (as a disk has them; mkfs would take
// blocks of 1 KiB for so small a volume): its journal takes half of it,
// and a few hundred blocks are left for the files.
constexpr int kExt4Mib = 8;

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

}  // namespace

const char* Described(VolumeKind kind)
{
    return kind == VolumeKind::kTmpfsAsRoot ? "on a full tmpfs, run by root"
                                            : "on a full ext4 volume (5% kept for root), run by the user nobody";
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
    const int file = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool sized = file >= 0 && ::ftruncate(file, off_t{kExt4Mib} << 20) == 0;
    if (file >= 0) ::close(file);
    if (!sized) {
        why_ = "no image file " + image.string() + ": " + std::strerror(errno);
        return;
    }
    why_ = Run({"mkfs.ext4", "-q", "-F", "-b", "4096", image.string()}, image);
    if (!why_.empty()) {
        why_ = "cannot make an ext4 volume (is e2fsprogs installed?): " + why_;
        return;
    }
    why_ = Run({"mount", "-o", "loop", image.string(), folder.string()}, image);
    if (!why_.empty()) {
        why_ = "cannot loop-mount an ext4 volume (no loop device here?): " + why_;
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

std::string FullVolume::Fill() const
{
    test_support::FillUp(folder_.string(), kFillingName);
    if (::testing::Test::HasFatalFailure()) return "cannot fill " + folder_.string();
    struct statvfs volume {};
    if (::statvfs(folder_.c_str(), &volume) != 0) return "cannot tell the room left: " + std::string(std::strerror(errno));
    // ext4 keeps a few blocks back even from root (for the blocks that map
    // a file's, when all else is taken); they show as free, but no file's
    // bytes take them. What a user may take is none.
    const auto left = kind_ == VolumeKind::kTmpfsAsRoot ? volume.f_bfree : volume.f_bavail;
    if (left != 0) return std::to_string(left) + " blocks are still free";
    return {};
}

std::optional<uid_t> FullVolume::User() const
{
    if (kind_ == VolumeKind::kExt4AsAUser) return kUser;
    return std::nullopt;
}

}  // namespace e2e
