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
// The zeros written over a file's old bytes, a piece at a time.
constexpr std::size_t kZeroPiece = 64 * 1024;

// A new file's name: a dot, what fits of the name, a dot, the letters and
// ".new".
constexpr std::size_t kLetters = 8;
constexpr std::size_t kDecoration = 1 + 1 + kLetters + 4;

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

ReplacingFile::ReplacingFile(const std::string& name, Durability durability, std::optional<std::string_view> old_text)
    : durability_(durability), old_text_(old_text)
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
        OpenInPlace();
        return;
    case Kind::kRegularFile:
        // Where the name no longer leads to the file the open reached (a
        // link changed meanwhile), that file is the one to write; so is one
        // that this user may write but not replace, and one mounted on its
        // name, which no rename replaces.
        if (!found.same_file || !found.may_be_replaced || found.mount_point) {
            OpenInPlace();
            return;
        }
        replacing_ = true;
        found_ = found.identity;
        break;
    case Kind::kNewName:
        break;
    }
    // A folder that lets no name in it be renamed or removed would keep the
    // new file for good; where no new file's name fits, none can be made.
    const std::size_t longest = steps::LongestName(FolderOf(replaced_));
    if (found.folder_keeps_names || longest < kDecoration) {
        OpenInPlace();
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
        if (!made.Failed()) break;
        temporary_.clear();
        if (made.refusal != Refusal::kNameTaken) break;
    }
    if (made.Failed()) {
        hold_.reset();
        // A folder that makes no new file for this user leaves the file to
        // be written in place; so does one with no room or no file left for
        // a new one while the old file, which needs none, is at the name.
        // Any other failure leaves the old file as it was.
        if (made.refusal == Refusal::kNoRoom) no_room_ = made.reason;
        if (made.refusal == Refusal::kFolderRefuses || (!no_room_.empty() && replacing_)) return OpenInPlace();
        Fail(made.reason);
        return;
    }
    if (!replacing_) return;
    const steps::Outcome traits = steps::TakeOldFilesTraits(handle_, opened_);
    // A new file that cannot carry the old one's owner or attributes would
    // drop them: the old file is written in place instead.
    if (traits.Failed() && LetTheNewFileGo(traits.reason)) OpenInPlace();
}

// The name opened as a plain open would, or the file found there.
void ReplacingFile::OpenInPlace()
{
    if (opened_ != kNoHandle) {
        // The file that the plain open reached, as it was.
        handle_ = std::exchange(opened_, kNoHandle);
        target_ = Target::kFile;
    } else {
        target_ = Target::kDevice;
        bool regular = false;
        if (!Check(WhileHeldByAnother([&] { return steps::OpenInPlace(native_, handle_, regular, made_); }))) return;
        if (regular) target_ = Target::kFile;
    }
    written_ = steps::Locate(replaced_, handle_);
}

bool ReplacingFile::Write(std::string_view text)
{
    return Write(TextInPieces{text.size(), [text](const auto& put) { put(text); }});
}

bool ReplacingFile::Write(const TextInPieces& text)
{
    // The text is given once: a second one would be a mix of the two.
    if (given_) Fail("The text of the file was given twice");
    given_ = true;
    if (HasFailed()) return false;
    text_ = text;
    if (target_ != Target::kNewFile) {
        WriteIntoTheFile();
        return !HasFailed();
    }
    const steps::Outcome written = PutText(false);
    // No room left for the new file, where the old file may have its own
    // (the blocks it holds, another file system mounted): it takes the text.
    if (written.refusal == Refusal::kNoRoom && replacing_) {
        no_room_ = written.reason;
        GoInPlace(written.reason);
    } else {
        Check(written);
    }
    return !HasFailed();
}

// The text goes into the old file, still at its name; `why`: the failure
// told where it cannot.
void ReplacingFile::GoInPlace(const std::string& why)
{
    // The new file goes first: the room it took (the last free block, it
    // may be) is then the old file's to use.
    if (!LetTheNewFileGo(why)) return;
    if (steps::Look(replaced_, found_) != Presence::kTheFileFound) {
        Fail(why);
        return;
    }
    handle_ = std::exchange(opened_, kNoHandle);
    target_ = Target::kFile;
    if (handle_ == kNoHandle && !Check(steps::OpenToOverwrite(replaced_, found_, handle_))) return;
    written_ = steps::Locate(replaced_, handle_);
    WriteIntoTheFile();
}

