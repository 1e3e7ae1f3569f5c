#include "platform/windows_command_line.h"

namespace platform {
namespace {

void AppendQuoted(std::string& line, const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += argument;
        return;
    }
    // Backslashes count only before a quote: then each stands doubled, and
    // one more escapes the quote; the closing quote counts as such a quote.
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            line.append(backslashes * 2 + 1, '\\');
        } else {
            line.append(backslashes, '\\');
        }
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

}  // namespace

std::string WindowsPath(std::string_view path)
{
    std::string native(path);
    for (char& c : native) {
        if (c == '/') c = '\\';
    }
    return native;
}

std::string WindowsCommandLine(const std::vector<std::string>& argv)
{
    std::string line;
    if (argv.empty()) return line;
    // The program's name ends at the first blank unless quoted, and knows no
    // escapes (a file name holds no quote).
    const std::string program = WindowsPath(argv.front());
    if (program.empty() || program.find_first_of(" \t") != std::string::npos) {
        line += '"' + program + '"';
    } else {
        line += program;
    }
    for (std::size_t i = 1; i < argv.size(); ++i) {
        line += ' ';
        AppendQuoted(line, argv[i]);
    }
    return line;
}

}  // namespace platform
