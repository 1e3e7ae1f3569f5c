// Replacing a file on Windows: the facts and the calls (see
// replacing_file_steps.h). An old file is replaced with ReplaceFileW, which
// gives the new file its access list, owner, attributes, other streams,
// encryption, compression and creation time; a new name is moved into place.
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/replacing_file_steps.h"
#include "platform/wide_text.h"
#include "platform/windows_error_reason.h"

namespace platform::replacing_steps {

std::optional<std::wstring> NameToReplace(const std::wstring& full, const std::wstring& final_name,
                                          bool name_is_a_link);

namespace {

using Kind = Destination::Kind;

Outcome Failure(DWORD error, Refusal refusal = Refusal::kAnyOtherFailure) { return {refusal, SystemReason(error)}; }

HANDLE AsHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A full disk, or the user's quota used up.
bool OutOfRoom(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == kDiskQuotaExceeded;
}

// A failure of a call that makes or grows a file: a full disk is told apart
// (the shared part writes in place where the new file found no room).
Outcome GrowthFailure(DWORD error)
{
    return Failure(error, OutOfRoom(error) ? Refusal::kNoRoom : Refusal::kAnyOtherFailure);
}

// An open refused because another program has the file open and does not
// share it so (an editor, a backup tool, a virus scanner, for a moment or
// for longer) is asked again.
Outcome OpenFailure(DWORD error)
{
    return Failure(error, error == ERROR_SHARING_VIOLATION ? Refusal::kHeldByAnother : Refusal::kAnyOtherFailure);
}

// The full name: a device's name (NUL, COM1) becomes \\.\NUL, and a name
// relative to a drive's own folder (C:x) gets that folder. Empty when it
// cannot be told.
std::wstring FullName(const std::wstring& wide)
{
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return {};
    full.resize(length);
    return full;
}

// The name of the file an open handle reaches, through the links on the
// way (\\?\C:\..., \\?\UNC\server\share\...); empty when it cannot be told.
std::wstring FinalName(HANDLE file)
{
    const DWORD size = ::GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, name.data(), size, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= size) return {};
    name.resize(length);
    return name;
}

// A final name as a full name is written (C:\..., \\server\share\...).
std::wstring WithoutLongPrefix(const std::wstring& name)
{
    if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + name.substr(7);
    if (name.rfind(L"\\\\?\\", 0) == 0) return name.substr(4);
    return name;
}

// The file an open reached is the one `full` names: the same name, in
// another case at most (the file system's lookup ignored it, or the final
// name would be spelt as `full` is).
bool SameName(const std::wstring& full, const std::wstring& final_name)
{
    const std::wstring plain = WithoutLongPrefix(final_name);
    return plain.size() == full.size() &&
           ::CompareStringOrdinal(plain.c_str(), static_cast<int>(plain.size()), full.c_str(),
                                  static_cast<int>(full.size()), TRUE) == CSTR_EQUAL;
}

// Whether a folder's listing holds the name. Wine shows a Unix link that
// leads nowhere as no file at all, but its folder's listing still holds it
// (the search then ends with "no more files" rather than "not found").
enum class Listed { kNo, kYes, kUnknown };
Listed ListedInItsFolder(const std::wstring& name)
{
    if (name.find_first_of(L"*?") != std::wstring::npos) return Listed::kUnknown;  // a pattern, not a name
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(name.c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        ::FindClose(search);
        return Listed::kYes;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? Listed::kNo : error == ERROR_NO_MORE_FILES ? Listed::kYes : Listed::kUnknown;
}

// No file is found at the name (a link that leads nowhere is one on Windows).
bool NoFileFound(const std::wstring& name)
{
    return ::GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES && ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

// Nothing at all has the name: no file, no link.
bool NothingNamed(const std::wstring& name) { return NoFileFound(name) && ListedInItsFolder(name) == Listed::kNo; }

// Under Wine, a Unix link that leads nowhere (on Windows the link itself
// is found).
bool WinesLinkLeadingNowhere(const std::wstring& name)
{
    return NoFileFound(name) && ListedInItsFolder(name) == Listed::kYes;
}

struct FileFacts {
    FileIdentity identity;
    bool folder = false;
    bool link = false;  // a link, or a folder's junction or mount point, opened as itself
    bool read_only = false;
};

// A reparse point that stands for another name (a link, a junction, a
// mount point). Others are files as any other: a cloud file that OneDrive
// keeps, a deduplicated file.
bool IsALink(HANDLE file, DWORD attributes)
{
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return !::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) ||
           IsReparseTagNameSurrogate(tag.ReparseTag);
}

// What an open handle reaches; nothing known for anything but a disk file.
FileFacts FactsOf(HANDLE file)
{
    FileFacts facts;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info)) return facts;
    facts.identity = {info.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, true};
    facts.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.link = IsALink(file, info.dwFileAttributes);
    facts.read_only = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return facts;
}

