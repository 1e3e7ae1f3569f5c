#pragma once
// A file written whole or not at all (included by platform/file_system.h).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/replacing_file_steps.h"
#include "platform/termination_hold.h"

namespace platform {

// How far a replacing file's bytes go before it takes the name.
enum class Durability {
    kCache,  // the system's cache: any end of the program leaves the file whole, a power cut may not
    kDisk,   // the disk itself, for a file whose loss costs the user more than the time to flush it
};

// What a failure left of a regular file written in place, read from the
// file once the failure is known (its size), never from what was meant to
// happen.
struct Left {
    enum class Kind {
        kAsItWas,       // none of its bytes changed (also where nothing was written in place)
        kNewBytes,      // the first `bytes` bytes of the new text (0: it is empty)
        kOldBytes,      // the first `bytes` bytes of its old text: a cut or a put-back that stopped partway
        kOldTextAgain,  // its old text, written back whole
        kRemoved,       // RemoveCutShort removed it
        kEmptied,       // RemoveCutShort emptied it: its name could not be removed
        kNotThere,      // the name no longer leads to the file written: nothing is known of what it holds
    };
    Kind kind = Kind::kAsItWas;
    std::uint64_t bytes = 0;
    // kNewBytes: every byte written went in; what failed came after them
    // (the flush to the disk, the close).
    bool every_byte = false;
    friend bool operator==(const Left&, const Left&) = default;
};

// A file written whole or not at all. While it is written the name keeps
// the old file: the bytes go to a new, hidden file in the same folder,
// under a name no other file has, and Commit puts it in the old one's
// place. A Ctrl+C, Ctrl+\, a hang-up or a kill at any moment thus leaves
// the old file or the new one, whole; a file not committed (a failure, an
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
// for this user or lets none be renamed (append-only), where the rights a
// replace needs are not granted, where no new file's name fits, where the
// folder has no room or no file left for a new one (the old file needs
// none), and when the new file cannot take the old one's owner or
// attributes. A file mounted on its name, which no rename replaces, gets
// the new file's bytes copied into it once they are all written. A new name
// with no room for it fails. A file that a write in place made, where
// nothing was, goes again when that write fails; a link that led to it
// stays.
//
// A file written in place, or copied into, keeps its bytes until the first
// new one is written: where the number of bytes is known before then (a
// text in hand, a copy), room for them is made sure of first, and too
// little (or a size past the process's limit) fails with the file as it
// was. With the first new byte the old ones go, so that a failure, or
// whatever ends the program, leaves it cut to the bytes written, never new
// bytes followed by the old tail. From then on the bytes are written on
// until a write fails: the old ones are gone, the new ones in hand. A cut
// that fails leaves the file as it was. Where the old text is in hand
// (`old_text`), a failure after the old bytes went writes it back. Devices
// and FIFOs are written as they come.
//
// Where the name has changed when the new file is to take it, another
// program's regular file there is replaced whole, as two programs that
// replace files do (the last one wins), but only where a plain open for
// writing would be allowed on that file: otherwise the save fails and the
// file stays. A file is never written into that was not the one first
// found. Anything else there (a FIFO, a folder) is opened as a plain open
// would, with the signals free to end the program while that open waits,
// and no new file left behind.
class ReplacingFile {
public:
    // `whole_size`: how many bytes will be written, where that is known
    // before the first Write (a text in hand): room for them is then made
    // sure of before a byte of a file written in place changes.
    // `old_text`: what the file holds now, where the caller has it: it goes
    // back into a file written in place that a failure left cut. It must
    // outlive the object.
    explicit ReplacingFile(const std::string& name, Durability durability = Durability::kCache,
                           std::optional<std::uint64_t> whole_size = std::nullopt,
                           std::optional<std::string_view> old_text = std::nullopt);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Write and Commit return false once anything has failed, the opening
    // included; the first failure's reason stays. Commit once, after the
    // last Write, also after a failure: it settles what the failure left.
    bool Write(std::string_view bytes);
    bool Commit();
    bool HasFailed() const { return !reason_.empty(); }
    // The system's reason for the first failure ("Is a directory", ...).
    const std::string& Reason() const { return reason_; }
    // True when the name is written in place (see above): a failure may
    // then leave a file cut short.
    bool WritesInPlace() const { return target_ != Target::kNewFile; }
    // After a failed Commit: what the file at the name holds.
    Left WhatIsLeft() const { return left_; }
    // After a failed Commit: removes a regular file that was written in
    // place and cut short, where it stands, while it is still the file
    // written there (never a link to it, a device, or a file another
    // program has put there meanwhile); where its name cannot be removed (a
    // mount point, an append-only folder) it is emptied. A file none of whose
    // bytes changed, or whose old text went back, is left as it is. Returns
    // what is left then.
    Left RemoveCutShort() noexcept;

private:
    using Handle = replacing_steps::Handle;
    static constexpr Handle kNoHandle = replacing_steps::kNoHandle;

