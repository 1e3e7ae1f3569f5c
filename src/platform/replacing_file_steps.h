#pragma once
// What each system's part does for ReplacingFile (replacing_file_posix.cpp,
// replacing_file_windows.cpp): it finds the facts and makes the calls. The
// decisions (which file is replaced, which failure is written in place,
// when a call is tried again, what is done when the name changed meanwhile)
// are the shared part's (replacing_file.cpp).
//
// Calls the shared part makes while the ending signals are held (from the
// new file's making to its rename or removal) never wait for another
// program: Look, Rename, OpenToOverwrite, OpenForReading, MakeNewFile and
// the reads and writes of regular files. Only OpenInPlace may wait (a FIFO's
// open waits for a reader), and it is never called while they are held.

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
    kNone,              // it did not fail
    kNameTaken,         // a file has the name that was to be free (the new file's, or a free name to be taken)
    kFolderRefuses,     // the folder makes no new file for this user (a write in place may still be allowed)
    kHeldByAnother,     // another program has the file open for a moment (a virus scanner, the indexer, an editor)
    kNotAllowed,        // the rename is not allowed (on Windows also what a scanner's open may cause for a moment)
    kNoRename,          // no rename replaces this file: mounted on its name, another file system, a share that cannot,
                        // a rename Linux refuses (EPERM, EACCES: that does not clear)
    kOldFileGone,       // the replace found no old file: it was removed meanwhile
    kOldFileMovedAway,  // the replace moved the old file away and could not put the new one at the name: it is free
    kNoRoom,            // the file system has no room for the bytes or no file left (ENOSPC, EDQUOT; a full disk)
    kAnyOtherFailure,   // reported as it is
};

struct Outcome {
    Refusal refusal = Refusal::kNone;
    std::string reason;         // the system's words, when it failed
    bool took_traits = false;   // kOldFileMovedAway: the new file carries the old one's attributes already
    bool source_kept = false;   // a Rename that took a free name: the new file's own name could not be removed
    std::uint64_t written = 0;  // Write: the bytes that went in, those before a failure too
    bool Failed() const { return refusal != Refusal::kNone; }
};

// Which file a name stands for, where the system can tell (device and
// inode, volume and file index).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool known = false;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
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
    Handle opened = kNoHandle;       // kRegularFile: the file, opened for writing, not truncated (where kept)
    FileIdentity identity;           // kRegularFile: the file found, to tell later whether the name still leads to it
    bool same_file = true;           // what `replaced` names is the file the open reached
    bool mount_point = false;        // the file is mounted on its name: no rename replaces it
    bool may_be_replaced = true;     // the rights a replace needs of the old file are granted
    bool folder_keeps_names = false; // the folder lets no name in it be renamed or removed (append-only)
    Outcome refused;                 // kRefused: why (kHeldByAnother: for a moment, so asked again)
};

// What a name is now, against the file Examine found there.
enum class Presence {
    kTheFileFound,   // the file found first (a regular file, where its identity is not known)
    kNothing,        // nothing has the name
    kAnotherFile,    // a regular file that another program has put there
    kSomethingElse,  // a link, FIFO, device, folder, or what cannot be told
};

// Where a file written in place stands, to remove it after a failure.
struct Whereabouts {
    std::filesystem::path path;  // empty: unknown, or not a regular file (a device is never removed)
    FileIdentity identity;
};

// How the new file takes the name.
enum class Taking {
    kReplacing,  // over the file there
    kFreeName,   // where nothing is: a file that appears there meanwhile is not replaced (kNameTaken)
};

// Whether a file made is shown in a folder's listing (Windows' hidden
// attribute; on Linux the name decides).
enum class Shown { kHidden, kShown };

// The longest name of one file that can be made in this folder: the file
// system's limit for one name, and what the limit of a full name leaves.
std::size_t LongestName(const std::filesystem::path& folder);

