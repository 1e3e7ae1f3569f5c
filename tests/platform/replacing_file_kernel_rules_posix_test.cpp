// Files replaced whole on Linux, where the kernel's own rules decide: a link
// planted in a shared folder, a file system with no room, a file mounted on
// its name, access lists and extended attributes, a file moved away
// meanwhile. Several need root (to plant another user's link, to switch
// fs.protected_symlinks, to mount): they are skipped elsewhere, saying why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "support/kernel_setting.h"
#include "support/mount_point.h"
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

std::string Attribute(const std::string& name, const char* attribute)
{
    char value[256];
    const ssize_t size = ::getxattr(name.c_str(), attribute, value, sizeof value);
    return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
}

}  // namespace

// Another user made the dump's name in a shared folder (sticky, anyone may
// write, as /tmp) a link to a file of the user who then writes it. With
// fs.protected_symlinks on, the kernel refuses to follow it: the write fails
// as a plain open does, and the user's file is left as it was.
TEST_F(Files, ALinkPlantedInASharedFolderIsNotFollowedWhereTheKernelForbidsIt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root plants a link as another user";
    const test_support::KernelSetting protect("/proc/sys/fs/protected_symlinks", "1");
    if (!protect.Usable()) GTEST_SKIP() << protect.Why();
    const std::string shared = Path("shared");
    const std::string mine = Path("mine");
    const std::string planted = shared + "/aaAssembledRegMry.txt";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_TRUE(WriteWholeFile(mine, "MINE"));
    fs::create_symlink(mine, planted);
    ASSERT_EQ(::lchown(planted.c_str(), kNobody, kNobody), 0);

    ReplacingFile file(planted);
    EXPECT_FALSE(file.Write("NEW") && file.Commit());
    EXPECT_EQ(file.Reason(), "Permission denied");
    EXPECT_EQ(ReadWholeFile(mine), "MINE");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(FolderNames(shared), std::set<std::string>{"aaAssembledRegMry.txt"});
}

// A file system with no inode left makes no new file: the settings are
// then not saved, and the old file stays whole rather than being cut in
// place.
TEST_F(Files, NoRoomForTheNewFileLeavesTheOldFileAsItWas)
{
    const std::string small = Path("small");
    fs::create_directory(small);
    // Two inodes: the folder's own and the old file's.
    const auto mounted = test_support::MountPoint::Tmpfs(small, "size=64k,nr_inodes=2");
    if (!mounted.Mounted()) GTEST_SKIP() << mounted.Why();
    const std::string name = small + "/orvane.ini";
    ASSERT_TRUE(WriteWholeFile(name, "OLD"));

    ReplacingFile file(name, Durability::kDisk);
    EXPECT_FALSE(file.Write("NEW") && file.Commit());
    EXPECT_EQ(file.Reason(), "No space left on device");
    EXPECT_FALSE(file.WritesInPlace());
    EXPECT_EQ(ReadWholeFile(name), "OLD");
    EXPECT_EQ(FolderNames(small), std::set<std::string>{"orvane.ini"});
}

// A settings file bound on its name, as a container mounts one: no rename
// replaces it, so it is written in place, and the file it shows gets the
// text.
TEST_F(Files, AFileMountedOnItsNameIsWrittenInPlace)
{
    const std::string outside = Path("outside.ini");
    const std::string name = Path("orvane.ini");
    ASSERT_TRUE(WriteWholeFile(outside, "OLD"));
    ASSERT_TRUE(WriteWholeFile(name, ""));
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) GTEST_SKIP() << mounted.Why();

    ReplacingFile file(name, Durability::kDisk);
    EXPECT_TRUE(file.Write("NEW") && file.Commit()) << file.Reason();
    EXPECT_TRUE(file.WritesInPlace());
    EXPECT_EQ(ReadWholeFile(name), "NEW");
    EXPECT_EQ(ReadWholeFile(outside), "NEW");
    EXPECT_EQ(FolderNames(temp_.Dir()), (std::set<std::string>{"orvane.ini", "outside.ini"}));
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

// The file a link led to is moved away while the new text is written, and
// another file takes its name: the text goes where the open reached, as a
// plain write would, and the other file is not replaced.
TEST_F(Files, AFileMovedAwayWhileWrittenGetsTheTextWhereTheOpenReachedIt)
{
    fs::create_directory(Path("sub"));
    ASSERT_TRUE(WriteWholeFile(Path("sub/real"), "OLD"));
    fs::create_symlink("sub/real", Path("file"));
    {
        ReplacingFile file(Path("file"));
        EXPECT_TRUE(file.Write("NEW"));
        fs::rename(Path("sub/real"), Path("sub/moved"));
        ASSERT_TRUE(WriteWholeFile(Path("sub/real"), "OTHER"));
        EXPECT_TRUE(file.Commit()) << file.Reason();
    }
    EXPECT_EQ(ReadWholeFile(Path("sub/moved")), "NEW");
    EXPECT_EQ(ReadWholeFile(Path("sub/real")), "OTHER");
    EXPECT_EQ(FolderNames(Path("sub")), (std::set<std::string>{"moved", "real"}));
}
