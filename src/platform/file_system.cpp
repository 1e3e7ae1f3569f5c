#include "platform/file_system.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/file_system_parts.h"

namespace platform {

std::string ToNativePath(const std::string& name)
{
    std::string native = name;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

bool IsReadableRegularFile(const std::string& name)
{
    ReadProblem ignored;
    return IsReadableRegularFile(name, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& name)
{
    ReadProblem ignored;
    return ReadWholeFile(name, ignored);
}

std::string RandomNameLetters(std::size_t count)
{
    // Seeded once with the clock as well: some C libraries' random_device
    // gives every process the same numbers.
    static std::mt19937 random = [] {
        std::random_device seed;
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return std::mt19937(seed() ^ static_cast<unsigned>(now) ^ static_cast<unsigned>(now >> 32));
    }();
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string letters;
    for (std::size_t i = 0; i < count; ++i) letters += kLetters[random() % (sizeof kLetters - 1)];
    return letters;
}

ReplacingFile::ReplacingFile(const std::string& name, Durability durability) : durability_(durability)
{
    const std::string native = ToNativePath(name);
    // The one place that decides, for every system: a regular file or a
    // name not there yet is replaced where a new file can be made, anything
    // else is written in place.
    const Target target = FindTarget(native);
    if (target.found != Found::kOther) {
        hold_.emplace();
        if (OpenTemporary(target)) return;
        hold_.reset();
    }
    OpenInPlace(native);
}

ReplacingFile::~ReplacingFile()
{
    Close();
    RemoveTemporary();
    hold_.reset();
}

bool ReplacingFile::Write(std::string_view bytes)
{
    if (!HasFailed()) WriteNative(bytes);
    return !HasFailed();
}

bool ReplacingFile::Commit()
{
    // The bytes reach the disk before the name leads to them: otherwise a
    // power cut could leave the name with an empty file.
    if (!HasFailed() && !in_place_ && durability_ == Durability::kDisk) SyncToDisk();
    Close();
    if (!HasFailed() && !in_place_) Rename();
    RemoveTemporary();
    hold_.reset();
    return !HasFailed();
}

void ReplacingFile::Fail(std::string reason)
{
    if (reason_.empty()) reason_ = std::move(reason);
}

std::filesystem::path ReplacingFile::TemporaryName(const std::filesystem::path& target)
{
    // Named after the file it replaces, hidden on Linux: one that a power
    // cut leaves behind says what it is.
    std::filesystem::path name = ".";
    name += target.filename().native();
    name += "." + RandomNameLetters(8) + ".new";
    return target.parent_path() / name;
}

bool WriteWholeFile(const std::string& name, const std::string& bytes, Durability durability)
{
    ReplacingFile file(name, durability);
    return file.Write(bytes) && file.Commit();
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name)
{
    ReadProblem ignored;
    return ListFolder(name, ignored);
}

}  // namespace platform