bool IsRegular(const FileFacts& facts) { return facts.identity.known && !facts.folder && !facts.link; }

// The name opened as the open in place opens it, for writing, through its
// links, but sharing all (a virus scanner's open is not disturbed) and
// without cutting it: where this open is refused, so is the plain one.
HANDLE OpenAsThePlainOpenWould(const std::filesystem::path& name)
{
    return ::CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

// The hidden attribute cleared, the others kept.
void Unhide(const std::filesystem::path& name)
{
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_HIDDEN) == 0) return;
    const DWORD shown = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW(name.c_str(), shown == 0 ? FILE_ATTRIBUTE_NORMAL : shown);
}

// The new file, shown for its move to the name: an end of the program right
// after the move must not leave the user's file hidden. Its attributes are
// put back should the move fail, so that one a kill leaves behind is hidden
// still.
class ShownForTheMove {
public:
    ShownForTheMove(const std::filesystem::path& file, bool show)
        : file_(file), before_(show ? ::GetFileAttributesW(file.c_str()) : INVALID_FILE_ATTRIBUTES)
    {
        if (before_ != INVALID_FILE_ATTRIBUTES) Unhide(file_);
    }
    void MoveFailed() const
    {
        if (before_ != INVALID_FILE_ATTRIBUTES) ::SetFileAttributesW(file_.c_str(), before_);
    }

private:
    const std::filesystem::path& file_;
    DWORD before_;
};

// Another program has the file open without sharing its removal (an
// editor, a backup tool), which any replace of it is refused for.
bool HeldWithoutSharingTheRemoval(const std::filesystem::path& name)
{
    const HANDLE probe = ::CreateFileW(name.c_str(), DELETE | SYNCHRONIZE, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(probe);
    return false;
}

Outcome RenameFailure(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:  // the old file is open elsewhere; both names are as they were
        return Failure(error, Refusal::kHeldByAnother);
    case ERROR_ACCESS_DENIED:
        return Failure(error, Refusal::kNotAllowed);
    // A redirector that has no replace (WebDAV, some NAS and Samba servers),
    // or another volume.
    case ERROR_INVALID_PARAMETER:
    case ERROR_NOT_SUPPORTED:
    case ERROR_NOT_SAME_DEVICE:
        return Failure(error, Refusal::kNoRename);
    default:
        return Failure(error);
    }
}

