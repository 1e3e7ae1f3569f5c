// A full ext2 volume whose last blocks only root may take (mkfs.ext2 -m 5),
// filled by root, written by a user who may not take them: the user
// nobody, and the root of a user namespace of its own (a container's root)
// who is nobody outside, whom the kernel treats as that user. The blocks
// that the cut at the first new byte frees go back to root's reserve, out
// of that user's reach: what fits is what the user may take once they are
// freed. They need root (to mount, to become another user) and loop devices
// with mkfs.ext2: they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/as_a_user.h"
#include "support/loop_volume.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using test_support::LoopVolume;

// A text one byte longer than the file, within the blocks it holds, is
// refused before a byte of it changes: once cut, the file would have no
// block left for this user, where a plain write keeps nothing either.
TEST_F(Files, AUserWhoMayNotTakeTheBlocksKeptForRootIsRefusedBeforeTheFirstByte)
{
    struct Case {
        const char* who;
        bool (*become)();
    };
    const Case cases[] = {
        {"the user nobody", test_support::BecomeAUser},
        {"the root of a user namespace, nobody outside it", test_support::BecomeRootOfAUserNamespace},
    };
    const std::string old_text(3000, 'o');  // three blocks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        if (!test_support::InChildAs(c.become, [] { return true; })) {
            GTEST_SKIP() << "no child can become " << c.who << " here";
        }
        const std::string folder = Path("volume");
        const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024, 5);
        if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
        const std::string settings = folder + "/orvane.ini";
        ASSERT_TRUE(WriteWholeFile(settings, old_text));
        ASSERT_EQ(::chown(folder.c_str(), test_support::kNobody, test_support::kNobody), 0);
        ASSERT_EQ(::chown(settings.c_str(), test_support::kNobody, test_support::kNobody), 0);
        test_support::FillUpToTheLastBlock(folder);

        EXPECT_TRUE(test_support::InChildAs(c.become, [&] {
            std::string reason;
            Left left;
            const bool saved = WriteWholeFile(settings, old_text + 'n', Durability::kDisk, &reason, &left);
            return !saved && reason == "No space left on device" && left == Left{};
        }));
        EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
        EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
    }
}
