// Files written in place on a full or nearly full xfs volume, which
// reserves room (fallocate) only where it has room for the whole range
// asked for, even over blocks the file holds already: only the room beyond
// those blocks is asked for. Blocks that a file shares with a reflink copy
// are not written over where they stand: where xfs cannot give the file
// blocks of its own, they count for nothing. They need root (to mount) and
// loop devices with mkfs.xfs: they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/append_only_folder.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "support/mount_point.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::Runs;
using full_volume::WrittenAsADump;
using test_support::LoopVolume;

// A dump on a full xfs volume with a few blocks left, mounted on its name
// in a folder elsewhere: no rename replaces it, and it is written in
// place. It takes the new text as a plain write would: of the same size,
// and a block or two longer.
TEST_F(Files, ADumpFromAFullXfsMountedOnItsNameIsWrittenAsAPlainWriteWritesIt)
{
    constexpr std::size_t kBlock = 4096;
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Xfs(Path("volume.img"), folder, 300);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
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
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();

    for (const std::size_t longer : {std::size_t{0}, kBlock, 2 * kBlock}) {
        SCOPED_TRACE(longer);
        const std::string text(84000 + longer, static_cast<char>('a' + longer / kBlock));
        std::string reason;
        EXPECT_TRUE(WrittenAsADump(name, text, reason)) << reason;
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(text));
    }
}

// Settings with a reflink copy beside them (cp --reflink=always), on a full
// xfs volume: their blocks cannot be unshared for want of room, so they
// count for nothing, and a change is refused with the settings whole. The
// copy keeps its bytes too.
TEST_F(Files, SettingsSharingTheirBlocksWithACopyOnAFullXfsStayWhole)
{
    const std::string folder = Path("volume");
    const auto volume = LoopVolume::Xfs(Path("volume.img"), folder, 300);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string copy = folder + "/orvane.ini.bak";
    const std::string old_text(20000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_text, Durability::kDisk));
    if (!test_support::RunsWell({"cp", "--reflink=always", settings, copy})) {
        SKIP_AS_THE_HOST_LACKS() << "this xfs makes no reflink copy (cp --reflink=always failed)";
    }
    test_support::FillUp(folder);
    ::sync();

    std::string reason;
    Left left;
    EXPECT_FALSE(WriteWholeFile(settings, std::string(20000, 'n'), Durability::kDisk, &reason, &left));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
    EXPECT_EQ(Runs(ReadWholeFile(copy)), Runs(old_text));
    EXPECT_EQ(full_volume::HiddenNames(folder), std::set<std::string>{});
}

// Settings sharing their blocks with a copy (cp makes a reflink copy by
// default) on an xfs volume filled up but for fewer blocks than they hold:
// 834 bytes on a volume filled up, 40 blocks with 38 left. Their blocks
// cannot be unshared, and the blocks xfs shows free are more than the
// text's, but not all of them can be had: some are those it keeps for its
// own bookkeeping, which no file's data gets. Their change is refused with
// the settings whole (not emptied, nor zeroed partway), and the copy keeps
// its text: in a plain folder, where no new file can be made for them
// either, and where they are written in place without a new file being
// tried: in an append-only folder, and mounted on their name in a folder
// elsewhere (as a container mounts them).
TEST_F(Files, SettingsSharingTheirBlocksOnAnXfsWithRoomForLessThanThemStayWhole)
{
    constexpr std::size_t kBlock = 4096;
    struct Case {
        const char* what;
        std::size_t size;  // of the settings, old and new
        std::size_t left;  // the bytes left free, besides those xfs keeps
    };
    const Case cases[] = {
        {"834 bytes, the volume filled up", 834, 0},
        {"40 blocks, 38 blocks left", 40 * kBlock, 38 * kBlock},
    };
    enum class Where { kPlainFolder, kAppendOnlyFolder, kMountedOnTheirName };
    const std::pair<Where, const char*> places[] = {
        {Where::kPlainFolder, "a plain folder"},
        {Where::kAppendOnlyFolder, "an append-only folder"},
        {Where::kMountedOnTheirName, "mounted on their name"},
    };
    for (const Case& c : cases) {
        for (const auto& [where, what] : places) {
            SCOPED_TRACE(std::string(c.what) + ", " + what);
            const std::string volume_folder = Path("volume");
            const auto volume = LoopVolume::Xfs(Path("volume.img"), volume_folder, 300);
            if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
            const std::string home = volume_folder + "/home";
            std::filesystem::create_directory(home);
            const std::string settings = home + "/orvane.ini";
            const std::string copy = volume_folder + "/orvane.ini.bak";
            const std::string old_text(c.size, 'o');
            ASSERT_TRUE(WriteWholeFile(settings, old_text, Durability::kDisk));
            if (!test_support::RunsWell({"cp", "--reflink=always", settings, copy})) {
                SKIP_AS_THE_HOST_LACKS() << "this xfs makes no reflink copy (cp --reflink=always failed)";
            }
            test_support::FillUpBut(volume_folder, c.left);
            // Room enough for the text by the count a rule might trust.
            ASSERT_GE(test_support::BlocksFreeToAUser(volume_folder) * kBlock, c.size);
            std::optional<test_support::AppendOnlyFolder> append_only;
            std::optional<test_support::MountPoint> bound;
            std::string name = settings;
            if (where == Where::kAppendOnlyFolder) {
                append_only.emplace(home);
                if (!append_only->Set()) SKIP_AS_THE_HOST_LACKS() << append_only->Why();
            } else if (where == Where::kMountedOnTheirName) {
                name = Path("orvane.ini");
                ASSERT_TRUE(WriteWholeFile(name, ""));
                bound.emplace(test_support::MountPoint::Bind(settings, name));
                if (!bound->Mounted()) SKIP_AS_THE_HOST_LACKS() << bound->Why();
            }

            std::string reason;
            Left left;
            EXPECT_FALSE(WriteWholeFile(name, std::string(c.size, 'n'), Durability::kDisk, &reason, &left, &old_text));
            EXPECT_EQ(reason, "No space left on device");
            EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
            EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
            EXPECT_EQ(Runs(ReadWholeFile(copy)), Runs(old_text));
            EXPECT_EQ(full_volume::HiddenNames(home), std::set<std::string>{});
            bound.reset();
            append_only.reset();
        }
    }
}
