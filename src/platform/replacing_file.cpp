// Files replaced whole: the decisions, the same on every system. Each
// system's part (replacing_file_steps.h) finds the facts and makes the calls.
#include "platform/replacing_file.h"

#include <algorithm>
#include <utility>

#include "platform/file_system.h"
#include "platform/held_for_a_moment.h"
#include "platform/random_name_letters.h"

namespace platform {

namespace steps = replacing_steps;
using steps::Presence;
using steps::Refusal;
using Kind = steps::Destination::Kind;
using Handle = steps::Handle;

namespace {

constexpr int kMostNameTries = 100;
constexpr int kRetryPause = held_for_a_moment::kPause;
constexpr int kMostRetries = held_for_a_moment::kMostRetries;
// The new file is read back in pieces: a dump copied into place is never
// held whole.
constexpr std::size_t kCopyPiece = 64 * 1024;

// A new file's name: a dot, what fits of the name, a dot, the letters and
// ".new".
constexpr std::size_t kLetters = 8;
constexpr std::size_t kDecoration = 1 + 1 + kLetters + 4;

// Hands the first `length` bytes of `source` (fewer where it ends first)
// to `take` piece by piece; the first failure, a read's or `take`'s, ends
// it. A new file that ran out of room holds more than the bytes counted
// written: the part of a write that failed.
template <typename Take>
steps::Outcome EachPiece(Handle source, std::uint64_t length, Take take)
{
    char piece[kCopyPiece];
    for (std::uint64_t offset = 0; offset < length;) {
        std::size_t got = 0;
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(length - offset, sizeof piece));
        steps::Outcome read = steps::Read(source, offset, piece, wanted, got);
        if (read.Failed() || got == 0) return read;
        offset += got;
        steps::Outcome taken = take(std::string_view(piece, got));
        if (taken.Failed()) return taken;
    }
    return {};
}

bool HeldByAnother(const steps::Outcome& outcome) { return outcome.refusal == Refusal::kHeldByAnother; }
bool HeldByAnother(const steps::Destination& found)
{
    return found.kind == Kind::kRefused && HeldByAnother(found.refused);
}

// Makes `call` again, after a pause, while another program holds the file.
template <typename Call>
auto WhileHeldByAnother(Call call)
{
    for (int attempt = 0;; ++attempt) {
        auto result = call();
        if (!HeldByAnother(result) || attempt == kMostRetries) return result;
        steps::Pause(kRetryPause);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& name)
{
    return name.has_parent_path() ? name.parent_path() : std::filesystem::path(".");
}

// A unit of a name (UTF-8 on Linux, UTF-16 on Windows) that continues a
// character: a name is never cut inside one.
template <typename Unit>
bool ContinuesACharacter(Unit unit)
{
    if constexpr (sizeof(Unit) == 1) {
        return (static_cast<unsigned char>(unit) & 0xC0) == 0x80;
    } else {
        return unit >= 0xDC00 && unit <= 0xDFFF;  // a surrogate pair's second half
    }
}

// Named after the file it replaces, and hidden: one that a power cut or a
// kill leaves behind says what it is. The decoration is the program's own,
// so a long name is shortened rather than refused: the whole stays within
// `longest`, which leaves room for the decoration at least.
std::filesystem::path TemporaryName(const std::filesystem::path& replaced, std::size_t longest)
{
    using Text = std::filesystem::path::string_type;
    const Text own = replaced.filename().native();
    const std::string ending = "." + RandomNameLetters(kLetters) + ".new";
    std::size_t kept = own.size();
    if (kept + kDecoration > longest) {
        kept = longest - kDecoration;
        while (kept > 0 && ContinuesACharacter(own[kept])) --kept;
    }
    Text name(1, '.');
    name += own.substr(0, kept);
    name += Text(ending.begin(), ending.end());
    return replaced.parent_path() / name;
}

std::string Utf8Name(const std::filesystem::path& name)
{
    const std::u8string text = name.u8string();
    return std::string(text.begin(), text.end());
}

const char* const kReplacedMeanwhile = "The file was replaced by another program while it was being saved";

// Removes what a failed write in place left; where its name cannot be
// removed (a mount point, an append-only folder), empties it: an empty file
// is never taken for a whole one. `left`: what it holds meanwhile, which
// stays true where it can be neither.
Left RemoveOrEmpty(const steps::Whereabouts& where, const Left& left) noexcept
{
    switch (steps::RemoveIfStillThere(where)) {
    case steps::Removal::kRemoved:
        return {Left::Kind::kRemoved};
    case steps::Removal::kNotThere:
        return {Left::Kind::kNotThere};
    case steps::Removal::kStays:
        break;
    }
    try {
        Handle handle = steps::kNoHandle;
        const bool emptied = !steps::OpenToOverwrite(where.path, where.identity, handle).Failed() &&
                             !steps::CutAt(handle, 0).Failed();
        steps::Close(handle);
        return emptied ? Left{Left::Kind::kEmptied} : left;
    } catch (...) {
        return left;
    }
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& name, Durability durability, std::optional<std::uint64_t> whole_size,
                             std::optional<std::string_view> old_text)
    : durability_(durability), whole_size_(whole_size), old_text_(old_text)
{
    // Whatever throws meanwhile (an allocation) leaves nothing open and no
    // new file: the destructor does not run for an object never made.
    try {
        native_ = ToNativePath(name);
        Open();
    } catch (...) {
        Release();
        throw;
    }
}

ReplacingFile::~ReplacingFile() { Release(); }

void ReplacingFile::Open()
{
    const steps::Destination found = WhileHeldByAnother([&] { return steps::Examine(native_); });
    opened_ = found.opened;
    replaced_ = found.replaced;
    switch (found.kind) {
    case Kind::kRefused:
        Fail(found.refused.reason);
        return;
    case Kind::kLeftToThePlainOpen:
        WriteInPlace(whole_size_);
        return;
    case Kind::kRegularFile:
        // Where the name no longer leads to the file the open reached (a
        // link changed meanwhile), that file is the one to write; so is one
        // that this user may write but not replace.
        if (!found.same_file || !found.may_be_replaced) {
            WriteInPlace(whole_size_);
            return;
        }
        replacing_ = true;
        mount_point_ = found.mount_point;
        found_ = found.identity;
        break;
    case Kind::kNewName:
        break;
    }
    // A folder that lets no name in it be renamed or removed would keep the
    // new file for good; and where no new file's name fits beside the name,
    // none can be made.
    const std::size_t longest = steps::LongestName(FolderOf(replaced_));
    if (found.folder_keeps_names || longest < kDecoration) {
        WriteInPlace(whole_size_);
        return;
    }
    MakeNewFile(longest);
}

void ReplacingFile::MakeNewFile(std::size_t longest_name)
{
    hold_.emplace();
    steps::Outcome made;
    for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
        // The name is known before the file is made: whatever happens after,
        // Release removes it. A name another file has is never kept.
        temporary_ = TemporaryName(replaced_, longest_name);
        made = steps::MakeNewFile(temporary_, handle_, steps::Shown::kHidden);
        if (!made.Failed()) {
            reading_ = steps::KeepForReading(handle_);
            break;
        }
        temporary_.clear();
        if (made.refusal != Refusal::kNameTaken) break;
    }
    if (made.Failed()) {
        hold_.reset();
        // A folder that makes no new file for this user leaves the file to
        // be written in place; so does one with no room or no file left for
        // a new one while the old file, which needs none, is at the name
        // (room for a text in hand is made sure of before a byte of it
        // changes). Any other failure leaves the old file as it was.
        if (made.refusal == Refusal::kFolderRefuses || (made.refusal == Refusal::kNoRoom && replacing_)) {
            WriteInPlace(whole_size_);
        } else {
            Fail(made.reason);
        }
        return;
    }
    // A file mounted on its name keeps what it carries: only its bytes are
    // replaced.
    if (!replacing_ || mount_point_ || !steps::TakeOldFilesTraits(handle_, opened_).Failed()) return;
    // A new file that cannot carry the old one's owner or attributes would
    // drop them: the old file is written in place instead.
    DropNewFile();
    WriteInPlace(whole_size_);
}

void ReplacingFile::WriteInPlace(std::optional<std::uint64_t> size)
{
    if (opened_ != kNoHandle) {
        // The file that the plain open reached, as it was until its first
        // new byte.
        handle_ = std::exchange(opened_, kNoHandle);
        target_ = Target::kFileAsItWas;
    } else {
        target_ = Target::kDevice;
        bool regular = false;
        if (!Check(WhileHeldByAnother([&] { return steps::OpenInPlace(native_, handle_, regular, made_); }))) {
            return;
        }
        if (regular) target_ = Target::kFileAsItWas;
    }
    written_ = steps::Locate(replaced_, handle_);
    // Too little room for the bytes to come fails before one of the file
    // changes.
    if (size && target_ == Target::kFileAsItWas) Reserve(*size);
}

bool ReplacingFile::Write(std::string_view bytes)
{
    if (HasFailed()) return false;
    if (target_ != Target::kNewFile) {
        if (Check(WriteIntoTheFile(bytes))) size_ += bytes.size();
        return !HasFailed();
    }
    const steps::Outcome written = steps::Write(handle_, bytes);
    if (written.refusal == Refusal::kNoRoom && replacing_) {
        GoOnInPlace(bytes, written.reason);
    } else if (Check(written)) {
        size_ += bytes.size();
    }
    return !HasFailed();
}

void ReplacingFile::GoOnInPlace(std::string_view bytes, const std::string& why)
{
    // The folder's file system has no room left for the new file, where the
    // old file has room of its own (a file mounted from another file system,
    // the blocks it holds): the old file, while still at its name, takes the
    // bytes written so far and then the rest, written in place. The bytes
    // written so far come back into memory and the new file goes first, so
    // that the room it held counts once, for the old file; what part of
    // `bytes` it took goes with it, and it needs no cut (which a full volume
    // may refuse). Every handle of it is closed before its removal: Windows
    // removes no file that is open so.
    std::string written;
    const bool read = Check(steps::Close(handle_)) && ReadNewFile(written);
    DropNewFile();
    const bool taken = read && steps::Look(replaced_, found_) == Presence::kTheFileFound && TakeTheOldFile() &&
                       Reserve(whole_size_.value_or(size_ + bytes.size()));
    if (!taken) {
        Fail(why);
        return;
    }
    if (Check(WriteIntoTheFile(written)) && Check(WriteIntoTheFile(bytes))) size_ += bytes.size();
}

bool ReplacingFile::ReadNewFile(std::string& bytes)
{
    Handle source = kNoHandle;
    if (!OpenNewFileForReading(source)) return false;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(size_));
    const bool read = Check(EachPiece(source, size_, [&bytes](std::string_view piece) {
                          bytes.append(piece);
                          return steps::Outcome{};
                      })) &&
                      bytes.size() == size_;
    steps::Close(source);
    return read;
}

