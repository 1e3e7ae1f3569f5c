#pragma once
// A Windows program receives one command line, which its C runtime splits
// into arguments again. Built here from an argument list, so that every
// argument arrives as it was, blanks, quotes and backslashes included.

#include <string>
#include <vector>

namespace platform {

// The command line for argv (UTF-8): the program as CreateProcess reads it,
// quoted when it holds a blank; every other argument quoted by the rules of
// CommandLineToArgvW and the Microsoft C runtime.
std::string WindowsCommandLine(const std::vector<std::string>& argv);

}  // namespace platform
