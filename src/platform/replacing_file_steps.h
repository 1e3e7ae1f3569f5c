#pragma once
// What each system's part does for ReplacingFile (replacing_file_posix.cpp,
// replacing_file_windows.cpp): it finds the facts and makes the calls. The
// decisions (which file is replaced, which failure is written in place,
// when a call is tried again) are the shared part's (replacing_file.cpp).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::replacing_steps {

using Handle = std::intptr_t;  // a file descriptor, or a Windows HANDLE
constexpr Handle kNoHandle = -1;

// How a call failed, as far as the decisions go.
enum class Refusal {
    kNone,             // it did not fail
    kNameTaken,        // another file has the new file's name
    kFolderRefuses,    // the folder makes no new file for this user (a write in place may still be allowed)
    kHeldByAnother,    // another program has the file open for a moment (a virus scanner, the indexer)
    kNoRename,         // the name is mounted on, or on another file system: no rename replaces it
    kAnyOtherFailure,  // reported as it is
};

struct Outcome {
    Refusal refusal = Refusal::kNone;
    std::string reason;  // the system's words, when it failed
    bool Failed() const { return refusal != Refusal::kNone; }
};

// What a name leads to, seen before anything is written.
struct Destination {
    enum class Kind {
        kNewName,             // nothing of that name: a new file takes it
        kRegularFile,         // a regular file that the writer may write
        kLeftToThePlainOpen,  // a device, FIFO, folder, link leading nowhere, or what cannot be told
        kRefused,             // a plain open for writing is refused: `refused` says why
    };
    Kind kind = Kind::kLeftToThePlainOpen;
    std::filesystem::path replaced;  // the name a rename replaces: the name, or where its links lead
    Handle opened = kNoHandle;       // kRegularFile: the file, opened for writing, not truncated (POSIX)
    bool same_file = true;           // what `replaced` names is the file `opened` is
    bool mount_point = false;        // the file is mounted on its name
    Outcome refused;
};

// The longest name of one file that the system takes in this folder.
std::size_t LongestName(const std::filesystem::path& folder);

Destination Examine(const std::string& native);
// The new file, made exclusively, hidden, open for writing.
Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle);
// Gives the new file what the old one carries that a rename would drop
// (owner, permission bits, access list, extended attributes); a failure is
// written in place.
Outcome TakeOldFilesTraits(Handle made, Handle old);
// A plain open for writing, truncating; `regular`: it opened a regular file.
Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular);
Outcome OpenForReading(const std::filesystem::path& name, Handle& handle);
Outcome Truncate(Handle handle);  // to nothing, writing from its start
Outcome Write(Handle handle, std::string_view bytes);
Outcome Read(Handle handle, char* buffer, std::size_t size, std::size_t& got);  // got 0: the end
Outcome SyncToDisk(Handle handle);
Outcome Close(Handle& handle);  // when open; kNoHandle after
// True while `replaced` still names the file `opened` is (or where no
// handle is kept).
bool StillTheSameFile(Handle opened, const std::filesystem::path& replaced) noexcept;
// True unless the open file has been removed from every folder.
bool HasAName(Handle opened) noexcept;
// The new file takes the name: over an old file (`replacing`) or as a new name.
Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replacing);
void Remove(const std::filesystem::path& name) noexcept;
// True when something has the name (a link that leads nowhere included).
bool Exists(const std::filesystem::path& name) noexcept;
void Pause(int milliseconds) noexcept;

}  // namespace platform::replacing_steps
