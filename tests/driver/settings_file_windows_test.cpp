// The settings file on Windows while another program holds it sharing
// nothing or with every byte locked (an editor, a backup tool): a read
// waits for it about a second, as the save does, and Exit never writes the
// file without what it holds, nor after a start that could not read it.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "driver/settings_file.h"
#include "driver_test_support.h"
#include "platform/wide_text.h"
#include "support/held_file_windows.h"

namespace {

using driver_test::DriverTest;
using driver_test::TempDir;

constexpr const char* kHeldUsersFile = "; my settings\r\n[Mode]\r\nLangStr=ENU\r\nFightFunc=NA\r\n[Mine]\r\nColour=blue\r\n";

class SettingsHeldOnWindows : public DriverTest {
protected:
    // Exit while the file is held for `milliseconds` from the moment it starts.
    void ExitWhileHeldFor(DWORD milliseconds)
    {
        name_ = dir_.Write("orvane.ini", kHeldUsersFile);
        test_support::HeldFile held(name_, 0, milliseconds);
        ASSERT_TRUE(held.Held());
        pSessionData->ModeStr = "WP";  // a change made in the session
        WriteIni(name_);
        ASSERT_TRUE(held.LetGo());
    }

    TempDir dir_;
    std::string name_;
    platform::ScopedConsoleCapture out_;
};

TEST_F(SettingsHeldOnWindows, AHolderOfHalfASecondIsWaitedForAndTheUsersLinesStay)
{
    ExitWhileHeldFor(500);
    EXPECT_EQ(out_.Text(), "");
    const std::string written = dir_.Read("orvane.ini");
    EXPECT_EQ(written.rfind("; my settings\r\n[Mode]\r\nLangStr=ENU\r\nFightFunc=WP\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("\r\n[Mine]\r\nColour=blue\r\n"), std::string::npos) << written;
}

TEST_F(SettingsHeldOnWindows, AHolderOfThreeSecondsLeavesTheFileAsItWasAndSaysSo)
{
    ExitWhileHeldFor(3000);
    EXPECT_EQ(out_.Text(), "The settings were not saved; the settings file " + name_ +
                               " is kept as it is. It cannot be read (Another program is using it).\n");
    EXPECT_EQ(dir_.Read("orvane.ini"), kHeldUsersFile);
    EXPECT_EQ(test_support::FolderNames(dir_.Dir()), std::set<std::string>{"orvane.ini"});
}

// True where a read of bytes another handle has locked is refused, as
// Windows refuses it (Wine lets it through).
bool LockedBytesRefuseAReader(const std::string& name)
{
    const HANDLE file = ::CreateFileW(platform::ToWide(name).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    char byte = 0;
    DWORD got = 0;
    const bool refused = file != INVALID_HANDLE_VALUE && !::ReadFile(file, &byte, 1, &got, nullptr) &&
                         ::GetLastError() == ERROR_LOCK_VIOLATION;
    if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
    return refused;
}

// A holder that locks every byte for half a second is waited for as one
// that shares nothing: the start reads the user's values.
TEST_F(SettingsHeldOnWindows, AFileLockedForHalfASecondIsReadOnceLetGo)
{
    name_ = dir_.Write("orvane.ini", kHeldUsersFile);
    test_support::HeldFile held(name_, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 500, true);
    ASSERT_TRUE(held.Held());
    if (!LockedBytesRefuseAReader(name_)) GTEST_SKIP() << "this system lets a read of locked bytes through";
    ReadIni(name_);
    ASSERT_TRUE(held.LetGo());
    EXPECT_EQ(out_.Text(), "");
    EXPECT_EQ(pSessionData->ModeStr, "NA");
}

// Held at the start past the tries (a second and a half) and let go before
// Exit: Exit could read the file, but the session's settings are the
// defaults, not the user's values, and the file stays as it is.
TEST_F(SettingsHeldOnWindows, AFileHeldAtTheStartAndLetGoBeforeExitKeepsTheUsersLines)
{
    name_ = dir_.Write("orvane.ini", kHeldUsersFile);
    {
        test_support::HeldFile held(name_, 0, 1500);
        ASSERT_TRUE(held.Held());
        ReadIni(name_);
        ASSERT_TRUE(held.LetGo());
    }
    EXPECT_EQ(pSessionData->ModeStr, "WP");
    out_.Clear();
    for (int lang : {1, 0}) {
        pSessionData->LangIndex = lang;
        WriteIni(name_);
    }
    EXPECT_EQ(out_.Text(), "The settings were not saved; the settings file " + name_ +
                               " is kept as it is. It could not be read when the settings were last read (Another "
                               "program is using it).\n"
                               "設定を保存しませんでした。設定ファイル " + name_ +
                               " はそのままです。最後に設定を読み込んだとき、読み込めませんでした（Another program is "
                               "using it）。\n");
    EXPECT_EQ(dir_.Read("orvane.ini"), kHeldUsersFile);
    EXPECT_EQ(test_support::FolderNames(dir_.Dir()), std::set<std::string>{"orvane.ini"});
}

}  // namespace