bool ReplacingFile::Commit()
{
    if (target_ == Target::kNewFile) {
        // The bytes reach the disk before the name leads to them: otherwise
        // a power cut could leave the name with an empty file.
        if (!HasFailed() && durability_ == Durability::kDisk) Check(steps::SyncToDisk(handle_));
        Check(steps::Close(handle_));
        if (!HasFailed()) PutInPlace();
    } else {
        FinishInPlace();
    }
    committed_ = !HasFailed();
    Release();
    return committed_;
}

void ReplacingFile::PutInPlace()
{
    // No rename replaces a file mounted on its name: its bytes are.
    if (mount_point_) {
        CopyIntoPlace();
        return;
    }
    // What has the name is looked at again before each try: another
    // program may have changed it while the bytes were written.
    steps::Outcome renamed;
    bool keeps_traits = false;
    bool moved_away = false;  // the old file has left the name: the new file holds the only copy
    for (int attempt = 0;; ++attempt) {
        const Presence there = steps::Look(replaced_, found_);
        if (there == Presence::kSomethingElse) {
            WriteThroughTheName();
            return;
        }
        // The old file, or a regular file that another program has put at
        // the name meanwhile, is replaced whole: the last to save wins, as
        // between two programs that replace files, and no file is written
        // into that was not the one found first. That program's file is
        // replaced only where a plain open could have written it: a
        // read-only file, another user's, stays. A free name is taken
        // without replacing a file that appears there meanwhile.
        const bool theirs = there == Presence::kAnotherFile || (there == Presence::kTheFileFound && !replacing_);
        if (theirs && !steps::PlainOpenAllowed(replaced_)) {
            Fail(kReplacedMeanwhile);
            return;
        }
        const steps::Taking taking = there == Presence::kNothing ? steps::Taking::kFreeName : steps::Taking::kReplacing;
        renamed = steps::Rename(temporary_, replaced_, taking, keeps_traits);
        if (!renamed.Failed()) {
            // A second name the file kept stays listed: Release removes it.
            if (!renamed.source_kept) temporary_.clear();
            hold_.reset();
            if (durability_ == Durability::kDisk) steps::SyncFolder(FolderOf(replaced_));
            return;
        }
        if (attempt == kMostRetries) break;
        const Refusal refusal = renamed.refusal;
        if (refusal == Refusal::kOldFileMovedAway) {
            keeps_traits = renamed.took_traits;
            moved_away = true;
        }
        if (refusal == Refusal::kHeldByAnother || refusal == Refusal::kNotAllowed) {
            steps::Pause(kRetryPause);
        } else if (refusal != Refusal::kNameTaken && refusal != Refusal::kOldFileGone &&
                   refusal != Refusal::kOldFileMovedAway) {
            break;
        }
    }
    // No rename could be made: what may still be done depends on what has
    // the name now. The old file, where the rename was refused for good,
    // takes the bytes in place (a share that replaces nothing, a folder that
    // lets this user write files but not replace them); a free name gets a
    // file made there. Another program's file is never written into.
    const Presence there = steps::Look(replaced_, found_);
    const bool refused = renamed.refusal == Refusal::kNotAllowed || renamed.refusal == Refusal::kNoRename;
    if (replacing_ && refused && there == Presence::kTheFileFound) {
        CopyIntoPlace();
    } else if (there == Presence::kNothing) {
        WriteAtAFreeName(renamed.reason, moved_away);
    } else {
        Fail(renamed.reason);
    }
}