    // What the bytes go to.
    enum class Target {
        kNewFile,       // the new, hidden file beside the name
        kFileAsItWas,   // a regular file in place, none of whose bytes has changed yet
        kFileChanging,  // a regular file in place, emptied and being written
        kOldFileCut,    // a regular file in place holding the first of its old bytes (a cut that stopped partway)
        kDevice,        // anything else a plain open reached (a device, a FIFO), written as it comes
    };

    void Open();
    void MakeNewFile(std::size_t longest_name);
    // Writes the name in place; `size`: the bytes it will get, where known.
    void WriteInPlace(std::optional<std::uint64_t> size);
    // The new file has no room left for `bytes` (`why`): the old file takes them.
    void GoOnInPlace(std::string_view bytes, const std::string& why);
    void PutInPlace();         // the new file takes the name
    void CopyIntoPlace();      // its bytes go into the old file, still at the name
    void WriteAtAFreeName(const std::string& why, bool only_copy);  // its bytes go into a file made at the name, now free
    void WriteThroughTheName();  // its bytes go where a plain open of the name leads now
    // The old file, still at its name, opened to be written over.
    bool TakeTheOldFile();
    // The new file's bytes, of which there are `size_`, into the file in
    // place, once room for `room` bytes is made sure of.
    bool CopyNewFileIn(std::uint64_t room);
    // The new file's `size_` bytes, read back into `bytes`.
    bool ReadNewFile(std::string& bytes);
    replacing_steps::Outcome CopyIn(Handle source);  // its first `size_` bytes (the bytes written)
    // The new file, open for reading: the handle kept since its making, or
    // opened again by its name.
    bool OpenNewFileForReading(Handle& source);
    // Makes sure that `size` bytes fit in the file in place, before a byte
    // of it changes; remembered for the cut that comes with the first byte.
    bool Reserve(std::uint64_t size);
    // The one way bytes go into a file in place.
    replacing_steps::Outcome WriteIntoTheFile(std::string_view bytes);
    // Ends the file in place where its new bytes end, flushes it where
    // asked, and closes it; after a failure, settles what is left.
    void FinishInPlace();
    // After a failure in place: the old text back where it is in hand, and
    // what the file holds then.
    void SettleFailure();
    bool PutTheOldTextBack();
    // The file in place ends at `length`, cut only where it does not yet.
    replacing_steps::Outcome EndAt(std::uint64_t length);
    void RemoveNewFile() noexcept;  // removes the new file, ends the hold
    void DropNewFile() noexcept;  // closes and removes the new file, ends the hold
    void Release() noexcept;      // the same, closes the old file, removes a file made in place that failed
    bool Check(const replacing_steps::Outcome& outcome);  // false once anything has failed
    void Fail(std::string reason);  // keeps the first failure's reason

    std::string native_;  // the name as the system takes it
    Durability durability_;
    std::optional<std::uint64_t> whole_size_;
    std::optional<std::string_view> old_text_;
    Handle handle_ = kNoHandle;  // what the bytes are written to
    Handle reading_ = kNoHandle; // the new file, kept open to read it back (where the system keeps it)
    Handle opened_ = kNoHandle;  // the old file, opened for writing as it was (where the system keeps it so)
    Target target_ = Target::kNewFile;
    bool made_ = false;          // a write in place made the file: nothing was there
    bool committed_ = false;
    bool replacing_ = false;     // an old file is replaced, not a new name made
    bool mount_point_ = false;   // the old file is mounted on its name: its bytes are replaced, not the file
    std::uint64_t size_ = 0;     // the bytes written so far
    std::uint64_t placed_ = 0;   // of them, those in the file in place
    std::uint64_t reserved_ = 0; // the bytes room was made sure of in the file in place
    bool write_failed_ = false;  // a write into the file in place failed (not a later step)
    Left left_;                  // what a failure left
    std::filesystem::path replaced_;   // the name the new file takes: the name, or where its links lead
    std::filesystem::path temporary_;  // the new file while it is there
    replacing_steps::FileIdentity found_;  // the old file, to tell whether the name still leads to it
    replacing_steps::Whereabouts written_;  // where a file written in place stands
    std::string reason_;
    // From just before the new file is made until it is renamed or removed.
    std::optional<TerminationHold> hold_;
};

// Writes (replaces) a file whole, as ReplacingFile; false on failure, with
// the reason in `reason` and what the file at the name holds in `left`
// (ReplacingFile::WhatIsLeft) where they are given. `old_text`: what the
// file holds now, where the caller has it (see ReplacingFile).
bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability = Durability::kCache,
                    std::string* reason = nullptr, Left* left = nullptr, const std::string* old_text = nullptr);

}  // namespace platform
