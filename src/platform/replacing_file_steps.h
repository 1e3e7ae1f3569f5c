#pragma once
// What each system's part does for ReplacingFile: it finds the facts and
// makes the calls; the decisions are the shared part's (replacing_file.cpp).
// Only OpenInPlace may wait for another program (a FIFO's open waits for a
// reader), and it is never called while the ending signals are held (from
// the new file's making to its rename or removal).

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
    kUnsupported,       // the file system does not do it (Reserve where nothing can be reserved)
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
// link), open for writing.
Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle, Shown shown);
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
// What the file system tells of an open regular file, for the room a text
// written over it in place needs.
struct Room {
    bool over_in_place = false;    // its blocks are known to be written over where they stand
    std::uint64_t allocated = 0;   // the bytes of all the blocks it holds (its data's, its tree's, past its end)
    std::uint64_t unit = 0;        // the file system's block or cluster (0: not known)
    std::uint64_t free_units = 0;  // those free to this process
    std::uint64_t per_block = 0;   // numbers an indirect block holds, where the file's blocks are found so (ext2)
};
// The facts, once blocks another file shares have been unshared where the
// text (`size` bytes) is not empty; kNoRoom where there was no room for them,
// and a size past the process's limit fails, as the write would partway.
Outcome RoomOf(Handle handle, std::uint64_t size, Room& room);
// Blocks for [from, from + length) past the file's data, its length kept:
// kNoRoom where too few are free to this process (some may be taken),
// kUnsupported where the file system reserves nothing.
Outcome Reserve(Handle handle, std::uint64_t from, std::uint64_t length);
Outcome NoRoom();  // the system's failure for too little room
// The file's length becomes `size`; it holds no block past it. (A hole
// punched past the end gives nothing back on ext4: a cut there does.)
Outcome CutAt(Handle handle, std::uint64_t size);
Outcome SizeOf(Handle handle, std::uint64_t& size);  // the file's length now
// Writes all of `bytes` where the handle stands (a device, a FIFO, the new
// file), or fails saying how many went in.
Outcome Write(Handle handle, std::string_view bytes);
// The same at `offset` of a regular file, whatever the handle's place.
Outcome WriteAt(Handle handle, std::uint64_t offset, std::string_view bytes);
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
// Removes the new file (kHeldByAnother: another program has it open for a
// moment and does not share its removal).
Outcome Remove(const std::filesystem::path& name);
// Makes a hidden file shown (a new file kept for the user to find).
void Show(const std::filesystem::path& name) noexcept;
void Pause(int milliseconds) noexcept;

// The whole units (blocks, clusters) that `count` takes.
constexpr std::uint64_t WholeUnits(std::uint64_t count, std::uint64_t unit)
{
    return count / unit + (count % unit != 0 ? 1 : 0);
}

// The blocks ext2 and ext3 take besides `data` blocks of a file to find
// them: twelve are found from the file itself, the next through a block of
// `per_block` numbers, then through two and three levels of such blocks. 0
// where `per_block` is 0 (a file system that keeps none, or not known).
constexpr std::uint64_t IndirectBlocks(std::uint64_t data, std::uint64_t per_block)
{
    constexpr std::uint64_t kDirect = 12;
    if (per_block == 0 || data <= kDirect) return 0;
    std::uint64_t left = data - kDirect;
    if (left <= per_block) return 1;
    left -= per_block;
    if (left <= per_block * per_block) return 1 + 1 + WholeUnits(left, per_block);
    left -= per_block * per_block;
    const std::uint64_t singles = WholeUnits(left, per_block);
    return 1 + (1 + per_block) + 1 + WholeUnits(singles, per_block) + singles;
}

// The whole units a file of `size` bytes holds for its data and their
// indirect blocks, where its `allocated` bytes take them all (past its end
// or of its attributes, no more count); a sparse file holds none.
constexpr std::uint64_t HeldUnits(std::uint64_t size, std::uint64_t allocated, std::uint64_t unit,
                                  std::uint64_t per_block = 0)
{
    if (unit == 0) return 0;
    const std::uint64_t data = WholeUnits(size, unit);
    const std::uint64_t held = data + IndirectBlocks(data, per_block);
    return allocated / unit >= held ? held : 0;
}

// Whether `size` bytes written over a file from its start fit: the whole
// units (blocks, clusters) they take with their indirect blocks, less the
// `held` units the file keeps while it is written over, against the units
// free. A unit of 0 tells nothing: they fit, and the write finds out.
constexpr bool RoomEnough(std::uint64_t size, std::uint64_t held, std::uint64_t unit, std::uint64_t free_units,
                          std::uint64_t per_block = 0)
{
    if (unit == 0) return true;
    const std::uint64_t data = WholeUnits(size, unit);
    const std::uint64_t needed = data + IndirectBlocks(data, per_block);
    return needed <= held || needed - held <= free_units;
}

}  // namespace platform::replacing_steps
