// Files replaced on a full disk under Wine: a small tmpfs that ctest mounts
// where root runs it (the test platform.full_volume; ORVANE_FULL_VOLUME
// names it), filled by the test once its files are there. Where none is
// mounted (only root may mount), the test is skipped, saying why.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

// The tmpfs has 1 MiB; anything larger is the disk the folder lies on.
constexpr ULONGLONG kLargestFullVolume = 16 << 20;

// A folder of the full volume for one test, removed with its contents (also
// one that a test cut short left there).
class FolderOnTheVolume {
public:
    explicit FolderOnTheVolume(const fs::path& folder) : folder_(folder)
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        fs::create_directory(folder_, ignored);
    }
    ~FolderOnTheVolume()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    FolderOnTheVolume(const FolderOnTheVolume&) = delete;
    FolderOnTheVolume& operator=(const FolderOnTheVolume&) = delete;

    const fs::path& Dir() const { return folder_; }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

private:
    fs::path folder_;
};

// Takes every block left with the file `filling`; empty when the volume is
// full, else why not.
std::string Fill(const fs::path& filling)
{
    const HANDLE file = ::CreateFileW(filling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                      nullptr);
    if (file == INVALID_HANDLE_VALUE) return "cannot make the filling: error " + std::to_string(::GetLastError());
    static const char zeros[64 * 1024] = {};
    DWORD written = 0;
    while (::WriteFile(file, zeros, sizeof zeros, &written, nullptr) && written > 0) {
    }
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (error != ERROR_DISK_FULL) return "the filling ended with error " + std::to_string(error);
    ULARGE_INTEGER free_to_caller{};
    if (!::GetDiskFreeSpaceExW(filling.parent_path().c_str(), &free_to_caller, nullptr, nullptr)) {
        return "cannot tell the room left";
    }
    if (free_to_caller.QuadPart != 0) return std::to_string(free_to_caller.QuadPart) + " bytes are still free";
    return {};
}

}  // namespace

// A save whose new file finds no room goes on in place only while the old
// file is at its name. Where another program has replaced or removed it
// meanwhile, the save fails, what is at the name stays, and the hidden new
// file goes (here it is still open when the switch to writing in place
// gives up).
TEST(WindowsFullVolume, ASwitchToWritingInPlaceThatFailsLeavesNoNewFile)
{
    const char* volume = std::getenv("ORVANE_FULL_VOLUME");
    if (volume == nullptr || *volume == '\0') {
        GTEST_SKIP() << "ORVANE_FULL_VOLUME names no volume (ctest's test platform.full_volume does)";
    }
    ULARGE_INTEGER total{};
    if (!::GetDiskFreeSpaceExW(ToWide(volume).c_str(), nullptr, &total, nullptr) ||
        total.QuadPart > kLargestFullVolume) {
        GTEST_SKIP() << volume << " is no small volume: none was mounted there (only root may mount)";
    }
    enum class Meanwhile { kReplaced, kRemoved };
    for (const Meanwhile meanwhile : {Meanwhile::kReplaced, Meanwhile::kRemoved}) {
        const bool replaced = meanwhile == Meanwhile::kReplaced;
        SCOPED_TRACE(replaced ? "the old file replaced meanwhile" : "the old file removed meanwhile");
        const FolderOnTheVolume folder(fs::path(ToWide(volume)) / L"WindowsFullVolume");
        const std::string file = folder.Path("file");
        const std::string theirs = folder.Path("theirs");
        ASSERT_TRUE(WriteWholeFile(file, "OLD"));
        ASSERT_TRUE(WriteWholeFile(theirs, "THEIRS"));
        {
            ReplacingFile replacing(file);
            ASSERT_FALSE(replacing.HasFailed()) << replacing.Reason();
            ASSERT_FALSE(replacing.WritesInPlace());
            // Another program's save or removal; the volume is filled after
            // it, as it frees the old file's block.
            ASSERT_TRUE(replaced ? ::MoveFileExW(ToWide(theirs).c_str(), ToWide(file).c_str(), MOVEFILE_REPLACE_EXISTING)
                                 : ::DeleteFileW(ToWide(file).c_str()));
            ASSERT_EQ(Fill(folder.Dir() / L"filling"), "");
            EXPECT_FALSE(replacing.Write("NEW"));
            EXPECT_EQ(replacing.Reason(), "No space left on device");
        }
        if (replaced) {
            EXPECT_EQ(ReadWholeFile(file), "THEIRS");
            EXPECT_EQ(FolderNames(folder.Dir()), (std::set<std::string>{"file", "filling"}));
        } else {
            EXPECT_EQ(FolderNames(folder.Dir()), (std::set<std::string>{"filling", "theirs"}));
        }
    }
}
