// Files written in place on a full or nearly full volume, whose blocks
// include one that holds no byte of their text: the block of their
// extended attributes (ext2 with inodes of 128 bytes, which hold none;
// ext4, for an attribute too large for its inode). Only the blocks of the
// text count as those the new text may take over: a text that needs a
// block more than those and the room free is refused before a byte of the
// file changes. They need root (to mount, to mark a folder append-only)
// and loop devices with mkfs.ext2 and mkfs.ext4: they are skipped
// elsewhere, saying why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>

#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/append_only_folder.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::Runs;
using full_volume::WrittenAsADump;
using test_support::LoopVolume;

// A dump of nine blocks (9,000 bytes in blocks of 1 KiB) with a note of
// the user's (a user.* attribute), in an append-only folder, where it is
// written in place. The user keeps the last dump whole where the new one
// needs a block more than its text's blocks and the room left, and gets
// the new one whole where they take it.
TEST_F(Files, AnAttributesBlockIsNoRoomForTheText)
{
    struct Case {
        const char* what;
        bool ext4;         // of 16 MiB; else ext2 of 8 MiB in blocks of 1 KiB, inodes of 128 bytes
        std::size_t note;  // the attribute's bytes
        std::size_t free_blocks;
        std::size_t blocks;  // that the new dump takes
        bool saved;
    };
    const Case cases[] = {
        {"ext2, a tenth block, none free", false, 8, 0, 10, false},
        {"ext2, a tenth block, one free", false, 8, 1, 10, true},
        {"ext2, an eleventh block, one free", false, 8, 1, 11, false},
        {"ext4, a tenth block, none free", true, 500, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Path("volume");
        const auto volume = c.ext4 ? LoopVolume::Ext4(Path("volume.img"), folder, 16)
                                   : LoopVolume::Ext2(Path("volume.img"), folder, 8 * 1024, 0, true);
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
        struct statvfs room {};
        ASSERT_EQ(::statvfs(folder.c_str(), &room), 0);
        const std::size_t block = room.f_frsize;
        const std::string old_text(9 * block - 216, 'o');
        const std::string dump = folder + "/aaAssembledRegMry.txt";
        ASSERT_TRUE(WriteWholeFile(dump, old_text));
        const std::string note(c.note, 'a');
        ASSERT_EQ(::setxattr(dump.c_str(), "user.note", note.data(), note.size(), 0), 0);
        struct stat held {};
        ASSERT_EQ(::stat(dump.c_str(), &held), 0);
        // The attribute's own block, besides the text's nine.
        ASSERT_EQ(static_cast<std::size_t>(held.st_blocks) * 512, (9 + 1) * block);
        test_support::FillUpBut(folder, c.free_blocks * block, !c.ext4);
        ASSERT_EQ(test_support::BlocksFreeToAUser(folder), c.free_blocks);
        const test_support::AppendOnlyFolder append_only(folder);
        if (!append_only.Set()) SKIP_AS_THE_HOST_LACKS() << append_only.Why();

        const std::string text((c.blocks - 1) * block + 84, 'n');
        std::string reason;
        Left left;
        EXPECT_EQ(WrittenAsADump(dump, text, reason, &left), c.saved) << reason;
        EXPECT_EQ(reason, c.saved ? "" : "No space left on device");
        EXPECT_EQ(left.kind, Left::Kind::kAsItWas);
        EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(c.saved ? text : old_text));
    }
}
