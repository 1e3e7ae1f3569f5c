// The stand-in system behind the steps of a replacing file: each step does
// to the names in memory what the real system would, unless the script
// says otherwise. It also stands in for the hold on the ending signals and
// for the native name, the other things the shared part asks the platform.
#include "scripted_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/file_system.h"
#include "platform/termination_hold.h"

namespace scripted {
namespace {

// Holds the one System that every step acts on. The constructor sets it and the destructor clears
// it, so only one System may live at a time.
System* g_current = nullptr;
// Every identity gets this same device, so two identities differ only by file number. Two names
// therefore share an identity only when they hold the same file.
constexpr std::uint64_t kDevice = 7;

// Names are keyed by their generic form, with forward slashes, so a path from the shared part
// matches the plain string a test used.
std::string Text(const std::filesystem::path& name) { return name.generic_string(); }

}  // namespace

// A second live System fails the expectation but still becomes the current one.
System::System()
{
    EXPECT_EQ(g_current, nullptr);
    g_current = this;
}

System::~System() { g_current = nullptr; }

// Throws when no System lives, for example when a step or a TerminationHold runs outside a test
// that made one.
System& Current()
{
    if (g_current == nullptr) throw std::logic_error("no scripted system");
    return *g_current;
}

// File numbers start at 1, so 0 is free to mean "no file". Folders, links and a failed Follow use
// it.
int System::NewFile()
{
    files_[next_file_] = "";
    return next_file_++;
}

void System::MakeFile(const std::string& name, const std::string& bytes)
{
    const int file = NewFile();
    files_[file] = bytes;
    names_[name] = Entry{Entry::Type::kRegular, file, "", false};
}

void System::MakeFifo(const std::string& name) { names_[name] = Entry{Entry::Type::kFifo, NewFile(), "", false}; }
void System::MakeFolder(const std::string& name) { names_[name] = Entry{Entry::Type::kFolder, 0, "", false}; }
void System::MakeLink(const std::string& name, const std::string& to) { names_[name] = Entry{Entry::Type::kLink, 0, to, false}; }

// Copies the entry, so both names hold the same file number, and its type, hidden flag and link go
// with it. at() throws when `to` is absent.
void System::MakeHardLink(const std::string& name, const std::string& to) { names_[name] = names_.at(to); }

// at() throws when `from` is absent.
void System::MoveAway(const std::string& from, const std::string& to)
{
    names_[to] = names_.at(from);
    names_.erase(from);
}

// A hidden regular file "x" holding "NEW" lists as "NEW (hidden)". An empty FIFO lists as "<fifo
// >", since its bytes are shown between the brackets.
std::map<std::string, std::string> System::Listing() const
{
    std::map<std::string, std::string> listing;
    for (const auto& [name, entry] : names_) {
        std::string shown;
        switch (entry.type) {
        case Entry::Type::kRegular: shown = files_.at(entry.file); break;
        case Entry::Type::kFifo: shown = "<fifo " + files_.at(entry.file) + ">"; break;
        case Entry::Type::kFolder: shown = "<folder>"; break;
        case Entry::Type::kLink: shown = "-> " + entry.link; break;
        }
        listing[name] = shown + (entry.hidden ? " (hidden)" : "");
    }
    return listing;
}

// The pointer stays valid until that name is erased, because map nodes do not move.
const Entry* System::Find(const std::string& name) const
{
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : &found->second;
}

Entry* System::Find(const std::string& name)
{
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : &found->second;
}

// Gives up after 8 links, so a loop returns 0. It stops at the first name that is missing or is
// not a link. For example, with "a" -> "b" and "b" a regular file numbered 3, it returns 3 and
// leaves `name` as "b". A folder or a missing name returns 0.
int System::Follow(std::string& name) const
{
    for (int links = 0; links < 8; ++links) {
        const Entry* entry = Find(name);
        if (entry == nullptr || entry->type != Entry::Type::kLink) return entry == nullptr ? 0 : entry->file;
        name = entry->link;
    }
    return 0;
}

// Handles count up from 100. The position starts at 0. Truncating empties the bytes but leaves the
// reserved room and `room` as they were.
steps::Handle System::Open(int file, bool truncate, bool shares_removal)
{
    if (truncate) files_[file].clear();
    handles_[next_handle_] = OpenFile{file, 0, shares_removal};
    return next_handle_++;
}

// Remove asks this when `keeps_handle` is false, to refuse removing a file that such a handle has
// open.
bool System::OpenedWithoutSharingRemoval(int file) const
{
    for (const auto& [handle, opened] : handles_) {
        if (opened.file == file && !opened.shares_removal) return true;
    }
    return false;
}

// An unknown handle records a test failure and gives 0.
int System::FileOf(steps::Handle handle) const
{
    const auto found = handles_.find(handle);
    if (found == handles_.end()) {
        ADD_FAILURE() << "handle " << handle << " is not open";
        return 0;
    }
    return found->second.file;
}

// Searches by name, so a FIFO whose every name is gone no longer counts as one.
bool System::IsFifo(int file) const
{
    for (const auto& [name, entry] : names_) {
        if (entry.file == file && entry.type == Entry::Type::kFifo) return true;
    }
    return false;
}

// Only changes are pushed. A three-byte write over an empty watched file adds "N", "NE" and "NEW",
// and an unchanged state adds nothing.
void System::Note()
{
    if (watched.empty()) return;
    const Entry* entry = Find(watched);
    const std::string now = entry != nullptr && entry->type == Entry::Type::kRegular ? files_.at(entry->file) : "<none>";
    if (seen.empty() || seen.back() != now) seen.push_back(now);
}

// Note runs before the call is recorded, so `seen` holds what the previous call left. The step is
// the text up to the first space, so "Write 3 zeros" counts as the n-th "Write". Every entry that
// matches this call runs its `meanwhile` in script order and is copied into `*scripted`, a later
// match overwriting an earlier one. The first entry with a refusal ends the search and fails the
// call as "<step> refused".
steps::Outcome System::Step(const std::string& text, Scripted* scripted)
{
    Note();
    calls.push_back(Call{text, holds > 0});
    const std::string step = text.substr(0, text.find(' '));
    const int call = ++counts_[step];
    for (const Scripted& s : script) {
        if (s.step != step || (s.call != 0 && s.call != call)) continue;
        if (s.meanwhile) s.meanwhile();
        if (scripted != nullptr) *scripted = s;
        if (s.refusal != steps::Refusal::kNone) return {s.refusal, step + " refused", s.took_traits};
    }
    return {};
}

}  // namespace scripted

