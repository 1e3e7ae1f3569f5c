#pragma once
// The working folder of a case on a full volume (its `full_volume` file): a
// small tmpfs mounted on the folder, filled once the case's files are laid
// out, so that the program finds no block free, as on a full disk, but
// inodes left. Only root may mount: elsewhere Why() says why not, and the
// case is skipped.

#include <filesystem>
#include <string>

#include "support/mount_point.h"

namespace e2e {

class FullVolume {
public:
    explicit FullVolume(const std::filesystem::path& folder);

    bool Mounted() const { return mount_.Mounted(); }
    const std::string& Why() const { return mount_.Why(); }
    // Takes every block left with a file of its own (kFillingName); empty
    // when the volume is full, else why not.
    std::string Fill() const;

    static constexpr const char* kFillingName = "volume_filling";

private:
    std::filesystem::path folder_;
    test_support::MountPoint mount_;
};

}  // namespace e2e
