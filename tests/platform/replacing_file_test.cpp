// Files replaced whole or not at all, as every system does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "temp_folder.h"

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
const char* const kFolderInTheWay = "Permission denied";  // Windows' reason for a folder
#else
const char* const kFolderInTheWay = "Is a directory";
#endif

}  // namespace

// Each case writes "NEW" to "file" (or "missing/file"), committed or not;
// after it the folder holds exactly `names`, and "file" holds `after`
// (nullopt: no file) or is still the folder that was in the way.
TEST_F(Files, AReplacedFileIsTheOldOneOrTheNewOneAndNothingElseIsLeft)
{
    struct Case {
        const char* what;
        std::function<void()> before;       // what the folder holds first
        std::function<void()> meanwhile;    // between the opening and the commit
        bool commit;
        const char* name;
        const char* reason;                 // "" when nothing fails
        std::optional<std::string> after;   // what "file" holds then
        std::set<std::string> names;
    };
    const auto old_file = [&] { ASSERT_TRUE(WriteWholeFile(Path("file"), "OLD")); };
    const auto folder_in_the_way = [&] { fs::create_directory(Path("file")); };
    const auto nothing = [] {};
    const Case cases[] = {
        {"a file is replaced", old_file, nothing, true, "file", "", "NEW", {"file"}},
        {"a new name is made", nothing, nothing, true, "file", "", "NEW", {"file"}},
        {"a file not committed stays", old_file, nothing, false, "file", "", "OLD", {"file"}},
        {"a name not committed is not made", nothing, nothing, false, "file", "", std::nullopt, {}},
        {"a folder in the way fails as a plain open", folder_in_the_way, nothing, true, "file", kFolderInTheWay,
         std::nullopt, {"file"}},
        {"a missing folder fails as a plain open", nothing, nothing, true, "missing/file",
         "No such file or directory", std::nullopt, {}},
        {"a rename that fails leaves what is there", old_file,
         [&] {
             fs::remove(Path("file"));
             folder_in_the_way();
         },
         true, "file", kFolderInTheWay, std::nullopt, {"file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("file"));
        c.before();
        {
            ReplacingFile file(Path(c.name));
            c.meanwhile();
            const bool written = file.Write("NEW") && (!c.commit || file.Commit());
            EXPECT_EQ(written, *c.reason == '\0');
            EXPECT_EQ(file.Reason(), c.reason);
        }
        EXPECT_EQ(FolderNames(temp_.Dir()), c.names);
        if (c.after) {
            EXPECT_EQ(ReadWholeFile(Path("file")), c.after);
        } else if (c.names.count("file") != 0) {
            EXPECT_TRUE(fs::is_directory(Path("file")));
        }
    }
}

// Where the file system reserves nothing, what fits is counted in whole
// units (blocks, clusters): those the bytes take, with the indirect blocks
// that hold their numbers on ext2 and ext3, less those the file holds,
// which it keeps while it is written over, against those free.
TEST(RoomCount, TheBytesTakeWholeUnitsLessThoseTheFileHolds)
{
    using replacing_steps::RoomEnough;
    struct Case {
        const char* what;
        std::uint64_t size, held, unit, free_units;
        bool fits;
        std::uint64_t per_block = 0;
    };
    const Case cases[] = {
        {"one byte longer, within the last block held, on a full volume", 3001, 3, 1024, 0, true},
        {"a block longer on a full volume", 4025, 3, 1024, 0, false},
        {"a block longer, one block free", 4025, 3, 1024, 1, true},
        {"two blocks longer, one block free", 5049, 3, 1024, 1, false},
        {"shorter than the file", 100, 3, 1024, 0, true},
        {"a unit that cannot be told: the write finds out", 1 << 20, 0, 0, 0, true},
        // 1 KiB blocks of 256 numbers: 12 direct, then an indirect block.
        {"twelve blocks need no indirect one", 12 * 1024, 12, 1024, 0, true, 256},
        {"a thirteenth needs its indirect block too", 13 * 1024, 12, 1024, 1, false, 256},
        {"the same size again fits in the blocks and the indirect block held", 13 * 1024, 14, 1024, 0, true, 256},
        {"past the first indirect block's reach: a double one and its first single one", (12 + 256 + 1) * 1024,
         12 + 256 + 1 + 1, 1024, 2, true, 256},
        {"one block short of that", (12 + 256 + 1) * 1024, 12 + 256 + 1 + 1, 1024, 1, false, 256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomEnough(c.size, c.held, c.unit, c.free_units, c.per_block), c.fits) << c.what;
    }
}

// The blocks a file holds are its data's (and, on ext2 and ext3, the
// indirect blocks that hold their numbers), never those of its extended
// attributes, of an extent tree, or past its end; a file with fewer blocks
// than its length needs (sparse) holds none that a text written over it
// could count on.
TEST(RoomCount, TheBlocksHeldAreTheData)
{
    using replacing_steps::HeldUnits;
    struct Case {
        const char* what;
        std::uint64_t size, allocated, unit, held;
        std::uint64_t per_block = 0;
    };
    const Case cases[] = {
        {"a file filling its last block", 4096, 4096, 1024, 4},
        {"its last block partly", 3001, 3072, 1024, 3},
        {"an attribute's block besides (ext2, 128-byte inodes)", 9000, 10 * 1024, 1024, 9},
        {"blocks past its end (xfs, a reservation)", 9000, 64 * 1024, 4096, 3},
        {"an ext2 file's indirect block", 13 * 1024, 14 * 1024, 1024, 14, 256},
        {"sparse: none", 8192, 4096, 4096, 0},
        {"empty", 0, 0, 4096, 0},
        {"a unit that cannot be told", 4096, 4096, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeldUnits(c.size, c.allocated, c.unit, c.per_block), c.held) << c.what;
    }
}

// The blocks an ext2 or ext3 file takes besides its data, level by level.
TEST(RoomCount, IndirectBlocksGrowLevelByLevel)
{
    using replacing_steps::IndirectBlocks;
    constexpr std::uint64_t p = 256;
    EXPECT_EQ(IndirectBlocks(12, p), 0u);
    EXPECT_EQ(IndirectBlocks(13, p), 1u);
    EXPECT_EQ(IndirectBlocks(12 + p, p), 1u);
    EXPECT_EQ(IndirectBlocks(12 + p + 1, p), 3u);                   // a double block and its first single one
    EXPECT_EQ(IndirectBlocks(12 + p + p * p, p), 1u + 1 + p);       // every single one under the double block
    EXPECT_EQ(IndirectBlocks(12 + p + p * p + 1, p), 1u + 1 + p + 3);  // a triple, a double and a single one
    EXPECT_EQ(IndirectBlocks(1 << 20, 0), 0u);                      // a file system that keeps none
}
