// The Windows side of the platform layer: bytes on pipes as on Linux,
// Japanese names through the wide functions, programs started from an
// argument list.

#include <gtest/gtest.h>

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/code_pages.h"
#include "platform/codecs.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"
#include "platform/processes.h"
#include "platform/wide_text.h"
#include "platform/windows_command_line.h"
#include "support/set_env.h"

using namespace platform;

namespace {

// A pipe as two C descriptors, in binary mode.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::_pipe(fds, 65536, _O_BINARY | _O_NOINHERIT), 0); }
    ~Pipe()
    {
        for (int fd : fds) {
            if (fd >= 0) ::_close(fd);
        }
    }
    void CloseWriteEnd()
    {
        ::_close(fds[1]);
        fds[1] = -1;
    }
    std::string Drain()
    {
        std::string bytes;
        char buffer[256];
        int got = 0;
        while ((got = ::_read(fds[0], buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
        return bytes;
    }
};

// "日本語" in UTF-8: a folder and file name no ANSI code page but 932 has.
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";

// Now and then Wine fails to start a program at all (cmake/wine-run.sh and
// the e2e harness start theirs again for it); started from a test, such a
// program shows as RunAndWait's -1. A program that must start is started
// again, after a moment, at most twice, as those do, and the error stream
// says so with Windows' error code.
int RunAndWaitForAProgramThatStarts(const std::vector<std::string>& argv)
{
    int status = RunAndWait(argv);
    for (int again = 1; status == -1 && again <= 2; ++again) {
        std::fprintf(stderr, "%s did not start (error %lu), starting it again (try %d)\n", argv.front().c_str(),
                     static_cast<unsigned long>(::GetLastError()), again);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        status = RunAndWait(argv);
    }
    return status;
}

}  // namespace

TEST(WindowsConsole, APipeGetsUtf8WithBareLineFeeds)
{
    Pipe pipe;
    {
        ConsoleSink sink(pipe.fds[1], "UTF-8");
        sink << Cp932("\x83\x47\x83\x89\x81\x5B") << u"\u3042" << "A" << platform::endl << "B\n";
    }
    pipe.CloseWriteEnd();
    EXPECT_EQ(pipe.Drain(), "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC\xE3\x81\x82" "A\nB\n");
    EXPECT_EQ(Console().TerminalEncoding(), "UTF-8");
}

TEST(WindowsConsole, LinesFromAPipeKeepTheirBytesAndEnd)
{
    Pipe pipe;
    // Ctrl+Z ends an answer only at a console: in a pipe it is text.
    const std::string typed = "1\r\n" + kJapanese + "\nab\x1A" "cd\r\n\x1A\nlast";
    ASSERT_EQ(::_write(pipe.fds[1], typed.data(), static_cast<unsigned>(typed.size())), static_cast<int>(typed.size()));
    pipe.CloseWriteEnd();
    auto previous = Input().SetSource(DescriptorSource(pipe.fds[0]));
    EXPECT_EQ(Input().ReadLine(80), "1");
    EXPECT_EQ(Input().ReadLine(80), kJapanese);
    EXPECT_EQ(TerminalTextToUtf16(kJapanese), u"\u65E5\u672C\u8A9E");
    EXPECT_EQ(Input().ReadLine(80), "ab\x1A" "cd");
    EXPECT_EQ(Input().ReadLine(80), "\x1A");
    EXPECT_EQ(Input().ReadLine(80), "last");
    EXPECT_EQ(Input().ReadLine(80), std::nullopt);
    EXPECT_TRUE(Input().AtEnd());
    Input().SetSource(std::move(previous));
}

TEST(WindowsConsole, RedirectedTextNotInUtf8IsReadInTheAnsiCodePage)
{
    // The rule itself is tested on every system with code page 932; here
    // the system's own code pages and the one the system has.
    EXPECT_EQ(AnsiCodePage(), ::GetACP());
    EXPECT_EQ(CodePageToUtf16("caf\xE9", 1252, false), u"caf\u00E9");
    // Korean (949) has double-byte characters too: a lead byte alone at the
    // end is no text, and a cut drops it.
    EXPECT_EQ(CodePageToUtf16("\xB0\xA1", 949, false), u"\uAC00");
    EXPECT_EQ(CodePageToUtf16("\xB0\xA1\xB0", 949, false), std::nullopt);
    EXPECT_EQ(CompleteCodePageLength("\xB0\xA1\xB0", 949), 2u);
    EXPECT_EQ(DecodeTypedText("\xB0\xA1\xB0", "UTF-8", 949, true), u"\uAC00");
    EXPECT_EQ(CodePageToUtf16("x", 12345, true), std::nullopt);  // no such code page

    // Typed names become UTF-8, whatever the code page.
    const std::string nihon = "\x93\xFA\x96\x7B";  // Shift-JIS
    EXPECT_EQ(TypedFileName(kJapanese), kJapanese);
    EXPECT_TRUE(IsValidUtf8(TypedFileName(nihon)));
    if (::GetACP() == 932) {
        EXPECT_EQ(TypedFileName(nihon), kJapanese.substr(0, 6));
        EXPECT_EQ(TerminalTextToUtf16(nihon), u"\u65E5\u672C");
        EXPECT_EQ(TerminalTextEncodings(), "UTF-8 / CP932");
    }
}

TEST(WindowsFiles, JapaneseFolderAndFileNames)
{
    const auto temp = MakeTemporaryFolder();
    ASSERT_TRUE(temp.has_value());
    ASSERT_TRUE(std::filesystem::exists(NativeFilePath(*temp)));
    const std::string folder = *temp + "/" + kJapanese;
    ASSERT_TRUE(::CreateDirectoryW(ToWide(folder).c_str(), nullptr));
    const std::string file = folder + "\\" + kJapanese + ".txt";
    ASSERT_TRUE(WriteWholeFile(file, "A\r\nB\n\x1A" "C"));
    EXPECT_TRUE(IsReadableRegularFile(file));
    EXPECT_EQ(ReadWholeFile(file), std::string("A\r\nB\n\x1A" "C"));  // bytes, no text mode
    {
        std::ofstream out(NativeFilePath(folder + "/dump.txt"), std::ios::binary);
        out << "x\n";
    }
    EXPECT_EQ(ReadWholeFile(folder + "/dump.txt"), "x\n");
    const auto entries = ListFolder(folder);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].name, "dump.txt");
    EXPECT_EQ((*entries)[1].name, kJapanese + ".txt");
    EXPECT_EQ((*entries)[1].size, 7u);
    EXPECT_GT((*entries)[1].modified, 1'600'000'000);
    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(std::filesystem::exists(NativeFilePath(file)));
    EXPECT_TRUE(RemoveFolderTree(*temp));
    EXPECT_FALSE(std::filesystem::exists(NativeFilePath(*temp)));
}

TEST(WindowsFiles, WhyAFileCannotBeRead)
{
    const auto temp = MakeTemporaryFolder();
    ASSERT_TRUE(temp.has_value());
    struct Case {
        std::string name;
        bool missing;
        const char* reason;
    };
    const Case cases[] = {
        {*temp + "/missing.txt", true, "No such file or directory"},
        {*temp + "/missing/x.txt", true, "No such file or directory"},
        {*temp + std::string(1, '\0') + "/x.txt", false, "Invalid argument"},  // not the folder cut short
        {*temp, false, "Is a directory"},
        {"NUL", false, "Not a regular file (a device)"},
    };
    for (const Case& c : cases) {
        ReadProblem problem;
        EXPECT_EQ(ReadWholeFile(c.name, problem), std::nullopt) << c.name;
        EXPECT_EQ(problem.missing, c.missing) << c.name;
        EXPECT_EQ(problem.reason, c.reason) << c.name;
    }
    EXPECT_TRUE(RemoveFolderTree(*temp));
}

// What is at a name, found without a right to read it: a file another
// program holds sharing nothing is a file still, and a device or a pipe is
// what it is.
TEST(WindowsFiles, WhatANameHolds)
{
    const auto temp = MakeTemporaryFolder();
    ASSERT_TRUE(temp.has_value());
    const std::string file = *temp + "/file.ini";
    ASSERT_TRUE(WriteWholeFile(file, "x"));
    const HANDLE held = ::CreateFileW(ToWide(file).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string pipe = "\\\\.\\pipe\\orvane-" + std::to_string(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(ToWide(pipe).c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0,
                                             nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    struct Case {
        std::string name;
        NameHolds holds;
    };
    const Case cases[] = {
        {file, NameHolds::kRegularFile},
        {*temp, NameHolds::kFolder},
        {*temp + "/missing.ini", NameHolds::kNothing},
        {*temp + "/missing/x.ini", NameHolds::kNothing},
        {"NUL", NameHolds::kDevice},
        {pipe, NameHolds::kFifo},
    };
    for (const Case& c : cases) {
        std::string reason = "old";
        EXPECT_EQ(WhatNameHolds(c.name, reason), c.holds) << c.name;
        EXPECT_EQ(reason, "") << c.name;
    }
    std::string reason;
    EXPECT_EQ(WhatNameHolds(*temp + std::string(1, '\0') + "/x.ini", reason), NameHolds::kOther);
    EXPECT_EQ(reason, "Invalid argument");
    ::CloseHandle(server);
    ::CloseHandle(held);
    EXPECT_TRUE(RemoveFolderTree(*temp));
}

TEST(WindowsFiles, AFolderThatIsALinkIsWhatTheLinkLeadsTo)
{
    const auto temp = MakeTemporaryFolder();
    ASSERT_TRUE(temp.has_value());
    ASSERT_TRUE(::CreateDirectoryW(ToWide(*temp + "/sub").c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(*temp + "/sub/x.txt", "x"));
    const auto link = [&](const char* name, const char* target, DWORD flags) {
        const std::wstring path = ToWide(*temp + "\\" + name);
        if (!::CreateSymbolicLinkW(path.c_str(), ToWide(*temp + "\\" + target).c_str(),
                                   flags | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
            return false;
        }
        // Wine's CreateSymbolicLinkW says it made the link and makes none.
        const DWORD own = ::GetFileAttributesW(path.c_str());
        return own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    };
    if (!link("to-file", "sub\\x.txt", 0) || !link("to-folder", "sub", SYMBOLIC_LINK_FLAG_DIRECTORY) ||
        !link("to-nothing", "nothing", SYMBOLIC_LINK_FLAG_DIRECTORY)) {
        EXPECT_TRUE(RemoveFolderTree(*temp));
        GTEST_SKIP() << "this system makes no symbolic link (Wine's CreateSymbolicLinkW makes none)";
    }

    ReadProblem problem;
    EXPECT_EQ(ListFolder(*temp + "/to-file", problem), std::nullopt);
    EXPECT_FALSE(problem.missing);
    EXPECT_FALSE(problem.dangling_link);
    EXPECT_EQ(problem.reason, "Not a directory");

    EXPECT_EQ(ListFolder(*temp + "/to-nothing", problem), std::nullopt);
    EXPECT_FALSE(problem.missing);
    EXPECT_TRUE(problem.dangling_link);

    const auto entries = ListFolder(*temp + "/to-folder", problem);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].name, "x.txt");

    std::string reason;
    EXPECT_EQ(WhatNameHolds(*temp + "/to-file", reason), NameHolds::kRegularFile);
    EXPECT_EQ(WhatNameHolds(*temp + "/to-folder", reason), NameHolds::kFolder);
    EXPECT_EQ(WhatNameHolds(*temp + "/to-nothing", reason), NameHolds::kDanglingLink);
    EXPECT_TRUE(RemoveFolderTree(*temp));
}

TEST(WindowsProcesses, TheCommandLineSplitsBackIntoTheArguments)
{
    const std::vector<std::string> argv = {"C:\\Program Files\\ed.exe", "a b", "", "say \"hi\"", "C:\\a b\\",
                                           "a\\\\\"b", kJapanese + ".txt", "%PATH%", "a&b|c>d"};
    int count = 0;
    wchar_t** split = ::CommandLineToArgvW(ToWide(WindowsCommandLine(argv)).c_str(), &count);
    ASSERT_NE(split, nullptr);
    std::vector<std::string> back;
    for (int i = 0; i < count; ++i) back.push_back(FromWide(split[i]));
    ::LocalFree(split);
    EXPECT_EQ(back, argv);
}

TEST(WindowsProcesses, NamesForOtherProgramsHaveBackslashes)
{
    EXPECT_EQ(PathForProgram("src/my file.txt"), "src\\my file.txt");
    EXPECT_EQ(PathForProgram("src\\my file.txt"), "src\\my file.txt");
    EXPECT_EQ(PathForProgram("Z:/tools/edit.exe"), "Z:\\tools\\edit.exe");
    // A program named with slashes starts as with backslashes.
    EXPECT_EQ(RunAndWaitForAProgramThatStarts({"C:/windows/system32/cmd.exe", "/c", "exit 5"}), 5);
}

TEST(WindowsProcesses, RunAndWaitGivesTheExitStatus)
{
    EXPECT_EQ(RunAndWaitForAProgramThatStarts({"cmd.exe", "/c", "exit 3"}), 3);
    EXPECT_EQ(RunAndWait({"no-such-program-orvane.exe"}), -1);
    EXPECT_EQ(RunAndWait({}), -1);
    EXPECT_FALSE(StartDetached({"no-such-program-orvane.exe"}));
    EXPECT_FALSE(OpenWithDesktop("no-such-help-file.chm"));
}

TEST(WindowsProcesses, NotepadIsTheDefaultEditor)
{
    const char* saved_visual = std::getenv("VISUAL");
    const char* saved_editor = std::getenv("EDITOR");
    ASSERT_EQ(saved_visual, nullptr);
    ASSERT_EQ(saved_editor, nullptr);
    EXPECT_EQ(DefaultEditorCommand(), std::vector<std::string>{"notepad.exe"});
    test_support::SetEnv("EDITOR", "ed -x");
    EXPECT_EQ(DefaultEditorCommand(), (std::vector<std::string>{"ed", "-x"}));
    test_support::UnsetEnv("EDITOR");
}
