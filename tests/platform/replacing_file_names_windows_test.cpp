// Files replaced whole on Windows: what the name leads to. A link stays
// and the file it leads to is replaced, or made; a name that changes while
// the file is written; a folder with no room for the new file's name.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "platform/windows_command_line.h"
#include "support/temp_dir.h"

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace platform::replacing_steps {
// Which name a replace takes (replacing_file_windows.cpp): asked here of
// names whose final name is unknown, which no file system under Wine gives.
std::optional<std::wstring> NameToReplace(const std::wstring& full, const std::wstring& final_name,
                                          bool name_is_a_link);
}  // namespace platform::replacing_steps

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Which file a name leads to (volume and file index); nullopt for none.
std::optional<std::pair<DWORD, ULONGLONG>> FileAt(const fs::path& name)
{
    const HANDLE file =
        ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    if (!known) return std::nullopt;
    return std::pair(info.dwVolumeSerialNumber, (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow);
}

// The folder holds an entry of that name (a link that leads nowhere too:
// Wine shows no file there, but its search ends with "no more files").
bool HasEntry(const fs::path& name)
{
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(name.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return ::GetLastError() != ERROR_FILE_NOT_FOUND;
    ::FindClose(search);
    return true;
}

// A symbolic link `link` that holds `target` (relative, with '/'). Windows
// makes it where the user may; Wine's CreateSymbolicLinkW says it made one
// and makes none, so there the Unix `ln` makes it (Wine starts a Unix
// program as any other, and knows the link's Unix name). False where no
// link can be made.
bool MakeSymbolicLink(const fs::path& link, const std::string& target)
{
    if (::CreateSymbolicLinkW(link.c_str(), ToWide(WindowsPath(target)).c_str(),
                              SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        HasEntry(link)) {
        return true;
    }
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unix_name = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    const wchar_t* const ln = L"Z:\\bin\\ln";
    if (unix_name == nullptr || ::GetFileAttributesW(ln) == INVALID_FILE_ATTRIBUTES) return false;
    char* const unix_link = unix_name(link.c_str());
    if (unix_link == nullptr) return false;
    std::wstring command = ToWide(WindowsCommandLine({"ln", "-s", target, unix_link}));
    ::HeapFree(::GetProcessHeap(), 0, unix_link);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(ln, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    // Wine gives no handle to wait on for a Unix program: the link is
    // waited for, a while at most.
    if (started.hThread != nullptr) ::CloseHandle(started.hThread);
    if (started.hProcess != nullptr) ::CloseHandle(started.hProcess);
    for (int waited = 0; waited < 10'000; waited += 10) {
        if (HasEntry(link)) return true;
        ::Sleep(10);
    }
    return false;
}

}  // namespace

// A name that is a link keeps its link: the file it leads to takes the new
// bytes (under Wine, whose ReplaceFileW would put a plain file in the
// link's place and delete the file it leads to), or is made where it was
// not yet. A file made so whose write is not committed goes again, and the
// link stays.
TEST(WindowsFiles, ALinkStaysAndTheFileItLeadsToTakesTheBytes)
{
    const test_support::TempDir temp;
    ASSERT_TRUE(::CreateDirectoryW(ToWide(temp.Path("real")).c_str(), nullptr));
    const fs::path link = temp.Dir() / "orvane.ini";
    const fs::path target = temp.Dir() / "real" / "target.ini";
    ASSERT_TRUE(WriteWholeFile(target.string(), "OLD"));
    if (!MakeSymbolicLink(link, "real/target.ini")) GTEST_SKIP() << "this system makes no symbolic link";
    ASSERT_EQ(FileAt(link), FileAt(target));

    ASSERT_TRUE(WriteWholeFile(link.string(), "NEW", Durability::kDisk));
    EXPECT_EQ(ReadWholeFile(target.string()), "NEW");
    EXPECT_EQ(FileAt(link), FileAt(target));  // the name is still the link
    EXPECT_EQ(FolderNames(temp.Dir() / "real"), std::set<std::string>{"target.ini"});

    // A link to a file not made yet: the file is made where it leads.
    ASSERT_TRUE(::DeleteFileW(target.c_str()));
    ASSERT_FALSE(FileAt(link));
    {
        ReplacingFile uncommitted(link.string());
        EXPECT_TRUE(uncommitted.Write("CUT"));
    }
    EXPECT_TRUE(HasEntry(link));
    EXPECT_FALSE(FileAt(target));
    ASSERT_TRUE(WriteWholeFile(link.string(), "MADE"));
    EXPECT_EQ(ReadWholeFile(target.string()), "MADE");
    ASSERT_TRUE(FileAt(target));
    EXPECT_EQ(FileAt(link), FileAt(target));
    EXPECT_EQ(FolderNames(temp.Dir()), (std::set<std::string>{"orvane.ini", "real"}));
    EXPECT_EQ(FolderNames(temp.Dir() / "real"), std::set<std::string>{"target.ini"});
}

// What another program puts at the name while the file is written: a file
// (at a free name, or in the old file's place) is replaced whole, the last
// writer winning, and the name is not left hidden; a folder is handled as
// the plain open handles it, and no new file is left.
TEST(WindowsFiles, WhatAnotherProgramPutsAtTheNameMeanwhile)
{
    enum class Was { kNothing, kAFile };
    enum class Comes { kAFile, kAFolder };
    for (const auto& [was, comes] : {std::pair(Was::kNothing, Comes::kAFile), std::pair(Was::kAFile, Comes::kAFile),
                                     std::pair(Was::kNothing, Comes::kAFolder)}) {
        SCOPED_TRACE(testing::Message() << "was " << static_cast<int>(was) << ", comes " << static_cast<int>(comes));
        const test_support::TempDir temp;
        const std::string file = temp.Path("file");
        const std::wstring wide = ToWide(file);
        if (was == Was::kAFile) {
            ASSERT_TRUE(WriteWholeFile(file, "OLD"));
        }
        ReplacingFile replacing(file);
        ASSERT_TRUE(replacing.Write("NEW"));
        if (comes == Comes::kAFolder) {
            ASSERT_TRUE(::CreateDirectoryW(wide.c_str(), nullptr));
        } else {
            // Saved as a program that replaces its files saves it.
            const std::string theirs = temp.Path("theirs");
            ASSERT_TRUE(temp.Write("theirs", "THEIRS") == theirs);
            ASSERT_TRUE(::MoveFileExW(ToWide(theirs).c_str(), wide.c_str(), MOVEFILE_REPLACE_EXISTING));
        }
        const bool saved = replacing.Commit();
        if (comes == Comes::kAFolder) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(replacing.Reason(), "Permission denied");
            EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
        } else {
            EXPECT_TRUE(saved) << replacing.Reason();
            EXPECT_EQ(ReadWholeFile(file), "NEW");
            EXPECT_EQ(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        }
        std::set<std::string> names = FolderNames(temp.Dir());
        std::erase_if(names, [](const std::string& name) { return name.rfind("rf", 0) == 0; });  // Wine's own
        EXPECT_EQ(names, std::set<std::string>{"file"});
    }
}

// The name is replaced where the file it leads to has no final name (a RAM
// disk, some redirectors, a volume with neither a letter nor a mount
// folder), unless the name is a link: where it leads is then unknown, and
// that file is written in place. A final name that is the name's, spelt
// otherwise, keeps the name; another one (a link's end) is replaced.
TEST(WindowsFiles, TheNameAReplaceTakes)
{
    using replacing_steps::NameToReplace;
    const std::wstring name = L"R:\\orvane.ini";
    const struct {
        std::wstring final_name;
        bool link;
        std::optional<std::wstring> replaced;
    } cases[] = {
        {L"", false, name},
        {L"", true, std::nullopt},
        {L"\\\\?\\R:\\ORVANE.INI", false, name},
        {L"\\\\?\\D:\\real\\target.ini", true, L"\\\\?\\D:\\real\\target.ini"},
    };
    for (const auto& [final_name, link, replaced] : cases) {
        EXPECT_EQ(NameToReplace(name, final_name, link), replaced) << FromWide(final_name) << ", link " << link;
    }
}

// A folder whose full name leaves room for the name within MAX_PATH but
// not for the new file's longer one: the file is written in place, as the
// plain write would write it, where the new file could not be made: a
// shorter text leaves no old tail. (A text beyond the room left is refused
// before a byte changes: see the tests on a full volume.)
TEST(WindowsFiles, AFolderWithNoRoomForTheNewFilesNameIsWrittenInPlace)
{
    const test_support::TempDir temp;
    std::wstring folder = fs::absolute(temp.Dir()).native();
    constexpr std::size_t kFolderLength = 246;  // 246 + '\' + "orvane.ini" + NUL = MAX_PATH - 2
    ASSERT_LT(folder.size() + 2, kFolderLength) << "the temporary folder's name is too long for this test";
    while (folder.size() < kFolderLength) {
        // Never a last piece of no letter.
        const std::size_t left = kFolderLength - folder.size() - 1;
        const std::size_t piece = left > 100 && left - 100 < 2 ? 90 : std::min<std::size_t>(left, 100);
        folder += L'\\';
        folder += std::wstring(piece, L'd');
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    }
    ASSERT_EQ(folder.size(), kFolderLength);
    const std::string file = FromWide(folder) + "\\orvane.ini";
    ASSERT_TRUE(WriteWholeFile(file, "THE OLD, LONGER BYTES"));
    ReplacingFile replacing(file);
    EXPECT_TRUE(replacing.WritesInPlace());
    EXPECT_TRUE(replacing.Write("NEW") && replacing.Commit()) << replacing.Reason();
    EXPECT_EQ(ReadWholeFile(file), "NEW");
    EXPECT_EQ(FolderNames(folder), std::set<std::string>{"orvane.ini"});
}