Outcome Replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const DWORD there = ::GetFileAttributesW(to.c_str());
    // A folder put in the old file's place meanwhile is not replaced (Wine's
    // ReplaceFileW would replace it), as a move over it is refused.
    if (there != INVALID_FILE_ATTRIBUTES && (there & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Failure(ERROR_ACCESS_DENIED);
    }
    // Wine's ReplaceFileW makes a file of its own beside the old one (rf*.tmp)
    // before it finds the old one held, and leaves it there, one for each
    // try: a holder is found first, as the replace would find it.
    if (HeldWithoutSharingTheRemoval(to)) return RenameFailure(ERROR_SHARING_VIOLATION);
    // Wine's ReplaceFileW keeps the new file's attributes, not the old
    // one's: where the old file is not hidden, the new one is shown first.
    const ShownForTheMove shown(from, there != INVALID_FILE_ATTRIBUTES && (there & FILE_ATTRIBUTE_HIDDEN) == 0);
    if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr)) return {};
    const DWORD error = ::GetLastError();
    // With ..._2 the new file carries the old one's attributes by now.
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) shown.MoveFailed();
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return Failure(error, Refusal::kOldFileGone);
    // The old file has left the name, the new one is still under its own.
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        return Failure(error, Refusal::kOldFileMovedAway);
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: {
        Outcome outcome = Failure(error, Refusal::kOldFileMovedAway);
        outcome.took_traits = true;
        return outcome;
    }
    default:
        return RenameFailure(error);
    }
}

Outcome TakeFreeName(const std::filesystem::path& from, const std::filesystem::path& to, bool keeps_traits)
{
    const ShownForTheMove shown(from, !keeps_traits);
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD error = ::GetLastError();
    shown.MoveFailed();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return Failure(error, Refusal::kNameTaken);
    return RenameFailure(error);
}

// A call of the system's own layer: looked up, not linked (ntdll is in
// every program), and not there outside Wine for Wine's own.
FARPROC FromNtdll(const char* name)
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr ? ::GetProcAddress(ntdll, name) : nullptr;
}

// Whether a file's clusters are written over where they stand: NTFS, FAT,
// FAT32 and exFAT on a local volume that counts no shared blocks (ReFS
// clones them). Not a share, whose server's file system is not known, and
// nothing under Wine, which names every volume NTFS whatever the Unix file
// system beneath it.
bool WritesOverInPlace(HANDLE file)
{
    constexpr DWORD kBlockRefcounting = 0x08000000;  // FILE_SUPPORTS_BLOCK_REFCOUNTING
    wchar_t name[MAX_PATH + 1] = {};
    DWORD flags = 0;
    FILE_REMOTE_PROTOCOL_INFO remote{};  // given for a file on a share only
    if (FromNtdll("wine_get_version") != nullptr ||
        !::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, name, MAX_PATH + 1) ||
        (flags & kBlockRefcounting) != 0 ||
        ::GetFileInformationByHandleEx(file, FileRemoteProtocolInfo, &remote, sizeof remote)) {
        return false;
    }
    const std::wstring_view known[] = {L"NTFS", L"FAT", L"FAT32", L"exFAT"};
    return std::find(std::begin(known), std::end(known), std::wstring_view(name)) != std::end(known);
}

// Writes all of `bytes`, where the handle stands or at `*offset`; each
// piece written tells how much went in, a failed one too.
Outcome WriteAll(Handle handle, std::string_view bytes, const std::uint64_t* offset)
{
    Outcome outcome;
    while (outcome.written < bytes.size()) {
        const std::size_t done = static_cast<std::size_t>(outcome.written);
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        OVERLAPPED at{};
        if (offset != nullptr) {
            const std::uint64_t place = *offset + done;
            at.Offset = static_cast<DWORD>(place);
            at.OffsetHigh = static_cast<DWORD>(place >> 32);
        }
        const bool wrote =
            ::WriteFile(AsHandle(handle), bytes.data() + done, count, &written, offset != nullptr ? &at : nullptr);
        const DWORD error = wrote ? ERROR_WRITE_FAULT : ::GetLastError();
        outcome.written += written;
        if (!wrote || written == 0) {
            Outcome failed = GrowthFailure(error);
            failed.written = outcome.written;
            return failed;
        }
    }
    return outcome;
}

}  // namespace