// The whole text into what is open in place.
void ReplacingFile::WriteIntoTheFile()
{
    if (target_ == Target::kDevice) {
        Check(PutText(false));
        return;
    }
    // Too little room for the text fails before a byte of the file changes.
    if (!Check(steps::SizeOf(handle_, old_size_)) || !MakeRoom()) return;
    // The bytes the text will cover become zeros, in the blocks that hold
    // them; then those past it go: none of the blocks the text needs is
    // given back before it is in. Where the blocks are not written over but
    // replaced (copy-on-write), zeros would take the room twice: all go.
    const std::uint64_t kept = copy_on_write_ ? 0 : std::min<std::uint64_t>(old_size_, text_.size);
    static const char kZeros[kZeroPiece] = {};
    while (zeroed_ < kept) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(kept - zeroed_, kZeroPiece));
        const steps::Outcome zeroed = steps::WriteAt(handle_, zeroed_, std::string_view(kZeros, piece));
        zeroed_ += zeroed.written;
        changed_ = changed_ || zeroed.written > 0;
        if (!Check(zeroed)) return;
    }
    // A cut that fails has changed nothing, where the length says so.
    const steps::Outcome cut = EndAt(kept);
    changed_ = changed_ || Length() != old_size_;
    if (!Check(cut)) return;
    const steps::Outcome written = PutText(true);
    placed_ = written.written;
    changed_ = changed_ || placed_ > 0;
    Check(written);
}

// The text from its first byte, a piece at a time: over the file in place
// from its start, or where the handle stands.
steps::Outcome ReplacingFile::PutText(bool in_place)
{
    steps::Outcome outcome;
    text_.make([&](std::string_view piece) {
        const std::uint64_t before = outcome.written;
        outcome = in_place ? steps::WriteAt(handle_, before, piece) : steps::Write(handle_, piece);
        outcome.written += before;
        return !outcome.Failed();
    });
    if (!outcome.Failed() && outcome.written != text_.size) {
        outcome.refusal = Refusal::kAnyOtherFailure;
        outcome.reason = "The pieces of the text were not as long as the text";
    }
    return outcome;
}

// Makes sure the text fits the file in place, changing none of its bytes:
// room beyond the blocks it holds is reserved where the file system can
// (the kernel deciding whose blocks this process may take), else counted
// against those free to this process (root's reserve is not counted).
bool ReplacingFile::MakeRoom()
{
    const std::uint64_t size = text_.size;
    steps::Room room;
    if (!Check(steps::RoomOf(handle_, size, room))) return false;
    copy_on_write_ = !room.over_in_place;
    // An empty text needs no room: the file is only cut.
    if (size == 0) return true;
    // Blocks not written over in place count as none held: each takes new
    // room, as a new file's would; where that found none, none is hoped for.
    if (copy_on_write_ && !no_room_.empty()) {
        Fail(no_room_);
        return false;
    }
    const std::uint64_t held =
        copy_on_write_ ? 0 : steps::HeldUnits(old_size_, room.allocated, room.unit, room.per_block);
    if (steps::RoomEnough(size, held, room.unit, 0, room.per_block)) return true;
    // Beyond the blocks held, from the end of the last one; where only the
    // indirect blocks do not fit, nothing is reserved: they are counted.
    const std::uint64_t from = held * room.unit;
    if (!copy_on_write_ && size > from) {
        const steps::Outcome reserved = steps::Reserve(handle_, from, size - from);
        reserved_ = reserved.refusal != Refusal::kUnsupported;
        if (reserved_) return Check(reserved);
    }
    return steps::RoomEnough(size, held, room.unit, room.free_units, room.per_block) || Check(steps::NoRoom());
}

bool ReplacingFile::Commit()
{
    if (target_ == Target::kNewFile) {
        // The bytes reach the disk before the name leads to them: otherwise
        // a power cut could leave the name with an empty file.
        if (!HasFailed() && durability_ == Durability::kDisk) Check(steps::SyncToDisk(handle_));
        Check(steps::Close(handle_));
        if (!HasFailed()) PutInPlace();
    }
    // The text may have gone in place meanwhile.
    if (target_ != Target::kNewFile) FinishInPlace();
    committed_ = !HasFailed();
    Release();
    return committed_;
}