void ReplacingFile::CopyIntoPlace()
{
    // The old file stays at its name and takes the new bytes.
    if (TakeTheOldFile()) CopyNewFileIn(size_);
    FinishInPlace();
}

bool ReplacingFile::TakeTheOldFile()
{
    handle_ = std::exchange(opened_, kNoHandle);
    target_ = Target::kFileAsItWas;
    if (handle_ == kNoHandle && !Check(steps::OpenToOverwrite(replaced_, found_, handle_))) return false;
    written_ = steps::Locate(replaced_, handle_);
    return true;
}

bool ReplacingFile::CopyNewFileIn(std::uint64_t room)
{
    // Too little room fails before a byte of the file changes (where the
    // file system can tell).
    Handle source = kNoHandle;
    if (Reserve(room) && OpenNewFileForReading(source)) Check(CopyIn(source));
    steps::Close(source);
    return !HasFailed();
}

steps::Outcome ReplacingFile::CopyIn(Handle source)
{
    return EachPiece(source, size_, [this](std::string_view piece) { return WriteIntoTheFile(piece); });
}

bool ReplacingFile::OpenNewFileForReading(Handle& source)
{
    // The handle kept reads the new file whatever rights it took from the
    // old one (its owner may write it but not read it, mode 0200): opened
    // by its name, such a file would refuse its owner.
    if (reading_ != kNoHandle) {
        source = std::exchange(reading_, kNoHandle);
        return true;
    }
    return Check(steps::OpenForReading(temporary_, source));
}

