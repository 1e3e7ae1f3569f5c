#pragma once
// Starting other programs, always from an argument list (never a shell).

#include <string>
#include <vector>

namespace platform {

// Runs a program found on PATH (or by path) with the given arguments and
// waits for it. Returns its exit status, or -1 when it could not start.
int RunAndWait(const std::vector<std::string>& argv);

// Starts a program without waiting for it. False when it could not start.
bool StartDetached(const std::vector<std::string>& argv);

// The editor that stands for the default editor: $VISUAL, then $EDITOR,
// then "vi".
std::string DefaultEditor();

// Opens a document with the desktop's handler (xdg-open) without waiting.
// False when no handler could be started.
bool OpenWithDesktop(const std::string& path);

}  // namespace platform
