#pragma once
// Starting other programs, always from an argument list (never a shell), so
// that no file name or setting can change what is run.

#include <string>
#include <vector>

namespace platform {

// Runs a program found on PATH (or by path) with the given arguments and
// waits for it, with the console flushed first. Returns its exit status
// (128 + the signal when a signal ended it), or -1 when it could not start.
int RunAndWait(const std::vector<std::string>& argv);

// Starts a program without waiting for it and without leaving a zombie; its
// standard input and output are /dev/null, so it neither reads the console
// nor writes into it. False when it could not start.
bool StartDetached(const std::vector<std::string>& argv);

// A file or folder name as another program takes it in its arguments, with
// the system's folder separator: on Linux '/' (a typed backslash stands for
// one), on Windows a backslash. Only for arguments that are names: a slash
// in any other argument may mean something else.
std::string PathForProgram(const std::string& name);

// The editor that stands for the default editor: $VISUAL, then $EDITOR,
// then the system's own: "vi", on Windows Notepad.
std::string DefaultEditor();

// The default editor as an argument list: DefaultEditor() split at blanks
// (as in EDITOR="emacs -nw"); nothing else in it is interpreted.
std::vector<std::string> DefaultEditorCommand();

// Opens a document with the desktop's handler (xdg-open; on Windows the
// program the file type is associated with) without waiting.
// False when the document is not a readable file or no handler could be
// started.
bool OpenWithDesktop(const std::string& path);

}  // namespace platform
