// Files replaced whole: the decisions, the same on every system. Each
// system's part (replacing_file_steps.h) finds the facts and makes the calls.
#include "platform/replacing_file.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/random_name_letters.h"
#include "platform/replacing_file_steps.h"

namespace platform {

namespace steps = replacing_steps;
using steps::Refusal;
using Kind = steps::Destination::Kind;

namespace {

constexpr int kMostNameTries = 100;
// A rename that another program's brief open refuses (a virus scanner, the
// indexer, opening a file just closed) is tried again for about a second.
constexpr int kRetryPause = 50;  // milliseconds
constexpr int kMostRetries = 20;
// The new file is copied into place in pieces: a dump is never held whole.
constexpr std::size_t kCopyPiece = 64 * 1024;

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
// the system's limit for one name.
std::filesystem::path TemporaryName(const std::filesystem::path& replaced)
{
    using Text = std::filesystem::path::string_type;
    const Text own = replaced.filename().native();
    const std::string ending = "." + RandomNameLetters(8) + ".new";
    const std::size_t decoration = 1 + ending.size();
    const std::size_t longest = steps::LongestName(replaced.parent_path());
    std::size_t kept = own.size();
    if (kept + decoration > longest) {
        kept = longest > decoration ? longest - decoration : 0;
        while (kept > 0 && ContinuesACharacter(own[kept])) --kept;
    }
    Text name(1, '.');
    name += own.substr(0, kept);
    name += Text(ending.begin(), ending.end());
    return replaced.parent_path() / name;
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& name, Durability durability) : durability_(durability)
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
    const steps::Destination found = steps::Examine(native_);
    opened_ = found.opened;
    switch (found.kind) {
    case Kind::kRefused:
        Fail(found.refused.reason);
        return;
    case Kind::kLeftToThePlainOpen:
        WriteInPlace();
        return;
    case Kind::kRegularFile:
        // No rename replaces a file mounted on its name; and where the name
        // no longer leads to the file the open reached (a link changed
        // meanwhile), that file is the one to write.
        if (found.mount_point || !found.same_file) {
            WriteInPlace();
            return;
        }
        replacing_ = true;
        break;
    case Kind::kNewName:
        break;
    }
    replaced_ = found.replaced;
    MakeNewFile();
}

void ReplacingFile::MakeNewFile()
{
    hold_.emplace();
    steps::Outcome made;
    for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
        // The name is known before the file is made: whatever happens after,
        // Release removes it. A name another file has is never kept.
        temporary_ = TemporaryName(replaced_);
        made = steps::MakeNewFile(temporary_, handle_);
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
    if (!replacing_ || !steps::TakeOldFilesTraits(handle_, opened_).Failed()) return;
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
        Check(steps::Truncate(handle_));
        return;
    }
    Check(steps::OpenInPlace(native_, handle_, regular_));
}

bool ReplacingFile::Write(std::string_view bytes)
{
    if (!HasFailed()) Check(steps::Write(handle_, bytes));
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
    Release();
    return !HasFailed();
}

void ReplacingFile::PutInPlace()
{
    // Checked again just before the rename: where the name leads elsewhere
    // by now, the file that the open reached is written instead.
    if (!steps::StillTheSameFile(opened_, replaced_)) {
        CopyIntoPlace();
        return;
    }
    for (int attempt = 0;; ++attempt) {
        const steps::Outcome renamed = steps::Rename(temporary_, replaced_, replacing_);
        if (!renamed.Failed()) {
            temporary_.clear();
            return;
        }
        if (renamed.refusal == Refusal::kHeldByAnother && attempt < kMostRetries) {
            steps::Pause(kRetryPause);
        } else if (renamed.refusal == Refusal::kNoRename) {
            CopyIntoPlace();
            return;
        } else {
            // A replace that failed after the old file had left the name
            // (Windows' ReplaceFileW can) must not take the new one too: it
            // stays under its own name, the only copy left.
            if (replacing_ && !steps::Exists(replaced_)) temporary_.clear();
            Fail(renamed.reason);
            return;
        }
    }
}

void ReplacingFile::CopyIntoPlace()
{
    // Within the hold still: the target is a regular file by now, and the
    // new file is removed once copied. A file that was removed meanwhile
    // would take the bytes nowhere: the name is opened afresh, as a plain
    // open would open it now.
    if (!steps::HasAName(opened_)) steps::Close(opened_);
    WriteInPlace();
    Handle source = kNoHandle;
    if (!HasFailed()) Check(steps::OpenForReading(temporary_, source));
    char piece[kCopyPiece];
    while (!HasFailed()) {
        std::size_t got = 0;
        Check(steps::Read(source, piece, sizeof piece, got));
        if (HasFailed() || got == 0) break;
        Check(steps::Write(handle_, std::string_view(piece, got)));
    }
    if (!HasFailed() && durability_ == Durability::kDisk && regular_) Check(steps::SyncToDisk(handle_));
    steps::Close(source);
    Check(steps::Close(handle_));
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
}

void ReplacingFile::Check(const steps::Outcome& outcome)
{
    if (outcome.Failed()) Fail(outcome.reason);
}

void ReplacingFile::Fail(std::string reason)
{
    if (reason_.empty()) reason_ = std::move(reason);
}

bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability)
{
    ReplacingFile file(name, durability);
    return file.Write(bytes) && file.Commit();
}

}  // namespace platform
