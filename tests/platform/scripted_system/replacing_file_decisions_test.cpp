// The decisions of a replacing file, every one, against a stand-in system
// whose calls a script refuses at will: what Windows alone does (a replace
// that moves the old file away and stops, a share that replaces nothing) as
// well as what another program does to the name meanwhile.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/replacing_file.h"
#include "scripted_system.h"

using platform::Durability;
using platform::ReplacingFile;
using platform::replacing_steps::Refusal;
using scripted::Scripted;
using scripted::System;

namespace {

// The new file's random letters, as "<new>".
std::string Normal(const std::string& text)
{
    // A new file's name is a word that starts with a dot and ends in
    // ".<8 letters>.new".
    std::string normal;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find(".new", from)) != std::string::npos; from = end + 4) {
        std::size_t start = text.find_last_of(" (/", end);
        start = start == std::string::npos ? 0 : start + 1;
        if (start < from || end - start < 10 || text[start] != '.' || text[end - 9] != '.') {
            normal += text.substr(from, end + 4 - from);
            continue;
        }
        normal += text.substr(from, start - from) + ".<new>";
    }
    return normal + text.substr(from);
}

std::map<std::string, std::string> NormalListing(const System& system)
{
    std::map<std::string, std::string> listing;
    for (const auto& [name, held] : system.Listing()) listing[Normal(name)] = held;
    return listing;
}

// What Windows' replace does when it stops half-way (1177): the new file has
// taken the old one's attributes, which were not hidden.
void NewFileTakesTraits(System& system)
{
    for (auto& [name, entry] : system.Names()) {
        if (Normal(name) == ".<new>") entry.hidden = false;
    }
}

struct Case {
    const char* what;
    std::function<void(System&)> setup;            // names, facts and script
    std::function<void(System&)> meanwhile = {};   // between the last write and Commit
    std::string reason = "";                       // "" when it saves
    std::map<std::string, std::string> after = {};  // the names then (a new file as ".<new>")
    std::vector<std::string> in_order = {};         // calls that start so, in this order
    std::vector<std::string> never = {};            // calls that start so and must not come
    int pauses = -1;                                // how many, where it matters
    Durability durability = Durability::kCache;
    bool commit = true;
    bool remove_cut_short = false;
    std::string text = "NEW";  // written whole, in one Write
    const char* left = nullptr;  // what a failure left of a file written in place (see Told), where it matters
    const char* old_text = nullptr;  // what the file holds, where the writer is given it to put back
    std::optional<std::size_t> room_after = {};  // the room the file system has in the end, where it matters
};

const char* const kOld = "OLDER!";

void OldFile(System& system) { system.MakeFile("file", kOld); }

std::function<void(System&)> OldFileAnd(std::vector<Scripted> script)
{
    return [script](System& system) {
        OldFile(system);
        system.script = script;
    };
}

Scripted Refuse(const std::string& step, int call, Refusal refusal, std::function<void()> meanwhile = {})
{
    return Scripted{step, call, refusal, std::move(meanwhile)};
}

void AsWindows(System& system) { system.keeps_handle = false; }

// What a failure left of a file written in place, as its writer is told:
// "as it was", "<n> bytes" (of the new ones; "all <n> bytes" where every
// byte went in), "old <n> bytes" ("all old <n> bytes" where every old byte
// went back), "old text again", "removed", "emptied", "not there".
std::string Told(const platform::Left& left)
{
    using Kind = platform::Left::Kind;
    const std::string bytes = std::to_string(left.bytes) + " bytes";
    switch (left.kind) {
    case Kind::kAsItWas: return "as it was";
    case Kind::kNewBytes: return (left.every_byte ? "all " : "") + bytes;
    case Kind::kOldBytes: return (left.every_byte ? "all old " : "old ") + bytes;
    case Kind::kOldTextAgain: return "old text again";
    case Kind::kRemoved: return "removed";
    case Kind::kEmptied: return "emptied";
    case Kind::kNotThere: return "not there";
    }
    return "?";
}

void Check(const Case& c)
{
    SCOPED_TRACE(c.what);
    System system;
    c.setup(system);
    {
        std::optional<std::string_view> old_text;
        if (c.old_text != nullptr) old_text = c.old_text;
        ReplacingFile file("file", c.durability, old_text);
        file.Write(c.text);
        if (c.meanwhile) c.meanwhile(system);
        const bool saved = c.commit && file.Commit();
        EXPECT_EQ(Normal(file.Reason()), c.reason);
        EXPECT_EQ(saved, c.commit && c.reason.empty());
        const platform::Left left = c.remove_cut_short ? file.RemoveCutShort() : file.WhatIsLeft();
        if (c.left != nullptr) {
            EXPECT_EQ(Told(left), c.left);
        }
    }
    EXPECT_EQ(NormalListing(system), c.after);
    EXPECT_EQ(system.holds, 0);
    EXPECT_EQ(system.open_handles(), 0);
    if (c.room_after) {
        EXPECT_EQ(system.room, c.room_after);
    }

    std::vector<std::string> calls;
    for (const scripted::Call& call : system.calls) {
        calls.push_back(Normal(call.text));
        const auto starts = [&](const char* step) { return calls.back().rfind(step, 0) == 0; };
        // Only a plain open may wait (a FIFO's, for a reader), and a
        // folder's flush takes a while: the signals must be free to end the
        // program then. A new file is made, and takes the name, only while
        // they are held.
        if (starts("OpenInPlace") || starts("SyncFolder")) {
            EXPECT_FALSE(call.held) << calls.back();
        }
        if (starts("Rename") || starts("MakeNewFile .<new>")) {
            EXPECT_TRUE(call.held) << calls.back();
        }
    }
    std::string all;
    for (const std::string& call : calls) all += call + "\n";
    auto at = calls.begin();
    for (const std::string& wanted : c.in_order) {
        at = std::find_if(at, calls.end(), [&](const std::string& call) { return call.rfind(wanted, 0) == 0; });
        ASSERT_NE(at, calls.end()) << "no call " << wanted << " in order, the calls:\n" << all;
        ++at;
    }
    for (const std::string& unwanted : c.never) {
        for (const std::string& call : calls) EXPECT_NE(call.rfind(unwanted, 0), 0u) << call << "\nthe calls:\n" << all;
    }
    if (c.pauses >= 0) {
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Pause"), c.pauses) << all;
    }
}

}  // namespace

