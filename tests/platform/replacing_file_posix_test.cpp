// Files replaced whole on Linux: links, permission bits and owners, names
// written in place, and writers killed in the middle.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "support/as_a_user.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/host_lacks.h"
#include "support/killed_at_a_step.h"
#include "temp_folder.h"

using namespace platform;
using test_support::FolderNames;
using test_support::InChildAsAUser;
using test_support::kNobody;
using test_support::StepKill;
namespace fs = std::filesystem;

namespace {

// A name of 255 bytes, the most Linux takes for one, of characters of three
// bytes each: a new file's name around it must be shortened, between two
// characters.
std::string LongestName()
{
    std::string name;
    while (name.size() < 255) name += "\u3042";
    return name;
}
const std::string kLongestName = LongestName();

// More steps than a write takes: a writer that never ends by itself fails.
constexpr int kMostSteps = 1000;

// Makes folders "deep/ddd.../ddd..." in `base` whose full name is `length`
// bytes long, or one less; returns the name relative to `base`.
std::string DeepFolder(const std::string& base, std::size_t length)
{
    std::string deep = "deep";
    std::size_t size = base.size() + 1 + deep.size();
    while (size + 2 <= length) {  // room for a '/' and a letter
        const std::size_t part = std::min<std::size_t>(length - size - 1, 200);
        deep += '/' + std::string(part, 'd');
        size += 1 + part;
    }
    fs::create_directories(base + '/' + deep);
    return deep;
}

struct stat StatOf(const std::string& name)
{
    struct stat info {};
    EXPECT_EQ(::lstat(name.c_str(), &info), 0) << name;
    return info;
}

// The process's umask while alive.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// True when the file holds one of the two contents whole. Read into the
// same buffer each time: a fresh one per read would make the sanitizer
// build slow.
bool HoldsOneWhole(const std::string& name, const std::string (&contents)[2], std::string& buffer)
{
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(in.tellg());
    in.seekg(0);
    for (const std::string& content : contents) {
        if (size == content.size() && in.read(buffer.data(), static_cast<std::streamsize>(size))) {
            return std::string_view(buffer.data(), size) == content;
        }
    }
    return false;
}

// A file's runs of one byte, each as its byte ('z' for a zero): "z o" is
// zeros, then 'o's.
std::string RunsOf(const std::string& bytes)
{
    std::string runs;
    for (std::size_t at = 0; at < bytes.size(); at = std::min(bytes.find_first_not_of(bytes[at], at), bytes.size())) {
        runs += std::string(runs.empty() ? "" : " ") + (bytes[at] == '\0' ? 'z' : bytes[at]);
    }
    return runs;
}

}  // namespace

