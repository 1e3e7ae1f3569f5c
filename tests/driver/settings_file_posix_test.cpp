// The settings file on Linux, with real files that are there but cannot be
// read at once: one the user may not read, and one another program holds a
// write lease on (a Samba or NFS server for a client that has it open).
// Neither is ever written over; the leased one is read once the lease is
// let go.

#include <fcntl.h>
#include <grp.h>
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

#include "driver/settings_file.h"
#include "driver_test_support.h"
#include "support/child_process.h"
#include "support/set_env.h"

namespace {

using driver_test::DriverTest;
using driver_test::TempDir;

constexpr uid_t kNobodyUser = 65534;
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
    TempDir dir_;
};

// A file the user may write but not read: the start uses the defaults and
// says why, and neither the start nor Exit writes over it. Root reads any
// file, so when the tests run as root the program's part runs in a child
// that has become the user nobody, who owns the folder and the file.
TEST_F(SettingsOnLinux, AFileThatCannotBeReadIsNeverWrittenOver)
{
    const std::string folder = dir_.Path("home");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string name = folder + "/orvane.ini";
    dir_.Write("home/orvane.ini", kUsersFile);
    ASSERT_EQ(::chmod(name.c_str(), 0200), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(folder.c_str(), kNobodyUser, kNobodyUser), 0);
        ASSERT_EQ(::chown(name.c_str(), kNobodyUser, kNobodyUser), 0);
    }

    const test_support::ReportingChild child = test_support::ForkReporting([&](int report) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyUser) != 0 || ::setuid(kNobodyUser) != 0)) {
            return 2;
        }
        test_support::SetEnv("LANG", "C.UTF-8");
        std::string said;
        {
            platform::ScopedConsoleCapture out;
            ReadIni(name);
            said += out.Text();
            out.Clear();
            pSessionData->ModeStr = "NA";  // a change made in the session
            for (int lang : {1, 0}) {
                pSessionData->LangIndex = lang;
                WriteIni(name);
            }
            said += out.Text();
        }
        (void)!::write(report, said.data(), said.size());
        return 0;
    });
    ASSERT_GE(child.pid, 0);
    const std::string said = ReadAllOf(child.reports);
    ::close(child.reports);
    ASSERT_TRUE(test_support::ExitedWith(test_support::WaitForChild(child.pid, std::chrono::seconds(10)), 0));

    EXPECT_EQ(said, "Settings file " + name + ": cannot be read (Permission denied). The default settings are used.\n"
                    "The settings were not saved; the settings file " + name +
                    " is kept as it is. It cannot be read (Permission denied).\n"
                    "設定を保存しませんでした。設定ファイル " + name +
                    " はそのままです。読み込めません（Permission denied）。\n");
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    EXPECT_EQ(dir_.Read("home/orvane.ini"), kUsersFile);
    EXPECT_EQ(test_support::FolderNames(folder), std::set<std::string>{"orvane.ini"});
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

}  // namespace