// The name a replace gives the new file, for a name whose open reached a
// regular file: where its links lead (the final name), or the name itself.
// Where the final name cannot be told (a RAM disk, some redirectors, a
// volume with neither a letter nor a mount folder), the name itself is
// replaced, as it names that file; unless it is a link, whose file is then
// written in place (nullopt). Outside the unnamed namespace for its test,
// as Wine gives every file a final name.
std::optional<std::wstring> NameToReplace(const std::wstring& full, const std::wstring& final_name,
                                          bool name_is_a_link)
{
    if (final_name.empty()) return name_is_a_link ? std::nullopt : std::optional(full);
    return SameName(full, final_name) ? full : final_name;
}

// 255 UTF-16 units, as NTFS and FAT take them; and a full name without the
// \\?\ prefix (which a link's final name has) is no longer than MAX_PATH
// takes, less its NUL and the separator before the name. A folder that
// leaves no room for a new file's name has its files written in place.
std::size_t LongestName(const std::filesystem::path& folder)
{
    constexpr std::size_t kLongestOfOne = 255;
    const std::wstring& full = folder.native();
    if (full.rfind(L"\\\\?\\", 0) == 0) return kLongestOfOne;
    const std::size_t room = MAX_PATH - 1 > full.size() + 1 ? MAX_PATH - 1 - (full.size() + 1) : 0;
    return std::min(kLongestOfOne, room);
}

Destination Examine(const std::string& native)
{
    Destination found;
    const std::wstring wide = ToWide(native);
    found.replaced = wide;
    // A name cut short at a NUL would name another file; the open in place
    // says what is wrong with it.
    if (wide.empty() || wide.find(L'\0') != std::wstring::npos) return found;
    const std::wstring full = FullName(wide);
    if (full.empty() || full.rfind(L"\\\\.\\", 0) == 0 || full.back() == L'\\' || full.back() == L'/') return found;
    if (NothingNamed(full)) {
        found.kind = Kind::kNewName;
        found.replaced = full;
        return found;
    }
    // A link that leads nowhere, a folder, or what cannot be told is left to
    // the open in place, which makes the file, or says why not.
    const HANDLE file = OpenAsThePlainOpenWould(full);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) {
            found.kind = Kind::kRefused;
            found.refused = OpenFailure(error);
        }
        return found;
    }
    const FileFacts facts = FactsOf(file);
    const std::wstring final_name = IsRegular(facts) ? FinalName(file) : std::wstring();
    ::CloseHandle(file);  // ReplaceFileW wants the old file closed
    if (!IsRegular(facts)) return found;
    found.kind = Kind::kRegularFile;
    found.identity = facts.identity;
    // The file a link leads to is replaced; the link stays. Asked of every
    // name: under Wine a Unix link shows no reparse point.
    const DWORD named = ::GetFileAttributesW(full.c_str());
    const bool name_is_a_link = named != INVALID_FILE_ATTRIBUTES && (named & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const std::optional<std::wstring> replaced = NameToReplace(full, final_name, name_is_a_link);
    found.same_file = replaced.has_value();
    found.replaced = replaced.value_or(full);
    // ReplaceFileW opens the old file for reading and deleting, and refuses
    // a read-only one: where those are not granted (a folder that lets a
    // pupil write but not delete, a file the user may write but not read),
    // it is written in place, as the open in place would.
    if (facts.read_only) found.may_be_replaced = false;
    const HANDLE replaceable = ::CreateFileW(full.c_str(), GENERIC_READ | DELETE | SYNCHRONIZE, kShareAll, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (replaceable != INVALID_HANDLE_VALUE) {
        ::CloseHandle(replaceable);
        return found;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION) {
        found.kind = Kind::kRefused;
        found.refused = OpenFailure(error);
    }
    found.may_be_replaced = false;
    return found;
}

Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle, Shown shown)
{
    // Hidden while it is not in place, as on Linux, should a kill leave it
    // behind. Removed by name once closed: it needs no delete right here.
    const DWORD attributes = shown == Shown::kHidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return Failure(error, Refusal::kNameTaken);
        return error == ERROR_ACCESS_DENIED ? Failure(error, Refusal::kFolderRefuses) : GrowthFailure(error);
    }
    handle = reinterpret_cast<Handle>(file);
    return {};
}

