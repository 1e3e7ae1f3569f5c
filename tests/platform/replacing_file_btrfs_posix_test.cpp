// Files written in place on btrfs, a copy-on-write file system, when it is
// full or nearly so. No block of a file is written over where it stands:
// every byte written takes new room, and the blocks a file holds (shared
// with a copy, a snapshot, or not) count for nothing. A file written in
// place takes its new text only where the whole of it fits in the room
// free; otherwise it is refused before a byte changes. They need root (to
// mount, to mark a folder append-only) and loop devices with mkfs.btrfs:
// they are skipped elsewhere, saying why.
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
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "support/mount_point.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using full_volume::WrittenAsADump;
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

// Full btrfs volumes, data and bookkeeping in one pool or kept apart,
// filled up by root: no new file finds room, and the files, written in
// place then, have none for their texts either. Settings of the same size
// and a dump are refused with the files as they were (the last dump whole,
// not removed as a dump cut short would be).
TEST_F(Files, AFullBtrfsRefusesAFileInPlaceWithTheFileAsItWas)
{
    struct Case {
        const char* what;
        LoopVolume (*make)(const std::string&, const std::string&, int);
        int mib;
    };
    const Case cases[] = {
        {"data and bookkeeping in one pool", LoopVolume::MixedBtrfs, 16},
        {"data and bookkeeping kept apart", LoopVolume::Btrfs, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Path(std::string("volume") + std::to_string(&c - cases));
        const auto volume = c.make(folder + ".img", folder, c.mib);
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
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
        EXPECT_FALSE(WrittenAsADump(dump, std::string(139000, 'n'), reason, &left));
        EXPECT_EQ(reason, "No space left on device");
        EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(old_dump));
        EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
    }
}

// Settings whose blocks a copy shares (a snapshot), in a folder whose
// files are written in place (append-only), on a btrfs volume with room for
// the old text but not the new one: the blocks the file holds count for
// nothing (emptying it frees none), and the new text is refused before a
// byte of the old one changes.
TEST_F(Files, SettingsWhoseBlocksACopySharesAreRefusedWholeWhereTheNewTextDoesNotFitTheRoomFree)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Btrfs(Path("volume.img"), folder, 114);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string home = folder + "/home";
    std::filesystem::create_directory(home);
    const std::string settings = home + "/orvane.ini";
    const std::string old_text(20 * 4096, 'o');
    const std::string new_text(40 * 4096, 'n');
    ASSERT_TRUE(WriteWholeFile(settings, old_text, Durability::kDisk));
    if (!SharedCopy(settings, folder + "/snapshot")) SKIP_AS_THE_HOST_LACKS() << "btrfs makes no reflink copy here";
    ASSERT_TRUE(WriteWholeFile(folder + "/spare", std::string(28 * 4096, 's'), Durability::kDisk));
    test_support::FillUp(folder);
    std::filesystem::remove(folder + "/spare");
    ::sync();
    const std::uint64_t room = FreeBytes(folder);
    ASSERT_GE(room, old_text.size());
    ASSERT_LT(room, new_text.size());
    const test_support::AppendOnlyFolder append_only(home);
    if (!append_only.Set()) SKIP_AS_THE_HOST_LACKS() << append_only.Why();

    std::string reason;
    Left left;
    EXPECT_FALSE(WriteWholeFile(settings, new_text, Durability::kDisk, &reason, &left, &old_text));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text)) << room << " bytes free";
}

// A dump of 50 blocks on btrfs, and on an overlay whose upper layer is on
// btrfs (a container's folder), with 25 blocks free: room for part of the
// dump, not for the whole. Every block written over takes new room there,
// so the blocks the dump holds count for nothing. In a plain folder, where
// a new dump of 37 blocks runs out of room, and in an append-only folder,
// where no new file is tried, that dump is refused with the last one whole:
// it is neither zeroed partway nor removed. One of 20 blocks, which the
// room free takes whole, is saved in the append-only folder.
TEST_F(Files, ADumpOnCopyOnWriteWithRoomForPartOfItIsSavedOnlyWhereTheRoomTakesTheWholeText)
{
    constexpr std::size_t kBlock = 4096;
    struct Case {
        const char* what;
        bool overlay;
        bool append_only;
        std::size_t blocks;  // of the new dump
        bool saved;
    };
    const Case cases[] = {
        {"btrfs, a plain folder", false, false, 37, false},
        {"btrfs, an append-only folder", false, true, 37, false},
        {"btrfs, an append-only folder, a dump the room takes", false, true, 20, true},
        {"overlay over btrfs, a plain folder", true, false, 37, false},
        {"overlay over btrfs, an append-only folder", true, true, 37, false},
        {"overlay over btrfs, an append-only folder, a dump the room takes", true, true, 20, true},
    };
    const std::string old_text(50 * kBlock, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string volume_folder = Path("volume");
        const auto volume = LoopVolume::Btrfs(Path("volume.img"), volume_folder, 114);
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
        std::optional<test_support::MountPoint> overlay;
        std::string folder = volume_folder;
        if (c.overlay) {
            for (const char* part : {"lower", "merged"}) std::filesystem::create_directories(Path(part));
            for (const char* part : {"/upper", "/work"}) std::filesystem::create_directories(volume_folder + part);
            overlay.emplace(test_support::MountPoint::Overlay(Path("lower"), volume_folder + "/upper",
                                                              volume_folder + "/work", Path("merged")));
            if (!overlay->Mounted()) SKIP_AS_THE_HOST_LACKS() << overlay->Why();
            folder = Path("merged");
        }
        const std::string home = folder + "/home";
        std::filesystem::create_directory(home);
        const std::string dump = home + "/aaAssembledRegMry.txt";
        ASSERT_TRUE(WriteWholeFile(dump, old_text, Durability::kDisk));
        test_support::FillUpBut(volume_folder, 25 * kBlock);
        ASSERT_EQ(test_support::BlocksFreeToAUser(home), 25u);
        std::optional<test_support::AppendOnlyFolder> append_only;
        if (c.append_only) {
            append_only.emplace(home);
            if (!append_only->Set()) SKIP_AS_THE_HOST_LACKS() << append_only->Why();
        }

        const std::string text(c.blocks * kBlock, 'n');
        std::string reason;
        Left left;
        const bool saved = WrittenAsADump(dump, text, reason, &left);
        EXPECT_EQ(saved, c.saved) << reason;
        EXPECT_EQ(reason, c.saved ? "" : "No space left on device");
        EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(c.saved ? text : old_text));
        EXPECT_EQ(HiddenNames(home), std::set<std::string>{});
        append_only.reset();
        overlay.reset();
    }
}
