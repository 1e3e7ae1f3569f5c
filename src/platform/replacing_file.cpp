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
    // new file for good; and where no new file's name fits beside the name,
    // none can be made.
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
        if (made.refusal == Refusal::kFolderRefuses || (made.refusal == Refusal::kNoRoom && replacing_)) {
            OpenInPlace();
        } else {
            Fail(made.reason);
        }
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
        if (!Check(WhileHeldByAnother([&] { return steps::OpenInPlace(native_, handle_, regular, made_); }))) {
            return;
        }
        if (regular) target_ = Target::kFile;
    }
    written_ = steps::Locate(replaced_, handle_);
}

bool ReplacingFile::Write(std::string_view text)
{
    // The text is given once: a second one would be a mix of the two.
    if (text_.data() != nullptr) Fail("The text of the file was given twice");
    if (HasFailed()) return false;
    text_ = text.data() != nullptr ? text : std::string_view("");
    if (target_ != Target::kNewFile) {
        WriteIntoTheFile();
        return !HasFailed();
    }
    const steps::Outcome written = steps::Write(handle_, text_);
    // The folder's file system has no room left for the new file, where the
    // old file has room of its own (the blocks it holds, a file mounted from
    // another file system): the old file takes the text.
    if (written.refusal == Refusal::kNoRoom && replacing_) {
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
        Check(steps::Write(handle_, text_));
        return;
    }
    // Too little room for the text fails before a byte of the file changes.
    bool copy_on_write = false;
    std::uint64_t old_size = 0;
    if (!Check(steps::Reserve(handle_, text_.size(), copy_on_write)) || !Check(steps::SizeOf(handle_, old_size))) {
        return;
    }
    // The bytes past those the text will cover go first: nothing needs
    // their blocks. Where the file's blocks are not written over but
    // replaced (copy-on-write), all of them go. A cut that fails has changed
    // nothing, where the length says so.
    const std::uint64_t kept = copy_on_write ? 0 : std::min<std::uint64_t>(old_size, text_.size());
    const steps::Outcome cut = EndAt(kept);
    std::uint64_t now = 0;
    changed_ = old_size > kept && (!cut.Failed() || steps::SizeOf(handle_, now).Failed() || now != old_size);
    if (!Check(cut)) return;
    // The rest become zeros, in the blocks that hold them: none of those
    // blocks is given back before the text is in.
    static const char kZeros[kZeroPiece] = {};
    for (std::uint64_t offset = 0; offset < kept;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(kept - offset, kZeroPiece));
        const steps::Outcome zeroed = steps::WriteAt(handle_, offset, std::string_view(kZeros, piece));
        changed_ = changed_ || zeroed.written > 0;
        offset += zeroed.written;
        if (!Check(zeroed)) {
            write_failed_ = true;
            return;
        }
    }
    const steps::Outcome written = steps::WriteAt(handle_, 0, text_);
    placed_ = written.written;
    changed_ = changed_ || placed_ > 0;
    if (!Check(written)) write_failed_ = true;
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
    // takes the text in place (a file mounted on its name, a share that
    // replaces nothing, a folder that lets this user write files but not
    // replace them); a free name gets a file made there. Another program's
    // file is never written into.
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

// Ends the file in place where its text ends, flushes it where asked and
// closes it; after a failure, settles what is left.
void ReplacingFile::FinishInPlace()
{
    if (handle_ == kNoHandle) return;
    // A regular file ends where its text ends, cut only where it does not
    // yet (a cut asks a copy-on-write file system for room). Until then a
    // failure is the write's. A device is written as it comes, and not
    // flushed (most cannot be).
    const bool regular = target_ == Target::kFile;
    if (regular && !HasFailed()) Check(EndAt(text_.size()));
    const bool all_in = !HasFailed();
    if (regular && !all_in) SettleFailedWrite();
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
    std::uint64_t now = 0;
    if (!steps::SizeOf(handle_, now).Failed() && now == length) return {};
    return steps::CutAt(handle_, length);
}

void ReplacingFile::SettleFailedWrite()
{
    if (!changed_) return;
    if (old_text_) {
        PutTheOldTextBack();
        return;
    }
    // The new bytes that went in stay, and nothing after them (zeros, or
    // the part of a write that failed). A first cut that stopped partway
    // left the old bytes' first part.
    EndAt(placed_);
    if (Length() == placed_) {
        left_ = {Left::Kind::kNewBytes, placed_};
    } else if (placed_ == 0 && !write_failed_) {
        left_ = {Left::Kind::kOldBytes, Length()};
    } else {
        left_ = {Left::Kind::kNotThere};  // new bytes followed by others: nothing is said of them
    }
}

void ReplacingFile::PutTheOldTextBack()
{
    // Written over what the file holds, in the blocks it kept, then ended
    // where the old text ends. Failures are not reported: the first one
    // has been, and what is left says what became of the file.
    const std::string_view old = *old_text_;
    const steps::Outcome put = steps::WriteAt(handle_, 0, old);
    if (put.Failed() || EndAt(old.size()).Failed()) {
        EndAt(put.written);
        left_ = Length() == put.written ? Left{Left::Kind::kOldBytes, put.written} : Left{Left::Kind::kNotThere};
        return;
    }
    if (durability_ == Durability::kDisk && steps::SyncToDisk(handle_).Failed()) {
        left_ = {Left::Kind::kOldBytes, old.size(), true};
        return;
    }
    left_ = {Left::Kind::kOldTextAgain};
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

bool ReplacingFile::RemoveNewFile() noexcept
{
    // Another program that opens each new file as it appears (a virus
    // scanner) may hold it for a moment: its removal is asked again then.
    // A new file that stays keeps its name here, for a later try.
    try {
        if (!temporary_.empty() && WhileHeldByAnother([&] { return steps::Remove(temporary_); }).Failed()) return false;
    } catch (...) {
        return false;
    }
    temporary_.clear();
    hold_.reset();
    return true;
}

bool ReplacingFile::DropNewFile() noexcept
{
    // Failures here are not reported: the first one has been, or the file
    // was written. The reasons are strings: nothing may throw out of here.
    try {
        steps::Close(handle_);
    } catch (...) {
    }
    return RemoveNewFile();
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
