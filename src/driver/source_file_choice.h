#pragma once
// Choosing a source file: the name may be typed without its extension.

#include <optional>
#include <string>

// What the file-name input does when no candidate opens but one is there
// (a folder, a FIFO, a file without read permission, a link that loops or
// leads nowhere) or cannot be looked up (a folder on the way loops or
// cannot be searched).
enum class UnreadableFile {
    kNotFound,  // as if it were missing (a text file to edit)
    kPassOn,    // returned, so that the reader says why it cannot be read
};

// Reads a file name from the console (empty lines are passed over) and tries
// it as typed, then with ".txt", ".asl", ".asm", ".cas" and ".casl". The
// first that opens becomes the last source file and is returned in its
// normalised form. When none opens: with kPassOn the first that is not
// missing, else "" (after a notice), as also when the user ends the answer
// with the end key at a terminal. nullopt when nothing is chosen, so that
// the menu comes back: the console input has ended for good, or the name
// was refused (RefuseNameWithNul).
std::optional<std::string> InputSrcFilename(UnreadableFile unreadable = UnreadableFile::kNotFound);

// Whether the named file, trimmed and normalised, is a regular file that
// opens for reading.
bool CanOpenFile(const std::string& name);

// The name as the file-open test takes it: trimmed (NormFilePathA), and
// without a pair of double quotes round it, which a user may type round a
// name holding a blank (no shell ever sees the name, and the quotes would
// only make the file impossible to find).
std::string OpenableFileName(const std::string& name);