// ReplaceFileW gives the new file all the old one carries.
Outcome TakeOldFilesTraits(Handle, Handle) { return {}; }

Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular, bool& made)
{
    const std::wstring wide = ToWide(native);
    // Wine says the file existed when the open makes the file a link leads
    // to (the link did exist). A file there keeps its bytes until they are
    // written over.
    const bool leads_nowhere = WinesLinkLeadingNowhere(wide);
    const HANDLE file =
        ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return OpenFailure(::GetLastError());
    made = ::GetLastError() != ERROR_ALREADY_EXISTS || leads_nowhere;
    handle = reinterpret_cast<Handle>(file);
    regular = ::GetFileType(file) == FILE_TYPE_DISK;
    return {};
}

Whereabouts Locate(const std::filesystem::path&, Handle handle)
{
    const HANDLE file = AsHandle(handle);
    const FileFacts facts = FactsOf(file);
    if (!IsRegular(facts)) return {};
    const std::wstring final_name = FinalName(file);
    if (final_name.empty()) return {};
    return {final_name, facts.identity};
}

Removal RemoveIfStillThere(const Whereabouts& where) noexcept
{
    if (where.path.empty() || !where.identity.known) return Removal::kNotThere;
    // The name itself, never where a link put there meanwhile leads.
    const HANDLE file = ::CreateFileW(where.path.c_str(), DELETE | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // Where the removal is not granted (or another program's open refuses
    // it), the file stays if it is still the one written.
    if (file == INVALID_HANDLE_VALUE) {
        return Look(where.path, where.identity) == Presence::kTheFileFound ? Removal::kStays : Removal::kNotThere;
    }
    const FileFacts facts = FactsOf(file);
    Removal removal = Removal::kNotThere;
    if (IsRegular(facts) && facts.identity == where.identity) {
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        removal = ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition)
                      ? Removal::kRemoved
                      : Removal::kStays;
    }
    ::CloseHandle(file);
    return removal;
}

Outcome OpenToOverwrite(const std::filesystem::path& name, const FileIdentity& identity, Handle& handle)
{
    const HANDLE file =
        ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return OpenFailure(::GetLastError());
    const FileFacts facts = FactsOf(file);
    if (!IsRegular(facts) || (identity.known && facts.identity != identity)) {
        ::CloseHandle(file);
        return Failure(ERROR_FILE_EXISTS, Refusal::kNameTaken);
    }
    handle = reinterpret_cast<Handle>(file);
    return {};
}

Outcome RoomOf(Handle handle, std::uint64_t, Room& room)
{
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(AsHandle(handle), FileStandardInfo, &standard, sizeof standard)) {
        return Failure(::GetLastError());
    }
    room.allocated = static_cast<std::uint64_t>(std::max<LONGLONG>(standard.AllocationSize.QuadPart, 0));
    room.over_in_place = WritesOverInPlace(AsHandle(handle));
    // The clusters free to this user (quotas counted), of the file's own
    // volume; where they cannot be told, the write finds out.
    using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FS_INFORMATION_CLASS);
    const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(FromNtdll("NtQueryVolumeInformationFile")));
    FILE_FS_FULL_SIZE_INFORMATION sizes{};
    IO_STATUS_BLOCK status{};
    if (query != nullptr && query(AsHandle(handle), &status, &sizes, sizeof sizes, FileFsFullSizeInformation) >= 0) {
        room.unit = std::uint64_t{sizes.SectorsPerAllocationUnit} * sizes.BytesPerSector;
        room.free_units = static_cast<std::uint64_t>(std::max<LONGLONG>(sizes.CallerAvailableAllocationUnits.QuadPart, 0));
    }
    return {};
}

