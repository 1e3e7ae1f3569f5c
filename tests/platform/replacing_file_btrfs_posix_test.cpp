// Files written in place on btrfs, a copy-on-write file system, when it is
// full or nearly so. Its cut to 0 (ftruncate) is a change like any other,
// which needs room of its own: on a full volume it fails, and the file
// keeps its old bytes. Blocks that a file shares with a copy (a snapshot, a
// reflink copy) are not freed by the cut, so a write after it may find no
// room where the old text had some. They need root (to mount, to mark a
// folder append-only) and loop devices with mkfs.btrfs: they are skipped
// elsewhere, saying why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/append_only_folder.h"
#include "support/loop_volume.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using full_volume::Streamed;
using test_support::LoopVolume;

namespace {

// A copy of `name` at `copy` that shares its blocks (a reflink copy, as a
// snapshot shares them); false where the file system makes none.
bool SharedCopy(const std::string& name, const std::string& copy)
{
    const int from = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool shared = from >= 0 && to >= 0 && ::ioctl(to, FICLONE, from) == 0;
    if (from >= 0) ::close(from);
    if (to >= 0) ::close(to);
    return shared;
}

// The bytes free to a user on the folder's file system.
std::uint64_t FreeBytes(const std::string& folder)
{
    struct statvfs room {};
    EXPECT_EQ(::statvfs(folder.c_str(), &room), 0);
    return room.f_bavail * room.f_frsize;
}

}  // namespace

// A full btrfs volume (data and bookkeeping in one pool, filled up) has no
// room for the cut that the first new byte brings: it fails, and the file
// keeps every old byte. A whole text fails with the file as it was, never
// said to be empty; a streamed dump that fails so is left in place, the
// last dump whole, not removed as a dump cut short would be.
TEST_F(Files, ACutThatAFullBtrfsRefusesLeavesTheFileAsItWas)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::MixedBtrfs(Path("volume.img"), folder, 16);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    const std::string old_settings(3000, 'o');
    const std::string old_dump(84000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_settings));
    ASSERT_TRUE(WriteWholeFile(dump, old_dump));
    test_support::FillUp(folder);

    std::string reason;
    Left left;
    EXPECT_FALSE(WriteWholeFile(settings, std::string(3000, 'n'), Durability::kDisk, &reason, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_settings));
    EXPECT_FALSE(Streamed(dump, std::string(139000, 'n'), reason, 4096, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(old_dump));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// Settings whose blocks a copy shares (a snapshot), in a folder whose
// files are written in place (append-only), on a btrfs volume with room for
// the old text but not the new one: the room made sure of before the first
// byte counts the blocks the file holds, which the cut does not free, and
// the new text runs out partway. The old settings are written back whole.
TEST_F(Files, SettingsWhoseBlocksACopySharesGetTheOldTextBackWhenTheNewOneRunsOut)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Btrfs(Path("volume.img"), folder, 114);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string home = folder + "/home";
    std::filesystem::create_directory(home);
    const std::string settings = home + "/orvane.ini";
    const std::string old_text(20 * 4096, 'o');
    const std::string new_text(40 * 4096, 'n');
    ASSERT_TRUE(WriteWholeFile(settings, old_text, Durability::kDisk));
    if (!SharedCopy(settings, folder + "/snapshot")) GTEST_SKIP() << "btrfs makes no reflink copy here";
    ASSERT_TRUE(WriteWholeFile(folder + "/spare", std::string(28 * 4096, 's'), Durability::kDisk));
    test_support::FillUp(folder);
    std::filesystem::remove(folder + "/spare");
    ::sync();
    const std::uint64_t room = FreeBytes(folder);
    ASSERT_GE(room, old_text.size());
    ASSERT_LT(room, new_text.size());
    const test_support::AppendOnlyFolder append_only(home);
    if (!append_only.Set()) GTEST_SKIP() << append_only.Why();

    std::string reason;
    Left left;
    EXPECT_FALSE(WriteWholeFile(settings, new_text, Durability::kDisk, &reason, &left, &old_text));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kOldTextAgain);
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text)) << room << " bytes free";
}
