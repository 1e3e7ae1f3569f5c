#pragma once
// A small file system made in an image file and loop-mounted on a folder
// while alive (Linux): ext2, ext4, btrfs or xfs, to fill up for the tests
// of a full or nearly full disk. The image is sparse: only what the volume
// holds takes room. Only root, with loop devices and the file system's
// mkfs, has one: Mounted() says whether it was made, Why() why not.

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/fill_up.h"

extern char** environ;

namespace test_support {

// Runs a program with its arguments (no shell), its output dropped; true
// when it ends with 0.
inline bool RunsWell(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class LoopVolume {
public:
    // ext2 of `kib` KiB in blocks of 1 KiB: a file system that reserves no
    // room (no fallocate) and keeps the append-only flag; `kept_for_root`
    // per cent of its blocks only root may take. Inodes of 128 bytes
    // (`small_inodes`), as older volumes have them, hold no extended
    // attribute: a file that has one takes a block more for it.
    static LoopVolume Ext2(const std::string& image, const std::string& folder, int kib, int kept_for_root = 0,
                           bool small_inodes = false)
    {
        std::vector<std::string> mkfs{"mkfs.ext2", "-q", "-F", "-m", std::to_string(kept_for_root), "-b", "1024"};
        if (small_inodes) mkfs.insert(mkfs.end(), {"-I", "128"});
        mkfs.insert(mkfs.end(), {image, std::to_string(kib)});
        return LoopVolume(image, folder, 0, "e2fsprogs", std::move(mkfs));
    }
    // ext4 of `mib` MiB as mkfs.ext4 makes it by default: 5 per cent of
    // its blocks kept for root, room reserved by fallocate.
    static LoopVolume Ext4(const std::string& image, const std::string& folder, int mib)
    {
        return LoopVolume(image, folder, mib, "e2fsprogs", {"mkfs.ext4", "-q", "-F", image});
    }
    // btrfs of `mib` MiB, data and metadata in one pool (--mixed): that
    // lets a volume of a few MiB be made (kept apart, they need 109 MiB at
    // least), and a full one has no room left for the bookkeeping of a
    // change either.
    static LoopVolume MixedBtrfs(const std::string& image, const std::string& folder, int mib)
    {
        return LoopVolume(image, folder, mib, "btrfs-progs", {"mkfs.btrfs", "-q", "-f", "--mixed", image});
    }
    // btrfs of `mib` MiB (109 at least), data and metadata kept apart, as
    // a disk of its own has them.
    static LoopVolume Btrfs(const std::string& image, const std::string& folder, int mib)
    {
        return LoopVolume(image, folder, mib, "btrfs-progs", {"mkfs.btrfs", "-q", "-f", image});
    }
    // xfs of `mib` MiB (300 at least for xfsprogs 6.1).
    static LoopVolume Xfs(const std::string& image, const std::string& folder, int mib)
    {
        return LoopVolume(image, folder, mib, "xfsprogs", {"mkfs.xfs", "-q", "-f", image});
    }

    ~LoopVolume()
    {
        if (Mounted()) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    LoopVolume(LoopVolume&& other) noexcept : folder_(std::move(other.folder_)), why_(std::move(other.why_))
    {
        other.why_ = "moved";
    }
    LoopVolume(const LoopVolume&) = delete;
    LoopVolume& operator=(const LoopVolume&) = delete;
    LoopVolume& operator=(LoopVolume&&) = delete;

    bool Mounted() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    // `mib`: the image's size, where mkfs takes it from the file (0: mkfs
    // is told the size).
    LoopVolume(const std::string& image, const std::string& folder, int mib, const std::string& package,
               std::vector<std::string> mkfs)
        : folder_(folder)
    {
        const std::string program = mkfs.front();
        std::filesystem::create_directories(folder);
        if (::geteuid() != 0) {
            why_ = "only root mounts a volume";
        } else if ((::truncate(image.c_str(), 0) != 0 && errno != ENOENT) || !SparseFile(image, mib)) {
            why_ = "no image file";
        } else if (!RunsWell(std::move(mkfs))) {
            why_ = program + " cannot make the volume (is " + package + " installed?)";
        } else if (!RunsWell({"mount", "-o", "loop", image, folder})) {
            why_ = "the volume cannot be loop-mounted (no loop device here?)";
        }
    }
    static bool SparseFile(const std::string& image, int mib)
    {
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool sized = ::ftruncate(fd, static_cast<off_t>(mib) << 20) == 0;
        ::close(fd);
        return sized;
    }

    std::string folder_;
    std::string why_;
};

// The blocks of the folder's file system that are free, those kept for
// root included.
inline std::uint64_t FreeBlocks(const std::string& folder)
{
    struct statvfs room {};
    EXPECT_EQ(::statvfs(folder.c_str(), &room), 0);
    return room.f_bfree;
}

// The blocks of the folder's file system free to a user (those kept for
// root not counted): what a user's writes may take.
inline std::uint64_t BlocksFreeToAUser(const std::string& folder)
{
    struct statvfs room {};
    EXPECT_EQ(::statvfs(folder.c_str(), &room), 0);
    return room.f_bavail;
}

// Fills up a volume whose filler, once full, still leaves a few blocks (a
// block more of it would need another to find it: an indirect block), with
// files of a block each, so that none is left (ext2 in blocks of 1 KiB).
inline void FillUpToTheLastBlock(const std::string& folder)
{
    FillUp(folder);
    const std::string block(1024, 'f');
    for (int crumb = 0; FreeBlocks(folder) > 0 && crumb < 64; ++crumb) {
        const std::string name = folder + "/crumb" + std::to_string(crumb);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const bool wrote = ::write(fd, block.data(), block.size()) > 0;
        ::close(fd);
        if (!wrote) break;
    }
    ASSERT_EQ(FreeBlocks(folder), 0u);
}

// Fills up the volume (`to_the_last_block`: as FillUpToTheLastBlock) but
// for the room that `spare` bytes took, written to the disk before and
// removed after: the volume's free blocks are then those the spare file
// held (and those the filler could not take), counted once the removal has
// reached the disk (btrfs counts it only then).
inline void FillUpBut(const std::string& folder, std::size_t spare, bool to_the_last_block = false)
{
    const std::string name = folder + "/spare";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string bytes(spare, 's');
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    ASSERT_TRUE(written && synced);
    if (to_the_last_block) {
        FillUpToTheLastBlock(folder);
    } else {
        FillUp(folder);
    }
    ASSERT_EQ(::unlink(name.c_str()), 0);
    ::sync();
}

}  // namespace test_support
