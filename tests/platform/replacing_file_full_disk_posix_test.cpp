// Files written into on a full disk (Linux): a file mounted on its name
// from a file system with room, in a folder whose file system is full; an
// append-only folder on a full disk; a mounted file on a volume that keeps
// no reservation (ext2) running out of room while a longer text is copied
// in; a full ext2 volume, where what fits is counted in blocks; a limit on
// a file's size. Each file ends as it was, or whole, or (a streamed file
// that failed) cut to the bytes written, removed or emptied: never new
// bytes followed by the old tail. They need root (to mount, to mark a
// folder append-only) and loop devices with mkfs.ext2: they are skipped
// elsewhere, saying why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/as_a_user.h"
#include "support/file_size_limit.h"
#include "support/mount_point.h"
#include "temp_folder.h"

extern char** environ;

using namespace platform;
using test_support::FolderNames;
namespace fs = std::filesystem;

namespace {

// Runs a program with its arguments (no shell); true when it ends with 0.
bool RunsWell(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An ext2 volume of `kib` KiB in blocks of 1 KiB, in an image file,
// loop-mounted on a folder while alive: a file system that reserves no room
// (no fallocate) and keeps the append-only flag; `kept_for_root` per cent of
// its blocks only root may take. Only root, with loop devices and
// mkfs.ext2, has one.
class Ext2Volume {
public:
    Ext2Volume(const std::string& image, const std::string& folder, int kib, int kept_for_root = 0) : folder_(folder)
    {
        fs::create_directories(folder);
        if (::geteuid() != 0) {
            why_ = "only root mounts a volume";
        } else if (::truncate(image.c_str(), 0) != 0 && errno != ENOENT) {
            why_ = "no image file";
        } else if (!RunsWell({"mkfs.ext2", "-q", "-F", "-m", std::to_string(kept_for_root), "-b", "1024", image,
                              std::to_string(kib)})) {
            why_ = "mkfs.ext2 cannot make the volume (is e2fsprogs installed?)";
        } else if (!RunsWell({"mount", "-o", "loop", image, folder})) {
            why_ = "the volume cannot be loop-mounted (no loop device here?)";
        }
    }
    ~Ext2Volume()
    {
        if (Mounted()) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    Ext2Volume(const Ext2Volume&) = delete;
    Ext2Volume& operator=(const Ext2Volume&) = delete;

    bool Mounted() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    std::string folder_;
    std::string why_;
};

// Fills the file system that holds `folder` until no byte is left.
void FillUp(const std::string& folder)
{
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    for (std::size_t piece = block.size(); piece > 0; piece /= 2) {
        while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
        }
    }
    ::close(fd);
}

// The blocks of the folder's file system that are free, those kept for
// root included.
std::uint64_t FreeBlocks(const std::string& folder)
{
    struct statvfs room {};
    EXPECT_EQ(::statvfs(folder.c_str(), &room), 0);
    return room.f_bfree;
}

// Fills up a volume whose filler, once full, still leaves a few blocks (a
// block more of it would need another to find it: an indirect block), with
// files of a block each, so that none is left.
void FillUpToTheLastBlock(const std::string& folder)
{
    FillUp(folder);
    const std::string block(1024, 'f');
    for (int crumb = 0; FreeBlocks(folder) > 0 && crumb < 64; ++crumb) {
        const std::string name = folder + "/crumb" + std::to_string(crumb);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const bool wrote = ::write(fd, block.data(), block.size()) > 0;
        ::close(fd);
        if (!wrote) break;
    }
    ASSERT_EQ(FreeBlocks(folder), 0u);
}

// The names in a folder that a writer left behind: hidden new files.
std::set<std::string> HiddenNames(const std::string& folder)
{
    std::set<std::string> hidden;
    for (const std::string& name : FolderNames(folder)) {
        if (name.front() == '.') hidden.insert(name);
    }
    return hidden;
}

// The folder's mark as append-only (chattr +a), while alive.
class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags |= FS_APPEND_FL;
        set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        flags_ = flags & ~FS_APPEND_FL;
    }
    ~AppendOnlyFolder()
    {
        if (set_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;
    bool Set() const { return set_; }

private:
    int fd_;
    int flags_ = 0;
    bool set_ = false;
};

// A long text as its runs of one byte ("65536 n + 18464 o"): a failure
// shows the mix, not the bytes.
std::string Runs(const std::optional<std::string>& read)
{
    if (!read) return "(no file)";
    const std::string& text = *read;
    std::string runs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of(text[at], at), text.size());
        runs += (runs.empty() ? "" : " + ") + std::to_string(end - at) + " " + text[at];
        at = end;
    }
    return runs;
}

// A dump's way: the bytes streamed in pieces, committed, and on a failure
// the file cut short cleaned up. True when saved.
bool Streamed(const std::string& name, const std::string& bytes, std::string& reason)
{
    ReplacingFile file(name);
    constexpr std::size_t kPiece = 4096;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) file.Write(std::string_view(bytes).substr(at, kPiece));
    const bool saved = file.Commit();
    if (!saved) file.RemoveCutShort();
    reason = file.Reason();
    return saved;
}

}  // namespace

