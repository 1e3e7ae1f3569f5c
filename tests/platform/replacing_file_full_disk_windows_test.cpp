// Files replaced on a full disk under Wine: a small tmpfs that ctest mounts
// where root runs it (the test platform.full_volume; ORVANE_FULL_VOLUME
// names it), filled by the test once its files are there. Where none is
// mounted (only root may mount), the test is skipped, saying why.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/held_file_windows.h"
#include "support/host_lacks.h"
#include "support/temp_dir.h"
#include "support/under_wine_windows.h"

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

// The small volume ORVANE_FULL_VOLUME names; empty where there is none.
std::string FullVolume()
{
    const char* volume = std::getenv("ORVANE_FULL_VOLUME");
    if (volume == nullptr || *volume == '\0') return {};
    ULARGE_INTEGER total{};
    if (!::GetDiskFreeSpaceExW(ToWide(volume).c_str(), nullptr, &total, nullptr) ||
        total.QuadPart > kLargestFullVolume) {
        return {};
    }
    return volume;
}

std::string WhyNoFullVolume()
{
    const char* volume = std::getenv("ORVANE_FULL_VOLUME");
    if (volume == nullptr || *volume == '\0') {
        return "ORVANE_FULL_VOLUME names no volume (ctest's test platform.full_volume does)";
    }
    return std::string(volume) + " is no small volume: none was mounted there (only root may mount)";
}

// Wine shows every name that starts with a dot as hidden, whatever its
// attributes (unless its ShowDotFiles is set): a kept new file can be shown
// only where a dot name can be.
bool DotNamesAreHidden(const fs::path& folder)
{
    const fs::path probe = folder / L".shown";
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    const DWORD attributes = ::GetFileAttributesW(probe.c_str());
    ::DeleteFileW(probe.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

// A hidden new file of the writer: ".<name>.<letters>.new".
bool IsHiddenNewFile(const fs::path& name)
{
    const std::wstring last = name.filename().native();
    return last.size() > 5 && last.front() == L'.' && last.compare(last.size() - 4, 4, L".new") == 0;
}

// Points this program's import of the function `name` (its entry in the
// import address table, through which every call of it goes) to
// `replacement`, and back when it goes.
class RedirectedImport {
public:
    RedirectedImport(const char* name, void* replacement)
    {
        auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress == 0) return;
        for (auto* module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             module->Name != 0 && slot_ == nullptr; ++module) {
            if (module->OriginalFirstThunk == 0) continue;  // no names to find it by
            const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(named->Name), name) == 0) {
                    slot_ = &slots->u1.Function;
                    break;
                }
            }
        }
        if (slot_ != nullptr) original_ = Point(reinterpret_cast<ULONG_PTR>(replacement));
    }
    ~RedirectedImport()
    {
        if (slot_ != nullptr) Point(original_);
    }
    RedirectedImport(const RedirectedImport&) = delete;
    RedirectedImport& operator=(const RedirectedImport&) = delete;

    bool Redirected() const { return slot_ != nullptr; }
    ULONG_PTR Original() const { return original_; }

private:
    ULONG_PTR Point(ULONG_PTR to)
    {
        DWORD protection = 0;
        ::VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
        const ULONG_PTR before = *slot_;
        *slot_ = to;
        ::VirtualProtect(slot_, sizeof *slot_, protection, &protection);
        return before;
    }

    ULONG_PTR* slot_ = nullptr;
    ULONG_PTR original_ = 0;
};

// Another program (a virus scanner, say) that opens each new file once its
// writer has closed it, and holds it `milliseconds` without sharing its
// removal. The writer shares its new file with nobody while it is open, so
// the scanner's moment is the one between the writer's close and its
// removal, which a thread of the test cannot meet: the writer's removal of
// a hidden new file (DeleteFileW, redirected) lets the scanner open it
// first. Counts the removals asked of such files.
class ScannerOfNewFiles {
public:
    explicit ScannerOfNewFiles(DWORD milliseconds)
        : milliseconds_(milliseconds), redirected_("DeleteFileW", reinterpret_cast<void*>(&Removal))
    {
        real_removal_ = redirected_.Original();
        active_ = this;
    }
    ~ScannerOfNewFiles() { active_ = nullptr; }
    ScannerOfNewFiles(const ScannerOfNewFiles&) = delete;
    ScannerOfNewFiles& operator=(const ScannerOfNewFiles&) = delete;

