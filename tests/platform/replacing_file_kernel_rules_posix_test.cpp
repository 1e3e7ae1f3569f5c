// Files replaced whole on Linux, where the kernel's own rules decide: a link
// or a file planted in a shared folder, a file system with no room, a file
// mounted on its name, access lists and extended attributes, a name changed
// meanwhile, a lease, an append-only folder. Several need root (to plant
// another user's link, to switch fs.protected_symlinks, to mount, to mark a
// folder append-only): they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/replacing_file_steps.h"
#include "support/append_only_folder.h"
#include "support/child_process.h"
#include "support/host_lacks.h"
#include "support/kernel_setting.h"
#include "support/mount_point.h"
#include "support/refused_calls.h"
#include "temp_folder.h"

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// An access list as the kernel keeps it in system.posix_acl_access: a
// version, then entries of a tag, permission bits and an id, sorted by tag.
std::string AccessList(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries)
{
    const auto little_endian = [](std::string& to, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string list;
    little_endian(list, 2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        little_endian(list, tag, 2);
        little_endian(list, permissions, 2);
        little_endian(list, id, 4);
    }
    return list;
}
constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kMask = 0x10, kOthers = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

// The holder's exit status where the file system grants no lease.
constexpr int kNoLease = 9;

// A new file taking a free name in `folder`, where another file has
// appeared and where none has: 0 when it goes as it should, else the first
// check that failed.
int FreeNameChecks(const fs::path& folder)
{
    namespace steps = replacing_steps;
    const fs::path made = folder / ".name.abcdefgh.new";
    const fs::path name = folder / "name";
    std::ofstream(made) << "NEW";
    std::ofstream(name) << "THEIRS";
    if (steps::Rename(made, name, steps::Taking::kFreeName, false).refusal != steps::Refusal::kNameTaken) return 1;
    if (ReadWholeFile(made.string()) != "NEW" || ReadWholeFile(name.string()) != "THEIRS") return 2;
    fs::remove(name);
    if (steps::Rename(made, name, steps::Taking::kFreeName, false).Failed()) return 3;
    if (ReadWholeFile(name.string()) != "NEW" || FolderNames(folder) != std::set<std::string>{"name"}) return 4;
    return 0;
}

std::string Attribute(const std::string& name, const char* attribute)
{
    char value[256];
    const ssize_t size = ::getxattr(name.c_str(), attribute, value, sizeof value);
    return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
}

}  // namespace

