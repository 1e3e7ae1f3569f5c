#pragma once
// What the console sink leaves to each system: the terminal encoding the
// program starts with, and how text reaches a terminal, a file or a pipe.

#include <string>
#include <string_view>

namespace platform {

std::string StartupTerminalEncoding();

// Writes console text (UTF-8) to a file descriptor (1 or 2), all of it:
// converted to the terminal encoding where the system writes bytes to a
// terminal.
void WriteConsoleText(int fd, std::string_view utf8, const std::string& terminal_encoding);

}  // namespace platform
