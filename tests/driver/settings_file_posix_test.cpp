// The settings file on Linux, with real files that are there but cannot be
// read at once: one the user may not read, and one another program holds a
// write lease on (a Samba or NFS server for a client that has it open).
// Neither is ever written over, nor is the first at Exit once it can be
// read (the session did not read it); the leased one is read once the lease
// is let go. The user may delete the first with items 85 and 88.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "driver/menu_commands.h"
#include "driver/settings_file.h"
#include "driver_test_support.h"
#include "platform/console_input.h"
#include "platform/file_system.h"
#include "support/as_a_user.h"
#include "support/child_process.h"
#include "support/host_lacks.h"
#include "support/loop_volume.h"
#include "support/set_env.h"

namespace {

using driver_test::DriverTest;
using driver_test::TempDir;

constexpr int kLeaseNotGranted = 9;

// A user's own file: a comment, a key of the user's and values of the
// program's that differ from the defaults.
constexpr const char* kUsersFile = "; my settings\n[Mode]\nLangStr=ENU\nFightFunc=NA\n[Mine]\nColour=blue\n";

// Everything the reading end of a pipe gives until the writer closes it,
// within a time limit.
std::string ReadAllOf(int fd)
{
    std::string text;
    char buffer[4096];
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 10'000) == 1) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// A write lease is granted only while no one else has the file open: the
// reader that has just been let in may still have it, for a moment.
bool TakeWriteLease(int fd)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) return true;
        if (errno != EAGAIN) return false;
        ::usleep(10'000);
    }
    return false;
}

class SettingsOnLinux : public DriverTest {
protected:
    // Runs `body` in a child as the user nobody where the tests run as root
    // (root reads and writes any file), in English at the start; what the
    // program printed, or nullopt where nobody cannot reach `folder_` (a
    // folder of root's own on the way to the temporary folder).
    template <typename Body>
    std::optional<std::string> AsTheOwner(Body body)
    {
        constexpr int kCannotReach = 3;
        const test_support::ReportingChild child = test_support::ForkReporting([&](int report) {
            if (!test_support::BecomeAUser()) return 2;
            if (::access(folder_.c_str(), X_OK) != 0) return kCannotReach;
            test_support::SetEnv("LANG", "C.UTF-8");
            std::string said;
            {
                platform::ScopedConsoleCapture out;
                body();
                said = out.Text();
            }
            (void)!::write(report, said.data(), said.size());
            return 0;
        });
        if (child.pid < 0) {
            ADD_FAILURE() << "no child";
            return "";
        }
        const std::string said = ReadAllOf(child.reports);
        ::close(child.reports);
        const std::optional<int> status = test_support::WaitForChild(child.pid, std::chrono::seconds(10));
        if (test_support::ExitedWith(status, kCannotReach)) return std::nullopt;
        EXPECT_TRUE(test_support::ExitedWith(status, 0));
        return said;
    }

    TempDir dir_;
    const bool root_ = ::geteuid() == 0;
    std::string folder_;  // the settings file's folder, which the user nobody owns where the tests run as root
};

// The settings file in the folder `home`, with the user's own file that its
// user may write but not read, which the program's part writes as its
// owner.
class UnreadableSettingsOnLinux : public SettingsOnLinux {
protected:
    void SetUp() override
    {
        SettingsOnLinux::SetUp();
        folder_ = dir_.Path("home");
        ASSERT_EQ(::mkdir(folder_.c_str(), 0700), 0);
        name_ = dir_.Write("home/orvane.ini", kUsersFile);
        ASSERT_EQ(::chmod(name_.c_str(), 0200), 0);
        if (root_) {
            // The temporary folder is searchable by nobody whatever the
            // umask made of it.
            ASSERT_EQ(::chmod(dir_.Dir().c_str(), 0711), 0);
            ASSERT_EQ(::chown(folder_.c_str(), test_support::kNobody, test_support::kNobody), 0);
            ASSERT_EQ(::chown(name_.c_str(), test_support::kNobody, test_support::kNobody), 0);
        }
    }

    // The user's file as it is now (read as root, or after giving the right
    // to read it back).
    std::string UsersFile()
    {
        ::chmod(name_.c_str(), 0600);
        return dir_.Read("home/orvane.ini");
    }

    std::string name_;
};

