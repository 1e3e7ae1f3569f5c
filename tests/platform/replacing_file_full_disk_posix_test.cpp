// Files written into on a full disk (Linux): a file mounted on its name
// from a file system with room, in a folder whose file system is full; an
// append-only folder on a nearly full disk; a mounted file on a volume that
// keeps no reservation (ext2) with too little room for a longer text; a
// full ext2 volume, where what fits is counted in blocks; a limit on a
// file's size; an ext4 volume filled by a user. Each file ends as it was or
// whole: a text written in place that fits the blocks the file holds is
// saved, whoever writes it, and one that does not fit is refused before a
// byte of the file changes. They need root (to mount, to mark a folder
// append-only, to become another user) and loop devices with mkfs.ext2 and
// mkfs.ext4: they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/append_only_folder.h"
#include "support/as_a_user.h"
#include "support/file_size_limit.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "support/mount_point.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using full_volume::WrittenAsADump;
using test_support::FillUp;
using test_support::FillUpToTheLastBlock;
using test_support::FolderNames;
using test_support::FreeBlocks;
using test_support::LoopVolume;
namespace fs = std::filesystem;

// A file bound on its name from a file system with room, in a folder whose
// file system is full: no new file can be made beside it, and it is saved
// in place, as a plain write saves it: settings and a dump alike.
TEST_F(Files, AMountedFileInAFullFolderIsSavedInPlace)
{
    const std::string roomy = Path("roomy");
    const std::string full = Path("full");
    fs::create_directory(roomy);
    fs::create_directory(full);
    const auto room = test_support::MountPoint::Tmpfs(roomy, "size=1m");
    if (!room.Mounted()) SKIP_AS_THE_HOST_LACKS() << room.Why();
    const auto no_room = test_support::MountPoint::Tmpfs(full, "size=64k,nr_inodes=4");
    if (!no_room.Mounted()) SKIP_AS_THE_HOST_LACKS() << no_room.Why();
    for (const char* file : {"orvane.ini", "aaAssembledRegMry.txt"}) {
        ASSERT_TRUE(WriteWholeFile(roomy + "/" + file, "OLD"));
        ASSERT_TRUE(WriteWholeFile(full + "/" + file, ""));
    }
    FillUp(full);
    const auto settings = test_support::MountPoint::Bind(roomy + "/orvane.ini", full + "/orvane.ini");
    const auto dump = test_support::MountPoint::Bind(roomy + "/aaAssembledRegMry.txt", full + "/aaAssembledRegMry.txt");
    if (!settings.Mounted() || !dump.Mounted()) SKIP_AS_THE_HOST_LACKS() << settings.Why() << dump.Why();

    std::string reason;
    EXPECT_TRUE(WriteWholeFile(full + "/orvane.ini", "NEW SETTINGS", Durability::kDisk, &reason)) << reason;
    const std::string text(20000, 'd');
    EXPECT_TRUE(WrittenAsADump(full + "/aaAssembledRegMry.txt", text, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(roomy + "/orvane.ini"), "NEW SETTINGS");
    EXPECT_EQ(Runs(ReadWholeFile(roomy + "/aaAssembledRegMry.txt")), Runs(text));
    EXPECT_EQ(FolderNames(full), (std::set<std::string>{"aaAssembledRegMry.txt", "filler", "orvane.ini"}));
}

// An append-only folder on a nearly full disk: its files are written in
// place. Settings and a dump longer than the room left are refused before
// a byte of either changes: the last dump stays whole, not emptied.
TEST_F(Files, AnAppendOnlyFolderOnANearlyFullDiskKeepsTheTextsThatTheNewOnesDoNotFitIn)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    const std::string spare = folder + "/spare";
    const std::string old_text(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_text));
    ASSERT_TRUE(WriteWholeFile(dump, old_text));
    ASSERT_TRUE(WriteWholeFile(spare, std::string(11 * 1024, 's')));  // 11 blocks
    FillUpToTheLastBlock(folder);
    fs::remove(spare);
    ASSERT_EQ(FreeBlocks(folder), 11u);
    const test_support::AppendOnlyFolder append_only(folder);
    if (!append_only.Set()) SKIP_AS_THE_HOST_LACKS() << append_only.Why();

    // The growth (12 blocks, and the indirect block that finds them) is
    // more than the room left.
    const std::string text(3000 + 12 * 1024, 'n');
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(settings, text, Durability::kCache, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
    Left left;
    EXPECT_FALSE(WrittenAsADump(dump, text, reason, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(old_text));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// A file mounted on its name from an ext2 volume, which reserves nothing:
// the growth is compared with the free room, counted with the indirect
// blocks that hold the new blocks' numbers. A text that would fit by its
// data alone, but not with them, fails with the old one whole, as does one
// too long by any count: a write that ran out partway would leave it cut.
TEST_F(Files, AFileMountedFromAVolumeWithoutReservationsKeepsItsTextWhereTheGrowthDoesNotFit)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string outside = folder + "/outside.txt";
    const std::string name = Path("aaAssembledRegMry.txt");
    const std::string old_text(84000, 'o');
    ASSERT_TRUE(WriteWholeFile(name, ""));
    ASSERT_TRUE(WriteWholeFile(outside, old_text));
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();
    struct statvfs room {};
    ASSERT_EQ(::statvfs(folder.c_str(), &room), 0);
    const std::size_t free_bytes = room.f_bavail * room.f_frsize;

    std::string reason;
    EXPECT_FALSE(WrittenAsADump(name, std::string(old_text.size() + free_bytes + 4096, 'n'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(name)), Runs(old_text));
    EXPECT_FALSE(WrittenAsADump(name, std::string(old_text.size() + free_bytes, 'n'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(name)), Runs(old_text));
    EXPECT_EQ(Runs(ReadWholeFile(outside)), Runs(old_text));
}

// A full ext2 volume, which reserves nothing: a text that fits in the
// blocks the file holds (one byte longer, within its last block) is saved,
// as a plain write saves it, and one a block longer is refused with the
// file as it was. The blocks the volume keeps back for root count for
// nobody, root included: a text that would need them is refused whole.
TEST_F(Files, AFullVolumeThatReservesNothingTakesWhatFitsInTheBlocksTheFileHolds)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024, 5);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string spare = folder + "/spare";
    ASSERT_TRUE(WriteWholeFile(settings, std::string(3000, 'o')));  // three blocks
    ASSERT_TRUE(WriteWholeFile(spare, std::string(2048, 's')));     // two
    FillUpToTheLastBlock(folder);

    std::string reason;
    const std::string one_byte_longer(3001, 'a');
    EXPECT_TRUE(WriteWholeFile(settings, one_byte_longer, Durability::kDisk, &reason)) << reason;
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));
    EXPECT_FALSE(WriteWholeFile(settings, std::string(3001 + 1024, 'b'), Durability::kDisk, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));

    // Two blocks free, both kept for root: too few for a new file, and
    // not counted for the old one to grow by.
    fs::remove(spare);
    const std::string two_blocks_longer(3001 + 2048, 'c');
    ASSERT_EQ(::chown(settings.c_str(), test_support::kNobody, test_support::kNobody), 0);
    EXPECT_TRUE(test_support::InChildAsAUser([&] {
        std::string why;
        const bool saved = WriteWholeFile(settings, two_blocks_longer, Durability::kDisk, &why);
        return !saved && why == "No space left on device";
    }));
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));
    Left left;
    EXPECT_FALSE(WriteWholeFile(settings, two_blocks_longer, Durability::kDisk, &reason, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// A dump that its owner may write but not read (mode 0200), on a disk with
// one block left: the new file, which takes that mode, runs out of room,
// and it goes: the text goes into the old file, which holds the blocks it
// needs, whatever its mode. Root writes any file: the writer is the user
// nobody, who owns the folder and the dump.
TEST_F(Files, ADumpItsOwnerMayNotReadIsWrittenInPlaceOnAFullDisk)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    ASSERT_TRUE(WriteWholeFile(dump, std::string(20000, 'o')));
    ASSERT_EQ(::chown(folder.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_EQ(::chown(dump.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_EQ(::chmod(dump.c_str(), 0200), 0);
    const std::string spare = folder + "/spare";
    ASSERT_TRUE(WriteWholeFile(spare, std::string(1024, 's')));
    FillUpToTheLastBlock(folder);
    fs::remove(spare);
    ASSERT_EQ(FreeBlocks(folder), 1u);

    const std::string text(12000, 'n');
    EXPECT_TRUE(test_support::InChildAsAUser([&] {
        std::string reason;
        return WrittenAsADump(dump, text, reason) && reason.empty();
    }));
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(text));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// An append-only folder, whose files are written in place, and a limit on
// a file's size below the new text (ulimit -f): settings and a dump alike
// fail before a byte of the old file changes, with the limit's reason.
TEST_F(Files, ASizeLimitLeavesTheOldText)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    const std::string old_text(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_text));
    ASSERT_TRUE(WriteWholeFile(dump, old_text));
    const test_support::AppendOnlyFolder append_only(folder);
    if (!append_only.Set()) SKIP_AS_THE_HOST_LACKS() << append_only.Why();

    std::string settings_reason;
    bool settings_saved = true;
    std::string dump_reason;
    bool dump_saved = true;
    Left dump_left;
    {
        const test_support::FileSizeLimit limit(2048);
        settings_saved = WriteWholeFile(settings, std::string(5000, 'n'), Durability::kDisk, &settings_reason);
        dump_saved = WrittenAsADump(dump, std::string(8192, 'n'), dump_reason, &dump_left);
    }
    EXPECT_FALSE(settings_saved);
    EXPECT_EQ(settings_reason, "File too large");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
    EXPECT_FALSE(dump_saved);
    EXPECT_EQ(dump_reason, "File too large");
    EXPECT_EQ(dump_left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(old_text));
}

// A nearly full ext2 volume, a dump of 84 kB in a plain folder, a new one
// of 139 kB, with free room (in blocks of 1 KiB) from a little more than
// the growth to a little less than the new dump: the new file runs out,
// and goes; the old file, which then takes the text, has room for it in
// the blocks it holds and those the new file gave back. It is written
// whole, as a plain write would write it.
TEST_F(Files, ADumpThatANewFileHasNoRoomForIsWrittenWholeWhereAPlainWriteWouldBe)
{
    const std::string old_text(84000, 'o');
    const std::string text(139000, 'n');
    for (const int free_blocks : {72, 80, 88, 96, 104, 112, 120, 128, 136}) {
        SCOPED_TRACE(std::to_string(free_blocks) + " blocks free");
        const std::string folder = Path("volume");
        const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
        const std::string dump = folder + "/aaAssembledRegMry.txt";
        const std::string spare = folder + "/spare";
        ASSERT_TRUE(WriteWholeFile(dump, old_text));
        // Its blocks, and the indirect block that finds all but 12 of them.
        ASSERT_TRUE(WriteWholeFile(spare, std::string((free_blocks - 1) * 1024, 's')));
        FillUpToTheLastBlock(folder);
        fs::remove(spare);
        ASSERT_EQ(FreeBlocks(folder), static_cast<std::uint64_t>(free_blocks));

        std::string reason;
        EXPECT_TRUE(WrittenAsADump(dump, text, reason)) << reason;
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(text));
        EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
    }
}

// A dump of 136 blocks on a full ext2 volume (in blocks of 1 KiB: 135 of
// bytes, and the indirect block that finds all but 12 of them), mounted on
// its name in a folder with room: a new dump a block longer needs a block
// more than the dump holds, which the volume does not have. It is refused
// before a byte of the old dump changes.
TEST_F(Files, ADumpMountedFromAFullVolumeIsRefusedWhereItsIndirectBlockLeavesNoRoom)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string outside = folder + "/outside.txt";
    const std::string name = Path("aaAssembledRegMry.txt");
    const std::string old_text(135 * 1024, 'o');
    ASSERT_TRUE(WriteWholeFile(name, ""));
    ASSERT_TRUE(WriteWholeFile(outside, old_text));
    struct stat held {};
    ASSERT_EQ(::stat(outside.c_str(), &held), 0);
    ASSERT_EQ(held.st_blocks * 512, 136 * 1024);
    FillUpToTheLastBlock(folder);
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();

    std::string reason;
    Left left;
    EXPECT_FALSE(WrittenAsADump(name, std::string(old_text.size() + 1024, 'n'), reason, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(outside)), Runs(old_text));
    EXPECT_EQ(FolderNames(temp_.Dir()), (std::set<std::string>{"aaAssembledRegMry.txt", "volume", "volume.img"}));
}

// An ext4 volume that keeps 5 per cent of its blocks for root, filled by a
// user: that user has no block left, but each file holds its own. The
// settings and both dumps in the user's plain folder, where no new file
// finds room, take texts that fit the blocks they hold, in place, as a
// plain write would.
TEST_F(Files, AVolumeFilledByAUserTakesTheirChangesThatFitTheBlocksTheFilesHold)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext4(Path("volume.img"), folder, 16);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    struct Case {
        const char* name;
        std::string old_text;
        std::string text;
    };
    const Case cases[] = {
        {"orvane.ini", std::string(100, 'o'), std::string(300, 'n')},  // growing within its block
        {"aaAssembledRegMry.txt", std::string(5000, 'o'), std::string(5100, 'a')},
        {"aaResultantRegMry.txt", std::string(5000, 'o'), std::string(4000, 'r')},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteWholeFile(folder + "/" + c.name, c.old_text));
        ASSERT_EQ(::chown((folder + "/" + c.name).c_str(), test_support::kNobody, test_support::kNobody), 0);
    }
    ASSERT_EQ(::chown(folder.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_TRUE(test_support::InChildAsAUser([&] {
        FillUp(folder);
        struct statvfs room {};
        return ::statvfs(folder.c_str(), &room) == 0 && room.f_bavail == 0;
    }));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder + "/" + c.name;
        EXPECT_TRUE(test_support::InChildAsAUser([&] {
            std::string reason;
            const bool saved = name.ends_with(".ini") ? WriteWholeFile(name, c.text, Durability::kDisk, &reason)
                                                      : WrittenAsADump(name, c.text, reason);
            return saved && reason.empty();
        }));
        EXPECT_EQ(Runs(ReadWholeFile(name)), Runs(c.text));
    }
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// Settings mounted on their name from an ext2 volume with one block left,
// which only root may take, as a container mounts them, written by their
// user: no rename replaces them, and a change that fits the blocks they
// hold is saved in place.
TEST_F(Files, MountedSettingsTakeAChangeThatFitsTheirBlocksWithOneBlockFree)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024, 5);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string outside = folder + "/outside.ini";
    const std::string spare = folder + "/spare";
    const std::string name = Path("orvane.ini");
    ASSERT_TRUE(WriteWholeFile(outside, std::string(3000, 'o')));
    ASSERT_TRUE(WriteWholeFile(spare, std::string(1024, 's')));
    ASSERT_TRUE(WriteWholeFile(name, ""));
    ASSERT_EQ(::chown(outside.c_str(), test_support::kNobody, test_support::kNobody), 0);
    FillUpToTheLastBlock(folder);
    fs::remove(spare);
    ASSERT_EQ(FreeBlocks(folder), 1u);
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();

    const std::string text(3072, 'n');
    EXPECT_TRUE(test_support::InChildAsAUser([&] {
        std::string reason;
        return WriteWholeFile(name, text, Durability::kDisk, &reason) && reason.empty();
    }));
    EXPECT_EQ(Runs(ReadWholeFile(outside)), Runs(text));
    EXPECT_EQ(FolderNames(temp_.Dir()), (std::set<std::string>{"orvane.ini", "volume", "volume.img"}));
}