Destination Examine(const std::string& native);
// A file made exclusively (never a name that is taken, never through a
// link), open for writing (on Linux for reading too).
Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle, Shown shown);
// A second handle of the new file `made`, kept to read it back whatever
// rights it takes later (the old file's, which may let its owner write it
// but not read it); kNoHandle where none may stay open (Windows: the
// replace wants the new file closed, and it carries none of the old file's
// rights before the replace, so it is opened again by its name).
Handle KeepForReading(Handle made);
// Gives the new file what the old one carries that a rename would drop
// (owner, permission bits, access list, extended attributes); a failure is
// written in place.
Outcome TakeOldFilesTraits(Handle made, Handle old);
// A plain open for writing, as a program that knows nothing of replacing
// would open the name (it may wait: a FIFO), but not truncating: a regular
// file keeps its bytes until they are written over. `regular`: it opened a
// regular file; `made`: the open itself made the file (nothing was there).
Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular, bool& made);
// Where the file that `handle` has open stands, reached from `name` (a link
// on the way is followed: the file itself is found, not the link).
Whereabouts Locate(const std::filesystem::path& name, Handle handle);
// What became of a file to be removed.
enum class Removal {
    kRemoved,   // it is gone
    kNotThere,  // the name no longer leads to that regular file (or nothing was known): nothing done
    kStays,     // it is still there and its name cannot be removed (a mount point, an append-only folder)
};
// Removes what `where` names while it is still that regular file.
Removal RemoveIfStillThere(const Whereabouts& where) noexcept;
// The file found at `name`, opened for writing over its bytes (not
// truncated); kNameTaken when the name leads to another file by now.
Outcome OpenToOverwrite(const std::filesystem::path& name, const FileIdentity& identity, Handle& handle);
// For reading, letting the name be removed while the file is open: a file
// whose name is removed goes when the last handle closes.
Outcome OpenForReading(const std::filesystem::path& name, Handle& handle);
// Makes sure that `size` bytes written from the file's start fit, without
// changing its length or a byte of it: room is reserved where the file
// system can; where it cannot, what the bytes take in whole blocks, less
// the blocks the file holds, is compared with the blocks free to this
// process (RoomEnough). Too little fails here with kNoRoom; a size past the
// process's limit on a file's size (Linux), as the write would fail.
Outcome Reserve(Handle handle, std::uint64_t size);
Outcome CutAt(Handle handle, std::uint64_t size);  // the file's length becomes `size`
// Writes all of `bytes`, or fails saying how many went in.
Outcome Write(Handle handle, std::string_view bytes);
// Reads from `offset` (not the handle's place); got 0: the end.
Outcome Read(Handle handle, std::uint64_t offset, char* buffer, std::size_t size, std::size_t& got);
Outcome SyncToDisk(Handle handle);
// The folder's names (a rename in it) reach the disk, where the system can.
void SyncFolder(const std::filesystem::path& folder) noexcept;
Outcome Close(Handle& handle);  // when open; kNoHandle after
// What `name` itself (not through a link) is now.
Presence Look(const std::filesystem::path& name, const FileIdentity& found) noexcept;
// Whether a plain open for writing would be allowed on the regular file
// `name` has now (another program's, put there meanwhile).
bool PlainOpenAllowed(const std::filesystem::path& name) noexcept;
// The new file takes the name. `keeps_traits`: it carries the attributes it
// should have already (do not change them).
Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, Taking taking, bool keeps_traits);
void Remove(const std::filesystem::path& name) noexcept;
// Makes a hidden file shown (a new file kept for the user to find).
void Show(const std::filesystem::path& name) noexcept;
void Pause(int milliseconds) noexcept;

// Whether `size` bytes written from a file's start fit where the file
// system reserves nothing: what they take in whole units (blocks,
// clusters), less the whole units the file holds (which the cut at its first
// new byte frees), against the units free. A unit of 0 tells nothing: they
// fit, and the write finds out.
constexpr bool RoomEnough(std::uint64_t size, std::uint64_t held_bytes, std::uint64_t unit, std::uint64_t free_units)
{
    if (unit == 0) return true;
    const std::uint64_t needed = size / unit + (size % unit != 0 ? 1 : 0);
    const std::uint64_t held = held_bytes / unit;
    return needed <= held || needed - held <= free_units;
}

}  // namespace platform::replacing_steps
