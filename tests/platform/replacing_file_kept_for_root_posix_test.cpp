// A full ext2 volume whose last blocks only root may take (mkfs.ext2 -m 5),
// filled by root, written by a user who may not take them: the user
// nobody, the root of a user namespace of its own (a container's root) who
// is nobody outside it, and the root of a namespace inside that one (a
// container in a container). The kernel treats each as that user. A file
// written in place keeps its blocks until its new text is in: a change
// within them is saved whoever writes it, and one that needs a block more
// is refused before a byte changes. They need root (to mount, to become
// another user) and loop devices with mkfs.ext2: they are skipped
// elsewhere, saying why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "full_volume_writes.h"
#include "platform/file_system.h"
#include "support/as_a_user.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "temp_folder.h"

using namespace platform;
using full_volume::HiddenNames;
using full_volume::Runs;
using test_support::LoopVolume;

TEST_F(Files, AUserWhoMayNotTakeTheBlocksKeptForRootSavesWhatFitsTheBlocksTheFileHolds)
{
    struct Case {
        const char* who;
        bool (*become)();
    };
    const Case cases[] = {
        {"the user nobody", test_support::BecomeAUser},
        {"the root of a user namespace, nobody outside it", test_support::BecomeRootOfAUserNamespace},
        {"the root of a user namespace inside that one", test_support::BecomeRootOfANestedUserNamespace},
    };
    const std::string old_text(3000, 'o');    // three blocks
    const std::string within(3072, 'n');      // the whole of them
    const std::string longer(3072 + 1, 'l');  // a block more
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        if (!test_support::InChildAs(c.become, [] { return true; })) {
            if (test_support::Threaded()) GTEST_SKIP() << "a process with threads (an emulator's) makes no user namespace";
            SKIP_AS_THE_HOST_LACKS() << "no child can become " << c.who << " here";
        }
        const std::string folder = Path("volume");
        const auto volume = LoopVolume::Ext2(Path("volume.img"), folder, 1024, 5);
        if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
        const std::string settings = folder + "/orvane.ini";
        ASSERT_TRUE(WriteWholeFile(settings, old_text));
        ASSERT_EQ(::chown(folder.c_str(), test_support::kNobody, test_support::kNobody), 0);
        ASSERT_EQ(::chown(settings.c_str(), test_support::kNobody, test_support::kNobody), 0);
        test_support::FillUpToTheLastBlock(folder);

        EXPECT_TRUE(test_support::InChildAs(c.become, [&] {
            std::string reason;
            return WriteWholeFile(settings, within, Durability::kDisk, &reason) && reason.empty();
        }));
        EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(within));
        EXPECT_TRUE(test_support::InChildAs(c.become, [&] {
            std::string reason;
            Left left;
            const bool saved = WriteWholeFile(settings, longer, Durability::kDisk, &reason, &left, &within);
            return !saved && reason == "No space left on device" && left == Left{};
        }));
        EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(within));
        EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
    }
}