void ReplacingFile::PutInPlace()
{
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
        // The old file, or a regular file another program has put at the
        // name meanwhile, is replaced whole (the last to save wins; no file
        // is written into that was not the one found first), that program's
        // only where a plain open could have written it: a read-only file,
        // another user's, stays. A free name replaces nothing put there.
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
    // No rename could be made. The old file, where it was refused for good,
    // takes the text in place (mounted on its name, a share that replaces
    // nothing, a folder where this user may write files but not replace
    // them); a free name gets a file made there; another's file nothing.
    const Presence there = steps::Look(replaced_, found_);
    const bool refused = renamed.refusal == Refusal::kNotAllowed || renamed.refusal == Refusal::kNoRename;
    if (replacing_ && refused && there == Presence::kTheFileFound) {
        GoInPlace(renamed.reason);
    } else if (there == Presence::kNothing) {
        WriteAtAFreeName(renamed.reason, moved_away);
    } else {
        Fail(renamed.reason);
    }
}

// Flushes the file in place where asked and closes it; after a failure,
// settles what is left.
void ReplacingFile::FinishInPlace()
{
    if (handle_ == kNoHandle) return;
    // A device is written as it comes, and not flushed (most cannot be).
    // Room reserved for a text that did not go in is given back.
    const bool regular = target_ == Target::kFile;
    const bool all_in = !HasFailed();
    if (regular && !all_in) SettleFailedWrite();
    if (regular && !all_in && reserved_ && Length() != UINT64_MAX) steps::CutAt(handle_, Length());
    if (regular && all_in && durability_ == Durability::kDisk) Check(steps::SyncToDisk(handle_));
    Check(steps::Close(handle_));
    // A flush or close that fails after every byte went in (a network
    // share's last write): the file holds them, as far as is known.
    if (regular && all_in && changed_ && HasFailed()) left_ = {Left::Kind::kNewBytes, placed_, true};
    // Another program's file at the name by now holds none of this.
    if (left_.kind != Left::Kind::kAsItWas && !written_.path.empty() &&
        steps::Look(written_.path, written_.identity) != Presence::kTheFileFound) {
        left_ = {Left::Kind::kNotThere};
    }
}

std::uint64_t ReplacingFile::Length() const
{
    std::uint64_t length = 0;
    return steps::SizeOf(handle_, length).Failed() ? UINT64_MAX : length;
}

steps::Outcome ReplacingFile::EndAt(std::uint64_t length)
{
    // Only a cut that moves the end is made: a copy-on-write file system
    // asks room for any, and Wine sets an end by writing a byte past it,
    // which a full volume refuses.
    return Length() == length ? steps::Outcome{} : steps::CutAt(handle_, length);
}

void ReplacingFile::SettleFailedWrite()
{
    if (!changed_) return;
    // What the file is known to start with, and is cut after, never before:
    // the old text put back where it is in hand, else the new bytes that
    // went in; then the old bytes after those, where these reach past all
    // the failed write changed and no cut took them. Failures here are not
    // reported: the first one has been, and what is left says the rest.
    const bool putting_back = old_text_.has_value();
    const std::uint64_t old_size = putting_back ? old_text_->size() : old_size_;
    std::uint64_t known = putting_back ? steps::WriteAt(handle_, 0, *old_text_).written : placed_;
    const bool old_bytes = putting_back || (zeroed_ == 0 && placed_ == 0);
    const std::uint64_t length = Length();
    if (old_bytes && known >= std::max(zeroed_, placed_) && length != UINT64_MAX) known = std::min(length, old_size);
    using enum Left::Kind;
    if (EndAt(known).Failed() || Length() != known) {
        left_ = {kNotThere};
    } else if (!old_bytes) {
        left_ = {kNewBytes, known};
    } else if (known < old_size) {
        left_ = {kOldBytes, known};
    } else if (durability_ == Durability::kDisk && steps::SyncToDisk(handle_).Failed()) {
        left_ = {kOldBytes, known, true};
    } else {
        left_ = {kOldTextAgain};
    }
}

