#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows_command_line.h"

using platform::WindowsCommandLine;

TEST(WindowsCommandLine, QuotesOnlyWhatNeedsIt)
{
    struct Case {
        std::vector<std::string> argv;
        std::string line;
    };
    const Case cases[] = {
        {{}, ""},
        {{"notepad.exe", "src/pn100.txt"}, "notepad.exe src/pn100.txt"},
        {{"C:\\Program Files\\Ed\\ed.exe", "a b"}, "\"C:\\Program Files\\Ed\\ed.exe\" \"a b\""},
        {{"ed", ""}, "ed \"\""},
        {{"ed", "say \"hi\""}, "ed \"say \\\"hi\\\"\""},
        // Backslashes double only before a quote, the closing one included.
        {{"ed", "C:\\a b\\"}, "ed \"C:\\a b\\\\\""},
        {{"ed", "C:\\dir\\file.txt"}, "ed C:\\dir\\file.txt"},
        {{"ed", "a\\\\\"b"}, "ed \"a\\\\\\\\\\\"b\""},
        {{"ed", "tab\there"}, "ed \"tab\there\""},
        {{"ed", "\xE6\x97\xA5\xE6\x9C\xAC.txt"}, "ed \xE6\x97\xA5\xE6\x9C\xAC.txt"},
        // The program is a path, named with backslashes; other arguments
        // keep their slashes (an option such as /c among them).
        {{"Z:/tools/ed.exe", "/c", "src/a.txt"}, "Z:\\tools\\ed.exe /c src/a.txt"},
        {{"C:/Program Files/ed.exe"}, "\"C:\\Program Files\\ed.exe\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsCommandLine(c.argv), c.line) << c.line;
    }
}