bool ReplacingFile::Reserve(std::uint64_t size)
{
    reserved_ = size;
    return Check(steps::Reserve(handle_, size));
}

steps::Outcome ReplacingFile::WriteIntoTheFile(std::string_view bytes)
{
    // The first byte changes the file: its old bytes go first, so that
    // whatever ends the program from then on (a Ctrl+C, a kill, a power
    // cut) or fails leaves it cut to the bytes written, never new bytes
    // followed by the old tail. The room made sure of is reserved again
    // where the file system can (the cut frees the old bytes' room, and
    // takes a reservation beyond the end with it). That it is refused now
    // (another program took the room freed; a copy-on-write file system,
    // where an overwrite needs new room) stops nothing: the old bytes are
    // gone and the new ones in hand, so they are written on, and only a
    // write that fails ends it.
    // A cut that fails (a copy-on-write file system with no room for it)
    // has changed nothing, where the file's length says so.
    if (!bytes.empty() && target_ == Target::kFileAsItWas) {
        std::uint64_t before = 0;
        const bool known = !steps::SizeOf(handle_, before).Failed();
        const steps::Outcome cut = EndAt(0);
        if (cut.Failed()) {
            std::uint64_t after = 0;
            if (!known || steps::SizeOf(handle_, after).Failed() || after != before) target_ = Target::kOldFileCut;
            return cut;
        }
        target_ = Target::kFileChanging;
        if (reserved_ > 0) steps::Reserve(handle_, reserved_);
    }
    // The bytes that went in before a failure count: the file is cut to
    // them, not to the pieces written whole.
    const steps::Outcome written = steps::Write(handle_, bytes);
    placed_ += written.written;
    if (written.Failed()) write_failed_ = true;
    return written;
}