void ReplacingFile::WriteAtAFreeName(const std::string& why, bool only_copy)
{
    // A replace that failed once the old file had left its name (Windows'
    // ReplaceFileW can), or a name left free meanwhile: a file is made
    // there, as a plain open would make it, and takes the text.
    if (!steps::MakeNewFile(replaced_, handle_, steps::Shown::kShown).Failed()) {
        made_ = true;
        target_ = Target::kFile;
        written_ = steps::Locate(replaced_, handle_);
        WriteIntoTheFile();
        FinishInPlace();
        if (!HasFailed()) return;
        reason_.clear();  // the rename's failure came first: it is the one told
    }
    // Where the old file has left the name, the new file holds the only copy
    // of the bytes: it stays, shown, and the reason says where (Release
    // removes the file made at the name). Otherwise it goes.
    if (only_copy) {
        KeepNewFile(why);
    } else {
        Fail(why);
    }
}

// The new file goes before the text is written elsewhere; where it cannot
// (another program keeps it open), the save stops and says where it is.
bool ReplacingFile::LetTheNewFileGo(const std::string& why)
{
    if (DropNewFile()) return true;
    KeepNewFile(why);
    return false;
}

// A new file that could not go stays, shown, and the failure says where.
void ReplacingFile::KeepNewFile(const std::string& why)
{
    steps::Show(temporary_);
    Fail(why + " (the new file is kept as " + Utf8Name(temporary_) + ")");
    temporary_.clear();
    hold_.reset();
}

void ReplacingFile::WriteThroughTheName()
{
    // Something else than a regular file has the name now (a FIFO, a
    // folder, a link): it is opened as a plain open would open it, and that
    // open may wait (a FIFO's, for a reader). The signals must be free to end
    // the program meanwhile, and leave nothing behind if they do: the new
    // file goes first, the text being in hand.
    if (!LetTheNewFileGo(kReplacedMeanwhile)) return;
    steps::Close(opened_);  // the file found first no longer has the name
    OpenInPlace();
    if (!HasFailed()) WriteIntoTheFile();
}

Left ReplacingFile::RemoveCutShort() noexcept
{
    using enum Left::Kind;
    const bool changed = left_.kind == kNewBytes || left_.kind == kOldBytes || (changed_ && left_.kind == kNotThere);
    if (!committed_ && changed) left_ = RemoveOrEmpty(written_, left_);
    return left_;
}

bool ReplacingFile::DropNewFile() noexcept
{
    // Failures here are not reported: the first one has been, or the file
    // was written. Another program that opens each new file as it appears
    // (a virus scanner) may hold it for a moment: its removal is asked again
    // then. A new file that stays keeps its name here, for a later try. The
    // reasons are strings: nothing may throw out of here.
    try {
        steps::Close(handle_);
        if (!temporary_.empty() && WhileHeldByAnother([&] { return steps::Remove(temporary_); }).Failed()) return false;
    } catch (...) {
        return false;
    }
    temporary_.clear();
    hold_.reset();
    return true;
}

void ReplacingFile::Release() noexcept
{
    // A file in place left before Commit (an exception) once a byte of it
    // changed is cut to the bytes written, as a failure cuts it.
    try {
        if (target_ == Target::kFile && changed_ && handle_ != kNoHandle) EndAt(placed_);
    } catch (...) {
    }
    DropNewFile();
    hold_.reset();
    try {
        steps::Close(opened_);
    } catch (...) {
    }
    // A file that a write in place made where nothing was goes with the
    // write's failure; a link that led to it stays.
    if (made_ && !committed_) {
        const Left left = RemoveOrEmpty(written_, left_);
        if (changed_) left_ = left;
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
    ReplacingFile file(name, durability,
                       old_text != nullptr ? std::optional<std::string_view>(*old_text) : std::nullopt);
    // Committed after a failed write too: that settles what the file holds.
    file.Write(bytes);
    if (file.Commit()) return true;
    if (reason != nullptr) *reason = file.Reason();
    if (left != nullptr) *left = file.WhatIsLeft();
    return false;
}

}  // namespace platform
