// Files replaced whole: the decisions, the same on every system. Each
// system's part (replacing_file_steps.h) finds the facts and makes the calls.
#include "platform/replacing_file.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/random_name_letters.h"

namespace platform {

namespace steps = replacing_steps;
using steps::Presence;
using steps::Refusal;
using Kind = steps::Destination::Kind;
using Handle = steps::Handle;

namespace {

constexpr int kMostNameTries = 100;
// What another program holds for a moment (a virus scanner, the indexer, an
// editor that has just opened the file) is asked for again for about a
// second.
constexpr int kRetryPause = 50;  // milliseconds
constexpr int kMostRetries = 20;
// The new file is copied in pieces: a dump is never held whole.
constexpr std::size_t kCopyPiece = 64 * 1024;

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

// From `source`'s place to its end into `target`.
steps::Outcome CopyBytes(Handle source, Handle target)
{
    char piece[kCopyPiece];
    for (;;) {
        std::size_t got = 0;
        steps::Outcome read = steps::Read(source, piece, sizeof piece, got);
        if (read.Failed() || got == 0) return read;
        steps::Outcome written = steps::Write(target, std::string_view(piece, got));
        if (written.Failed()) return written;
    }
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& name, Durability durability, std::optional<std::uint64_t> whole_size)
    : durability_(durability), whole_size_(whole_size)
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
        WriteInPlace();
        return;
    case Kind::kRegularFile:
        // Where the name no longer leads to the file the open reached (a
        // link changed meanwhile), that file is the one to write; so is one
        // that this user may write but not replace.
        if (!found.same_file || !found.may_be_replaced) {
            WriteInPlace();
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
        WriteInPlace();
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
        // Only a folder that makes no new file for this user leaves the
        // file to be written in place: any other failure (no space, no inode
        // left) would cut it short there too, so the old file stays as it is.
        if (made.refusal == Refusal::kFolderRefuses) {
            WriteInPlace();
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
    WriteInPlace();
}

void ReplacingFile::WriteInPlace()
{
    in_place_ = true;
    if (opened_ != kNoHandle) {
        // The file that the plain open reached, cut to nothing as that open
        // would have cut it.
        handle_ = std::exchange(opened_, kNoHandle);
        regular_ = true;
        if (!Check(steps::CutAt(handle_, 0)) || !Check(steps::Rewind(handle_))) return;
    } else if (!Check(WhileHeldByAnother([&] { return steps::OpenInPlace(native_, handle_, regular_, made_); }))) {
        return;
    }
    written_ = steps::Locate(replaced_, handle_);
}

bool ReplacingFile::Write(std::string_view bytes)
{
    if (!HasFailed() && Check(steps::Write(handle_, bytes))) size_ += bytes.size();
    return !HasFailed();
}

bool ReplacingFile::Commit()
{
    // The bytes reach the disk before the name leads to them: otherwise a
    // power cut could leave the name with an empty file. A file written in
    // place is flushed too, where it is one that can be (not a device).
    if (!HasFailed() && durability_ == Durability::kDisk && (!in_place_ || regular_)) {
        Check(steps::SyncToDisk(handle_));
    }
    Check(steps::Close(handle_));
    if (!HasFailed() && !in_place_) PutInPlace();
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
    for (int attempt = 0;; ++attempt) {
        const Presence there = steps::Look(replaced_, found_);
        if (there == Presence::kSomethingElse) {
            WriteThroughTheName();
            return;
        }
        // The old file, or a regular file that another program has put at
        // the name meanwhile, is replaced whole: the last to save wins, as
        // between two programs that replace files, and no file is written
        // into that was not the one found first. A free name is taken
        // without replacing a file that appears there meanwhile.
        const steps::Taking taking = there == Presence::kNothing ? steps::Taking::kFreeName : steps::Taking::kReplacing;
        renamed = steps::Rename(temporary_, replaced_, taking, keeps_traits);
        if (!renamed.Failed()) {
            temporary_.clear();
            if (durability_ == Durability::kDisk) steps::SyncFolder(FolderOf(replaced_));
            return;
        }
        if (attempt == kMostRetries) break;
        const Refusal refusal = renamed.refusal;
        if (refusal == Refusal::kOldFileMovedAway) keeps_traits = renamed.took_traits;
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
        WriteAtAFreeName(renamed.reason);
    } else {
        Fail(renamed.reason);
    }
}

void ReplacingFile::CopyIntoPlace()
{
    // The old file stays at its name and takes the new bytes. Room for them
    // is reserved first where the file system can, and the old bytes are
    // written over, not cut first: a full disk then fails before the old
    // file is touched.
    in_place_ = true;
    regular_ = true;
    handle_ = std::exchange(opened_, kNoHandle);
    if (handle_ == kNoHandle && !Check(steps::OpenToOverwrite(replaced_, found_, handle_))) return;
    written_ = steps::Locate(replaced_, handle_);
    Handle source = kNoHandle;
    if (Check(steps::Reserve(handle_, size_)) && Check(steps::OpenForReading(temporary_, source)) &&
        Check(steps::Rewind(handle_)) && Check(CopyBytes(source, handle_)) && Check(steps::CutAt(handle_, size_)) &&
        durability_ == Durability::kDisk) {
        Check(steps::SyncToDisk(handle_));
    }
    steps::Close(source);
    Check(steps::Close(handle_));
}

void ReplacingFile::WriteAtAFreeName(const std::string& why)
{
    // A replace that failed once the old file had left its name (Windows'
    // ReplaceFileW can) has left the name free: a file is made there, as a
    // plain open would make it, and takes the bytes.
    Handle source = kNoHandle;
    steps::Outcome done = steps::MakeNewFile(replaced_, handle_, steps::Shown::kShown);
    if (!done.Failed()) {
        in_place_ = true;
        made_ = true;
        regular_ = true;
        written_ = steps::Locate(replaced_, handle_);
        done = steps::OpenForReading(temporary_, source);
        if (!done.Failed()) done = CopyBytes(source, handle_);
        if (!done.Failed() && durability_ == Durability::kDisk) done = steps::SyncToDisk(handle_);
        steps::Close(source);
        const steps::Outcome closed = steps::Close(handle_);
        if (!done.Failed()) done = closed;
        if (!done.Failed()) return;
    }
    // The new file now holds the only copy of the bytes: it stays, shown,
    // and the reason says where (Release removes the file made at the name).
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
    if (!Check(steps::OpenForReading(temporary_, source))) return;
    steps::Remove(temporary_);
    temporary_.clear();
    hold_.reset();
    steps::Close(opened_);  // the file found first no longer has the name
    WriteInPlace();
    if (!HasFailed() && Check(CopyBytes(source, handle_)) && durability_ == Durability::kDisk && regular_) {
        Check(steps::SyncToDisk(handle_));
    }
    steps::Close(source);
    Check(steps::Close(handle_));
}

void ReplacingFile::RemoveCutShort() noexcept
{
    if (in_place_ && !committed_) steps::RemoveIfStillThere(written_);
}

void ReplacingFile::DropNewFile() noexcept
{
    // Failures here are not reported: the first one has been, or the file
    // was written. The reasons are strings: nothing may throw out of here.
    try {
        steps::Close(handle_);
    } catch (...) {
    }
    if (!temporary_.empty()) {
        steps::Remove(temporary_);
        temporary_.clear();
    }
    hold_.reset();
}

void ReplacingFile::Release() noexcept
{
    DropNewFile();
    try {
        steps::Close(opened_);
    } catch (...) {
    }
    // A file that a write in place made where nothing was goes with the
    // write's failure; a link that led to it stays.
    if (made_ && !committed_) steps::RemoveIfStillThere(written_);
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

bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability, std::string* reason)
{
    ReplacingFile file(name, durability, bytes.size());
    if (file.Write(bytes) && file.Commit()) return true;
    if (reason != nullptr) *reason = file.Reason();
    return false;
}

}  // namespace platform