TEST(ReplacingFileDecisions, TheNameAsFoundIsReplacedOrWrittenInPlace)
{
    const Case cases[] = {
        {"a file is replaced, keeping what it carries", OldFile, {}, "", {{"file", "NEW"}},
         {"MakeNewFile .<new> hidden", "TakeOldFilesTraits", "Look file", "Rename file replacing"}},
        {"a new name is taken where it is free", [](System&) {}, {}, "", {{"file", "NEW"}},
         {"Look file", "Rename file free"}, {"TakeOldFilesTraits"}},
        {"a link keeps its link: the file it leads to is replaced",
         [](System& s) {
             s.MakeLink("file", "real");
             s.MakeFile("real", kOld);
         },
         {}, "", {{"file", "-> real"}, {"real", "NEW"}}, {"Rename real replacing"}},
        {"a refused plain open fails with its reason", OldFileAnd({Refuse("Examine", 1, Refusal::kAnyOtherFailure)}),
         {}, "Examine refused", {{"file", kOld}}, {}, {"MakeNewFile", "OpenInPlace"}},
        {"an open another program holds for a moment is asked again",
         OldFileAnd({Refuse("Examine", 1, Refusal::kHeldByAnother), Refuse("Examine", 2, Refusal::kHeldByAnother)}),
         {}, "", {{"file", "NEW"}}, {"Examine", "Pause", "Examine", "Pause", "Examine", "Rename file replacing"}, {}, 2},
        {"held for good, it fails after about a second", OldFileAnd({Refuse("Examine", 0, Refusal::kHeldByAnother)}),
         {}, "Examine refused", {{"file", kOld}}, {}, {"MakeNewFile"}, 20},
        {"a FIFO is opened in place", [](System& s) { s.MakeFifo("file"); }, {}, "", {{"file", "<fifo NEW>"}},
         {"OpenInPlace file"}, {"MakeNewFile"}},
        {"a file that may be written but not replaced is written in place (Linux)",
         [](System& s) {
             OldFile(s);
             s.may_be_replaced = false;
         },
         {}, "", {{"file", "NEW"}}, {"RoomOf 3", "WriteAt 0 NEW"}, {"MakeNewFile", "OpenInPlace"}},
        {"a file that may be written but not replaced is written in place (Windows)",
         [](System& s) {
             OldFile(s);
             AsWindows(s);
             s.may_be_replaced = false;
         },
         {}, "", {{"file", "NEW"}}, {"OpenInPlace file", "WriteAt 0 NEW"}, {"MakeNewFile"}},
        {"a folder that keeps every name: written in place",
         [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         {}, "", {{"file", "NEW"}}, {"WriteAt 0 NEW"}, {"MakeNewFile"}},
        {"a folder that keeps every name: a new name made in place",
         [](System& s) { s.folder_keeps_names = true; }, {}, "", {{"file", "NEW"}}, {"OpenInPlace file"},
         {"MakeNewFile"}},
        {"no new file's name fits beside the name: written in place",
         [](System& s) {
             OldFile(s);
             s.longest_name = 13;
         },
         {}, "", {{"file", "NEW"}}, {"LongestName .", "WriteAt 0 NEW"}, {"MakeNewFile"}},
        {"the shortest new file's name that fits is made",
         [](System& s) {
             OldFile(s);
             s.longest_name = 14;
         },
         {}, "", {{"file", "NEW"}}, {"MakeNewFile .<new> hidden", "Rename file replacing"}},
        {"a new file's name that is taken is never kept: another is made",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNameTaken), Refuse("MakeNewFile", 2, Refusal::kNameTaken)}),
         {}, "", {{"file", "NEW"}}, {"MakeNewFile", "MakeNewFile", "MakeNewFile", "Rename file replacing"}},
        {"a folder that makes no new file: written in place",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kFolderRefuses)}), {}, "", {{"file", "NEW"}},
         {"WriteAt 0 NEW"}},
        {"any other failure to make the new file fails and the old file stays",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kAnyOtherFailure)}), {}, "MakeNewFile refused",
         {{"file", kOld}}, {}, {"CutAt", "OpenInPlace", "Write"}},
        {"what the old file carries cannot be given to the new one: written in place",
         OldFileAnd({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure)}), {}, "", {{"file", "NEW"}},
         {"TakeOldFilesTraits", "Remove .<new>", "WriteAt 0 NEW"}, {"Rename"}},
        {"a file mounted on its name is written in place, room reserved first, no new file made for it",
         [](System& s) {
             OldFile(s);
             s.mount_point = true;
         },
         {}, "", {{"file", "NEW"}}, {"RoomOf 3", "WriteAt 0 3 zeros", "CutAt 3", "WriteAt 0 NEW"},
         {"MakeNewFile", "Rename", "TakeOldFilesTraits", "CutAt 0"}},
        {"a file whose room cannot be told leaves the old bytes whole",
         [](System& s) {
             OldFileAnd({Refuse("RoomOf", 1, Refusal::kAnyOtherFailure)})(s);
             s.mount_point = true;
         },
         {}, "RoomOf refused", {{"file", kOld}}, {}, {"CutAt", "Write"}},
        {"flushed before the rename, and the folder after it, the signals free again", OldFile, {}, "",
         {{"file", "NEW"}}, {"SyncToDisk", "Close", "Rename file replacing", "SyncFolder ."}, {}, -1, Durability::kDisk},
        {"a file written in place is flushed", [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         {}, "", {{"file", "NEW"}}, {"WriteAt 0 NEW", "SyncToDisk"}, {}, -1, Durability::kDisk},
        {"a FIFO, which cannot be flushed, is not", [](System& s) { s.MakeFifo("file"); }, {}, "",
         {{"file", "<fifo NEW>"}}, {"OpenInPlace file", "Write NEW"}, {"SyncToDisk", "CutAt"}, -1, Durability::kDisk},
        {"a plain open another program holds for a moment is asked again",
         [](System& s) {
             s.MakeFifo("file");
             s.script = {Refuse("OpenInPlace", 1, Refusal::kHeldByAnother)};
         },
         {}, "", {{"file", "<fifo NEW>"}}, {"OpenInPlace file", "Pause", "OpenInPlace file", "Write NEW"}, {}, 1},
        {"a link that leads elsewhere by the time it is opened: the file the open reached is written in place",
         [](System& s) {
             s.MakeLink("file", "real");
             s.MakeFile("real", kOld);
             s.MakeHardLink("other", "real");  // shows where the bytes went
             s.same_file = false;
         },
         {}, "", {{"file", "-> real"}, {"other", "NEW"}, {"real", "NEW"}}, {"WriteAt 0 NEW"},
         {"MakeNewFile"}},
        {"not committed, the old file stays and no new file", OldFile, {}, "", {{"file", kOld}}, {}, {"Rename"}, -1,
         Durability::kCache, false},
        {.what = "written in place with no bytes: it ends empty",
         .setup =
             [](System& s) {
                 OldFile(s);
                 s.folder_keeps_names = true;
             },
         .after = {{"file", ""}},
         .text = ""},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ReplacingFileDecisions, ANameThatChangesWhileTheFileIsWrittenIsNeverWrittenInto)
{
    const auto put_theirs = [](System& s) {
        s.MoveAway("file", "old");
        s.MakeFile("file", "THEIRS");
    };
    const Case cases[] = {
        {"another program's file put at the name is replaced whole: the last to save wins", OldFile, put_theirs, "",
         {{"file", "NEW"}, {"old", kOld}}, {"Look file", "Rename file replacing"},
         {"OpenToOverwrite", "OpenInPlace", "CutAt"}},
        {"the old file moved away: the new one takes the free name", OldFile,
         [](System& s) { s.MoveAway("file", "old"); }, "", {{"file", "NEW"}, {"old", kOld}}, {"Rename file free"}},
        {"a file that appears at a free name meanwhile is replaced whole, not written into",
         [](System& s) {
             s.script = {Refuse("Rename", 1, Refusal::kNone, [&s] { s.MakeFile("file", "THEIRS"); })};
         },
         {}, "", {{"file", "NEW"}}, {"Rename file free", "Look file", "Rename file replacing"},
         {"OpenToOverwrite", "OpenInPlace"}},
        {"a FIFO put at the name is opened as a plain open, with the signals free and no new file left", OldFile,
         [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFifo("file");
         },
         "", {{"file", "<fifo NEW>"}, {"old", kOld}}, {"Look file", "Remove .<new>", "OpenInPlace file", "Write NEW"}},
        {"a folder put at the name fails as a plain open", OldFile,
         [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFolder("file");
         },
         "Is a directory", {{"file", "<folder>"}, {"old", kOld}}, {"Remove .<new>", "OpenInPlace file"}},
        {.what = "the old file renamed away while the new one runs out of room: that file untouched, not saved",
         .setup =
             [](System& s) {
                 s.MakeFile("file", "OLDER! OLDER!");
                 s.room = 3;
                 s.script = {Refuse("Write", 1, Refusal::kNone, [&s] { s.MoveAway("file", "moved"); })};
             },
         .reason = "No space left on device",
         .after = {{"moved", "OLDER! OLDER!"}},
         .text = "NEWER"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ReplacingFileDecisions, ARefusedReplaceIsTriedAgainThenWrittenInPlaceOnlyIntoTheOldFile)
{
    const auto erase_old = [](System& s) { return [&s] { s.Names().erase("file"); }; };
    const Case cases[] = {
        {"a replace another program holds for a moment is tried again",
         OldFileAnd({Refuse("Rename", 1, Refusal::kHeldByAnother), Refuse("Rename", 2, Refusal::kHeldByAnother)}), {},
         "", {{"file", "NEW"}}, {}, {}, 2},
        {"held for good: it fails, the old file stays, no new file",
         OldFileAnd({Refuse("Rename", 0, Refusal::kHeldByAnother)}), {}, "Rename refused", {{"file", kOld}}, {},
         {"OpenToOverwrite", "CutAt"}, 20},
        {"not allowed for good: the old file, still at its name and kept open, takes the bytes",
         OldFileAnd({Refuse("Rename", 0, Refusal::kNotAllowed)}), {}, "", {{"file", "NEW"}},
         {"Pause", "Look file", "Remove .<new>", "Look file", "RoomOf 3", "WriteAt 0 NEW"}, {"OpenToOverwrite"},
         20},
        {"not allowed for good: the old file, still at its name, takes the bytes (Windows)",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 0, Refusal::kNotAllowed)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"Remove .<new>", "OpenToOverwrite file", "RoomOf 3", "WriteAt 0 NEW"}},
        {"a share that replaces nothing: the old file takes the bytes at once",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kNoRename)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"OpenToOverwrite file", "RoomOf 3", "WriteAt 0 NEW"}, {}, 0},
        {"no rename, and another program's file at the name by then: it fails, that file untouched",
         [](System& s) {
             OldFile(s);
             AsWindows(s);
             s.script = {Refuse("Rename", 1, Refusal::kNoRename, [&s] {
                 s.MoveAway("file", "old");
                 s.MakeFile("file", "THEIRS");
             })};
         },
         {}, "Rename refused", {{"file", "THEIRS"}, {"old", kOld}}, {}, {"OpenToOverwrite", "CutAt"}},
        {"the old file gone when it was to be replaced: the new one takes the free name",
         [&](System& s) { OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileGone, erase_old(s))})(s); }, {}, "",
         {{"file", "NEW"}}, {"Rename file replacing", "Look file", "Rename file free"}},
        {"the old file moved away and the new one not moved in (1176): it is moved in after",
         [&](System& s) { OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileMovedAway, erase_old(s))})(s); }, {}, "",
         {{"file", "NEW"}}, {"Rename file replacing", "Rename file free"}, {"Rename file free keeping"}},
        {"the same, the new file carrying the old one's attributes already (1177): they are kept",
         [](System& s) {
             OldFile(s);
             Scripted moved = Refuse("Rename", 1, Refusal::kOldFileMovedAway, [&s] {
                 s.MoveAway("file", "file~RF1.TMP");
                 NewFileTakesTraits(s);
             });
             moved.took_traits = true;
             s.script = {moved};
         },
         {}, "", {{"file", "NEW"}, {"file~RF1.TMP", kOld}}, {"Rename file replacing", "Rename file free keeping"}},
        {"moved away, and the move refused too: the bytes go into a file made at the free name",
         [&](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileMovedAway, erase_old(s)),
                         Refuse("Rename", 0, Refusal::kNotAllowed)})(s);
         },
         {}, "", {{"file", "NEW"}}, {"Look file", "MakeNewFile file shown", "WriteAt 0 NEW", "Remove .<new>"}},
        {"and where no file can be made there either, the new file is kept, shown, and named",
         [&](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileMovedAway, erase_old(s)),
                         Refuse("Rename", 0, Refusal::kNotAllowed), Refuse("MakeNewFile", 2, Refusal::kFolderRefuses)})(
                 s);
         },
         {}, "Rename refused (the new file is kept as .<new>)", {{".<new>", "NEW"}}, {"Show .<new>"},
         {"Remove .<new>"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ReplacingFileDecisions, AFileWrittenInPlaceThatFailsGoesOnlyWhereItWasWrittenAndNeverALink)
{
    // A file made in place takes the text first; an old one its zeros first,
    // then the text; a device its bytes as they come.
    const Scripted text_fails_in_a_file_made = Refuse("WriteAt", 1, Refusal::kAnyOtherFailure);
    const Scripted text_fails_in_an_old_file = Refuse("WriteAt", 2, Refusal::kAnyOtherFailure);
    const Scripted write_fails = Refuse("Write", 1, Refusal::kAnyOtherFailure);
    const auto in_place = [text_fails_in_an_old_file](System& s) {
        s.may_be_replaced = false;
        s.script = {text_fails_in_an_old_file};
    };
    const Case cases[] = {
        {"a link to a file not made yet: the file made goes, the link stays",
         [text_fails_in_a_file_made](System& s) {
             s.MakeLink("file", "target");
             s.script = {text_fails_in_a_file_made};
         },
         {}, "WriteAt refused", {{"file", "-> target"}}, {"OpenInPlace file", "Locate file", "RemoveIfStillThere target"}},
        {"a new name made in place and not committed goes",
         [](System& s) { s.folder_keeps_names = true; }, {}, "", {}, {"OpenInPlace file", "RemoveIfStillThere file"},
         {}, -1, Durability::kCache, false},
        {"an old file cut short is removed when asked",
         [in_place](System& s) {
             OldFile(s);
             in_place(s);
         },
         {}, "WriteAt refused", {}, {}, {}, -1, Durability::kCache, true, true},
        {"through a link, the file cut short goes and the link stays",
         [in_place](System& s) {
             s.MakeLink("file", "real");
             s.MakeFile("real", kOld);
             in_place(s);
         },
         {}, "WriteAt refused", {{"file", "-> real"}}, {"RemoveIfStillThere real"}, {}, -1, Durability::kCache, true,
         true},
        {"a file another program has put at the name by then stays",
         [in_place](System& s) {
             OldFile(s);
             in_place(s);
         },
         [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFile("file", "THEIRS");
         },
         "WriteAt refused", {{"file", "THEIRS"}, {"old", ""}}, {}, {}, -1, Durability::kCache, true, true},
        {"a device (a FIFO) stays", [write_fails](System& s) {
             s.MakeFifo("file");
             s.script = {write_fails};
         },
         {}, "Write refused", {{"file", "<fifo >"}}, {}, {}, -1, Durability::kCache, true, true},
    };
    for (const Case& c : cases) Check(c);
}

