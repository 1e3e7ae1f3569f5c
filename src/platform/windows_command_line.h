#pragma once
// A Windows program receives one command line, which its C runtime splits
// into arguments again. Built here from an argument list, so that every
// argument arrives as it was, blanks, quotes and backslashes included.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The command line for argv (UTF-8): the program as CreateProcess reads it,
// named with backslashes (it is always a path) and quoted when it holds a
// blank; every other argument as it is, quoted by the rules of
// CommandLineToArgvW and the Microsoft C runtime.
std::string WindowsCommandLine(const std::vector<std::string>& argv);

// A path with the folder separator Windows programs expect: each '/' as a
// backslash (many take a word that starts with '/' for an option).
std::string WindowsPath(std::string_view path);

}  // namespace platform
