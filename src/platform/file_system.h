#pragma once
// File-system services: names are UTF-8 byte strings, as the file system has
// them on Linux; on Windows they are handed to the wide (UTF-16) functions.
// Every operation takes the name through ToNativePath first. Files are read
// and written as bytes, with no line-end translation.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replacing_file.h"

namespace platform {

// Backslashes typed or stored in a name are taken as '/' when opening.
std::string ToNativePath(const std::string& name);

// The name (after ToNativePath) as the standard library's file streams take
// it: on Windows in UTF-16, so that a Japanese name is not read in the ANSI
// code page.
std::filesystem::path NativeFilePath(const std::string& name);

// Why a file or folder could not be read. A name is there when its own
// entry can be looked at: a link that loops or leads nowhere is there too,
// so that the user hears why it cannot be read rather than that it is
// missing. A name that cannot even be looked up (a folder on the way loops
// or cannot be searched) is neither: whether it is there cannot be told.
struct ReadProblem {
    bool missing = false;        // nothing of that name is there
    bool unreachable = false;    // the name cannot be looked up; `reason` says why
    bool dangling_link = false;  // a link to something that is missing
    std::string reason;          // the system's reason ("Permission denied", "Is a directory", ...)
};

// True when the name (after ToNativePath) is an existing regular file that
// can be opened for reading.
bool IsReadableRegularFile(const std::string& name);
// The same, saying why when it cannot be read.
bool IsReadableRegularFile(const std::string& name, ReadProblem& problem);

// What is at a name, a link counting as what it leads to.
enum class NameHolds {
    kNothing,       // nothing of that name is there
    kDanglingLink,  // a link to something that is missing
    kRegularFile,
    kFolder,
    kFifo,    // a FIFO (a named pipe)
    kDevice,  // /dev/null, a terminal; NUL, CON on Windows
    kOther,   // a socket, a link that loops, a name that cannot be looked up
};
// What is at the name, looked at without opening it for reading or writing
// (a FIFO is not waited on, another program's hold refuses nothing); for
// kOther `reason` says what or why.
NameHolds WhatNameHolds(const std::string& name, std::string& reason);

// The whole content of a regular file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name);
// The same, saying why when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name, ReadProblem& problem);

// Removes a file (not a folder); false on failure.
bool RemoveFile(const std::string& name);

// A fresh folder in the system's temporary folder ($TMPDIR, else /tmp; on
// Windows the user's own, GetTempPath), open to its owner only; nullopt when
// none can be made.
std::optional<std::string> MakeTemporaryFolder();

// Removes a folder and everything in it; false when something remains.
bool RemoveFolderTree(const std::string& name);

// The working directory, or "" when it cannot be read.
std::string CurrentDirectory();

struct FolderEntry {
    std::string name;
    bool is_folder = false;
    unsigned long long size = 0;
    long long modified = 0;  // seconds since the epoch
};

// The entries of a folder without "." and "..", sorted by name (bytewise);
// nullopt when it cannot be listed. An empty name lists the working folder.
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name);
// The same, saying why when the folder cannot be listed.
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name, ReadProblem& problem);

}  // namespace platform
