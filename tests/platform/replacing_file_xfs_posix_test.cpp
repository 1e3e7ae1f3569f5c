// Files written in place on a full xfs volume, which reserves room
// (fallocate) only where it has room for the whole range asked for, even
// over blocks the file holds already: room for a file's own bytes cannot be
// reserved on a full volume, while a plain write, which frees them first,
// rewrites them. They need root (to mount) and loop devices with mkfs.xfs:
// they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/loop_volume.h"
#include "support/mount_point.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::Runs;
using full_volume::Streamed;
using test_support::LoopVolume;

// A dump on a full xfs volume with a few blocks left, mounted on its name
// in a folder elsewhere: the new file made there is copied into it, as no
// rename replaces it. It takes the new bytes as a plain write would: of the
// same size, and a block or two longer.
TEST_F(Files, ADumpFromAFullXfsMountedOnItsNameIsWrittenAsAPlainWriteWritesIt)
{
    constexpr std::size_t kBlock = 4096;
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Xfs(Path("volume.img"), folder, 300);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string dump = folder + "/dump.txt";
    const std::string name = Path("aaAssembledRegMry.txt");
    ASSERT_TRUE(WriteWholeFile(dump, std::string(84000, 'o'), Durability::kDisk));
    ASSERT_TRUE(WriteWholeFile(name, ""));
    // A few blocks left: what a plain write of a block or two more needs,
    // beyond those that xfs keeps for its own bookkeeping.
    ASSERT_TRUE(WriteWholeFile(folder + "/spare", std::string(8 * kBlock, 's'), Durability::kDisk));
    test_support::FillUp(folder);
    std::filesystem::remove(folder + "/spare");
    ::sync();
    const auto mounted = test_support::MountPoint::Bind(dump, name);
    if (!mounted.Mounted()) GTEST_SKIP() << mounted.Why();

    for (const std::size_t longer : {std::size_t{0}, kBlock, 2 * kBlock}) {
        SCOPED_TRACE(longer);
        const std::string text(84000 + longer, static_cast<char>('a' + longer / kBlock));
        std::string reason;
        EXPECT_TRUE(Streamed(name, text, reason)) << reason;
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(text));
    }
}