Outcome Reserve(Handle handle, std::uint64_t from, std::uint64_t length)
{
    // Only beyond the end of the file: an allocation below it would cut it.
    std::uint64_t end = 0;
    if (SizeOf(handle, end).Failed() || from + length <= end) return Failure(ERROR_NOT_SUPPORTED, Refusal::kUnsupported);
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(from + length);
    if (::SetFileInformationByHandle(AsHandle(handle), FileAllocationInfo, &allocation, sizeof allocation)) return {};
    const DWORD error = ::GetLastError();
    return OutOfRoom(error) ? GrowthFailure(error) : Failure(error, Refusal::kUnsupported);
}

Outcome NoRoom() { return GrowthFailure(ERROR_DISK_FULL); }

Outcome CutAt(Handle handle, std::uint64_t size)
{
    // SetEndOfFile ends the file where its pointer stands; the clusters held
    // past it (reserved for a text that did not go in) go too.
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFilePointerEx(AsHandle(handle), at, nullptr, FILE_BEGIN) || !::SetEndOfFile(AsHandle(handle))) {
        return Failure(::GetLastError());
    }
    FILE_ALLOCATION_INFO allocation{at};
    ::SetFileInformationByHandle(AsHandle(handle), FileAllocationInfo, &allocation, sizeof allocation);
    return {};
}

Outcome SizeOf(Handle handle, std::uint64_t& size)
{
    LARGE_INTEGER end{};
    if (!::GetFileSizeEx(AsHandle(handle), &end)) return Failure(::GetLastError());
    size = static_cast<std::uint64_t>(end.QuadPart);
    return {};
}

Outcome Write(Handle handle, std::string_view bytes) { return WriteAll(handle, bytes, nullptr); }

Outcome WriteAt(Handle handle, std::uint64_t offset, std::string_view bytes)
{
    return WriteAll(handle, bytes, &offset);
}

Outcome SyncToDisk(Handle handle)
{
    if (!::FlushFileBuffers(AsHandle(handle))) return Failure(::GetLastError());
    return {};
}

void SyncFolder(const std::filesystem::path& folder) noexcept
{
    const HANDLE opened = ::CreateFileW(folder.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return;
    ::FlushFileBuffers(opened);
    ::CloseHandle(opened);
}

Outcome Close(Handle& handle)
{
    if (handle == kNoHandle) return {};
    const HANDLE file = AsHandle(handle);
    handle = kNoHandle;
    if (!::CloseHandle(file)) return Failure(::GetLastError());
    return {};
}

Presence Look(const std::filesystem::path& name, const FileIdentity& found) noexcept
{
    if (NothingNamed(name.native())) return Presence::kNothing;
    // Attributes only: no other program's open refuses it, nor does it
    // disturb one.
    const HANDLE file = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Presence::kSomethingElse;
    const FileFacts facts = FactsOf(file);
    ::CloseHandle(file);
    if (!IsRegular(facts)) return Presence::kSomethingElse;
    return !found.known || facts.identity == found ? Presence::kTheFileFound : Presence::kAnotherFile;
}

Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, Taking taking, bool keeps_traits)
{
    return taking == Taking::kReplacing ? Replace(from, to) : TakeFreeName(from, to, keeps_traits);
}

bool PlainOpenAllowed(const std::filesystem::path& name) noexcept
{
    const HANDLE file = OpenAsThePlainOpenWould(name);
    if (file == INVALID_HANDLE_VALUE) return ::GetLastError() != ERROR_ACCESS_DENIED;
    // Windows refuses a read-only file to that open; Wine run by root does
    // not, and is held to the same rule.
    const bool read_only = FactsOf(file).read_only;
    ::CloseHandle(file);
    return !read_only;
}

Outcome Remove(const std::filesystem::path& name)
{
    if (::DeleteFileW(name.c_str())) return {};
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? Outcome{} : OpenFailure(error);
}

void Show(const std::filesystem::path& name) noexcept { Unhide(name); }

void Pause(int milliseconds) noexcept { ::Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace platform::replacing_steps
