#pragma once
// A file written whole or not at all (included by platform/file_system.h).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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
        kOldBytes,      // the first `bytes` bytes of its old text: a put-back that stopped partway
        kOldTextAgain,  // its old text, written back whole
        kRemoved,       // RemoveCutShort removed it
        kEmptied,       // RemoveCutShort emptied it: its name could not be removed
        kNotThere,      // nothing is known of what it holds: another file has the name by now, or its end
                        // could not be cut after the bytes it should keep
    };
    Kind kind = Kind::kAsItWas;
    std::uint64_t bytes = 0;
    // kNewBytes: every byte of the new text went in; kOldBytes: every byte
    // of the old text went back. What failed came after them (the flush to
    // the disk, the close).
    bool every_byte = false;
    friend bool operator==(const Left&, const Left&) = default;
};

// A text made a piece at a time, so that a large one need not be held whole:
// `make` hands its pieces in order to `put` (which returns false to stop),
// each time it is asked, and they are the same `size` bytes each time.
struct TextInPieces {
    std::uint64_t size = 0;
    std::function<void(const std::function<bool(std::string_view)>& put)> make;
};

// A file written whole or not at all, from a text in hand (or in pieces). The text goes to
// a new, hidden file beside the name, and Commit puts it in the old one's
// place: a Ctrl+C, a hang-up or a kill at any moment leaves the old file or
// the new one, whole; a failure leaves the old one as it was and no new one.
//
// The file replaced is the one a plain open of the name for writing
// reaches, under the system's rules (on Linux also those that keep a link
// planted in a shared folder such as /tmp from being followed); where that
// open is refused, so is the write. A link keeps its link: the file it leads
// to is replaced. The new file gets the old one's permission bits, owner,
// access list and extended attributes (on Windows ReplaceFileW keeps its
// attributes, access list, streams and creation time); another name of the
// old file (a hard link) keeps the old bytes.
//
// Anything else than a regular file at the name (a device, a FIFO, a link
// that leads nowhere) is opened in place, as a plain open would, and
// written as the text comes. A regular file is written in place where no
// new file can take its place: mounted on its name, in a folder that makes
// no new file for this user or lets none be renamed (append-only), where a
// replace is not granted, no new file's name fits, or the folder has no
// room for the new file (which goes first, so that its blocks count once),
// and where the new file cannot take the old one's traits. A file that a
// write in place made, where nothing was, goes again when it fails.
//
// A file written in place keeps the blocks its text needs until the text is
// in. Room beyond the blocks its data holds is made sure of first: too
// little (or a size past the process's limit) fails with the file as it
// was, what was reserved given back. Then the bytes the text will cover
// become zeros, those past it go, and the text is written from the start:
// whatever ends the program meanwhile leaves old bytes (some zeros) or new
// ones followed by zeros, never new bytes followed by old ones. So only on
// a file system known to write blocks over where they stand; on any other
// (copy-on-write, shared blocks, one that cannot be told) the file is
// refused as it was where the new file found no room, else emptied first
// once the whole text fits in the room free. After a failed write the old
// text goes back where it is in hand (`old_text`), else the file is cut to
// the new bytes that went in, never below what it is known to hold; a flush
// or close that fails after every new byte leaves them.
//
// Another program's regular file put at the name meanwhile is replaced
// whole (the last to save wins) only where a plain open could write it, and
// never written into; anything else there is opened as a plain open would,
// with the signals free to end the program while that open waits.
class ReplacingFile {
public:
    // `old_text`: what the file holds now, where the caller has it: it goes
    // back into a file written in place that a failed write changed. It
    // must outlive the object.
    explicit ReplacingFile(const std::string& name, Durability durability = Durability::kCache,
                           std::optional<std::string_view> old_text = std::nullopt);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The file's whole text, written once; it must outlive Commit, which
    // may write it again elsewhere (into the old file, at a free name).
    // Write and Commit return false once anything has failed, the opening
    // included; the first failure's reason stays. Commit once, after the
    // Write, also after a failure: it settles what the failure left.
    bool Write(std::string_view text);
    bool Write(const TextInPieces& text);  // what `make` takes must outlive Commit too
    // A string made for the call would be gone by Commit.
    template <typename Text>
        requires std::is_same_v<std::remove_cvref_t<Text>, std::string> && (!std::is_lvalue_reference_v<Text>)
    bool Write(Text&&) = delete;
    bool Commit();
    bool HasFailed() const { return !reason_.empty(); }
    // The system's reason for the first failure ("Is a directory", ...).
    const std::string& Reason() const { return reason_; }
    // True when the name is written in place (see above): a failure may
    // then leave a file changed.
    bool WritesInPlace() const { return target_ != Target::kNewFile; }
    // After a failed Commit: what the file at the name holds.
    Left WhatIsLeft() const { return left_; }
    // After a failed Commit: removes a regular file that was written in
    // place and left changed, where it stands, while it is still the file
    // written there (never a link to it, a device, or a file another
    // program has put there meanwhile); where its name cannot be removed (a
    // mount point, an append-only folder) it is emptied. A file none of whose
    // bytes changed, or whose old text went back, is left as it is. Returns
    // what is left then.
    Left RemoveCutShort() noexcept;

private:
    using Handle = replacing_steps::Handle;
    static constexpr Handle kNoHandle = replacing_steps::kNoHandle;

    // What the text goes to.
    enum class Target {
        kNewFile,  // the new, hidden file beside the name
        kFile,     // a regular file in place
        kDevice,   // anything else a plain open reached (a device, a FIFO), written as it comes
    };

    void Open();
    void MakeNewFile(std::size_t longest_name);
    void OpenInPlace();
    void PutInPlace();
    void GoInPlace(const std::string& why);
    void WriteAtAFreeName(const std::string& why, bool only_copy);
    void WriteThroughTheName();
    void WriteIntoTheFile();
    replacing_steps::Outcome PutText(bool in_place);
    bool MakeRoom();
    void FinishInPlace();
    void SettleFailedWrite();
    bool LetTheNewFileGo(const std::string& why);
    void KeepNewFile(const std::string& why);
    std::uint64_t Length() const;  // the file in place's length now (UINT64_MAX: not known)
    replacing_steps::Outcome EndAt(std::uint64_t length);
    bool DropNewFile() noexcept;
    void Release() noexcept;
    bool Check(const replacing_steps::Outcome& outcome);  // false once anything has failed
    void Fail(std::string reason);  // keeps the first failure's reason

    std::string native_;  // the name as the system takes it
    Durability durability_;
    std::optional<std::string_view> old_text_;
    TextInPieces text_;          // the text, once Write has it
    bool given_ = false;         // Write has had a text
    Handle handle_ = kNoHandle;  // what the text is written to
    Handle opened_ = kNoHandle;  // the old file, opened for writing as it was (where the system keeps it so)
    Target target_ = Target::kNewFile;
    bool made_ = false;          // a write in place made the file: nothing was there
    bool committed_ = false;
    bool replacing_ = false;     // an old file is replaced, not a new name made
    bool changed_ = false;       // a byte of the file in place has changed
    bool copy_on_write_ = false; // the file in place's blocks are not written over where they stand
    bool reserved_ = false;      // room was reserved past the file in place's end
    std::string no_room_;        // why the new file found no room, where it did not
    std::uint64_t old_size_ = 0; // the file in place's length before
    std::uint64_t zeroed_ = 0;   // its first bytes made zeros
    std::uint64_t placed_ = 0;   // the text's bytes in the file in place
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
