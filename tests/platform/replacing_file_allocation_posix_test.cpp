// A replacing file whose opening is cut short by an allocation that fails
// leaves nothing open, no new file and no signal held. This test program's
// allocations go through the operator new below, which fails the n-th one
// when asked to (never otherwise).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "temp_folder.h"

namespace {

int allocations_before_failure = -1;  // -1: none fails

}  // namespace

void* operator new(std::size_t size)
{
    if (allocations_before_failure == 0) {
        allocations_before_failure = -1;
        throw std::bad_alloc();
    }
    if (allocations_before_failure > 0) --allocations_before_failure;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

std::size_t OpenDescriptors()
{
    std::size_t count = 0;
    for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it) ++count;
    return count;
}

bool InterruptHeld()
{
    sigset_t mask;
    sigemptyset(&mask);
    ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGINT) == 1;
}

}  // namespace

// Every allocation of the opening fails in turn, until one opening has none
// left to fail: each leaves the folder as it was.
TEST_F(Files, AnAllocationThatFailsWhileTheFileIsOpenedLeavesNothingBehind)
{
    struct Case {
        const char* what;
        bool old_file;
        bool attribute;  // the old file has an extended attribute to copy
    };
    const Case cases[] = {
        {"a new name", false, false},
        {"an old file", true, false},
        {"an old file with an extended attribute", true, true},
    };
    const std::string name = Path("file");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(name);
        if (c.old_file) {
            ASSERT_TRUE(WriteWholeFile(name, "OLD"));
        }
        if (c.attribute && ::setxattr(name.c_str(), "user.note", "kept", 4, 0) != 0) continue;
        const std::set<std::string> before = FolderNames(temp_.Dir());
        bool thrown = true;
        for (int failing = 0; thrown && failing < 1000; ++failing) {
            SCOPED_TRACE(failing);
            const std::size_t descriptors = OpenDescriptors();
            thrown = false;
            allocations_before_failure = failing;
            try {
                const ReplacingFile file(name);
                allocations_before_failure = -1;
                EXPECT_FALSE(file.HasFailed()) << file.Reason();
            } catch (const std::bad_alloc&) {
                thrown = true;
            }
            allocations_before_failure = -1;
            EXPECT_EQ(OpenDescriptors(), descriptors);
            EXPECT_EQ(FolderNames(temp_.Dir()), before);
            EXPECT_FALSE(InterruptHeld());
        }
        EXPECT_FALSE(thrown) << "every allocation failed";
    }
}