// Another user's link or file in a shared folder (sticky, and others may
// write it, as /tmp) where the user then writes the dump: the kernel
// refuses to follow the link with fs.protected_symlinks on, and to open the
// file with O_CREAT (as the plain open does) with fs.protected_regular on.
// The write fails as that open does, and the files are left as they were.
TEST_F(Files, ALinkOrAnotherUsersFileInASharedFolderIsRefusedWhereTheKernelForbidsIt)
{
    if (::geteuid() != 0) SKIP_AS_THE_HOST_LACKS() << "only root plants a link or a file as another user";
    struct Case {
        const char* what;
        const char* setting;
        const char* value;
        mode_t folder_mode;
        bool link;  // false: another user's file
    };
    const Case cases[] = {
        {"a planted link, fs.protected_symlinks 1", "/proc/sys/fs/protected_symlinks", "1", 01777, true},
        {"another user's file, fs.protected_regular 1", "/proc/sys/fs/protected_regular", "1", 01777, false},
        {"another user's file in a folder its group may write, fs.protected_regular 2",
         "/proc/sys/fs/protected_regular", "2", 01770, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test_support::KernelSetting protect(c.setting, c.value);
        if (!protect.Usable()) SKIP_AS_THE_HOST_LACKS() << protect.Why();
        const std::string shared = Path("shared" + std::to_string(&c - cases));
        const std::string mine = Path("mine");
        const std::string planted = shared + "/aaAssembledRegMry.txt";
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
        ASSERT_TRUE(WriteWholeFile(mine, "MINE"));
        if (c.link) {
            fs::create_symlink(mine, planted);
            ASSERT_EQ(::lchown(planted.c_str(), kNobody, kNobody), 0);
        } else {
            std::ofstream(planted) << "THEIRS";
            ASSERT_EQ(::chown(planted.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
        }

        ReplacingFile file(planted);
        EXPECT_FALSE(file.Write("NEW") && file.Commit());
        EXPECT_EQ(file.Reason(), "Permission denied");
        EXPECT_EQ(ReadWholeFile(mine), "MINE");
        EXPECT_EQ(fs::is_symlink(planted), c.link);
        if (!c.link) {
            EXPECT_EQ(ReadWholeFile(planted), "THEIRS");
        }
        EXPECT_EQ(FolderNames(shared), std::set<std::string>{"aaAssembledRegMry.txt"});
    }
}

// A file system with no inode left makes no new file: the old file, which
// needs none, is then written in place, as a plain write would write it
// (settings and a dump alike). A new name fails; so does a text for which
// the blocks are short too, before a byte of the old file changes.
TEST_F(Files, NoInodeForTheNewFileSavesTheOldFileInPlace)
{
    const std::string small = Path("small");
    fs::create_directory(small);
    // Two inodes: the folder's own and the old file's.
    const auto mounted = test_support::MountPoint::Tmpfs(small, "size=64k,nr_inodes=2");
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();
    const std::string name = small + "/orvane.ini";
    ASSERT_TRUE(WriteWholeFile(name, "OLD TEXT"));
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);

    std::string reason;
    EXPECT_TRUE(WriteWholeFile(name, "NEW", Durability::kDisk, &reason)) << reason;
    EXPECT_EQ(ReadWholeFile(name), "NEW");
    const std::string dump_text = "DUMP TEXT";
    {
        ReplacingFile dump(name);
        EXPECT_TRUE(dump.Write(dump_text) && dump.Commit()) << dump.Reason();
        EXPECT_TRUE(dump.WritesInPlace());
    }
    EXPECT_EQ(ReadWholeFile(name), dump_text);
    EXPECT_FALSE(WriteWholeFile(name, std::string(1 << 17, 'x'), Durability::kCache, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(ReadWholeFile(name), dump_text);
    EXPECT_FALSE(WriteWholeFile(small + "/new.ini", "NEW", Durability::kCache, &reason));
    EXPECT_EQ(reason, "No space left on device");
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FolderNames(small), std::set<std::string>{"orvane.ini"});
}

// A settings file bound on its name, as a container mounts one: no rename
// replaces it, so the new file's bytes are copied into it once they are all
// written. Room for them is reserved first: where the file system has none
// (a full disk), the file keeps its old text whole.
TEST_F(Files, AFileMountedOnItsNameIsWrittenInPlaceWhereTheBytesFit)
{
    const std::string small = Path("small");
    fs::create_directory(small);
    const auto room = test_support::MountPoint::Tmpfs(small, "size=64k");
    if (!room.Mounted()) SKIP_AS_THE_HOST_LACKS() << room.Why();
    const std::string outside = small + "/outside.ini";
    const std::string name = Path("orvane.ini");
    ASSERT_TRUE(WriteWholeFile(outside, "OLD"));
    ASSERT_TRUE(WriteWholeFile(name, ""));
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) SKIP_AS_THE_HOST_LACKS() << mounted.Why();
    struct Case {
        std::string bytes;
        const char* reason;  // "" when written
        const char* after;
    };
    const Case cases[] = {
        {"NEW", "", "NEW"},
        {std::string(1 << 18, 'x'), "No space left on device", "NEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        ReplacingFile file(name, Durability::kDisk);
        EXPECT_EQ(file.Write(c.bytes) && file.Commit(), *c.reason == '\0');
        EXPECT_EQ(file.Reason(), c.reason);
        EXPECT_TRUE(file.WritesInPlace());
        EXPECT_EQ(ReadWholeFile(name), c.after);
        EXPECT_EQ(ReadWholeFile(outside), c.after);
        EXPECT_EQ(FolderNames(temp_.Dir()), (std::set<std::string>{"orvane.ini", "small"}));
    }
}

// An access list that lets another user write the file, and an extended
// attribute of the user's, stay with the file; so do the group bits, which
// are the list's mask.
TEST_F(Files, AnAccessListAndExtendedAttributesAreKept)
{
    const std::string name = Path("orvane.ini");
    ASSERT_TRUE(WriteWholeFile(name, "OLD"));
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    const std::string list = AccessList(
        {{kOwner, 6, kNoId}, {kUser, 6, kNobody}, {kGroup, 4, kNoId}, {kMask, 6, kNoId}, {kOthers, 0, kNoId}});
    if (::setxattr(name.c_str(), "user.note", "kept", 4, 0) != 0 ||
        ::setxattr(name.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system keeps no extended attributes or access lists";
    }
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);

    ASSERT_TRUE(WriteWholeFile(name, "NEW"));
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
    EXPECT_EQ(ReadWholeFile(name), "NEW");
    EXPECT_EQ(Attribute(name, "user.note"), "kept");
    EXPECT_EQ(Attribute(name, "system.posix_acl_access"), list);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(FolderNames(temp_.Dir()), std::set<std::string>{"orvane.ini"});
}

// A folder whose default access list lets another user write what is made
// in it: a file that was given no such list keeps none when it is replaced,
// so that nobody gains a right to it that the plain write would not give.
TEST_F(Files, AnAccessListTheFolderGivesIsNotAddedToAFileWithout)
{
    const std::string folder = Path("shared");
    fs::create_directory(folder);
    const std::string name = folder + "/orvane.ini";
    ASSERT_TRUE(WriteWholeFile(name, "OLD"));
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    const std::string list = AccessList(
        {{kOwner, 7, kNoId}, {kUser, 6, kNobody}, {kGroup, 5, kNoId}, {kMask, 7, kNoId}, {kOthers, 5, kNoId}});
    if (::setxattr(folder.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists";
    }

    ASSERT_TRUE(WriteWholeFile(name, "NEW"));
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(ReadWholeFile(name), "NEW");
    EXPECT_EQ(Attribute(name, "system.posix_acl_access"), "(none)");
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(FolderNames(folder), std::set<std::string>{"orvane.ini"});
}

// Another program changes the name while the new text is written: the new
// file takes the name whole. A regular file another program has put there
// is replaced (the last to save wins, as between two programs that replace
// files), never written into: its bytes stay with whatever other name it
// has; nor is the file moved away written into.
TEST_F(Files, ANameChangedWhileTheFileIsWrittenIsTakenWholeAndNoOtherFileIsWrittenInto)
{
    struct Case {
        const char* what;
        const char* name;
        std::function<void()> meanwhile;
        std::map<std::string, std::string> after;  // the text of each file of "sub", which holds no other
    };
    // Another program's file, with a second name that keeps its bytes,
    // renamed onto `name`.
    const auto theirs_onto = [&](const std::string& name) {
        std::ofstream(Path("sub/theirs")) << "THEIRS";
        fs::create_hard_link(Path("sub/theirs"), Path("sub/kept"));
        fs::rename(Path("sub/theirs"), Path(name));
    };
    const Case cases[] = {
        {"the file a link leads to is moved away: its name is free", "file",
         [&] { fs::rename(Path("sub/real"), Path("sub/moved")); },
         {{"sub/real", "NEW"}, {"sub/moved", "OLD"}}},
        {"the file a link leads to is moved away, and another file takes its name", "file",
         [&] {
             fs::rename(Path("sub/real"), Path("sub/moved"));
             theirs_onto("sub/real");
         },
         {{"sub/real", "NEW"}, {"sub/moved", "OLD"}, {"sub/kept", "THEIRS"}}},
        {"another file is renamed onto the name", "sub/real", [&] { theirs_onto("sub/real"); },
         {{"sub/real", "NEW"}, {"sub/kept", "THEIRS"}}},
        {"another file is renamed onto a name that was free", "sub/fresh", [&] { theirs_onto("sub/fresh"); },
         {{"sub/real", "OLD"}, {"sub/fresh", "NEW"}, {"sub/kept", "THEIRS"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("sub"));
        fs::remove(Path("file"));
        fs::create_directory(Path("sub"));
        ASSERT_TRUE(WriteWholeFile(Path("sub/real"), "OLD"));
        fs::create_symlink("sub/real", Path("file"));
        {
            ReplacingFile file(Path(c.name));
            EXPECT_TRUE(file.Write("NEW"));
            c.meanwhile();
            EXPECT_TRUE(file.Commit()) << file.Reason();
            EXPECT_FALSE(file.WritesInPlace());
        }
        std::set<std::string> names;
        for (const auto& [name, text] : c.after) {
            EXPECT_EQ(ReadWholeFile(Path(name)), text) << name;
            names.insert(fs::path(name).filename().string());
        }
        EXPECT_EQ(fs::read_symlink(Path("file")), "sub/real");
        EXPECT_EQ(FolderNames(Path("sub")), names);
        EXPECT_EQ(FolderNames(temp_.Dir()), (std::set<std::string>{"file", "sub"}));
    }
}

// A new file that takes a free name replaces no file that has appeared
// there meanwhile: the name is taken. (The writer then looks again, and
// replaces that file whole, as above.)
TEST_F(Files, ANewFileTakingAFreeNameReplacesNoFileThatAppearedThere)
{
    EXPECT_EQ(FreeNameChecks(temp_.Dir()), 0) << "the check that failed";
}

// The same where the kernel has no renameat2 (before 3.15, or an emulator)
// or the file system no RENAME_NOREPLACE, played by a child whose calls a
// filter refuses.
TEST_F(Files, ANewFileTakingAFreeNameReplacesNoFileThatAppearedThereWithoutRenameNoReplace)
{
    using test_support::RefusedCall;
    struct Case {
        const char* what;
        std::vector<RefusedCall> refused;
    };
    std::vector<RefusedCall> no_links = {{__NR_renameat2, EINVAL}, {__NR_linkat, EPERM}};
#ifdef __NR_link
    no_links.push_back({__NR_link, EPERM});
#endif
    const Case cases[] = {
        {"no renameat2: a second name made, then the first removed", {{__NR_renameat2, ENOSYS}}},
        {"no RENAME_NOREPLACE, no hard links (vfat): a rename, looked before", no_links},
    };
    constexpr int kNoFilter = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Path(std::to_string(&c - cases));
        fs::create_directory(folder);
        const test_support::ReportingChild child = test_support::ForkReporting(
            [&](int) { return test_support::Refuse(c.refused) ? FreeNameChecks(folder) : kNoFilter; });
        ASSERT_GE(child.pid, 0);
        ::close(child.reports);
        const std::optional<int> status = test_support::WaitForChild(child.pid, std::chrono::seconds(5));
        if (test_support::ExitedWith(status, kNoFilter)) GTEST_SKIP() << "no seccomp filter can be set here";
        EXPECT_TRUE(test_support::ExitedWith(status, 0))
            << "check " << (status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1) << " failed";
    }
}

// Another program holds a lease on the file, as a Samba or NFS server does
// for a client that has it open: the plain open waits until the holder lets
// the lease go (the kernel bounds the wait), and so does the writer, which
// then replaces the file.
TEST_F(Files, AFileLeasedByAnotherProgramIsWrittenOnceTheLeaseIsBroken)
{
    const std::string name = Path("orvane.ini");
    ASSERT_TRUE(WriteWholeFile(name, "OLD"));
    const test_support::ReportingChild holder = test_support::ForkReporting([&](int report) {
        sigset_t lease_break;
        sigemptyset(&lease_break);
        sigaddset(&lease_break, SIGIO);  // what the kernel sends the holder when an open needs the file
        ::sigprocmask(SIG_BLOCK, &lease_break, nullptr);
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return kNoLease;
        (void)!::write(report, "l", 1);
        const timespec limit{10, 0};
        const bool broken = ::sigtimedwait(&lease_break, nullptr, &limit) == SIGIO;
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        return broken ? 0 : 1;
    });
    ASSERT_GE(holder.pid, 0);
    const bool leased = test_support::AwaitByte(holder.reports);
    ::close(holder.reports);
    if (!leased) {
        const std::optional<int> status = test_support::WaitForChild(holder.pid, std::chrono::seconds(5));
        if (test_support::ExitedWith(status, kNoLease)) GTEST_SKIP() << "no lease can be taken on this file system";
        FAIL() << "the holder did not take the lease";
    }

    EXPECT_TRUE(WriteWholeFile(name, "NEW"));
    EXPECT_TRUE(test_support::ExitedWith(test_support::WaitForChild(holder.pid, std::chrono::seconds(5)), 0))
        << "the lease was not broken";
    EXPECT_EQ(ReadWholeFile(name), "NEW");
    EXPECT_EQ(FolderNames(temp_.Dir()), std::set<std::string>{"orvane.ini"});
}

// A folder marked append-only (chattr +a): names may be added to it, none
// renamed over or removed, so no new file could take a file's place, nor go
// again. Its files are written in place, and a new name made there, as a
// plain write does; no new file is left in it for good.
TEST_F(Files, AFolderThatKeepsItsNamesIsWrittenInPlace)
{
    const std::string folder = Path("kept");
    fs::create_directory(folder);
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    ASSERT_TRUE(WriteWholeFile(settings, "OLD"));
    struct stat before {};
    ASSERT_EQ(::stat(settings.c_str(), &before), 0);
    const test_support::AppendOnlyFolder append_only(folder);
    if (!append_only.Set()) SKIP_AS_THE_HOST_LACKS() << append_only.Why();

    ReplacingFile file(settings);
    EXPECT_TRUE(file.Write("NEW") && file.Commit()) << file.Reason();
    EXPECT_TRUE(file.WritesInPlace());
    EXPECT_TRUE(WriteWholeFile(dump, "DUMP"));
    struct stat after {};
    ASSERT_EQ(::stat(settings.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadWholeFile(settings), "NEW");
    EXPECT_EQ(ReadWholeFile(dump), "DUMP");
    EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"orvane.ini", "aaAssembledRegMry.txt"}));
}