// A file bound on its name from a file system with room, in a folder whose
// file system is full: no new file can be made beside it, and it is saved
// in place, as a plain write saves it, for a whole text and a streamed one.
TEST_F(Files, AMountedFileInAFullFolderIsSavedInPlace)
{
    const std::string roomy = Path("roomy");
    const std::string full = Path("full");
    fs::create_directory(roomy);
    fs::create_directory(full);
    const auto room = test_support::MountPoint::Tmpfs(roomy, "size=1m");
    if (!room.Mounted()) GTEST_SKIP() << room.Why();
    const auto no_room = test_support::MountPoint::Tmpfs(full, "size=64k,nr_inodes=4");
    if (!no_room.Mounted()) GTEST_SKIP() << no_room.Why();
    for (const char* file : {"orvane.ini", "aaAssembledRegMry.txt"}) {
        ASSERT_TRUE(WriteWholeFile(roomy + "/" + file, "OLD"));
        ASSERT_TRUE(WriteWholeFile(full + "/" + file, ""));
    }
    FillUp(full);
    const auto settings = test_support::MountPoint::Bind(roomy + "/orvane.ini", full + "/orvane.ini");
    const auto dump = test_support::MountPoint::Bind(roomy + "/aaAssembledRegMry.txt", full + "/aaAssembledRegMry.txt");
    if (!settings.Mounted() || !dump.Mounted()) GTEST_SKIP() << settings.Why() << dump.Why();

    std::string reason;
    EXPECT_TRUE(WriteWholeFile(full + "/orvane.ini", "NEW SETTINGS", Durability::kDisk, &reason)) << reason;
    const std::string text(20000, 'd');
    EXPECT_TRUE(Streamed(full + "/aaAssembledRegMry.txt", text, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(roomy + "/orvane.ini"), "NEW SETTINGS");
    EXPECT_EQ(Runs(ReadWholeFile(roomy + "/aaAssembledRegMry.txt")), Runs(text));
    EXPECT_EQ(FolderNames(full), (std::set<std::string>{"aaAssembledRegMry.txt", "filler", "orvane.ini"}));
}

// An append-only folder on a full disk: its files are written in place. A
// whole text too long for the room fails before a byte of the old file
// changes; a streamed one that runs out is cut, and, its name kept by the
// folder, emptied rather than left cut or mixed.
TEST_F(Files, AnAppendOnlyFolderOnAFullDiskKeepsTheOldTextOrIsEmptied)
{
    const std::string folder = Path("volume");
    const Ext2Volume volume(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    const std::string old_text(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_text));
    ASSERT_TRUE(WriteWholeFile(dump, old_text));
    FillUp(folder);
    const AppendOnlyFolder append_only(folder);
    if (!append_only.Set()) GTEST_SKIP() << "the folder cannot be marked append-only";

    std::string reason;
    EXPECT_FALSE(WriteWholeFile(settings, std::string(100000, 'n'), Durability::kCache, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
    EXPECT_FALSE(Streamed(dump, std::string(100000, 'n'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(dump)), "");
    EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"aaAssembledRegMry.txt", "filler", "lost+found", "orvane.ini"}));
}

// A file mounted on its name from an ext2 volume, which reserves nothing:
// the growth is compared with the free room, counted with the indirect
// blocks that hold the new blocks' numbers. A text that would fit by its
// data alone, but not with them, fails with the old one whole, as does one
// too long by any count: a write that ran out partway would leave it cut.
TEST_F(Files, AFileMountedFromAVolumeWithoutReservationsIsWholeOrEmptied)
{
    const std::string folder = Path("volume");
    const Ext2Volume volume(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string outside = folder + "/outside.txt";
    const std::string name = Path("aaAssembledRegMry.txt");
    const std::string old_text(84000, 'o');
    ASSERT_TRUE(WriteWholeFile(name, ""));
    ASSERT_TRUE(WriteWholeFile(outside, old_text));
    const auto mounted = test_support::MountPoint::Bind(outside, name);
    if (!mounted.Mounted()) GTEST_SKIP() << mounted.Why();
    struct statvfs room {};
    ASSERT_EQ(::statvfs(folder.c_str(), &room), 0);
    const std::size_t free_bytes = room.f_bavail * room.f_frsize;

    std::string reason;
    EXPECT_FALSE(Streamed(name, std::string(old_text.size() + free_bytes + 4096, 'n'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(name)), Runs(old_text));
    EXPECT_FALSE(Streamed(name, std::string(old_text.size() + free_bytes, 'n'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(name)), Runs(old_text));
    EXPECT_EQ(Runs(ReadWholeFile(outside)), Runs(old_text));
}

// A full ext2 volume, which reserves nothing: a text that fits in the
// blocks the file holds (one byte longer, within its last block) is saved,
// as a plain write saves it, and one a block longer is refused with the
// file as it was. Root may take the blocks the volume keeps back for it,
// other users may not.
TEST_F(Files, AFullVolumeThatReservesNothingTakesWhatFitsInTheBlocksTheFileHolds)
{
    const std::string folder = Path("volume");
    const Ext2Volume volume(Path("volume.img"), folder, 1024, 5);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string spare = folder + "/spare";
    ASSERT_TRUE(WriteWholeFile(settings, std::string(3000, 'o')));  // three blocks
    ASSERT_TRUE(WriteWholeFile(spare, std::string(2048, 's')));     // two
    FillUpToTheLastBlock(folder);

    std::string reason;
    const std::string one_byte_longer(3001, 'a');
    EXPECT_TRUE(WriteWholeFile(settings, one_byte_longer, Durability::kDisk, &reason)) << reason;
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));
    EXPECT_FALSE(WriteWholeFile(settings, std::string(3001 + 1024, 'b'), Durability::kDisk, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));

    // Two blocks free, both kept for root: too few for a new file, enough
    // for the old one to grow by.
    fs::remove(spare);
    const std::string two_blocks_longer(3001 + 2048, 'c');
    ASSERT_EQ(::chown(settings.c_str(), test_support::kNobody, test_support::kNobody), 0);
    EXPECT_TRUE(test_support::InChildAsAUser([&] {
        std::string why;
        const bool saved = WriteWholeFile(settings, two_blocks_longer, Durability::kDisk, &why);
        return !saved && why == "No space left on device";
    }));
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(one_byte_longer));
    EXPECT_TRUE(WriteWholeFile(settings, two_blocks_longer, Durability::kDisk, &reason)) << reason;
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(two_blocks_longer));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// A dump that its owner may write but not read (mode 0200), on a disk with
// one block left: the new file, which takes that mode, runs out of room,
// and its bytes go into the old file, which holds the blocks they need.
// The new file is read back whatever its mode. Root reads any file: the
// writer is the user nobody, who owns the folder and the dump. (With no
// block left to this user, the blocks the old file holds do not count: see
// the volume that keeps blocks for root.)
TEST_F(Files, ADumpItsOwnerMayNotReadIsWrittenInPlaceOnAFullDisk)
{
    const std::string folder = Path("volume");
    const Ext2Volume volume(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    ASSERT_TRUE(WriteWholeFile(dump, std::string(20000, 'o')));
    ASSERT_EQ(::chown(folder.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_EQ(::chown(dump.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_EQ(::chmod(dump.c_str(), 0200), 0);
    const std::string spare = folder + "/spare";
    ASSERT_TRUE(WriteWholeFile(spare, std::string(1024, 's')));
    FillUpToTheLastBlock(folder);
    fs::remove(spare);
    ASSERT_EQ(FreeBlocks(folder), 1u);

    const std::string text(12000, 'n');
    EXPECT_TRUE(test_support::InChildAsAUser([&] {
        std::string reason;
        return Streamed(dump, text, reason) && reason.empty();
    }));
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(text));
    EXPECT_EQ(HiddenNames(folder), std::set<std::string>{});
}

// An append-only folder, whose files are written in place, and a limit on
// a file's size below the new text (ulimit -f): a text in hand fails
// before a byte of the old file changes, with the limit's reason; a
// streamed one, whose size is not known before, ends holding exactly the
// bytes that went in.
TEST_F(Files, ASizeLimitLeavesTheOldTextOrExactlyTheBytesWritten)
{
    const std::string folder = Path("volume");
    const Ext2Volume volume(Path("volume.img"), folder, 1024);
    if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
    const std::string settings = folder + "/orvane.ini";
    const std::string dump = folder + "/aaAssembledRegMry.txt";
    const std::string old_text(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(settings, old_text));
    ASSERT_TRUE(WriteWholeFile(dump, old_text));
    const AppendOnlyFolder append_only(folder);
    if (!append_only.Set()) GTEST_SKIP() << "the folder cannot be marked append-only";

    std::string settings_reason;
    bool settings_saved = true;
    std::string dump_reason;
    bool dump_saved = true;
    {
        const test_support::FileSizeLimit limit(2048);
        settings_saved = WriteWholeFile(settings, std::string(5000, 'n'), Durability::kDisk, &settings_reason);
        ReplacingFile file(dump);
        file.Write(std::string(4096, 'n'));
        file.Write(std::string(4096, 'n'));
        dump_saved = file.Commit();
        dump_reason = file.Reason();
    }
    EXPECT_FALSE(settings_saved);
    EXPECT_EQ(settings_reason, "File too large");
    EXPECT_EQ(Runs(ReadWholeFile(settings)), Runs(old_text));
    EXPECT_FALSE(dump_saved);
    EXPECT_EQ(dump_reason, "File too large");
    EXPECT_EQ(Runs(ReadWholeFile(dump)), Runs(std::string(2048, 'n')));
}