// A file system with little room left (`room`: the bytes it can still
// take). A file written in place keeps its blocks while it is written over:
// room beyond them is made sure of first, and too little leaves it as it
// was, what was reserved given back (and the dump's clean-up removes
// nothing). A write that fails after that (the room taken by another
// program meanwhile where nothing could be reserved, a failing device) cuts
// it to the bytes that went in, never new bytes followed by zeros or the
// old tail; the clean-up then removes it, or empties it where its name
// cannot be removed. A new file that runs out of room goes first, so that
// its room and the old file's blocks count once. A file whose blocks are
// not written over in place (copy-on-write) would need new room for each:
// where the new file found none, it is refused as it was.
TEST(ReplacingFileDecisions, AFileWrittenIntoIsAsItWasOrCutToTheBytesWritten)
{
    const std::string longer = "NEWER AND LONGER";
    const std::string old_long(139264, 'o');
    const std::string new_long(65536 + 10, 'N');
    const auto with_room = [](std::size_t room, std::function<void(System&)> then) {
        return [room, then](System& s) {
            then(s);
            s.room = room;
        };
    };
    const auto in_place = [](System& s) {
        OldFile(s);
        s.folder_keeps_names = true;
    };
    const auto mounted = [](std::function<void(System&)> file) {
        return [file](System& s) {
            file(s);
            s.mount_point = true;
        };
    };
    const auto copy_on_write = [](std::function<void(System&)> file) {
        return [file](System& s) {
            file(s);
            s.copy_on_write = true;
        };
    };
    const auto long_old_file = [old_long](System& s) { s.MakeFile("file", old_long); };
    const auto share = [](std::function<void(System&)> file) {
        return [file](System& s) {
            file(s);
            AsWindows(s);
            s.script.push_back(Refuse("Rename", 1, Refusal::kNoRename));
        };
    };
    // Where nothing can be reserved (ext2), the room left shrinks to 5
    // between its count and the first write.
    const auto room_taken_meanwhile = [in_place](System& s) {
        in_place(s);
        s.room = 10;
        s.reserves_nothing = true;
        s.script = {Refuse("WriteAt", 1, Refusal::kNone, [&s] { s.room = 5; })};
    };
    // The text's write (after two pieces of zeros) stops after 64 KiB.
    const auto text_stops_partway = [] {
        Scripted stops = Refuse("WriteAt", 3, Refusal::kAnyOtherFailure);
        stops.written = 65536;
        return stops;
    };
    const Case cases[] = {
        {.what = "too long for the room: the old file as it was, what was reserved given back",
         .setup = with_room(5, in_place),
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"RoomOf 16", "Reserve 6 10", "CutAt 6"},
         .never = {"Write"},
         .text = longer,
         .left = "as it was",
         .room_after = 5},
        {.what = "the same where nothing can be reserved: counted, the old file as it was",
         .setup = [&](System& s) {
             with_room(9, in_place)(s);
             s.reserves_nothing = true;
         },
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .never = {"Write", "CutAt"},
         .text = longer,
         .room_after = 9},
        {.what = "the same where it fits: written over, and no cut where it ends there already",
         .setup = with_room(10, in_place),
         .after = {{"file", longer}},
         .in_order = {"RoomOf 16", "Reserve 6 10", "WriteAt 0 6 zeros", "WriteAt 0 " + longer},
         .never = {"CutAt"},
         .text = longer,
         .room_after = 0},
        {.what = "the room taken by another program after it was counted: cut to the bytes that went in",
         .setup = room_taken_meanwhile,
         .reason = "No space left on device",
         .after = {{"file", "NEWER AND L"}},
         .text = longer,
         .left = "11 bytes"},
        {.what = "the same, cleaned up: removed",
         .setup = room_taken_meanwhile,
         .reason = "No space left on device",
         .after = {},
         .remove_cut_short = true,
         .text = longer,
         .left = "removed"},
        {.what = "a file mounted on its name, too long for the room: as it was, and not removed",
         .setup = with_room(5, mounted(OldFile)),
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"RoomOf 16"},
         .never = {"Write", "RemoveIfStillThere"},
         .remove_cut_short = true,
         .text = longer},
        {.what = "a file mounted on its name takes the text with room for its growth alone: no new file first",
         .setup = with_room(10, mounted(OldFile)),
         .after = {{"file", longer}},
         .never = {"MakeNewFile"},
         .text = longer},
        {.what = "a share that replaces nothing, room for the text once: the new file goes before the old one takes it",
         .setup = with_room(16, share(OldFile)),
         .after = {{"file", longer}},
         .in_order = {"Write " + longer, "Rename file replacing", "Remove .<new>", "RoomOf 16", "WriteAt 0 " + longer},
         .text = longer},
        {.what = "a share that replaces nothing on a full disk: the old file as it was, and not removed",
         .setup = with_room(9, share(OldFile)),
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"Remove .<new>", "RoomOf 16"},
         .never = {"WriteAt", "RemoveIfStillThere"},
         .remove_cut_short = true,
         .text = longer,
         .room_after = 9},
        {.what = "a write in place failing partway: cut to the bytes that went in, never zeros or the old tail after them",
         .setup = [&](System& s) {
             mounted(long_old_file)(s);
             s.script = {text_stops_partway()};
         },
         .reason = "WriteAt refused",
         .after = {{"file", std::string(65536, 'N')}},
         .in_order = {"WriteAt 0 65536 zeros", "WriteAt 65536 10 zeros", "CutAt 65546", "WriteAt 0 N", "CutAt 65536"},
         .text = new_long,
         .left = "65536 bytes"},
        {.what = "the same, cleaned up where the name cannot be removed (a mount point): emptied",
         .setup = [&](System& s) {
             mounted(long_old_file)(s);
             s.script = {text_stops_partway(), Refuse("RemoveIfStillThere", 0, Refusal::kAnyOtherFailure)};
         },
         .reason = "WriteAt refused",
         .after = {{"file", ""}},
         .remove_cut_short = true,
         .text = new_long,
         .left = "emptied"},
        {.what = "the same on a share that replaces nothing, cleaned up: removed",
         .setup = [&](System& s) {
             s.script = {text_stops_partway()};
             share(long_old_file)(s);
         },
         .reason = "WriteAt refused",
         .after = {},
         .remove_cut_short = true,
         .text = new_long,
         .left = "removed"},
        {.what = "no room for the new file's bytes, where the old file has its own: the text in hand goes in place",
         .setup = [](System& s) {
             s.MakeFile("file", "OLDER! OLDER!");
             s.room = 3;
         },
         .after = {{"file", "NEWER"}},
         .in_order = {"Write NEWER", "Close", "Remove .<new>", "Look file", "RoomOf 5", "WriteAt 0 5 zeros", "CutAt 5",
                      "WriteAt 0 NEWER"},
         .never = {"CutAt 0"},
         .text = "NEWER"},
        {.what = "the same where the old file's blocks and the new file's make room only together: they count once",
         .setup = [](System& s) {
             s.MakeFile("file", "OLD");
             s.room = 4;
         },
         .after = {{"file", "NEWER!"}},
         .in_order = {"Write NEWER!", "Remove .<new>", "RoomOf 6", "Reserve 3 3", "WriteAt 0 3 zeros", "WriteAt 0 NEWER!"},
         .text = "NEWER!"},
        {.what = "no room for the new file where the old one is: written in place",
         .setup = OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNoRoom)}),
         .after = {{"file", "NEW"}},
         .in_order = {"MakeNewFile", "RoomOf 3", "WriteAt 0 NEW"}},
        {.what = "and where the blocks are short too, it fails before a byte changes",
         .setup = with_room(5, OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNoRoom)})),
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"RoomOf 16"},
         .never = {"Write"},
         .text = longer,
         .room_after = 5},
        {.what = "no room for a new name: it fails",
         .setup = [](System& s) { s.script = {Refuse("MakeNewFile", 1, Refusal::kNoRoom)}; },
         .reason = "MakeNewFile refused",
         .never = {"OpenInPlace"}},
        {.what = "copy-on-write, no room for the new file: the old file as it was, never emptied",
         .setup = copy_on_write(OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNoRoom)})),
         .reason = "MakeNewFile refused",
         .after = {{"file", kOld}},
         .in_order = {"RoomOf 3"},
         .never = {"WriteAt", "CutAt"},
         .left = "as it was"},
        {.what = "copy-on-write, the new file's bytes out of room, though the old file's would do: the same",
         .setup = copy_on_write([](System& s) {
             s.MakeFile("file", "OLDER! OLDER!");
             s.room = 3;
         }),
         .reason = "No space left on device",
         .after = {{"file", "OLDER! OLDER!"}},
         .never = {"WriteAt", "CutAt"},
         .text = "NEWER",
         .room_after = 3},
        {.what = "copy-on-write where no new file is made (append-only): the whole text free, emptied and written",
         .setup = copy_on_write(with_room(3, in_place)),
         .after = {{"file", "NEW"}},
         .in_order = {"RoomOf 3", "CutAt 0", "WriteAt 0 NEW"},
         .never = {"Reserve"}},
        {.what = "the same where the whole text is not free: as it was, though the file's blocks would hold it",
         .setup = copy_on_write(with_room(2, in_place)),
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .never = {"WriteAt", "CutAt"}},
    };
    for (const Case& c : cases) Check(c);
}