// What the shared part asks of the platform besides the steps.
namespace platform {

// Names are already kept in generic form here, so none needs changing.
std::string ToNativePath(const std::string& name) { return name; }

// Only counts the hold, so that each recorded Call can tell whether a hold was on. No signal is
// blocked.
TerminationHold::TerminationHold()
{
    ++scripted::Current().holds;
    held_ = true;
}

// `held_` makes a second Release do nothing, so the count drops once per hold.
void TerminationHold::Release()
{
    if (!held_) return;
    held_ = false;
    --scripted::Current().holds;
}

}  // namespace platform

namespace platform::replacing_steps {

using scripted::Current;
using scripted::Entry;
using scripted::Text;

namespace {

Outcome Fails(const std::string& reason, Refusal refusal = Refusal::kAnyOtherFailure) { return {refusal, reason}; }

// The file number stands as the file's index, and the identity is always marked known.
FileIdentity IdentityOf(int file) { return FileIdentity{scripted::kDevice, static_cast<std::uint64_t>(file), true}; }

}  // namespace

Outcome NoRoom() { return Fails("No space left on device", Refusal::kNoRoom); }

// The step is recorded, but its scripted outcome is ignored. The answer is the test's
// `longest_name`.
std::size_t LongestName(const std::filesystem::path& folder)
{
    Current().Step("LongestName " + Text(folder));
    return Current().longest_name;
}

// A scripted refusal comes back as kRefused before any name is looked at. Otherwise links are
// followed, and only a regular file at the end gets its identity, the facts the test set and, as
// on Linux, a handle kept open.
Destination Examine(const std::string& native)
{
    auto& system = Current();
    Destination found;
    found.replaced = native;
    const Outcome scripted = system.Step("Examine " + native);
    if (scripted.Failed()) {
        found.kind = Destination::Kind::kRefused;
        found.refused = scripted;
        return found;
    }
    std::string where = native;
    const int file = system.Follow(where);
    const Entry* entry = system.Find(where);
    found.folder_keeps_names = system.folder_keeps_names;
    // A missing name reached through a link keeps the default kind and the name it was asked by.
    if (entry == nullptr) {
        // A link leading nowhere is left to the plain open, as on Linux.
        if (where == native) found.kind = Destination::Kind::kNewName;
        return found;
    }
    // A FIFO, a folder or a link that loops keeps the default kind, with `replaced` still the name
    // asked.
    if (entry->type != Entry::Type::kRegular) return found;
    found.kind = Destination::Kind::kRegularFile;
    // The link's target is reported, so a link "a" -> "b" reports "b" as the name replaced.
    found.replaced = where;
    found.identity = IdentityOf(file);
    // This handle does not share removal.
    if (system.keeps_handle) found.opened = system.Open(file, false);
    found.mount_point = system.mount_point;
    found.may_be_replaced = system.may_be_replaced;
    found.same_file = system.same_file;
    return found;
}

// A scripted refusal comes before the check of a taken name, so it wins even when the name exists.
Outcome MakeNewFile(const std::filesystem::path& name, Handle& handle, Shown shown)
{
    auto& system = Current();
    const Outcome scripted =
        system.Step("MakeNewFile " + Text(name) + (shown == Shown::kHidden ? " hidden" : " shown"));
    if (scripted.Failed()) return scripted;
    if (system.Find(Text(name)) != nullptr) return Fails("File exists", Refusal::kNameTaken);
    const int file = system.NewFile();
    system.Names()[Text(name)] = Entry{Entry::Type::kRegular, file, "", shown == Shown::kHidden};
    handle = system.Open(file, false);
    return {};
}

// Only the scripted outcome. No entry changes.
Outcome TakeOldFilesTraits(Handle, Handle) { return Current().Step("TakeOldFilesTraits"); }

// A missing name is made at the end of the links, so a link leading nowhere creates its target. A
// FIFO opens with `regular` false, and `made` is true only for a name made here.
Outcome OpenInPlace(const std::string& native, Handle& handle, bool& regular, bool& made)
{
    auto& system = Current();
    const Outcome scripted = system.Step("OpenInPlace " + native);
    if (scripted.Failed()) return scripted;
    std::string where = native;
    int file = system.Follow(where);
    const Entry* entry = system.Find(where);
    if (entry != nullptr && entry->type == Entry::Type::kFolder) return Fails("Is a directory");
    made = entry == nullptr;
    if (made) {
        file = system.NewFile();
        system.Names()[where] = Entry{Entry::Type::kRegular, file, "", false};
    }
    regular = system.Find(where)->type == Entry::Type::kRegular;
    handle = system.Open(file, false);
    return {};
}

// The scripted outcome is ignored. The empty Whereabouts comes back when the name no longer leads
// to the handle's regular file, for example after a `meanwhile` put another file there.
Whereabouts Locate(const std::filesystem::path& name, Handle handle)
{
    auto& system = Current();
    system.Step("Locate " + Text(name));
    std::string where = Text(name);
    const int file = system.Follow(where);
    const Entry* entry = system.Find(where);
    if (entry == nullptr || entry->type != Entry::Type::kRegular || file != system.FileOf(handle)) return {};
    return Whereabouts{where, IdentityOf(file)};
}

// The name is not followed through links. The identity check comes before the refusal, so a
// refused step on a file that is gone still reports kNotThere. Only the name is erased.
Removal RemoveIfStillThere(const Whereabouts& where) noexcept
{
    auto& system = Current();
    const bool refused = system.Step("RemoveIfStillThere " + Text(where.path)).Failed();
    const Entry* entry = system.Find(Text(where.path));
    if (where.path.empty() || entry == nullptr || entry->type != Entry::Type::kRegular ||
        IdentityOf(entry->file) != where.identity) {
        return Removal::kNotThere;
    }
    if (refused) return Removal::kStays;
    system.Names().erase(Text(where.path));
    return Removal::kRemoved;
}

// With an unknown identity, any regular file at the name is taken. Links are not followed.
Outcome OpenToOverwrite(const std::filesystem::path& name, const FileIdentity& identity, Handle& handle)
{
    auto& system = Current();
    const Outcome scripted = system.Step("OpenToOverwrite " + Text(name));
    if (scripted.Failed()) return scripted;
    const Entry* entry = system.Find(Text(name));
    if (entry == nullptr || entry->type != Entry::Type::kRegular ||
        (identity.known && IdentityOf(entry->file) != identity)) {
        return Fails("another file", Refusal::kNameTaken);
    }
    handle = system.Open(entry->file, false);
    return {};
}

// For a file of 5 bytes with 3 reserved and `room` 10: allocated is 8, unit 1, free_units 10.
// Without a `room` limit, unit and free_units are both 0.
Outcome RoomOf(Handle handle, std::uint64_t size, Room& room)
{
    auto& system = Current();
    const Outcome scripted = system.Step("RoomOf " + std::to_string(size));
    if (scripted.Failed()) return scripted;
    const int file = system.FileOf(handle);
    room.over_in_place = !system.copy_on_write;
    room.allocated = system.Bytes(file).size() + system.Reserved(file);
    room.unit = system.room ? 1 : 0;
    room.free_units = system.room.value_or(0);
    return {};
}

// With no `room` limit it succeeds without reserving anything, before `reserves_nothing` is even
// asked.
Outcome Reserve(Handle handle, std::uint64_t from, std::uint64_t length)
{
    auto& system = Current();
    const Outcome scripted = system.Step("Reserve " + std::to_string(from) + " " + std::to_string(length));
    if (scripted.Failed() || !system.room) return scripted;
    if (system.reserves_nothing) return Fails("Operation not supported", Refusal::kUnsupported);
    // What it holds already counts; what it lacks is taken, as much as there
    // is (a file system may take some and then fail).
    const int file = system.FileOf(handle);
    const std::size_t held = system.Bytes(file).size() + system.Reserved(file);
    // For example, with 8 bytes held, `from` 0 and `length` 12, 4 bytes are wanted. With `room` 3,
    // 3 are taken, `room` drops to 0 and the call fails for want of room.
    const std::size_t wanted = static_cast<std::size_t>(from + length) > held ? from + length - held : 0;
    const std::size_t taken = std::min(wanted, *system.room);
    *system.room -= taken;
    system.Reserved(file) += taken;
    return taken == wanted ? Outcome{} : NoRoom();
}

// With 10 bytes held, 4 reserved and a cut at 6, `room` gets 8 back. Cutting at 12 gives back only
// the 4 reserved and pads the file with zero bytes without taking room.
Outcome CutAt(Handle handle, std::uint64_t size)
{
    auto& system = Current();
    const Outcome scripted = system.Step("CutAt " + std::to_string(size));
    if (scripted.Failed()) return scripted;
    const int file = system.FileOf(handle);
    std::string& held = system.Bytes(file);
    // A cut gives back what it takes away, and the room held past the end.
    if (system.room) *system.room += held.size() - std::min<std::size_t>(held.size(), size) + system.Reserved(file);
    system.Reserved(file) = 0;
    held.resize(size);
    system.Note();
    return {};
}

Outcome SizeOf(Handle handle, std::uint64_t& size)
{
    auto& system = Current();
    const Outcome scripted = system.Step("SizeOf");
    if (scripted.Failed()) return scripted;
    size = system.Bytes(system.FileOf(handle)).size();
    return {};
}

namespace {

// Puts `bytes` at `at` of `file`: over the bytes there, then as much
// growth as its reserved room and the room left take, a byte at a time, so
// that a kill may come between any two.
Outcome PutAt(int file, std::size_t at, std::string_view bytes)
{
    auto& system = Current();
    std::string& held = system.Bytes(file);
    // A write that starts past the end would leave a gap that no byte fills, so it is taken as a
    // test failure.
    if (at > held.size()) {
        ADD_FAILURE() << "a write at " << at << ", past the end " << held.size();
        return Fails("past the end");
    }
    std::size_t& reserved = system.Reserved(file);
    Outcome outcome;
    for (; outcome.written < bytes.size(); ++outcome.written) {
        const std::size_t place = at + static_cast<std::size_t>(outcome.written);
        // Growth comes first from the file's reserved room, then from `room`. Without a limit,
        // growth takes nothing. With 2 reserved and `room` 1, appending 4 bytes puts down 3 and
        // fails with written 3.
        if (place == held.size()) {
            if (reserved > 0) {
                --reserved;
            } else if (system.room && *system.room == 0) {
                Outcome failed = NoRoom();
                failed.written = outcome.written;
                return failed;
            } else if (system.room) {
                --*system.room;
            }
            held.push_back(bytes[outcome.written]);
        } else {
            held[place] = bytes[outcome.written];
        }
        // Noting after each byte gives `seen` every state a kill could leave.
        system.Note();
    }
    return outcome;
}

// A call's words for the bytes written: zeros are counted, not shown.
std::string Words(std::string_view bytes)
{
    // Four zero bytes become "4 zeros". Empty bytes stay empty.
    if (!bytes.empty() && bytes.find_first_not_of('\0') == std::string_view::npos) {
        return std::to_string(bytes.size()) + " zeros";
    }
    return std::string(bytes);
}

// A write refused after some of its bytes went in, as scripted.
Outcome RefusedPartway(int file, std::size_t at, std::string_view bytes, const scripted::Scripted& as_scripted,
                       Outcome refused)
{
    // With `written` 2 scripted for "NEW", "NE" goes in and the refusal reports written 2. If room
    // runs out sooner, fewer are reported, but the scripted refusal stays.
    refused.written = PutAt(file, at, bytes.substr(0, std::min(as_scripted.written, bytes.size()))).written;
    return refused;
}

}  // namespace

// Writes at the handle's position and moves it on by the bytes that went in, even when the write
// was refused partway.
Outcome Write(Handle handle, std::string_view bytes)
{
    auto& system = Current();
    scripted::Scripted as_scripted;
    const Outcome scripted = system.Step("Write " + Words(bytes), &as_scripted);
    std::size_t& at = system.Position(handle);
    const int file = system.FileOf(handle);
    const Outcome outcome = scripted.Failed() ? RefusedPartway(file, at, bytes, as_scripted, scripted)
                                              : PutAt(file, at, bytes);
    at += outcome.written;
    return outcome;
}

Outcome WriteAt(Handle handle, std::uint64_t offset, std::string_view bytes)
{
    auto& system = Current();
    scripted::Scripted as_scripted;
    const Outcome scripted = system.Step("WriteAt " + std::to_string(offset) + " " + Words(bytes), &as_scripted);
    const int file = system.FileOf(handle);
    const auto at = static_cast<std::size_t>(offset);
    // The handle's position is neither used nor moved.
    return scripted.Failed() ? RefusedPartway(file, at, bytes, as_scripted, scripted) : PutAt(file, at, bytes);
}

// A scripted refusal is returned as it stands. Only a flush that would otherwise succeed is
// refused for a FIFO.
Outcome SyncToDisk(Handle handle)
{
    auto& system = Current();
    const Outcome scripted = system.Step("SyncToDisk");
    // As Linux: a FIFO (or most devices) cannot be flushed.
    if (!scripted.Failed() && system.IsFifo(system.FileOf(handle))) return Fails("Invalid argument");
    return scripted;
}

// Only recorded. The scripted outcome is ignored.
void SyncFolder(const std::filesystem::path& folder) noexcept { Current().Step("SyncFolder " + Text(folder)); }

Outcome Close(Handle& handle)
{
    // Closing no handle records no call.
    if (handle == kNoHandle) return {};
    // The handle is gone before the step runs, so a `meanwhile` sees it closed and a scripted
    // refusal still leaves it closed.
    Current().CloseHandle(handle);
    handle = kNoHandle;
    return Current().Step("Close");
}

// The name is not followed through links. With an unknown identity, any regular file there counts
// as the one found.
Presence Look(const std::filesystem::path& name, const FileIdentity& found) noexcept
{
    auto& system = Current();
    system.Step("Look " + Text(name));
    const Entry* entry = system.Find(Text(name));
    if (entry == nullptr) return Presence::kNothing;
    if (entry->type != Entry::Type::kRegular) return Presence::kSomethingElse;
    return !found.known || IdentityOf(entry->file) == found ? Presence::kTheFileFound : Presence::kAnotherFile;
}

Outcome Rename(const std::filesystem::path& from, const std::filesystem::path& to, Taking taking, bool keeps_traits)
{
    auto& system = Current();
    scripted::Scripted as_scripted;
    Outcome outcome = system.Step(std::string("Rename ") + Text(to) +
                                      (taking == Taking::kFreeName ? " free" : " replacing") +
                                      (keeps_traits ? " keeping" : ""),
                                  &as_scripted);
    if (outcome.Failed()) return outcome;
    // A scripted refusal comes first. Only a free-name rename checks the target, while a replacing
    // one overwrites whatever entry is there.
    if (taking == Taking::kFreeName && system.Find(Text(to)) != nullptr) return Fails("File exists", Refusal::kNameTaken);
    Entry moved = *system.Find(Text(from));
    // Without keeping traits, the moved name is shown.
    if (!keeps_traits) moved.hidden = false;
    // With `source_kept`, both names end up holding the same file.
    if (!as_scripted.source_kept) system.Names().erase(Text(from));
    system.Names()[Text(to)] = moved;
    outcome.source_kept = as_scripted.source_kept;
    return outcome;
}

Outcome Remove(const std::filesystem::path& name)
{
    auto& system = Current();
    const Outcome scripted = system.Step("Remove " + Text(name));
    if (scripted.Failed()) return scripted;
    const Entry* entry = system.Find(Text(name));
    // A missing name counts as removed.
    if (entry == nullptr) return {};
    const int file = entry->file;
    // As Windows: no file is removed while a handle that does not share its
    // removal is open (the new file's own, which shares nothing).
    if (!system.keeps_handle && system.OpenedWithoutSharingRemoval(file)) {
        return Fails("The process cannot access the file because it is being used by another process",
                     Refusal::kHeldByAnother);
    }
    system.Names().erase(Text(name));
    // A file whose last name goes gives its room back.
    for (const auto& [other, held] : system.Names()) {
        if (held.file == file && held.type == Entry::Type::kRegular) return {};
    }
    // File 0, held by folders and links, gives nothing back. A last name holding "OLD" with
    // nothing reserved gives 3 bytes back to `room`.
    if (system.room && file != 0) *system.room += system.Bytes(file).size() + system.Reserved(file);
    return {};
}

void Show(const std::filesystem::path& name) noexcept
{
    Current().Step("Show " + Text(name));
    // The name is shown whatever the step's outcome.
    if (Entry* entry = Current().Find(Text(name))) entry->hidden = false;
}

bool PlainOpenAllowed(const std::filesystem::path& name) noexcept
{
    return !Current().Step("PlainOpenAllowed " + Text(name)).Failed();
}

// The pause is only recorded. Nothing waits.
void Pause(int) noexcept { Current().Step("Pause"); }

}  // namespace platform::replacing_steps