// The start uses the defaults and says why, and Exit never writes over the
// file: neither while it still cannot be read, nor once the user has given
// back the right to read it during the session (the session's settings are
// the defaults, not the user's values).
TEST_F(UnreadableSettingsOnLinux, AFileThatCannotBeReadAtTheStartIsNeverWrittenOver)
{
    struct Case {
        mode_t mode_at_exit;
        std::string english;
        std::string japanese;
    };
    const Case cases[] = {
        {0200, "It cannot be read (Permission denied).", "読み込めません（Permission denied）。"},
        {0600, "It could not be read when the settings were last read (Permission denied).",
         "最後に設定を読み込んだとき、読み込めませんでした（Permission denied）。"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(::chmod(name_.c_str(), 0200), 0);
        const std::optional<std::string> said = AsTheOwner([&] {
            ReadIni(name_);
            ::chmod(name_.c_str(), c.mode_at_exit);
            pSessionData->ModeStr = "NA";  // a change made in the session
            for (int lang : {1, 0}) {
                pSessionData->LangIndex = lang;
                WriteIni(name_);
            }
        });
        if (!said) SKIP_AS_THE_HOST_LACKS() << "the user nobody cannot reach " << folder_;
        EXPECT_EQ(*said, "Settings file " + name_ + ": cannot be read (Permission denied). The default settings are "
                         "used.\nThe settings were not saved; the settings file " + name_ + " is kept as it is. " +
                         c.english + "\n設定を保存しませんでした。設定ファイル " + name_ + " はそのままです。" +
                         c.japanese + "\n");
        EXPECT_EQ(UsersFile(), kUsersFile) << c.mode_at_exit;
        EXPECT_EQ(test_support::FolderNames(folder_), std::set<std::string>{"orvane.ini"});
    }
}

// Items 85 and 88 ask about a file that cannot be read and delete it on
// "y"; then nothing of the user's is left to keep, and Exit writes the
// session's settings.
TEST_F(UnreadableSettingsOnLinux, AFileThatCannotBeReadIsDeletedWhenTheUserSaysSo)
{
    const std::optional<std::string> said = AsTheOwner([&] {
        ReadIni(name_);
        platform::ScopedConsoleInput in("y\n");
        DeleteSettingsFileAsked(name_);
        pSessionData->ModeStr = "NA";  // a change made in the session
        WriteIni(name_);
    });
    if (!said) SKIP_AS_THE_HOST_LACKS() << "the user nobody cannot reach " << folder_;
    EXPECT_EQ(*said, "Settings file " + name_ + ": cannot be read (Permission denied). The default settings are used.\n" +
                     name_ + ", Delete (y/N)? ");
    EXPECT_NE(UsersFile().find("FightFunc=NA\n"), std::string::npos);
}

// Another program holds a write lease on the file at the start and again at
// Exit, and lets it go a moment after the kernel tells it that the file is
// wanted: both reads wait for it, so the user's own lines are read at the
// start and kept at Exit.
TEST_F(SettingsOnLinux, AFileLeasedByAnotherProgramIsReadOnceTheLeaseIsLetGo)
{
    const std::string name = dir_.Write("orvane.ini", kUsersFile);
    const test_support::ReportingChild holder = test_support::ForkReporting([&](int report) {
        sigset_t lease_break;
        sigemptyset(&lease_break);
        sigaddset(&lease_break, SIGIO);  // what the kernel sends the holder when an open needs the file
        ::sigprocmask(SIG_BLOCK, &lease_break, nullptr);
        for (int time = 0; time < 2; ++time) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || !TakeWriteLease(fd)) return kLeaseNotGranted;
            (void)!::write(report, "l", 1);
            const timespec limit{10, 0};
            if (::sigtimedwait(&lease_break, nullptr, &limit) != SIGIO) return 1;
            ::usleep(200'000);
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            ::close(fd);
        }
        return 0;
    });
    ASSERT_GE(holder.pid, 0);
    const auto await_lease = [&] {
        if (test_support::AwaitByte(holder.reports)) return true;
        ::close(holder.reports);
        return false;
    };
    if (!await_lease()) {
        const std::optional<int> status = test_support::WaitForChild(holder.pid, std::chrono::seconds(5));
        if (test_support::ExitedWith(status, kLeaseNotGranted)) {
            GTEST_SKIP() << "no write lease can be taken on this file system";
        }
        FAIL() << "the holder did not take the lease";
    }

    platform::ScopedConsoleCapture out;
    ReadIni(name);
    EXPECT_EQ(pSessionData->ModeStr, "NA");
    const bool leased_again = await_lease();
    pSessionData->ModeStr = "WP";  // a change made in the session
    WriteIni(name);
    if (leased_again) ::close(holder.reports);
    EXPECT_TRUE(leased_again);
    EXPECT_TRUE(test_support::ExitedWith(test_support::WaitForChild(holder.pid, std::chrono::seconds(10)), 0))
        << "a lease was not broken";
    EXPECT_EQ(out.Text(), "");
    // The user's comment, key and section stay; the program's value changes.
    const std::string written = dir_.Read("orvane.ini");
    EXPECT_EQ(written.rfind("; my settings\n[Mode]\nLangStr=ENU\nFightFunc=WP\n", 0), 0u) << written;
    EXPECT_NE(written.find("\n[Mine]\nColour=blue\n"), std::string::npos) << written;
}

// The user's settings in a folder of the user's own on a full volume whose
// last blocks only root may take (ext2, -m 5), filled by root: Exit with
// nothing changed in the session leaves the file as it was, and says
// nothing. Written again, the same bytes would be lost: the cut at the
// first new byte frees the file's blocks into root's reserve, out of the
// user's reach.
TEST_F(SettingsOnLinux, ExitWithNothingChangedLeavesTheSettingsOnAFullVolumeAsTheyWere)
{
    folder_ = dir_.Path("volume");
    const auto volume = test_support::LoopVolume::Ext2(dir_.Path("volume.img"), folder_, 1024, 5);
    if (!volume.Mounted()) SKIP_AS_THE_HOST_LACKS() << volume.Why();
    const std::string name = folder_ + "/orvane.ini";
    WriteDefaultIni(name);
    const std::optional<std::string> before = platform::ReadWholeFile(name);
    ASSERT_TRUE(before);
    ASSERT_EQ(::chmod(dir_.Dir().c_str(), 0711), 0);
    ASSERT_EQ(::chown(folder_.c_str(), test_support::kNobody, test_support::kNobody), 0);
    ASSERT_EQ(::chown(name.c_str(), test_support::kNobody, test_support::kNobody), 0);
    test_support::FillUpToTheLastBlock(folder_);

    const std::optional<std::string> said = AsTheOwner([&] {
        ReadIni(name);
        WriteIni(name);
    });
    if (!said) SKIP_AS_THE_HOST_LACKS() << "the user nobody cannot reach " << folder_;
    EXPECT_EQ(*said, "");
    EXPECT_EQ(platform::ReadWholeFile(name), before);
}

}  // namespace