// Another program's file at the name by the time the new file takes it is
// replaced only where a plain open could have written it, and never written
// into; a second name of the new file is not left behind; a new file that
// could not take its name goes, unless it holds the only copy.
TEST(ReplacingFileDecisions, AnotherProgramsFileIsReplacedOnlyWhereAPlainOpenCouldWriteIt)
{
    const char* const kReplaced = "The file was replaced by another program while it was being saved";
    const auto put_theirs = [](System& s) {
        s.MoveAway("file", "old");
        s.MakeFile("file", "THEIRS");
    };
    const auto theirs_appears = [](System& s) { return [&s] { s.MakeFile("file", "THEIRS"); }; };
    const auto erase_old = [](System& s) { return [&s] { s.Names().erase("file"); }; };
    const Case cases[] = {
        {"a file that may not be written put at the name stays, and the save fails",
         OldFileAnd({Refuse("PlainOpenAllowed", 0, Refusal::kAnyOtherFailure)}), put_theirs, kReplaced,
         {{"file", "THEIRS"}, {"old", kOld}}, {"PlainOpenAllowed file"}, {"Rename"}},
        {"the same at a name that was free",
         [](System& s) { s.script = {Refuse("PlainOpenAllowed", 0, Refusal::kAnyOtherFailure)}; },
         [](System& s) { s.MakeFile("file", "THEIRS"); }, kReplaced, {{"file", "THEIRS"}}, {}, {"Rename"}},
        {"a file that appears at a free name, no rename replacing it: that file is not written into",
         [&](System& s) {
             s.script = {Refuse("Rename", 1, Refusal::kNone, theirs_appears(s)),
                         Refuse("Rename", 2, Refusal::kNoRename)};
         },
         {}, "Rename refused", {{"file", "THEIRS"}}, {"Rename file free", "Rename file replacing"},
         {"OpenToOverwrite", "RoomOf"}},
        {"a free name taken while the new file keeps its own name: that one goes",
         [](System& s) {
             Scripted kept = Refuse("Rename", 1, Refusal::kNone);
             kept.source_kept = true;
             s.script = {kept};
         },
         {}, "", {{"file", "NEW"}}, {"Rename file free", "Remove .<new>"}},
        {"a free name that cannot be taken (a full folder): the new file goes",
         [](System& s) {
             s.script = {Refuse("Rename", 1, Refusal::kAnyOtherFailure), Refuse("MakeNewFile", 2, Refusal::kNoRoom)};
         },
         {}, "Rename refused", {}, {"MakeNewFile file shown", "Remove .<new>"}, {"Show"}},
        {"the old file moved away and the write into a file made at the name failing: that file goes, the new one "
         "is kept",
         [&](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileMovedAway, erase_old(s)),
                         Refuse("Rename", 0, Refusal::kNotAllowed), Refuse("WriteAt", 1, Refusal::kAnyOtherFailure)})(s);
         },
         {}, "Rename refused (the new file is kept as .<new>)", {{".<new>", "NEW"}},
         {"MakeNewFile file shown", "WriteAt 0 NEW", "Show .<new>", "RemoveIfStillThere file"}},
    };
    for (const Case& c : cases) Check(c);
}

