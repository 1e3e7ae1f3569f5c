#pragma once
// A file written whole or not at all (included by platform/file_system.h).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/termination_hold.h"

namespace platform {

namespace replacing_steps {
struct Outcome;
}

// How far a replacing file's bytes go before it takes the name.
enum class Durability {
    kCache,  // the system's cache: any end of the program leaves the file whole, a power cut may not
    kDisk,   // the disk itself, for a file whose loss costs the user more than the time to flush it
};

// A file written whole or not at all. While it is written the name keeps
// the old file: the bytes go to a new, hidden file in the same folder,
// under a name no other file has, and Commit puts it in the old one's
// place. A Ctrl+C, a hang-up or a kill at any moment thus leaves the old
// file or the new one, whole; a file not committed (a failure, an
// exception) leaves the old one as it was and no new one.
//
// The file replaced is the one a plain open of the name for writing
// reaches, under the system's rules (on Linux also those that keep a link
// planted in a shared folder such as /tmp from being followed): where that
// open is refused, the write fails with its reason. A name that is a link
// keeps its link: the file it leads to is replaced. The new file gets the
// old one's permission bits, owner, access list and extended attributes
// (on Windows ReplaceFileW keeps its attributes, access list, streams and
// creation time); a new name gets what a plain open gives it. Another name
// of the old file (a hard link) keeps the old bytes.
//
// A name that leads to anything else than a regular file (a device such as
// /dev/null or NUL, a FIFO, a folder, a link that leads nowhere) is opened
// in place, as a plain open would. A regular file is written in place too
// where no new file can take its place: in a folder that makes no new file
// for this user, when the new file cannot take the old one's owner or
// attributes, and for a file mounted on its name, which no rename replaces.
// Any other failure to make the new file (a full disk, no inode left) fails
// and leaves the old file as it was.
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
    using Handle = std::intptr_t;  // a file descriptor, or a Windows HANDLE
    static constexpr Handle kNoHandle = -1;

    void Open();
    void MakeNewFile();
    void WriteInPlace();
    void PutInPlace();     // the new file takes the name
    void CopyIntoPlace();  // the new file's bytes go into the old one, where no rename replaces it
    void DropNewFile() noexcept;  // closes and removes the new file, ends the hold
    void Release() noexcept;      // the same, and closes the old file
    void Check(const replacing_steps::Outcome& outcome);
    void Fail(std::string reason);  // keeps the first failure's reason

    std::string native_;  // the name as the system takes it
    Durability durability_;
    Handle handle_ = kNoHandle;  // what the bytes are written to
    Handle opened_ = kNoHandle;  // the old file, opened for writing as it was (where the system keeps it so)
    bool in_place_ = false;
    bool regular_ = false;       // the file written is a regular file (one that can be flushed)
    bool replacing_ = false;     // an old file is replaced, not a new name made
    std::filesystem::path replaced_;   // the name the new file takes: the name, or where its links lead
    std::filesystem::path temporary_;  // the new file while it is there
    std::string reason_;
    // From just before the new file is made until it is renamed or removed.
    std::optional<TerminationHold> hold_;
};

// Writes (replaces) a file whole, as ReplacingFile; false on failure.
bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability = Durability::kCache);

}  // namespace platform