    bool Watching() const { return redirected_.Redirected(); }
    // The file it held, its removals asked, and whether it held it.
    const fs::path& Scanned() const { return scanned_; }
    int RemovalsAsked() const { return removals_; }
    bool Held() const { return held_ != nullptr && held_->Held(); }
    void LetGoNow()
    {
        if (held_ != nullptr) held_->LetGoNow();
    }

private:
    static BOOL WINAPI Removal(LPCWSTR name)
    {
        ScannerOfNewFiles* scanner = active_;
        if (scanner != nullptr && IsHiddenNewFile(name)) {
            ++scanner->removals_;
            if (scanner->held_ == nullptr) {
                scanner->scanned_ = name;
                scanner->held_ = std::make_unique<test_support::HeldFile>(
                    FromWide(name), FILE_SHARE_READ | FILE_SHARE_WRITE, scanner->milliseconds_);
            }
        }
        using DeleteFileCall = BOOL(WINAPI*)(LPCWSTR);
        return reinterpret_cast<DeleteFileCall>(real_removal_)(name);
    }

    static inline ScannerOfNewFiles* active_ = nullptr;
    static inline ULONG_PTR real_removal_ = 0;
    DWORD milliseconds_;
    RedirectedImport redirected_;
    fs::path scanned_;
    int removals_ = 0;
    std::unique_ptr<test_support::HeldFile> held_;
};

}  // namespace

// A save whose new file finds no room goes on in place only while the old
// file is at its name. Where another program has replaced or removed it
// meanwhile, the save fails, what is at the name stays, and the hidden new
// file goes (here it is still open when the switch to writing in place
// gives up).
TEST(WindowsFullVolume, ASwitchToWritingInPlaceThatFailsLeavesNoNewFile)
{
    const std::string volume = FullVolume();
    if (volume.empty()) SKIP_AS_THE_HOST_LACKS() << WhyNoFullVolume();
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

// A save whose new file finds no room on a full volume goes in place, the
// hidden new file removed first. Another program that holds that file for a
// moment without sharing its removal (a virus scanner) is waited for: the
// save goes in place (under Wine, where no volume is known to write a
// file's clusters over in place, it is refused with the old file as it was),
// and no hidden file is left. One that holds it for good leaves the save
// failed and the old file as it was, the new file kept, shown (where a dot
// name can be), under the name the reason gives.
TEST(WindowsFullVolume, ANewFileHeldByAnotherProgramIsRemovedOnceLetGo)
{
    const std::string volume = FullVolume();
    if (volume.empty()) SKIP_AS_THE_HOST_LACKS() << WhyNoFullVolume();
    const std::string old_text = "THE OLD SETTINGS, LONGER THAN THE NEW";
    const std::string new_text = "THE NEW SETTINGS";
    for (const DWORD hold : {DWORD{100}, DWORD{INFINITE}}) {
        const bool for_good = hold == INFINITE;
        SCOPED_TRACE(for_good ? "held for good" : "held for 100 ms");
        const FolderOnTheVolume folder(fs::path(ToWide(volume)) / L"WindowsFullVolume");
        const std::string file = folder.Path("orvane.ini");
        ASSERT_TRUE(WriteWholeFile(file, old_text));
        const bool dot_names_hidden = DotNamesAreHidden(folder.Dir());
        bool saved = false;
        std::string reason;
        {
            ReplacingFile replacing(file);
            ASSERT_FALSE(replacing.WritesInPlace()) << replacing.Reason();
            ASSERT_EQ(Fill(folder.Dir() / L"filling"), "");
            ScannerOfNewFiles scanner(hold);
            ASSERT_TRUE(scanner.Watching()) << "DeleteFileW is not imported by this program";
            saved = replacing.Write(new_text);
            saved = replacing.Commit() && saved;
            reason = replacing.Reason();
            EXPECT_TRUE(scanner.Held()) << "the new file was never removed";
            const fs::path kept = scanner.Scanned();
            if (for_good) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(reason, "No space left on device (the new file is kept as " + FromWide(kept.native()) + ")");
                const DWORD attributes = ::GetFileAttributesW(kept.c_str());
                ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << "the new file is not kept";
                if (!dot_names_hidden) {
                    EXPECT_EQ(attributes & FILE_ATTRIBUTE_HIDDEN, 0u) << "the kept file is hidden";
                }
                EXPECT_EQ(FolderNames(folder.Dir()),
                          (std::set<std::string>{"filling", "orvane.ini", FromWide(kept.filename().native())}));
            } else {
                EXPECT_EQ(saved, !test_support::UnderWine()) << reason;
                EXPECT_GT(scanner.RemovalsAsked(), 1) << "the removal was not asked again";
            }
            scanner.LetGoNow();
        }
        EXPECT_EQ(ReadWholeFile(file), for_good || test_support::UnderWine() ? old_text : new_text);
        if (!for_good) {
            EXPECT_EQ(FolderNames(folder.Dir()), (std::set<std::string>{"filling", "orvane.ini"}));
        }
    }
}
