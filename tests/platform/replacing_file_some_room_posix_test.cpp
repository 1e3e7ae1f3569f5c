// Files written in place on volumes that write a file's blocks over where
// they stand (ext4, xfs, tmpfs), filled by a user but for some room, less
// than the file: a new text that the blocks the file holds and the room
// left take is saved whole, and a longer one is refused before a byte of
// the file changes, leaving the user the room they had: what was reserved
// for it past the file's end is given back. A volume with no room at all
// would fail every rule at the first byte. They need root (to mount, to
// mark a folder append-only, to become another user) and loop devices with
// mkfs.ext4 and mkfs.xfs: they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/append_only_folder.h"
#include "support/as_a_user.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "support/mount_point.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using full_volume::WrittenAsADump;
using test_support::BlocksFreeToAUser;
using test_support::LoopVolume;

namespace {

// A volume for the user nobody: made, mounted on `folder`, and given to
// that user; empty where it cannot be made here.
struct UsersVolume {
    std::optional<LoopVolume> loop;
    std::optional<test_support::MountPoint> memory;
    std::string why;  // why there is none
};
UsersVolume MakeUsersVolume(const std::string& kind, const std::string& image, const std::string& folder)
{
    UsersVolume volume;
    if (kind == "ext4") volume.loop.emplace(LoopVolume::Ext4(image, folder, 16));
    if (kind == "xfs") volume.loop.emplace(LoopVolume::Xfs(image, folder, 300));
    if (kind == "tmpfs") {
        std::filesystem::create_directories(folder);
        volume.memory.emplace(test_support::MountPoint::Tmpfs(folder, "size=1m"));
    }
    if (volume.loop && !volume.loop->Mounted()) volume.why = volume.loop->Why();
    if (volume.memory && !volume.memory->Mounted()) volume.why = volume.memory->Why();
    if (volume.why.empty() && ::chown(folder.c_str(), test_support::kNobody, test_support::kNobody) != 0) {
        volume.why = "the volume cannot be given to the user nobody";
    }
    return volume;
}

}  // namespace

// A dump of 40 blocks with 10 blocks left to its user, in a plain folder
// (where a new dump longer than the room left runs out of it, and goes)
// and in an append-only one (where none is tried). One 20 blocks longer
// is refused: the user keeps the last dump and their 10 blocks. One of the
// same length and one 5 blocks longer are saved whole.
TEST_F(Files, ADumpOnAVolumeWithSomeRoomLeftTakesWhatItsBlocksAndTheRoomTakeAndGivesBackTheRest)
{
    for (const char* kind : {"ext4", "xfs", "tmpfs"}) {
        for (const bool append_only : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (append_only ? ", an append-only folder" : ", a plain folder"));
            const std::string folder = Path("volume");
            const UsersVolume volume = MakeUsersVolume(kind, Path("volume.img"), folder);
            if (!volume.why.empty()) SKIP_AS_THE_HOST_LACKS() << volume.why;
            struct statvfs room {};
            ASSERT_EQ(::statvfs(folder.c_str(), &room), 0);
            const std::size_t block = room.f_frsize;
            const std::string dump = folder + "/aaAssembledRegMry.txt";
            ASSERT_TRUE(test_support::InChildAsAUser([&] {
                if (!WriteWholeFile(dump, std::string(40 * block, 'o'))) return false;
                test_support::FillUpBut(folder, 10 * block);
                return true;
            }));
            // xfs shows a few more: those it keeps for its bookkeeping (4 or
            // 5 here, as the filler left them), which no file's data gets.
            const std::uint64_t left = BlocksFreeToAUser(folder);
            if (std::string(kind) == "xfs") {
                ASSERT_GE(left, 10u);
                ASSERT_LE(left, 16u);
            } else {
                ASSERT_EQ(left, 10u);
            }
            std::optional<test_support::AppendOnlyFolder> kept;
            if (append_only) {
                kept.emplace(folder);
                if (!kept->Set()) SKIP_AS_THE_HOST_LACKS() << kept->Why();
            }

            struct Save {
                std::size_t blocks;
                char letter;
                bool fits;
            };
            const Save saves[] = {{60, 'l', false}, {40, 's', true}, {45, 'g', true}};
            std::string last(40 * block, 'o');
            for (const Save& save : saves) {
                SCOPED_TRACE(std::to_string(save.blocks) + " blocks");
                const std::string text(save.blocks * block, save.letter);
                EXPECT_TRUE(test_support::InChildAsAUser([&] {
                    std::string reason;
                    Left what_is_left;
                    const bool saved = WrittenAsADump(dump, text, reason, &what_is_left);
                    return saved == save.fits && reason == (save.fits ? "" : "No space left on device") &&
                           what_is_left.kind == Left::Kind::kAsItWas;
                }));
                if (save.fits) last = text;
                EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(last));
                ::sync();
                if (!save.fits) {
                    EXPECT_EQ(BlocksFreeToAUser(folder), left);
                }
            }
            EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
            kept.reset();
        }
    }
}
