#pragma once
// A stand-in for what a system gives a replacing file (the calls of
// platform/replacing_file_steps.h): names and files in memory, facts set by
// a test, and refusals scripted for the n-th call of a step. Every call is
// written down, with whether the ending signals were held then, so that a
// test can follow the decisions the shared part takes.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/replacing_file_steps.h"

namespace scripted {

namespace steps = platform::replacing_steps;

struct Entry {
    enum class Type { kRegular, kFifo, kFolder, kLink };
    Type type = Type::kRegular;
    int file = 0;          // kRegular, kFifo: what it holds (files_), shared by hard links
    std::string link;      // kLink: where it leads
    bool hidden = false;
};

// What a step does at its n-th call (0: at every call): first `meanwhile`,
// as another program acting just then, then it fails with `refusal`.
struct Scripted {
    std::string step;
    int call = 0;
    steps::Refusal refusal = steps::Refusal::kNone;
    std::function<void()> meanwhile;
    bool took_traits = false;
    bool source_kept = false;  // Rename: it takes the name and the new file keeps its own too
    std::size_t written = 0;   // Write, WriteAt: refused after this many of the bytes went in
};

struct Call {
    std::string text;  // "Rename file kFreeName"
    bool held = false;
};

class System {
public:
    System();
    ~System();

    // The names of the system and what they hold.
    void MakeFile(const std::string& name, const std::string& bytes);
    void MakeFifo(const std::string& name);
    void MakeFolder(const std::string& name);
    void MakeLink(const std::string& name, const std::string& leads_to);
    void MakeHardLink(const std::string& name, const std::string& to);  // another name of `to`'s file
    void MoveAway(const std::string& from, const std::string& to);
    std::map<std::string, std::string> Listing() const;  // name -> bytes ("<fifo>", "<folder>", "-> target"; "(hidden)" after)

    // Facts that Examine reports of a regular file, and of every folder.
    bool keeps_handle = true;  // as Linux: the old file stays open; as Windows: it is closed
    bool may_be_replaced = true;
    bool folder_keeps_names = false;
    bool mount_point = false;
    bool same_file = true;
    std::size_t longest_name = 255;
    // The bytes the file system can still take (none: no end, and RoomOf
    // tells no unit): a write that grows files past them puts down what fits
    // and fails for want of room. A file keeps its bytes while they are
    // written over: only growth takes room (first what was reserved for it),
    // and only a cut or a removal gives it back. A unit is a byte.
    std::optional<std::size_t> room;
    // The file system writes no block over in place (btrfs, shared blocks).
    bool copy_on_write = false;
    // Reserve takes no room: the file system reserves nothing (ext2).
    bool reserves_nothing = false;

    // The name whose bytes are noted before each call (and so after the one
    // before it) and after each byte a write puts down, as a kill just then
    // would leave them; `seen` keeps each change (a regular file's bytes,
    // "<none>" where it is not one).
    std::string watched;
    std::vector<std::string> seen;
    void Note();

    std::vector<Scripted> script;
    std::vector<Call> calls;
    int holds = 0;
    int open_handles() const { return static_cast<int>(handles_.size()); }

    // The system's side of each step.
    steps::Outcome Step(const std::string& text, Scripted* scripted = nullptr);
    int Follow(std::string& name) const;  // the entry's file a name leads to through links (0: none); `name` becomes where
    const Entry* Find(const std::string& name) const;
    Entry* Find(const std::string& name);
    // `shares_removal`: the file's name may be removed while it is open
    // (on Windows only such handles let it; Linux lets any).
    steps::Handle Open(int file, bool truncate, bool shares_removal = false);
    bool OpenedWithoutSharingRemoval(int file) const;
    int FileOf(steps::Handle handle) const;
    bool IsFifo(int file) const;
    std::string& Bytes(int file) { return files_[file]; }
    std::size_t& Reserved(int file) { return reserved_[file]; }  // bytes of room held past its end
    std::size_t& Position(steps::Handle handle) { return handles_.at(handle).position; }
    void CloseHandle(steps::Handle handle) { handles_.erase(handle); }
    int NewFile();
    std::map<std::string, Entry>& Names() { return names_; }

private:
    struct OpenFile {
        int file = 0;
        std::size_t position = 0;
        bool shares_removal = false;
    };
    std::map<std::string, Entry> names_;
    std::map<int, std::string> files_;
    std::map<int, std::size_t> reserved_;
    std::map<steps::Handle, OpenFile> handles_;
    std::map<std::string, int> counts_;
    int next_file_ = 1;
    steps::Handle next_handle_ = 100;
};

// The system the steps act on while a test runs.
System& Current();

}  // namespace scripted