void ReplacingFile::FinishInPlace()
{
    if (handle_ == kNoHandle) return;
    // A regular file ends where its new bytes end: one none of whose bytes
    // changed takes an empty text so; one written is that long already,
    // unless another program made it longer meanwhile, and is cut only then
    // (a cut asks a copy-on-write file system for room). A device is written
    // as it comes, and not flushed (most cannot be).
    if (!HasFailed()) {
        if (target_ == Target::kFileAsItWas) {
            Check(EndAt(0));
        } else if (target_ == Target::kFileChanging) {
            Check(EndAt(placed_));
        }
    }
    if (!HasFailed() && durability_ == Durability::kDisk && target_ != Target::kDevice) {
        Check(steps::SyncToDisk(handle_));
    }
    if (HasFailed()) SettleFailure();
    const bool closed = Check(steps::Close(handle_));
    // A close that fails after every byte went in (a network share's last
    // write): the file holds them, as far as is known.
    if (!closed && target_ == Target::kFileChanging && left_.kind == Left::Kind::kAsItWas) {
        left_ = {Left::Kind::kNewBytes, placed_, !write_failed_};
    }
}

steps::Outcome ReplacingFile::EndAt(std::uint64_t length)
{
    // Only a cut that moves the end is made: a copy-on-write file system
    // asks room for any, and Wine sets an end by writing a byte past it,
    // which a full volume refuses. A file that long already has its next
    // byte written there too.
    std::uint64_t now = 0;
    if (!steps::SizeOf(handle_, now).Failed() && now == length) return {};
    return steps::CutAt(handle_, length);
}

void ReplacingFile::SettleFailure()
{
    if (target_ != Target::kFileChanging && target_ != Target::kOldFileCut) return;
    // The old bytes are gone: the old text goes back where it is in hand.
    const bool put_back = old_text_ && PutTheOldTextBack();
    std::uint64_t length = placed_;
    if (steps::SizeOf(handle_, length).Failed()) length = target_ == Target::kFileChanging ? placed_ : 0;
    if (put_back) {
        left_ = {Left::Kind::kOldTextAgain};
    } else if (target_ == Target::kOldFileCut) {
        left_ = {Left::Kind::kOldBytes, length};
    } else {
        left_ = {Left::Kind::kNewBytes, length, !write_failed_ && length == placed_};
    }
    // Another program's file at the name by now holds none of this.
    if (!written_.path.empty() && steps::Look(written_.path, written_.identity) != Presence::kTheFileFound) {
        left_ = {Left::Kind::kNotThere};
    }
}

bool ReplacingFile::PutTheOldTextBack()
{
    // A copy-on-write file system takes back the room the cut freed only
    // once its changes are committed: asked first, the old text then finds
    // the room it had. Failures are not reported: the first one has been,
    // and what is left says what became of the file.
    steps::GiveBackFreedRoom(handle_);
    if (EndAt(0).Failed()) return false;
    target_ = Target::kOldFileCut;
    if (steps::Write(handle_, *old_text_).Failed()) return false;
    if (durability_ == Durability::kDisk) steps::SyncToDisk(handle_);
    return true;
}

