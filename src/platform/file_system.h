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

#include "platform/termination_hold.h"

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

// The whole content of a regular file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name);
// The same, saying why when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name, ReadProblem& problem);

// How far a replacing file's bytes go before it takes the name.
enum class Durability {
    kCache,  // the system's cache: any end of the program leaves the file whole, a power cut may not
    kDisk,   // the disk itself, for a file whose loss costs the user more than the time to flush it
};

// A file written whole or not at all. While it is written the name keeps
// the old file: the bytes go to a new file in the same folder, under a name
// no other file has, and Commit renames it over the name. A Ctrl+C, a
// hang-up or a kill at any moment thus leaves the old file or the new one,
// whole; a file not committed (a failure, an exception) leaves the old one
// as it was and no new one.
//
// A name that is a link keeps its link: the file it leads to is replaced (a
// link that leads nowhere gets its file made, as an open would make it).
// The new file gets the old one's permission bits and owner (on Windows
// its attributes); a new name gets what a plain open gives it.
//
// Only a regular file, or a name not there yet, is replaced so. A name that
// leads to anything else (a device such as /dev/null or NUL, a FIFO, a
// folder), or to a file in a folder where no new file can be made (or
// whose owner a new file cannot take), is opened and truncated in place, as
// a plain open would: renaming over it would put a plain file in the place
// of a device, or fail where writing in place succeeds.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& name, Durability durability = Durability::kCache);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Write and Commit return false once anything has failed, the opening
    // included; the first failure's reason stays. Commit once, after the
    // last Write.
    bool Write(std::string_view bytes);
    bool Commit();
    bool HasFailed() const { return !reason_.empty(); }
    // The system's reason for the first failure ("Is a directory", ...).
    const std::string& Reason() const { return reason_; }
    // True when the name is written in place (see above): a failure may
    // then leave a file cut short.
    bool WritesInPlace() const { return in_place_; }

private:
    // What the name leads to, seen before it is opened.
    enum class Found { kNothing, kRegularFile, kOther };
    struct Target {
        std::filesystem::path path;  // the file that is replaced: the name, or where its links lead
        Found found = Found::kOther;
    };
    // Shared (file_system.cpp).
    void Fail(std::string reason);  // keeps the first failure's reason
    // A name for the new file in the target's folder, one that no file is
    // likely to have: it is still created exclusively, another tried if taken.
    static std::filesystem::path TemporaryName(const std::filesystem::path& target);

    // Each system's own part (file_system_posix.cpp, file_system_windows.cpp).
    static Target FindTarget(const std::string& native);
    bool OpenTemporary(const Target& target);  // false: nothing opened, nothing left
    void OpenInPlace(const std::string& native);
    void WriteNative(std::string_view bytes);
    void SyncToDisk();
    void Close();                               // when open
    void Rename();                              // the new file over the target
    void RemoveTemporary();                     // when there

    Durability durability_;
    std::intptr_t handle_ = -1;  // the file descriptor, or the Windows HANDLE; -1 when none
    bool in_place_ = false;
    std::filesystem::path target_;
    std::filesystem::path temporary_;  // the new file while it is there
    std::string reason_;
    // From just before the new file is made until it is renamed or removed.
    std::optional<TerminationHold> hold_;
};

// Writes (replaces) a file whole, as ReplacingFile; false on failure.
bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability = Durability::kCache);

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