// Each case writes `bytes` to its name; after it the working folder holds
// exactly `names` (no new file left behind) and `check` holds.
TEST_F(Files, ReplacingKeepsLinksPermissionsAndOwnersAndLeavesOtherFilesInPlace)
{
    const Umask umask(022);  // a new file is 0644
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* name;
        std::string bytes;
        const char* reason;  // "" when written
        std::function<void()> check;
        std::set<std::string> names;
    };
    const auto old_file = [&](const std::string& name, mode_t mode) {
        ASSERT_TRUE(WriteWholeFile(Path(name), "OLD"));
        ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
    };
    const auto expect_file = [&](const std::string& name, const std::string& bytes, mode_t mode) {
        EXPECT_EQ(ReadWholeFile(Path(name)), bytes);
        EXPECT_EQ(StatOf(Path(name)).st_mode & 07777, mode);
    };
    // Replaced in another folder, whose own permission bits are kept, with
    // nothing left there besides.
    const auto expect_leads_to_real = [&] {
        expect_file("sub/real", "NEW", 0600);
        EXPECT_EQ(FolderNames(Path("sub")), std::set<std::string>{"real"});
    };
    const auto link = [&](const std::string& name, const std::string& target) { fs::create_symlink(target, Path(name)); };
    int reader = -1;
    std::optional<test_support::FileSizeLimit> limit;
    bool device_made = false;
    std::string deep;
    ino_t inode = 0;
    const Case cases[] = {
        {"a file is replaced, not written in place: another name of the old file keeps it",
         [&] {
             old_file("file", 0644);
             fs::create_hard_link(Path("file"), Path("other"));
         },
         "file", "NEW", "",
         [&] {
             expect_file("file", "NEW", 0644);
             expect_file("other", "OLD", 0644);
         },
         {"file", "other"}},
        {"a new name gets what an open gives it", [] {}, "file", "NEW", "", [&] { expect_file("file", "NEW", 0644); },
         {"file"}},
        {"permission bits are kept, whatever the umask", [&] { old_file("file", 0741); }, "file", "NEW", "",
         [&] { expect_file("file", "NEW", 0741); }, {"file"}},
        {"a chain of relative links is kept",
         [&] {
             fs::create_directory(Path("sub"));
             old_file("sub/real", 0600);
             link("chain", "sub/real");
             link("file", "chain");
         },
         "file", "NEW", "",
         [&] {
             EXPECT_EQ(fs::read_symlink(Path("file")), "chain");
             EXPECT_EQ(fs::read_symlink(Path("chain")), "sub/real");
             expect_leads_to_real();
         },
         {"file", "chain", "sub"}},
        {"a link to a full name is kept",
         [&] {
             fs::create_directory(Path("sub"));
             old_file("sub/real", 0600);
             link("file", Path("sub/real"));
         },
         "file", "NEW", "",
         [&] {
             EXPECT_EQ(fs::read_symlink(Path("file")), Path("sub/real"));
             expect_leads_to_real();
         },
         {"file", "sub"}},
        {"a chain of links across folders is kept",
         [&] {
             fs::create_directory(Path("sub"));
             fs::create_directory(Path("other"));
             old_file("other/real", 0600);
             link("file", "sub/l");
             link("sub/l", "../other/real");
         },
         "file", "NEW", "",
         [&] {
             EXPECT_EQ(fs::read_symlink(Path("sub/l")), "../other/real");
             expect_file("other/real", "NEW", 0600);
             EXPECT_EQ(FolderNames(Path("other")), std::set<std::string>{"real"});
         },
         {"file", "sub", "other"}},
        {"a link loop fails as a plain open",
         [&] {
             link("file", "loop");
             link("loop", "file");
         },
         "file", "NEW", "Too many levels of symbolic links", [] {}, {"file", "loop"}},
        {"a link to a folder fails as a plain open",
         [&] {
             fs::create_directory(Path("sub"));
             link("file", "sub");
         },
         "file", "NEW", "Is a directory", [&] { EXPECT_TRUE(fs::is_empty(Path("sub"))); }, {"file", "sub"}},
        {"a name as long as a name can be is replaced, not written in place",
         [&] {
             old_file(kLongestName, 0644);
             fs::create_hard_link(Path(kLongestName), Path("other"));
         },
         kLongestName.c_str(), "NEW", "",
         [&] {
             expect_file(kLongestName, "NEW", 0644);
             expect_file("other", "OLD", 0644);
         },
         {kLongestName, "other"}},
        {"a link that leads nowhere gets its file, as an open makes it",
         [&] {
             fs::create_directory(Path("sub"));
             link("file", "sub/made");
         },
         "file", "NEW", "",
         [&] {
             EXPECT_EQ(fs::read_symlink(Path("file")), "sub/made");
             expect_file("sub/made", "NEW", 0644);
         },
         {"file", "sub"}},
        {"a FIFO is written in place",
         [&] {
             ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
             reader = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             ASSERT_GE(reader, 0);
         },
         "fifo", "NEW", "",
         [&] {
             char got[8] = {};
             EXPECT_EQ(::read(reader, got, sizeof got), 3);
             EXPECT_STREQ(got, "NEW");
             ::close(reader);
             EXPECT_TRUE(S_ISFIFO(StatOf(Path("fifo")).st_mode));
         },
         {"fifo"}},
        {"a link to a device is written in place",
         [&] {
             // A null device of its own where the system lets one be made.
             device_made = ::mknod(Path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
             if (!device_made) {
                 ASSERT_EQ(::mkfifo(Path("null").c_str(), 0666), 0);
                 reader = ::open(Path("null").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             }
             link("file", "null");
         },
         "file", "NEW", "",
         [&] {
             if (!device_made) ::close(reader);
             const mode_t mode = StatOf(Path("null")).st_mode;
             EXPECT_TRUE(device_made ? S_ISCHR(mode) : S_ISFIFO(mode));
             EXPECT_EQ(fs::read_symlink(Path("file")), "null");
         },
         {"file", "null"}},
        {"a write that fails leaves the old file",
         [&] {
             old_file("file", 0644);
             limit.emplace(1 << 16);
         },
         "file", std::string(1 << 17, 'x'), "File too large",
         [&] {
             limit.reset();
             expect_file("file", "OLD", 0644);
         },
         {"file"}},
        {"a name that is a folder fails as a plain open", [&] { fs::create_directory(Path("file")); }, "file", "NEW",
         "Is a directory", [&] { EXPECT_TRUE(fs::is_directory(Path("file"))); }, {"file"}},
        {"a link that leads nowhere stays so when the write through it fails",
         [&] {
             fs::create_directory(Path("sub"));
             link("file", "sub/made");
             limit.emplace(1 << 16);
         },
         "file", std::string(1 << 17, 'x'), "File too large",
         [&] {
             limit.reset();
             EXPECT_EQ(fs::read_symlink(Path("file")), "sub/made");
             EXPECT_TRUE(fs::is_empty(Path("sub")));
         },
         {"file", "sub"}},
        {"a link to a device that fails the write stays", [&] { link("file", "/dev/full"); }, "file", "NEW",
         "No space left on device", [&] { EXPECT_EQ(fs::read_symlink(Path("file")), "/dev/full"); }, {"file"}},
        {"a file whose folder leaves no room for a new file's name within PATH_MAX is written in place",
         [&] {
             deep = DeepFolder(temp_.Dir().string(), PATH_MAX - 10);
             std::ofstream(Path(deep + "/f")) << "OLD";
             inode = StatOf(Path(deep + "/f")).st_ino;
             link("file", deep + "/f");
         },
         "file", "NEW", "",
         [&] {
             EXPECT_EQ(ReadWholeFile(Path(deep + "/f")), "NEW");
             EXPECT_EQ(StatOf(Path(deep + "/f")).st_ino, inode);
             EXPECT_EQ(FolderNames(Path(deep)), std::set<std::string>{"f"});
         },
         {"file", "deep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : FolderNames(temp_.Dir().string())) fs::remove_all(Path(name));
        c.before();
        {
            ReplacingFile file(Path(c.name));
            EXPECT_EQ(file.Write(c.bytes) && file.Commit(), *c.reason == '\0');
            EXPECT_EQ(file.Reason(), c.reason);
            file.RemoveCutShort();  // as the dump writer does after a failure
        }
        c.check();
        EXPECT_EQ(FolderNames(temp_.Dir().string()), c.names);
    }
}

// A replaced file keeps its owner and group: one written for a user by
// root stays the user's. Only root can give a file to another user.
TEST_F(Files, AReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0) SKIP_AS_THE_HOST_LACKS() << "only root makes a file of another user";
    ASSERT_TRUE(WriteWholeFile(Path("file"), "OLD"));
    ASSERT_EQ(::chown(Path("file").c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(WriteWholeFile(Path("file"), "NEW"));
    EXPECT_EQ(ReadWholeFile(Path("file")), "NEW");
    EXPECT_EQ(StatOf(Path("file")).st_uid, kNobody);
    EXPECT_EQ(StatOf(Path("file")).st_gid, kNobody);
}

// Where the writer may not make a new file, or not give it the old one's
// owner, the file is written in place as a plain open would; a file it may
// not write is not replaced either. The writer is a user other than root,
// for whom permissions count.
TEST_F(Files, WhereNoNewFileCanTakeTheOldOnesPlaceTheFileIsWrittenInPlace)
{
    struct Case {
        const char* what;
        mode_t folder_mode;
        mode_t file_mode;
        bool owned_by_writer;  // false: root's, which only root can make
        bool written;
        const char* content;   // after the write
    };
    const Case cases[] = {
        {"a folder that cannot be written, holding a file that can", 0555, 0666, true, true, "NEW"},
        {"a file that cannot be written, in a folder that can", 0777, 0444, true, false, "OLD"},
        {"a file whose owner the writer cannot give a new file", 0777, 0666, false, true, "NEW"},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.owned_by_writer && !root) continue;
        const std::string folder = Path(std::to_string(&c - cases));
        const std::string name = folder + "/file";
        fs::create_directory(folder);
        ASSERT_TRUE(WriteWholeFile(name, "OLD"));
        if (root && c.owned_by_writer) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(::chown(name.c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(name.c_str(), c.file_mode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
        const struct stat before = StatOf(name);
        EXPECT_EQ(InChildAsAUser([&] {
                      ReplacingFile file(name);
                      const bool written = file.Write("NEW") && file.Commit();
                      return written == c.written && file.Reason() == (c.written ? "" : "Permission denied");
                  }),
                  true);
        ::chmod(folder.c_str(), 0755);  // so that the folder can be read and removed
        EXPECT_EQ(ReadWholeFile(name), c.content);
        EXPECT_EQ(StatOf(name).st_ino, before.st_ino);  // the same file
        EXPECT_EQ(StatOf(name).st_uid, before.st_uid);
        EXPECT_EQ(FolderNames(folder), std::set<std::string>{"file"});
    }
}

// A writer killed at any moment leaves the old file or the new one, whole.
// A child replaces the file with the content it does not hold (of another
// length), and is killed at each step of that in turn: as it enters each
// system call, and halfway through each long write (killed_at_a_step.h),
// until a run ends by itself. Kills before the rename and kills after it
// are both seen, whatever the load of the machine.
TEST_F(Files, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    const std::string contents[2] = {std::string(2 << 20, 'a'), std::string((2 << 20) + 1, 'b')};
    const std::string name = Path("file");
    ASSERT_TRUE(WriteWholeFile(name, contents[0]));
    std::string buffer(contents[1].size(), '\0');
    int held = 0;  // the content the file holds
    bool kept = false;
    bool taken = false;
    for (int step = 0;; ++step) {
        ASSERT_LT(step, kMostSteps) << "the writer never ended by itself";
        const int next = 1 - held;
        const StepKill run = test_support::KilledAtStep(step, [] { return true; },
                                                        [&] { return WriteWholeFile(name, contents[next]); });
        if (run.end == StepKill::End::kNoTracing) GTEST_SKIP() << run.what;
        if (run.end == StepKill::End::kTracingRefused) SKIP_AS_THE_HOST_LACKS() << run.what;
        const bool done = run.end == StepKill::End::kDone;
        ASSERT_TRUE(done || run.end == StepKill::End::kKilled) << "step " << step << ": " << run.what;
        ASSERT_TRUE(HoldsOneWhole(name, contents, buffer))
            << "step " << step << ", " << run.what << ": " << fs::file_size(name) << " bytes";
        if (fs::file_size(name) == contents[next].size()) {
            taken = true;
            held = next;
        } else {
            ASSERT_FALSE(done) << "the writer ended, but the file holds the old content";
            kept = true;
        }
        // The new file of a killed writer stays behind, as after a power cut.
        for (const std::string& left : FolderNames(temp_.Dir().string())) {
            if (left != "file") fs::remove(Path(left));
        }
        if (done) break;
    }
    EXPECT_TRUE(kept) << "no kill came before a rename";
    EXPECT_TRUE(taken) << "no kill came after a rename";
}

// A writer killed at any step of a write in place (in a folder that makes
// no new file for it): while the old bytes become zeros, while the text
// goes in, after it. The file holds its old bytes, some of them zeros, or
// the new ones followed by zeros, or the new text whole: never new bytes
// followed by old ones, and never fewer bytes than the shorter text, the
// file keeping its blocks until its text is in. The writer is killed at
// each step in turn (killed_at_a_step.h), until a run ends by itself; the
// texts take a few pieces of zeros each.
TEST_F(Files, AWriterKilledAtAnyStepOfAWriteInPlaceNeverLeavesNewBytesBeforeOldOnes)
{
    const std::string folder = Path("kept");
    const std::string name = folder + "/orvane.ini";
    fs::create_directory(folder);
    struct Case {
        std::size_t old_size;
        std::size_t new_size;
    };
    const Case cases[] = {{300'000, 200'000}, {200'000, 300'000}};
    std::set<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.old_size) + " bytes, then " + std::to_string(c.new_size));
        const std::string old_text(c.old_size, 'o');
        const std::string text(c.new_size, 'n');
        const std::size_t shorter = std::min(c.old_size, c.new_size);
        for (int step = 0;; ++step) {
            ASSERT_LT(step, kMostSteps) << "the writer never ended by itself";
            ::chmod(folder.c_str(), 0755);
            std::ofstream(name, std::ios::binary | std::ios::trunc) << old_text;
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(name.c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
            const StepKill run =
                test_support::KilledAtStep(step, test_support::BecomeAUser, [&] { return WriteWholeFile(name, text); });
            if (run.end == StepKill::End::kNoTracing) GTEST_SKIP() << run.what;
            if (run.end == StepKill::End::kTracingRefused) SKIP_AS_THE_HOST_LACKS() << run.what;
            const bool done = run.end == StepKill::End::kDone;
            ASSERT_TRUE(done || run.end == StepKill::End::kKilled) << "step " << step << ": " << run.what;
            SCOPED_TRACE("step " + std::to_string(step) + ", " + run.what);

            const std::optional<std::string> held = ReadWholeFile(name);
            ASSERT_TRUE(held);
            const std::string runs = RunsOf(*held);
            seen.insert(runs);
            const std::set<std::string> allowed = {"o", "z o", "z", "n z", "n"};
            EXPECT_TRUE(allowed.contains(runs)) << runs;
            EXPECT_GE(held->size(), shorter) << runs;
            if (done) {
                EXPECT_EQ(*held, text);
            }
            ::chmod(folder.c_str(), 0755);
            EXPECT_EQ(FolderNames(folder), std::set<std::string>{"orvane.ini"});
            if (done) break;
        }
    }
    // Kills within the zeros and within the text must both have been seen.
    EXPECT_TRUE(seen.contains("z o")) << "no kill came while the old bytes became zeros";
    EXPECT_TRUE(seen.contains("n z")) << "no kill came while the text went in";
}