void ReplacingFile::WriteAtAFreeName(const std::string& why, bool only_copy)
{
    // A replace that failed once the old file had left its name (Windows'
    // ReplaceFileW can), or a name left free meanwhile: a file is made
    // there, as a plain open would make it, and takes the bytes.
    if (!steps::MakeNewFile(replaced_, handle_, steps::Shown::kShown).Failed()) {
        made_ = true;
        target_ = Target::kFileAsItWas;
        written_ = steps::Locate(replaced_, handle_);
        CopyNewFileIn(size_);
        FinishInPlace();
        if (!HasFailed()) return;
        reason_.clear();  // the rename's failure came first: it is the one told
    }
    // Where the old file has left the name, the new file holds the only copy
    // of the bytes: it stays, shown, and the reason says where (Release
    // removes the file made at the name). Otherwise it goes.
    if (!only_copy) {
        Fail(why);
        return;
    }
    steps::Show(temporary_);
    Fail(why + " (the new file is kept as " + Utf8Name(temporary_) + ")");
    temporary_.clear();
}

void ReplacingFile::WriteThroughTheName()
{
    // Something else than a regular file has the name now (a FIFO, a
    // folder, a link): it is opened as a plain open would open it, and that
    // open may wait (a FIFO's, for a reader). The signals must be free to end
    // the program meanwhile, and leave nothing behind if they do: the bytes
    // stay only in the new file, open for reading, whose name goes first.
    Handle source = kNoHandle;
    if (!OpenNewFileForReading(source)) return;
    RemoveNewFile();
    steps::Close(opened_);  // the file found first no longer has the name
    WriteInPlace(size_);
    if (!HasFailed()) Check(CopyIn(source));
    steps::Close(source);
    FinishInPlace();
}

Left ReplacingFile::RemoveCutShort() noexcept
{
    if (committed_) return left_;
    if (left_.kind == Left::Kind::kNewBytes || left_.kind == Left::Kind::kOldBytes) {
        left_ = RemoveOrEmpty(written_, left_);
    }
    return left_;
}

void ReplacingFile::RemoveNewFile() noexcept
{
    if (!temporary_.empty()) {
        steps::Remove(temporary_);
        temporary_.clear();
    }
    hold_.reset();
}

void ReplacingFile::DropNewFile() noexcept
{
    // Failures here are not reported: the first one has been, or the file
    // was written. The reasons are strings: nothing may throw out of here.
    try {
        steps::Close(handle_);
        steps::Close(reading_);
    } catch (...) {
    }
    RemoveNewFile();
}

void ReplacingFile::Release() noexcept
{
    // A file in place left before Commit (an exception) once a byte of it
    // changed is cut to the bytes written, as a failure cuts it.
    try {
        if (target_ == Target::kFileChanging && handle_ != kNoHandle) EndAt(placed_);
    } catch (...) {
    }
    DropNewFile();
    try {
        steps::Close(opened_);
    } catch (...) {
    }
    // A file that a write in place made where nothing was goes with the
    // write's failure; a link that led to it stays.
    if (made_ && !committed_) {
        const Left left = RemoveOrEmpty(written_, left_);
        if (target_ == Target::kFileChanging || target_ == Target::kOldFileCut) left_ = left;
    }
    made_ = false;
}

bool ReplacingFile::Check(const steps::Outcome& outcome)
{
    if (outcome.Failed()) Fail(outcome.reason);
    return !HasFailed();
}

void ReplacingFile::Fail(std::string reason)
{
    if (reason_.empty()) reason_ = std::move(reason);
}

bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability, std::string* reason,
                    Left* left, const std::string* old_text)
{
    ReplacingFile file(name, durability, bytes.size(),
                       old_text != nullptr ? std::optional<std::string_view>(*old_text) : std::nullopt);
    // Committed after a failed write too: that settles what the file holds.
    file.Write(bytes);
    if (file.Commit()) return true;
    if (reason != nullptr) *reason = file.Reason();
    if (left != nullptr) *left = file.WhatIsLeft();
    return false;
}

}  // namespace platform
