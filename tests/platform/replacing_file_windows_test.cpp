// Files replaced whole on Windows: the reasons of its errors, attributes,
// devices, other programs' opens, a replace refused, and writers ended in
// the middle.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/replacing_file_steps.h"
#include "platform/wide_text.h"
#include "platform/windows_error_reason.h"
#include "support/held_file_windows.h"
#include "support/temp_dir.h"
#include "support/under_wine_windows.h"

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

// The two contents the writer of the kill test alternates, of two lengths.
const std::string& Content(int i)
{
    static const std::string contents[2] = {std::string(2 << 20, 'a'), std::string((2 << 20) + 1, 'b')};
    return contents[i % 2];
}

// Wine's ReplaceFileW moves the old file away, under a name of its own
// (rf*.tmp), before it moves the new one in, keeping none of the old file's
// attributes. What only Windows' own keeps is checked on Windows only.

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

constexpr const char* kChildVariable = "ORVANE_REPLACING_CHILD";

// The writer of the kill test is this program started again with the
// file's name in its environment: it replaces the file again and again, and
// runs no test. It says it has started with a file of its own.
const bool kIsChild = [] {
    const char* name = std::getenv(kChildVariable);
    if (name == nullptr || *name == '\0') return false;
    WriteWholeFile(std::string(name) + ".started", "");
    const ULONGLONG end = ::GetTickCount64() + 30'000;  // bounded, should the test be gone
    for (int i = 1; ::GetTickCount64() < end; ++i) WriteWholeFile(name, Content(i));
    ::ExitProcess(0);
}();

}  // namespace

TEST(WindowsFiles, ErrorsReadAsOnLinux)
{
    const std::pair<DWORD, const char*> cases[] = {
        {ERROR_FILE_NOT_FOUND, "No such file or directory"},
        {ERROR_PATH_NOT_FOUND, "No such file or directory"},
        {ERROR_ACCESS_DENIED, "Permission denied"},
        {ERROR_SHARING_VIOLATION, "Another program is using it"},
        {ERROR_LOCK_VIOLATION, "Another program is using it"},
        {ERROR_CANT_RESOLVE_FILENAME, "Too many levels of symbolic links"},
        {ERROR_FILENAME_EXCED_RANGE, "File name too long"},
        {ERROR_DISK_FULL, "No space left on device"},
        {ERROR_HANDLE_DISK_FULL, "No space left on device"},
        {kDiskQuotaExceeded, "Disk quota exceeded"},
        {ERROR_WRITE_PROTECT, "Read-only file system"},
        {ERROR_DIRECTORY, "Not a directory"},
        {ERROR_FILE_EXISTS, "File exists"},
        {ERROR_ALREADY_EXISTS, "File exists"},
        {ERROR_CRC, "Input/output error"},  // one the table does not name
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(SystemReason(error), reason) << error;
}

// A file that may not be written is not replaced either; attributes the
// user set stay; a device is written in place and nothing takes its name.
TEST(WindowsFiles, ReplacingKeepsAttributesAndLeavesReadOnlyFilesAndDevices)
{
    const test_support::TempDir temp;
    const std::string file = temp.Path("file");
    const std::wstring wide = ToWide(file);

    ASSERT_TRUE(WriteWholeFile(file, "OLD"));
    ASSERT_TRUE(::CreateHardLinkW(ToWide(temp.Path("other")).c_str(), wide.c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(file, "NEW"));
    EXPECT_EQ(ReadWholeFile(file), "NEW");
    EXPECT_EQ(ReadWholeFile(temp.Path("other")), "OLD");  // replaced, not written in place
    ASSERT_TRUE(::DeleteFileW(ToWide(temp.Path("other")).c_str()));

    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(WriteWholeFile(file, "HIDDEN"));
    EXPECT_EQ(ReadWholeFile(file), "HIDDEN");
    EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);

    // A read-only file is refused, as the plain open refuses it; where that
    // open writes it (Wine run by root), it is written in place, since
    // ReplaceFileW refuses to replace it.
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    {
        ReplacingFile read_only(file);
        if (read_only.HasFailed()) {
            EXPECT_EQ(read_only.Reason(), "Permission denied");
            EXPECT_EQ(ReadWholeFile(file), "HIDDEN");
        } else {
            EXPECT_TRUE(read_only.WritesInPlace());
        }
    }
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FolderNames(temp.Dir()), std::set<std::string>{"file"});

    const fs::path previous = fs::current_path();
    fs::current_path(temp.Dir());
    EXPECT_TRUE(WriteWholeFile("NUL", "NEW"));
    fs::current_path(previous);
    EXPECT_EQ(FolderNames(temp.Dir()), std::set<std::string>{"file"});
}