// A file written in place gives back none of the blocks its text needs
// before the text is in: room beyond them is made sure of, the bytes the
// text will cover become zeros, then those past its length go (nothing
// needs their blocks), and the text goes over the zeros from the start.
// Where its blocks are not written over in place (copy-on-write), zeros
// would take the room twice: it is emptied instead. Its end never needs a
// cut once the text is in.
TEST(ReplacingFileDecisions, AFileWrittenInPlaceIsReservedZeroedCutToTheTextsLengthThenWritten)
{
    struct Way {
        const char* what;
        std::function<void(System&)> setup;
        std::string text;
        std::vector<std::string> changes;  // the calls that reserve, write or cut, in their order
    };
    const auto in_place = [](const std::string& old, bool copy_on_write = false) {
        return [old, copy_on_write](System& s) {
            s.MakeFile("file", old);
            s.folder_keeps_names = true;
            s.copy_on_write = copy_on_write;
        };
    };
    const Way ways[] = {
        {"a shorter text: the old bytes past it go once the others are zeros", in_place(kOld), "NEW",
         {"RoomOf 3", "WriteAt 0 3 zeros", "CutAt 3", "WriteAt 0 NEW"}},
        {"a longer text: no cut", in_place(kOld), "NEWER AND LONGER",
         {"RoomOf 16", "WriteAt 0 6 zeros", "WriteAt 0 NEWER AND LONGER"}},
        {"a text as long: no cut", in_place(kOld), "NEWER!", {"RoomOf 6", "WriteAt 0 6 zeros", "WriteAt 0 NEWER!"}},
        {"zeros in pieces", in_place(std::string(70000, 'o')), std::string(66000, 'N'),
         {"RoomOf 66000", "WriteAt 0 65536 zeros", "WriteAt 65536 464 zeros", "CutAt 66000",
          "WriteAt 0 " + std::string(66000, 'N')}},
        {"an empty file: no zeros", in_place(""), "NEW", {"RoomOf 3", "WriteAt 0 NEW"}},
        {"copy-on-write: emptied first, no zeros", in_place(kOld, true), "NEW", {"RoomOf 3", "CutAt 0", "WriteAt 0 NEW"}},
        {"copy-on-write, an empty file: no cut", in_place("", true), "NEW", {"RoomOf 3", "WriteAt 0 NEW"}},
        {"the old file taking the text after its rename is refused", OldFileAnd({Refuse("Rename", 1, Refusal::kNoRename)}),
         "NEW", {"Write NEW", "RoomOf 3", "WriteAt 0 3 zeros", "CutAt 3", "WriteAt 0 NEW"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        System system;
        way.setup(system);
        {
            ReplacingFile file("file");
            file.Write(way.text);
            EXPECT_TRUE(file.Commit()) << file.Reason();
        }
        EXPECT_EQ(system.Listing(), (std::map<std::string, std::string>{{"file", way.text}}));
        std::vector<std::string> changes;
        for (const scripted::Call& call : system.calls) {
            for (const char* step : {"RoomOf ", "Reserve ", "Write ", "WriteAt ", "CutAt "}) {
                if (call.text.rfind(step, 0) == 0) changes.push_back(call.text);
            }
        }
        EXPECT_EQ(changes, way.changes);
    }
}

// What a kill leaves of a file written in place at any moment (before each
// call, after the last): its old bytes (or their first part), some of them
// zeros, or the first bytes of the text followed by nothing but zeros, never
// new bytes followed by old ones; and, where its blocks are written over in
// place, never shorter than the text or the old file, whichever is shorter.
TEST(ReplacingFileDecisions, AFileWrittenInPlaceIsAtAnyMomentItsOldBytesOrNewOnesFollowedByZeros)
{
    struct Way {
        const char* what;
        std::function<void(System&)> setup;
        std::string text;
        std::string after;  // what the file holds in the end
        bool copy_on_write = false;
    };
    const std::string longer = "NEWER AND LONGER";
    const auto in_place = [](std::function<void(System&)> more) {
        return [more](System& s) {
            OldFile(s);
            s.folder_keeps_names = true;
            more(s);
        };
    };
    const Way ways[] = {
        {"a shorter text", in_place([](System&) {}), "NEW", "NEW"},
        {"a longer text", in_place([](System&) {}), longer, longer},
        {"a file that may be written but not replaced (Windows)",
         [](System& s) {
             OldFile(s);
             AsWindows(s);
             s.may_be_replaced = false;
         },
         "NEW", "NEW"},
        {"a file mounted on its name",
         [](System& s) {
             OldFile(s);
             s.mount_point = true;
         },
         "NEW", "NEW"},
        {"the old file taking the text where the new one ran out of room",
         [](System& s) {
             s.MakeFile("file", kOld);
             s.room = 2;
         },
         "NEW", "NEW"},
        {"the room taken by another program after it was counted: the bytes that went in",
         in_place([](System& s) {
             s.room = 10;
             s.reserves_nothing = true;
             s.script = {Refuse("WriteAt", 1, Refusal::kNone, [&s] { s.room = 5; })};
         }),
         longer, "NEWER AND L"},
        {"copy-on-write: emptied, then written", in_place([](System& s) { s.copy_on_write = true; }), "NEW", "NEW",
         true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        System system;
        way.setup(system);
        system.watched = "file";
        {
            ReplacingFile file("file");
            file.Write(way.text);
            file.Commit();
        }
        system.Step("Done");
        ASSERT_FALSE(system.seen.empty());
        EXPECT_EQ(system.seen.front(), kOld);
        EXPECT_EQ(system.seen.back(), way.after);
        const std::string old = kOld;
        for (const std::string& now : system.seen) {
            bool old_bytes = now.size() <= old.size();
            for (std::size_t i = 0; old_bytes && i < now.size(); ++i) old_bytes = now[i] == '\0' || now[i] == old[i];
            const std::size_t ends = now.find_last_not_of('\0') + 1;  // 0 where all are zeros
            const bool new_bytes = ends <= way.text.size() && now.compare(0, ends, way.text, 0, ends) == 0;
            const bool blocks_kept = way.copy_on_write || now.size() >= std::min(old.size(), way.text.size());
            std::string shown = now;
            std::replace(shown.begin(), shown.end(), '\0', '0');
            EXPECT_TRUE((old_bytes || new_bytes) && blocks_kept) << "a kill could leave \"" << shown << "\"";
        }
    }
}

// What a failure leaves of a file written in place is read from the file,
// never taken from what was meant to happen: a cut that fails (a
// copy-on-write file system with no room for it) has changed nothing, and
// the file stays, also through the clean-up; a cut that stopped partway
// left old bytes. A failed write puts the old text back where it is in
// hand; a flush or a close that fails once every new byte is in leaves
// them, and none is written back. A put-back that stops, or whose flush
// fails, is not the old text again. Where another program's file has the
// name by then, nothing is said of it.
TEST(ReplacingFileDecisions, WhatAFailureLeavesIsReadFromTheFile)
{
    const auto in_place = [](std::vector<Scripted> script) {
        return [script](System& s) {
            OldFile(s);
            s.folder_keeps_names = true;
            s.script = script;
        };
    };
    const auto copy_on_write = [in_place](std::vector<Scripted> script) {
        return [in_place, script](System& s) {
            in_place(script)(s);
            s.copy_on_write = true;
        };
    };
    // A cut that shortens the file to two of its old bytes, then fails (each
    // time it is asked).
    const auto cut_stops_partway = [&](System& s) {
        copy_on_write({})(s);
        s.script = {Refuse("CutAt", 0, Refusal::kNoRoom, [&s] { s.Bytes(s.Find("file")->file).resize(2); })};
    };
    // The zeros are in, the text's write fails.
    const Scripted text_fails = Refuse("WriteAt", 2, Refusal::kNoRoom);
    Scripted put_back_stops = Refuse("WriteAt", 3, Refusal::kNoRoom);
    put_back_stops.written = 2;
    // The zeros stop after `written` bytes; the old text going back after them
    // stops after its first byte, or two.
    const auto zeros_stop = [](std::size_t written) {
        Scripted stops = Refuse("WriteAt", 1, Refusal::kAnyOtherFailure);
        stops.written = written;
        return stops;
    };
    Scripted first_byte_back = Refuse("WriteAt", 2, Refusal::kNoRoom);
    first_byte_back.written = 1;
    Scripted two_bytes_back = first_byte_back;
    two_bytes_back.written = 2;
    std::vector<Case> cases = {
        {.what = "the cut refused: the file as it was, kept by the clean-up",
         .setup = copy_on_write({Refuse("CutAt", 1, Refusal::kNoRoom)}),
         .reason = "CutAt refused",
         .after = {{"file", kOld}},
         .never = {"Write", "RemoveIfStillThere"},
         .remove_cut_short = true,
         .left = "as it was"},
        {.what = "the cut stopped partway: old bytes, cleaned up",
         .setup = cut_stops_partway,
         .reason = "CutAt refused",
         .after = {},
         .remove_cut_short = true,
         .left = "removed"},
        {.what = "the same, not cleaned up: the first old bytes",
         .setup = cut_stops_partway,
         .reason = "CutAt refused",
         .after = {{"file", "OL"}},
         .left = "old 2 bytes"},
        {.what = "a write failing partway, the old text in hand: it goes back over the new bytes",
         .setup = [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
             s.room = 10;
             s.reserves_nothing = true;
             // Another program takes most of the room between its count
             // and the write.
             s.script = {Refuse("WriteAt", 1, Refusal::kNone, [&s] { s.room = 2; })};
         },
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"WriteAt 0 6 zeros", "WriteAt 0 NEWER AND LONGER", "WriteAt 0 OLDER!", "CutAt 6", "SyncToDisk"},
         .durability = Durability::kDisk,
         .text = "NEWER AND LONGER",
         .left = "old text again",
         .old_text = kOld},
        {.what = "the old text back but the file's end not cut after it: nothing said of what follows it",
         .setup = [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
             s.room = 10;
             s.reserves_nothing = true;
             s.script = {Refuse("WriteAt", 1, Refusal::kNone, [&s] { s.room = 2; }),
                         Refuse("CutAt", 0, Refusal::kAnyOtherFailure)};
         },
         .reason = "No space left on device",
         .after = {{"file", "OLDER!AN"}},
         .text = "NEWER AND LONGER",
         .left = "not there",
         .old_text = kOld},
        {.what = "the old text going back partway: what of it is there",
         .setup = in_place({text_fails, put_back_stops}),
         .reason = "WriteAt refused",
         .after = {{"file", "OL"}},
         .left = "old 2 bytes",
         .old_text = kOld},
        {.what = "the old text back whole but its flush failing: not the old text again",
         .setup = in_place({text_fails, Refuse("SyncToDisk", 1, Refusal::kAnyOtherFailure)}),
         .reason = "WriteAt refused",
         .after = {{"file", kOld}},
         .in_order = {"WriteAt 0 OLDER!", "SyncToDisk"},
         .durability = Durability::kDisk,
         .left = "all old 6 bytes",
         .old_text = kOld},
        {.what = "a flush failing after every byte: all of them, never \"only\" all",
         .setup = in_place({Refuse("SyncToDisk", 1, Refusal::kAnyOtherFailure)}),
         .reason = "SyncToDisk refused",
         .after = {{"file", "NEW"}},
         .durability = Durability::kDisk,
         .left = "all 3 bytes"},
        {.what = "the same with the old text in hand: the new text stays, none written back",
         .setup = in_place({Refuse("SyncToDisk", 1, Refusal::kAnyOtherFailure)}),
         .reason = "SyncToDisk refused",
         .after = {{"file", "NEW"}},
         .never = {"WriteAt 0 OLDER!"},
         .durability = Durability::kDisk,
         .left = "all 3 bytes",
         .old_text = kOld},
        {.what = "a close failing after every byte, the old text in hand: the same",
         .setup = in_place({Refuse("Close", 1, Refusal::kAnyOtherFailure)}),
         .reason = "Close refused",
         .after = {{"file", "NEW"}},
         .never = {"WriteAt 0 OLDER!"},
         .left = "all 3 bytes",
         .old_text = kOld},
        {.what = "the zeros writing nothing: as it was, never cut",
         .setup = in_place({zeros_stop(0), Refuse("WriteAt", 2, Refusal::kNoRoom)}),
         .reason = "WriteAt refused",
         .after = {{"file", kOld}},
         .never = {"CutAt"},
         .left = "as it was",
         .old_text = kOld},
        {.what = "the zeros stopping partway: the file changed, cut to nothing",
         .setup = in_place({zeros_stop(2)}),
         .reason = "WriteAt refused",
         .after = {{"file", ""}},
         .left = "0 bytes"},
        {.what = "the same with the old text in hand: once its first bytes are back, so is all of it",
         .setup = in_place({zeros_stop(2), two_bytes_back}),
         .reason = "WriteAt refused",
         .after = {{"file", kOld}},
         .never = {"CutAt"},
         .left = "old text again",
         .old_text = kOld},
        {.what = "a put-back that stops before the bytes the failed write changed: cut after the old ones",
         .setup = in_place({zeros_stop(2), first_byte_back}),
         .reason = "WriteAt refused",
         .after = {{"file", "O"}},
         .left = "old 1 bytes",
         .old_text = kOld},
        {.what = "a write failing after room was reserved: the old text goes back, and so does the room",
         .setup = [&](System& s) {
             in_place({Refuse("WriteAt", 2, Refusal::kAnyOtherFailure)})(s);
             s.room = 10;
         },
         .reason = "WriteAt refused",
         .after = {{"file", kOld}},
         .in_order = {"Reserve 6 10", "WriteAt 0 NEWER AND LONGER", "WriteAt 0 OLDER!", "CutAt 6"},
         .text = "NEWER AND LONGER",
         .left = "old text again",
         .old_text = kOld,
         .room_after = 10},
        {.what = "another program's file at the name by the failure: nothing said of it",
         .setup = in_place({Refuse("WriteAt", 2, Refusal::kNoRoom,
                                   [] {
                                       System& s = scripted::Current();
                                       s.MoveAway("file", "moved");
                                       s.MakeFile("file", "THEIRS");
                                   })}),
         .reason = "WriteAt refused",
         .after = {{"file", "THEIRS"}, {"moved", ""}},
         .remove_cut_short = true,
         .left = "not there"},
    };
    for (const Case& c : cases) Check(c);
}

// A file in place is cut only where that moves its end: a copy-on-write
// file system asks room for any cut, and Wine sets an end by writing a
// byte past it, which a full volume refuses.
TEST(ReplacingFileDecisions, OnlyACutThatMovesTheEndIsMade)
{
    const auto empty_in_place = [](System& s) {
        s.MakeFile("file", "");
        s.folder_keeps_names = true;
    };
    std::vector<Case> cases = {
        {.what = "an empty text over an empty file", .setup = empty_in_place, .after = {{"file", ""}},
         .never = {"CutAt"}, .text = ""},
        {.what = "a text over an empty file", .setup = empty_in_place, .after = {{"file", "NEW"}},
         .never = {"CutAt"}},
        {.what = "an empty text over a file: it is emptied", .setup = [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         .after = {{"file", ""}}, .in_order = {"CutAt 0"}, .text = ""},
    };
    for (const Case& c : cases) Check(c);
}

// A text given twice would make the file a mix of the two: the save fails,
// the old file as it was.
TEST(ReplacingFileDecisions, ATextGivenTwiceFails)
{
    System system;
    OldFile(system);
    {
        ReplacingFile file("file");
        EXPECT_TRUE(file.Write("NEW"));
        EXPECT_FALSE(file.Write("MORE"));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Reason(), "The text of the file was given twice");
    }
    EXPECT_EQ(system.Listing(), (std::map<std::string, std::string>{{"file", kOld}}));
}

// A text made a piece at a time goes in piece by piece, where it goes
// whole otherwise; where the new file runs out of room it is made again for
// the old file. Pieces that are not as long as the text said fail the save
// before it takes the name.
TEST(ReplacingFileDecisions, ATextInPiecesIsMadeAsOftenAsItIsWritten)
{
    struct Way {
        const char* what;
        std::function<void(System&)> setup;
        std::uint64_t size;
        std::string reason;
        std::string after;
        std::vector<std::string> writes;  // the calls that write, in their order
        int made;                         // how often the pieces were made
    };
    const Way ways[] = {
        {"into a new file", OldFile, 8, "", "NEWPARTS", {"Write NEW", "Write PARTS"}, 1},
        {"again into the old file where the new one ran out of room",
         [](System& s) {
             s.MakeFile("file", "OLDER! OLDER!");
             s.room = 5;
         },
         8, "", "NEWPARTS", {"Write NEW", "Write PARTS", "WriteAt 0 8 zeros", "WriteAt 0 NEW", "WriteAt 3 PARTS"}, 2},
        {"pieces shorter than the text", OldFile, 9, "The pieces of the text were not as long as the text", kOld,
         {"Write NEW", "Write PARTS"}, 1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        System system;
        way.setup(system);
        int made = 0;
        {
            ReplacingFile file("file");
            file.Write(platform::TextInPieces{way.size, [&](const auto& put) {
                                                  ++made;
                                                  if (put("NEW")) put("PARTS");
                                              }});
            EXPECT_EQ(file.Commit(), way.reason.empty());
            EXPECT_EQ(file.Reason(), way.reason);
        }
        EXPECT_EQ(system.Listing(), (std::map<std::string, std::string>{{"file", way.after}}));
        std::vector<std::string> writes;
        for (const scripted::Call& call : system.calls) {
            if (call.text.rfind("Write", 0) == 0) writes.push_back(call.text);
        }
        EXPECT_EQ(writes, way.writes);
        EXPECT_EQ(made, way.made);
    }
}

// Where the new file runs out of room and the old file cannot take the
// bytes (gone meanwhile), the new file goes all the same: on Windows its
// own handle, which shares nothing, is closed before it is removed.
TEST(ReplacingFileDecisions, ANewFileThatRanOutOfRoomGoesWhateverFollows)
{
    for (const bool windows : {false, true}) {
        Case c{.what = windows ? "Windows" : "Linux",
               .setup = [windows](System& s) {
                   OldFile(s);
                   if (windows) AsWindows(s);
                   s.room = 2;
                   s.script = {Refuse("Write", 1, Refusal::kNone, [&s] { s.MoveAway("file", "moved"); })};
               },
               .reason = "No space left on device",
               .after = {{"moved", kOld}}};
        Check(c);
    }
}

// An exception while a file in place is written (a failure's reason that
// cannot be made) leaves it cut to the new bytes counted in: those that a
// write put down as it threw, untold, go, and the zeros with them.
TEST(ReplacingFileDecisions, AFileInPlaceLeftByAnExceptionIsCutToTheBytesWritten)
{
    System system;
    OldFile(system);
    system.folder_keeps_names = true;
    system.script = {Refuse("WriteAt", 2, Refusal::kNone, [&system] {
        system.Bytes(system.Find("file")->file).replace(0, 2, "NE");
        throw std::bad_alloc();
    })};
    {
        ReplacingFile file("file");
        EXPECT_THROW(file.Write("NEW"), std::bad_alloc);
    }
    EXPECT_EQ(system.Listing(), (std::map<std::string, std::string>{{"file", ""}}));
    EXPECT_EQ(system.holds, 0);
    EXPECT_EQ(system.open_handles(), 0);
}

// The new file's removal, before the text in hand goes into the old file
// or through the name, is asked again while another program holds it for a
// moment. Where it stays, the text does not go in place: the save fails,
// and the new file is shown and named in the reason, the old file as it was.
TEST(ReplacingFileDecisions, ANewFileThatCannotBeRemovedIsAskedAgainThenKeptAndNamed)
{
    const auto held = [](int times) {
        std::vector<Scripted> script;
        for (int call = 1; call <= times; ++call) script.push_back(Refuse("Remove", call, Refusal::kHeldByAnother));
        return script;
    };
    const auto old_file_and = [](std::vector<Scripted> first, std::vector<Scripted> then) {
        first.insert(first.end(), then.begin(), then.end());
        return OldFileAnd(first);
    };
    const Scripted rename_refused = Refuse("Rename", 1, Refusal::kNoRename);
    const auto no_room_for_the_new_file = [](std::vector<Scripted> script) {
        return [script](System& s) {
            s.MakeFile("file", kOld);
            s.room = 2;
            s.script = script;
        };
    };
    const Case cases[] = {
        {.what = "held for a moment after the rename was refused for good: asked again, then written in place",
         .setup = old_file_and({rename_refused}, held(2)),
         .after = {{"file", "NEW"}},
         .in_order = {"Remove .<new>", "Pause", "Remove .<new>", "Pause", "Remove .<new>", "Look file", "RoomOf 3",
                      "WriteAt 0 NEW"},
         .pauses = 2},
        {.what = "held for good: the old file as it was, the new one kept",
         .setup = old_file_and({rename_refused, Refuse("Remove", 0, Refusal::kHeldByAnother)}, {}),
         .reason = "Rename refused (the new file is kept as .<new>)",
         .after = {{"file", kOld}, {".<new>", "NEW"}},
         .in_order = {"Remove .<new>", "Show .<new>"},
         .never = {"RoomOf", "WriteAt", "CutAt"},
         .pauses = 20,
         .left = "as it was"},
        {.what = "the new file out of room, held for a moment: asked again, then written in place",
         .setup = no_room_for_the_new_file(held(1)),
         .after = {{"file", "NEW"}},
         .in_order = {"Write NEW", "Remove .<new>", "Pause", "Remove .<new>", "RoomOf 3", "WriteAt 0 NEW"},
         .pauses = 1},
        {.what = "the new file out of room, its removal refused outright: not asked again, kept",
         .setup = no_room_for_the_new_file({Refuse("Remove", 0, Refusal::kAnyOtherFailure)}),
         .reason = "No space left on device (the new file is kept as .<new>)",
         .after = {{"file", kOld}, {".<new>", "NE"}},
         .in_order = {"Show .<new>"},
         .never = {"RoomOf", "WriteAt"},
         .pauses = 0},
        {.what = "what the old file carries refused, the new file held for a moment: asked again, then written in place",
         .setup = old_file_and({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure)}, held(1)),
         .after = {{"file", "NEW"}},
         .in_order = {"Remove .<new>", "Pause", "Remove .<new>", "WriteAt 0 NEW"},
         .pauses = 1},
        {.what = "a FIFO put at the name, the new file held for a moment: asked again, then the FIFO opened",
         .setup = [&](System& s) {
             OldFile(s);
             s.script = held(1);
         },
         .meanwhile = [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFifo("file");
         },
         .after = {{"file", "<fifo NEW>"}, {"old", kOld}},
         .in_order = {"Remove .<new>", "Pause", "Remove .<new>", "OpenInPlace file", "Write NEW"},
         .pauses = 1},
        {.what = "what the old file carries refused, the new file kept for good: named, the old file as it was",
         .setup = old_file_and({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure),
                                Refuse("Remove", 0, Refusal::kHeldByAnother)},
                               {}),
         .reason = "TakeOldFilesTraits refused (the new file is kept as .<new>)",
         .after = {{"file", kOld}, {".<new>", ""}},
         .in_order = {"Show .<new>"},
         .never = {"OpenInPlace", "WriteAt", "Write"},
         .pauses = 20},
        {.what = "on Windows the same: the plain open never comes while the signals are held",
         .setup = [&](System& s) {
             OldFileAnd({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure),
                         Refuse("Remove", 0, Refusal::kHeldByAnother)})(s);
             AsWindows(s);
         },
         .reason = "TakeOldFilesTraits refused (the new file is kept as .<new>)",
         .after = {{"file", kOld}, {".<new>", ""}},
         .never = {"OpenInPlace", "OpenToOverwrite"},
         .pauses = 20},
        {.what = "a FIFO put at the name, the new file kept for good: named, the FIFO never opened",
         .setup = [&](System& s) {
             OldFile(s);
             s.script = {Refuse("Remove", 0, Refusal::kHeldByAnother)};
         },
         .meanwhile = [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFifo("file");
         },
         .reason = "The file was replaced by another program while it was being saved (the new file is kept as .<new>)",
         .after = {{"file", "<fifo >"}, {"old", kOld}, {".<new>", "NEW"}},
         .in_order = {"Show .<new>"},
         .never = {"OpenInPlace"},
         .pauses = 20},
    };
    for (const Case& c : cases) Check(c);
}
