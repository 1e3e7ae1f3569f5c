#pragma once
// The working folder of a case on a full volume (its `full_volume` file),
// filled once the case's files are laid out, so that the program finds no
// block free, as on a full disk, but inodes left. Three kinds; a case runs
// on the first two, and a Windows program's on all three:
// - a small tmpfs, the program run by root;
// - a small ext4 volume in blocks of 4 KiB, loop-mounted from an image in
//   the run's folder, with its usual 5% of blocks kept for root, filled by
//   root; the program runs as a user (nobody), to whom the case's files are
//   given, so that it may take neither those blocks nor any other;
// - a btrfs volume, data and metadata apart as mkfs.btrfs makes them by
//   default, loop-mounted in the same way, the program run by root (btrfs
//   keeps no blocks for root). It writes no block over where it stands, and
//   the blocks a cut frees count as free only once the change is committed.
// Only root may mount: elsewhere Why() says why not, and the case is
// skipped.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "support/mount_point.h"

namespace e2e {

enum class VolumeKind {
    kTmpfsAsRoot,
    kExt4AsAUser,
    kBtrfsAsRoot,
};

// "on a full tmpfs, run by root", for a case's output.
const char* Described(VolumeKind kind);

class FullVolume {
public:
    // `image`: where a loop-mounted volume's image goes (a file beside
    // `folder`).
    FullVolume(const std::filesystem::path& folder, VolumeKind kind = VolumeKind::kTmpfsAsRoot,
               const std::filesystem::path& image = {});
    ~FullVolume();
    FullVolume(const FullVolume&) = delete;
    FullVolume& operator=(const FullVolume&) = delete;

    bool Mounted() const { return why_.empty(); }
    const std::string& Why() const { return why_; }
    // The folder and what is in it given to the user the program runs as
    // (none on the tmpfs: root); empty when done, else why not.
    std::string GiveToTheUser() const;
    // Takes every block left with a file of its own (kFillingName) but
    // `room_left` bytes, rounded up to whole blocks, that the user the
    // program runs as may take; empty when done, else why not.
    std::string Fill(std::uint64_t room_left = 0) const;
    // The user the program runs as on this volume; none: the harness's own.
    std::optional<uid_t> User() const;

    static constexpr const char* kFillingName = "volume_filling";
    static constexpr uid_t kUser = 65534;  // nobody
    static constexpr gid_t kGroup = 65534;

private:
    // The blocks free to the user the program runs as, and their size;
    // nothing where the volume cannot tell.
    std::optional<std::uint64_t> FreeBlocks(std::uint64_t* block_size = nullptr) const;
    std::string LeaveRoom(std::uint64_t room_left, const std::filesystem::path& spare) const;

    std::filesystem::path folder_;
    VolumeKind kind_;
    std::optional<test_support::MountPoint> tmpfs_;
    bool loop_mounted_ = false;
    std::string why_;
};

}  // namespace e2e