// The new file is hidden while it is written, so that one an ended program
// leaves behind is hidden as on Linux; in place it has the old file's
// attributes (not hidden unless the old one was), and a new name what a
// plain open gives it. (Wine shows every name that starts with '.' as
// hidden: there only the attribute's removal is seen.)
TEST(WindowsFiles, TheNewFileIsHiddenUntilItTakesTheName)
{
    const test_support::TempDir temp;
    const std::string file = temp.Path("file");
    const auto attributes = [](const std::string& name) { return ::GetFileAttributesW(ToWide(name).c_str()); };
    {
        ReplacingFile made(file);
        ASSERT_TRUE(made.Write("NEW"));
        const std::set<std::string> names = FolderNames(temp.Dir());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_NE(attributes(temp.Path(*names.begin())) & FILE_ATTRIBUTE_HIDDEN, 0u);
        ASSERT_TRUE(made.Commit());
    }
    EXPECT_EQ(attributes(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
    ASSERT_TRUE(::SetFileAttributesW(ToWide(file).c_str(), FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(WriteWholeFile(file, "AGAIN"));
    EXPECT_EQ(ReadWholeFile(file), "AGAIN");
    EXPECT_EQ(attributes(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
    if (!test_support::UnderWine()) {
        EXPECT_NE(attributes(file) & FILE_ATTRIBUTE_SYSTEM, 0u);
    }
    EXPECT_EQ(FolderNames(temp.Dir()), std::set<std::string>{"file"});
}


// Another program's open of the file, for a moment or longer: one that
// refuses the replace (a virus scanner's, sharing all but the removal), or
// one that refuses the save's first open (an editor's or a backup tool's,
// sharing nothing or only the reading; or not the removal the replace
// needs). The save waits for it about a second, then replaces the file; a
// longer open fails the save and leaves the old file and no new one (nor
// one of the files Wine's ReplaceFileW makes for itself, rf*.tmp). The
// saves run side by side, each with a folder of its own, so that the test
// takes the longest hold's time, not their sum.
TEST(WindowsFiles, AFileAnotherProgramHoldsIsWaitedForASecond)
{
    enum class From { kTheStart, kTheReplace };
    struct Hold {
        From from;
        DWORD share;
        DWORD milliseconds;
    };
    constexpr DWORD kReadAndWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // One long hold from the start: the wait is the same whatever is shared.
    const Hold holds[] = {{From::kTheReplace, kReadAndWrite, 300}, {From::kTheReplace, kReadAndWrite, 3000},
                          {From::kTheStart, 0, 300},                {From::kTheStart, FILE_SHARE_READ, 300},
                          {From::kTheStart, kReadAndWrite, 300},    {From::kTheStart, 0, 3000}};
    struct Save {
        test_support::TempDir temp;
        bool held = false;
        bool saved = false;
        bool in_place = false;
        std::string reason;
    };
    std::vector<Save> saves(std::size(holds));
    for (const Save& save : saves) ASSERT_TRUE(WriteWholeFile(save.temp.Path("file"), "OLD"));
    std::vector<std::thread> savers;
    for (std::size_t i = 0; i < std::size(holds); ++i) {
        const std::string file = saves[i].temp.Path("file");
        savers.emplace_back([&hold = holds[i], &save = saves[i], file] {
            std::optional<ReplacingFile> replacing;
            if (hold.from == From::kTheReplace) {
                replacing.emplace(file);
                replacing->Write("NEW");
            }
            // As a virus scanner may hold it, without letting it be deleted
            // or renamed.
            test_support::HeldFile held(file, hold.share, hold.milliseconds);
            if (!held.Held()) return;
            save.held = true;
            if (hold.from == From::kTheStart) {
                replacing.emplace(file);
                replacing->Write("NEW");
            }
            save.saved = replacing->Commit();
            save.in_place = replacing->WritesInPlace();
            save.reason = replacing->Reason();
            held.LetGo();
        });
    }
    for (std::thread& saver : savers) saver.join();
    for (std::size_t i = 0; i < std::size(holds); ++i) {
        const auto& [from, share, held] = holds[i];
        SCOPED_TRACE(testing::Message() << (from == From::kTheStart ? "from the start" : "from the replace")
                                        << ", share " << share << ", held " << held << " ms");
        const Save& save = saves[i];
        ASSERT_TRUE(save.held);
        EXPECT_EQ(save.saved, held < 1000) << save.reason;
        EXPECT_FALSE(save.in_place);
        EXPECT_EQ(ReadWholeFile(save.temp.Path("file")), save.saved ? "NEW" : "OLD");
        if (!save.saved) {
            EXPECT_EQ(save.reason, "Another program is using it");
        }
        EXPECT_EQ(FolderNames(save.temp.Dir()), std::set<std::string>{"file"});
    }
}

// A replace that is still refused for access after the retries, while the
// old file is at its name (here: it became read-only meanwhile, which
// ReplaceFileW refuses), writes the old file in place, as a plain open
// would: the same file, the new bytes, cut to their length.
TEST(WindowsFiles, AReplaceRefusedForAccessWritesTheOldFileInPlace)
{
    const test_support::TempDir temp;
    const std::string file = temp.Path("file");
    const std::wstring wide = ToWide(file);
    ASSERT_TRUE(WriteWholeFile(file, "THE OLD, LONGER BYTES"));
    const auto identity = [&] {
        const HANDLE opened =
            ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        BY_HANDLE_FILE_INFORMATION info{};
        ::GetFileInformationByHandle(opened, &info);
        ::CloseHandle(opened);
        return std::pair(info.dwVolumeSerialNumber, (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow);
    };
    const auto before = identity();
    ReplacingFile replacing(file);
    ASSERT_FALSE(replacing.WritesInPlace());
    ASSERT_TRUE(replacing.Write("NEW"));
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    // Only a user who may write a read-only file (Wine run by root) can
    // write it in place; elsewhere the save fails as the plain open would.
    const HANDLE probe =
        ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool writable = probe != INVALID_HANDLE_VALUE;
    if (writable) ::CloseHandle(probe);
    const bool saved = replacing.Commit();
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(saved, writable) << replacing.Reason();
    EXPECT_EQ(ReadWholeFile(file), saved ? "NEW" : "THE OLD, LONGER BYTES");
    EXPECT_EQ(identity(), before);
    EXPECT_EQ(FolderNames(temp.Dir()), std::set<std::string>{"file"});
    if (!writable) GTEST_SKIP() << "this user may not write a read-only file: the write in place was refused";
}

namespace steps = platform::replacing_steps;

// The calls a write in place makes. Its open keeps the file's bytes (the
// writer writes over them and cuts the file to its own) and says whether it
// made the file; the file's room is told (its clusters are written over in
// place on a local volume, never under Wine, which names every volume
// NTFS), room is reserved past its end without changing it and given back,
// and more than the disk holds is refused; a written file is removed only
// while it is the one at its name, and said to stay where its removal is
// refused.
TEST(WindowsFiles, TheCallsOfAWriteInPlace)
{
    const test_support::TempDir temp;
    const std::string file = temp.Path("file");
    const std::wstring wide = ToWide(file);
    const auto open_in_place = [&](bool& made) {
        steps::Handle handle = steps::kNoHandle;
        bool regular = false;
        EXPECT_FALSE(steps::OpenInPlace(ToNativePath(file), handle, regular, made).Failed());
        EXPECT_TRUE(regular);
        return handle;
    };
    const auto held_without_sharing_the_removal = [&] {
        return ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    };

    ASSERT_TRUE(WriteWholeFile(file, "OLD BYTES"));
    bool made = true;
    steps::Handle handle = open_in_place(made);
    EXPECT_FALSE(made);
    steps::Room room;
    ASSERT_FALSE(steps::RoomOf(handle, 1 << 20, room).Failed());
    EXPECT_EQ(room.over_in_place, !test_support::UnderWine());
    EXPECT_GE(room.allocated, 9u);
    EXPECT_GT(room.unit, 0u);
    EXPECT_GT(room.free_units, 0u);
    const steps::Outcome too_much = steps::Reserve(handle, room.unit, std::uint64_t{1} << 60);
    EXPECT_TRUE(too_much.Failed());
    // Wine reserves no clusters: its refusal is not the disk's (nor asked
    // for: no file under Wine is written over in place).
    if (!test_support::UnderWine()) {
        EXPECT_EQ(too_much.refusal, steps::Refusal::kNoRoom);
        EXPECT_EQ(too_much.reason, "No space left on device");
    }
    const auto allocated = [&] {
        FILE_STANDARD_INFO standard{};
        EXPECT_TRUE(::GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileStandardInfo, &standard,
                                                   sizeof standard));
        return standard.AllocationSize.QuadPart;
    };
    if (!steps::Reserve(handle, room.unit, 1 << 20).Failed()) {
        EXPECT_GE(allocated(), (1 << 20) + static_cast<LONGLONG>(room.unit));
        EXPECT_FALSE(steps::CutAt(handle, 9).Failed());
        EXPECT_LT(allocated(), 1 << 20);
    }
    const steps::Whereabouts written = steps::Locate(file, handle);
    ASSERT_FALSE(steps::Close(handle).Failed());
    EXPECT_EQ(ReadWholeFile(file), "OLD BYTES");

    HANDLE holder = held_without_sharing_the_removal();
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(steps::RemoveIfStillThere(written), steps::Removal::kStays);
    ::CloseHandle(holder);
    // Another program's file at the name is neither removed nor said to stay.
    ASSERT_TRUE(::MoveFileExW(ToWide(temp.Write("theirs", "THEIRS")).c_str(), wide.c_str(), MOVEFILE_REPLACE_EXISTING));
    holder = held_without_sharing_the_removal();
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(steps::RemoveIfStillThere(written), steps::Removal::kNotThere);
    ::CloseHandle(holder);
    EXPECT_EQ(steps::RemoveIfStillThere(written), steps::Removal::kNotThere);
    EXPECT_EQ(ReadWholeFile(file), "THEIRS");

    ASSERT_TRUE(::DeleteFileW(wide.c_str()));
    handle = open_in_place(made);
    EXPECT_TRUE(made);
    const steps::Whereabouts made_here = steps::Locate(file, handle);
    ASSERT_FALSE(steps::Close(handle).Failed());
    EXPECT_EQ(steps::RemoveIfStillThere(made_here), steps::Removal::kRemoved);
    EXPECT_EQ(FolderNames(temp.Dir()), std::set<std::string>{});
}

// Another program's file put at the name is replaced only where a plain
// open for writing would be allowed on it: never a read-only one, which
// Windows refuses to that open (and Wine run by root does not).
TEST(WindowsFiles, APlainOpenIsNotAllowedOnAReadOnlyFile)
{
    const test_support::TempDir temp;
    const std::string file = temp.Write("file", "THEIRS");
    EXPECT_TRUE(steps::PlainOpenAllowed(file));
    ASSERT_TRUE(::SetFileAttributesW(ToWide(file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(steps::PlainOpenAllowed(file));
    ::SetFileAttributesW(ToWide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A writer ended at any moment (TerminateProcess, as the Task Manager ends
// it) leaves the old file or the new one, whole. The writer is this program
// started again (see kIsChild), ended at a random moment once it writes.
// Wine takes about 0.15 s to start a program: 25 writers keep the test to a
// few seconds (the Linux test ends 200).
TEST(WindowsFiles, AWriterEndedAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    constexpr int kWriters = 25;
    const test_support::TempDir temp;
    const std::string name = temp.Path("file");
    ASSERT_TRUE(WriteWholeFile(name, Content(0)));
    wchar_t self[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<DWORD> milliseconds(0, 20);
    for (int kill = 0; kill < kWriters; ++kill) {
        ASSERT_TRUE(::SetEnvironmentVariableW(ToWide(kChildVariable).c_str(), ToWide(name).c_str()));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        std::wstring command = L"\"" + std::wstring(self) + L"\"";
        const bool started = ::CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                              &startup, &child);
        ::SetEnvironmentVariableW(ToWide(kChildVariable).c_str(), nullptr);
        ASSERT_TRUE(started);
        // Ended once it writes, or after 30 s: a child that never starts
        // fails the test instead of holding it.
        bool writing = false;
        for (int waited = 0; waited < 30'000 && !writing; waited += 5) {
            writing = fs::exists(name + ".started");
            if (!writing) ::Sleep(5);
        }
        ::Sleep(milliseconds(random));
        ::TerminateProcess(child.hProcess, 1);
        ::WaitForSingleObject(child.hProcess, 30'000);
        ::CloseHandle(child.hThread);
        ::CloseHandle(child.hProcess);
        ASSERT_TRUE(writing) << "the writer did not start";
        const std::optional<std::string> now = ReadWholeFile(name);
        // Under Wine an end between its two moves leaves no file (see
        // UnderWine): never a file cut short, though.
        const bool wines_gap = test_support::UnderWine() && !now && !fs::exists(name);
        ASSERT_TRUE(now == Content(0) || now == Content(1) || wines_gap)
            << "kill " << kill << ": " << (now ? std::to_string(now->size()) + " bytes" : std::string("no file"));
        if (wines_gap) {
            ASSERT_TRUE(WriteWholeFile(name, Content(0)));
        }
        // The new file of an ended writer stays behind, as after a power cut.
        for (const std::string& left : FolderNames(temp.Dir())) {
            if (left != "file") fs::remove(temp.Dir() / left);
        }
    }
}
