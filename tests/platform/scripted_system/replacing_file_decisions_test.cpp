// The decisions of a replacing file, every one, against a stand-in system
// whose calls a script refuses at will: what Windows alone does (a replace
// that moves the old file away and stops, a share that replaces nothing) as
// well as what another program does to the name meanwhile.
#include <gtest/gtest.h>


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
    std::vector<std::string> writes = {"NEW"};
    bool whole = false;  // the size of the writes is known before the first (a text in hand)
    const char* left = nullptr;  // what a failure left of a file written in place (see Told), where it matters
    const char* old_text = nullptr;  // what the file holds, where the writer is given it to put back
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
// byte written went in), "old <n> bytes", "old text again", "removed",
// "emptied", "not there".
std::string Told(const platform::Left& left)
{
    using Kind = platform::Left::Kind;
    const std::string bytes = std::to_string(left.bytes) + " bytes";
    switch (left.kind) {
    case Kind::kAsItWas: return "as it was";
    case Kind::kNewBytes: return (left.every_byte ? "all " : "") + bytes;
    case Kind::kOldBytes: return "old " + bytes;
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
        std::optional<std::uint64_t> size;
        if (c.whole) {
            size = 0;
            for (const std::string& bytes : c.writes) *size += bytes.size();
        }
        std::optional<std::string_view> old_text;
        if (c.old_text != nullptr) old_text = c.old_text;
        ReplacingFile file("file", c.durability, size, old_text);
        for (const std::string& bytes : c.writes) file.Write(bytes);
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
         {}, "", {{"file", "NEW"}}, {"CutAt 0", "Write NEW", "SizeOf"}, {"MakeNewFile", "OpenInPlace"}},
        {"a file that may be written but not replaced is written in place (Windows)",
         [](System& s) {
             OldFile(s);
             AsWindows(s);
             s.may_be_replaced = false;
         },
         {}, "", {{"file", "NEW"}}, {"OpenInPlace file", "Write NEW"}, {"MakeNewFile"}},
        {"a folder that keeps every name: written in place",
         [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         {}, "", {{"file", "NEW"}}, {"Write NEW", "SizeOf"}, {"MakeNewFile"}},
        {"a folder that keeps every name: a new name made in place",
         [](System& s) { s.folder_keeps_names = true; }, {}, "", {{"file", "NEW"}}, {"OpenInPlace file"},
         {"MakeNewFile"}},
        {"no new file's name fits beside the name: written in place",
         [](System& s) {
             OldFile(s);
             s.longest_name = 13;
         },
         {}, "", {{"file", "NEW"}}, {"LongestName .", "Write NEW", "SizeOf"}, {"MakeNewFile"}},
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
         {"Write NEW", "SizeOf"}},
        {"any other failure to make the new file fails and the old file stays",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kAnyOtherFailure)}), {}, "MakeNewFile refused",
         {{"file", kOld}}, {}, {"CutAt", "OpenInPlace", "Write"}},
        {"what the old file carries cannot be given to the new one: written in place",
         OldFileAnd({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure)}), {}, "", {{"file", "NEW"}},
         {"TakeOldFilesTraits", "Remove .<new>", "Write NEW", "SizeOf"}, {"Rename"}},
        {"a file mounted on its name takes the bytes, room reserved first",
         [](System& s) {
             OldFile(s);
             s.mount_point = true;
         },
         {}, "", {{"file", "NEW"}}, {"Reserve 3", "CutAt 0", "Write NEW", "SizeOf", "Remove .<new>"},
         {"Rename", "TakeOldFilesTraits"}},
        {"a full disk found by the reservation leaves the old bytes whole",
         [](System& s) {
             OldFileAnd({Refuse("Reserve", 1, Refusal::kAnyOtherFailure)})(s);
             s.mount_point = true;
         },
         {}, "Reserve refused", {{"file", kOld}}, {}, {"CutAt", "OpenForReading"}},
        {"flushed before the rename, and the folder after it, the signals free again", OldFile, {}, "",
         {{"file", "NEW"}}, {"SyncToDisk", "Close", "Rename file replacing", "SyncFolder ."}, {}, -1, Durability::kDisk},
        {"a file written in place is flushed", [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         {}, "", {{"file", "NEW"}}, {"Write NEW", "SizeOf", "SyncToDisk"}, {}, -1, Durability::kDisk},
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
         {}, "", {{"file", "-> real"}, {"other", "NEW"}, {"real", "NEW"}}, {"Write NEW", "SizeOf"},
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
         .writes = {}},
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
                 s.script = {Refuse("Write", 2, Refusal::kNone, [&s] { s.MoveAway("file", "moved"); })};
             },
         .reason = "No space left on device",
         .after = {{"moved", "OLDER! OLDER!"}},
         .writes = {"NEW", "ER"}},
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
         {"Pause", "Look file", "Reserve 3", "Write NEW", "SizeOf", "Remove .<new>"}, {"OpenToOverwrite"},
         20},
        {"not allowed for good: the old file, still at its name, takes the bytes (Windows)",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 0, Refusal::kNotAllowed)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"OpenToOverwrite file", "Reserve 3", "Write NEW", "SizeOf"}},
        {"a share that replaces nothing: the old file takes the bytes at once",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kNoRename)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"OpenToOverwrite file", "Reserve 3", "SizeOf"}, {}, 0},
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
         {}, "", {{"file", "NEW"}}, {"Look file", "MakeNewFile file shown", "Write NEW", "Remove .<new>"}},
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
    const Scripted write_fails = Refuse("Write", 1, Refusal::kAnyOtherFailure);
    const auto in_place = [write_fails](System& s) {
        s.may_be_replaced = false;
        s.script = {write_fails};
    };
    const Case cases[] = {
        {"a link to a file not made yet: the file made goes, the link stays",
         [write_fails](System& s) {
             s.MakeLink("file", "target");
             s.script = {write_fails};
         },
         {}, "Write refused", {{"file", "-> target"}}, {"OpenInPlace file", "Locate file", "RemoveIfStillThere target"}},
        {"a new name made in place and not committed goes",
         [](System& s) { s.folder_keeps_names = true; }, {}, "", {}, {"OpenInPlace file", "RemoveIfStillThere file"},
         {}, -1, Durability::kCache, false},
        {"an old file cut short is removed when asked",
         [in_place](System& s) {
             OldFile(s);
             in_place(s);
         },
         {}, "Write refused", {}, {}, {}, -1, Durability::kCache, true, true},
        {"through a link, the file cut short goes and the link stays",
         [in_place](System& s) {
             s.MakeLink("file", "real");
             s.MakeFile("real", kOld);
             in_place(s);
         },
         {}, "Write refused", {{"file", "-> real"}}, {"RemoveIfStillThere real"}, {}, -1, Durability::kCache, true,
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
         "Write refused", {{"file", "THEIRS"}, {"old", ""}}, {}, {}, -1, Durability::kCache, true, true},
        {"a device (a FIFO) stays", [write_fails](System& s) {
             s.MakeFifo("file");
             s.script = {write_fails};
         },
         {}, "Write refused", {{"file", "<fifo >"}}, {}, {}, -1, Durability::kCache, true, true},
    };
    for (const Case& c : cases) Check(c);
}

// A file system with little room left (`room`: the bytes it can still
// take). A file written into is written over from its start: room for the
// bytes is made sure of first where their number is known, a failure before
// its first byte changed leaves it as it was (and the dump's clean-up
// removes nothing), and one after cuts it to the bytes written, never new
// bytes followed by the old tail; the clean-up then removes it, or empties
// it where its name cannot be removed.
TEST(ReplacingFileDecisions, AFileWrittenIntoIsAsItWasOrCutToTheBytesWritten)
{
    const std::string longer = "NEWER AND LONGER";
    const std::string old_long(139264, 'o');    // 34 pieces of 4096 bytes
    const std::string new_long(65536 + 10, 'N');  // copied in two pieces
    const auto long_old_file = [old_long](System& s) { s.MakeFile("file", old_long); };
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
    const auto mounted = [](System& s) {
        OldFile(s);
        s.mount_point = true;
    };
    const auto share = [](std::vector<Scripted> more) {
        return [more](System& s) {
            OldFile(s);
            AsWindows(s);
            s.script = {Refuse("Rename", 1, Refusal::kNoRename)};
            s.script.insert(s.script.end(), more.begin(), more.end());
        };
    };
    const Scripted second_piece_fails = Refuse("Write", 3, Refusal::kAnyOtherFailure);
    Case cases[] = {
        {"a text in hand written in place, too long for the room: the old file as it was", with_room(5, in_place), {},
         "No space left on device", {{"file", kOld}}, {"Reserve 16"}, {"Write", "CutAt"}},
        {"the same where it fits: written over, and no cut where it ends there already", with_room(10, in_place), {},
         "", {{"file", longer}}, {"Reserve 16", "Write " + longer, "SizeOf"}, {"CutAt 16"}},
        {"streamed in place, running out of room: cut to the bytes written, a write's last ones too",
         with_room(5, in_place), {}, "No space left on device", {{"file", "NEWER AND L"}}},
        {"the same, cleaned up: removed", with_room(5, in_place), {}, "No space left on device", {}},
        {"a copy too long for the room: the old file as it was, and not removed", with_room(20, mounted), {},
         "No space left on device", {{"file", kOld}}, {"Reserve 16"}, {"CutAt", "RemoveIfStillThere"}},
        {"a share that replaces nothing on a full disk: the old file as it was, and not removed",
         with_room(20, share({})), {}, "No space left on device", {{"file", kOld}}, {}, {"RemoveIfStillThere"}},
        {"a copy failing partway: cut to the pieces written, never the old tail after them",
         [&](System& s) {
             long_old_file(s);
             s.mount_point = true;
             s.script = {second_piece_fails};
         },
         {}, "Write refused", {{"file", std::string(65536, 'N')}}},
        {"the same, cleaned up where the name cannot be removed (a mount point): emptied",
         [&](System& s) {
             long_old_file(s);
             s.mount_point = true;
             s.script = {second_piece_fails, Refuse("RemoveIfStillThere", 0, Refusal::kAnyOtherFailure)};
         },
         {}, "Write refused", {{"file", ""}}},
        {"the same on a share that replaces nothing, cleaned up: removed",
         [&](System& s) {
             share({second_piece_fails})(s);
             long_old_file(s);
         },
         {}, "Write refused", {}},
        {"no room for the new file's bytes, where the old file has its own: it takes them in place",
         [](System& s) {
             s.MakeFile("file", "OLDER! OLDER!");
             s.room = 3;
         },
         {}, "", {{"file", "NEWER"}},
         {"Write NEW", "Write ER", "Close", "Read", "Remove .<new>", "Reserve 5", "CutAt 0", "Write NEW", "Write ER"},
         {"CutAt 3"}},
        {"the same where the old file's blocks and the new file's make room only together: the new file's count once",
         [](System& s) {
             s.MakeFile("file", "OLD");
             s.room = 4;
         },
         {}, "", {{"file", "NEWER!"}}, {"Write NEWE", "Write R!", "Read", "Remove .<new>", "Reserve 6", "Write NEWE"}},
        {"no room for the new file where the old one is: a text in hand is written in place",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNoRoom)}), {}, "", {{"file", "NEW"}},
         {"MakeNewFile", "Reserve 3", "Write NEW", "SizeOf"}},
        {"and where the blocks are short too, it fails before a byte changes",
         with_room(5, OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kNoRoom)})), {}, "No space left on device",
         {{"file", kOld}}, {"Reserve 16"}, {"Write", "CutAt"}},
        {"no room for a new name: it fails", [](System& s) { s.script = {Refuse("MakeNewFile", 1, Refusal::kNoRoom)}; },
         {}, "MakeNewFile refused", {}, {}, {"OpenInPlace"}},
    };
    cases[0].writes = cases[1].writes = cases[2].writes = cases[3].writes = cases[4].writes = {longer};
    cases[5].writes = {longer};
    cases[12].writes = {longer};
    cases[0].whole = cases[1].whole = cases[4].whole = cases[12].whole = true;
    cases[2].writes = {"NEWER", " AND LONGER"};
    cases[3].writes = {"NEWER", " AND LONGER"};
    for (int i : {3, 4, 5, 6, 7, 8}) cases[i].remove_cut_short = true;
    cases[6].remove_cut_short = false;
    for (int i : {6, 7, 8}) cases[i].writes = {new_long};
    cases[9].writes = {"NEW", "ER"};
    cases[10].writes = {"NEWE", "R!"};
    cases[11].whole = true;
    cases[0].left = "as it was";
    cases[2].left = "11 bytes";
    cases[3].left = "removed";
    cases[6].left = "65536 bytes";
    cases[7].left = "emptied";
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
         {"OpenToOverwrite", "Reserve"}},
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
        {"the old file moved away and the copy into a file made at the name failing: that file goes, the new one "
         "is kept",
         [&](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kOldFileMovedAway, erase_old(s)),
                         Refuse("Rename", 0, Refusal::kNotAllowed), Refuse("Write", 2, Refusal::kAnyOtherFailure)})(s);
         },
         {}, "Rename refused (the new file is kept as .<new>)", {{".<new>", "NEW"}},
         {"MakeNewFile file shown", "Write NEW", "Show .<new>", "RemoveIfStillThere file"}},
    };
    for (const Case& c : cases) Check(c);
}

// What a Ctrl+C or a kill leaves of a file written in place at any moment
// between two writes, and after the last one before the commit: the bytes
// written so far, never followed by the old file's tail (kOld is longer
// than each prefix). Before the first write the file is as it was.
TEST(ReplacingFileDecisions, AFileWrittenInPlaceIsAtAnyMomentAsItWasOrTheBytesWrittenSoFar)
{
    struct Way {
        const char* what;
        std::function<void(System&)> setup;
        bool whole;
    };
    const Way ways[] = {
        {"a folder that keeps every name, a text in hand", [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         }, true},
        {"a folder that keeps every name, streamed", [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         }, false},
        {"a file that may be written but not replaced (Windows)", [](System& s) {
             OldFile(s);
             AsWindows(s);
             s.may_be_replaced = false;
         }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        System system;
        way.setup(system);
        const auto bytes = [&] { return system.Listing().at("file"); };
        ReplacingFile file("file", Durability::kCache, way.whole ? std::optional<std::uint64_t>(4) : std::nullopt);
        EXPECT_EQ(bytes(), kOld);
        file.Write("N");
        EXPECT_EQ(bytes(), "N");
        file.Write("EW");
        EXPECT_EQ(bytes(), "NEW");
        file.Write("!");
        EXPECT_EQ(bytes(), "NEW!");
        EXPECT_TRUE(file.Commit()) << file.Reason();
        EXPECT_EQ(bytes(), "NEW!");
    }
}

// Once the first new byte has cut a file in place, its old bytes are gone
// and the new ones in hand: a reservation refused then (another program has
// taken the room freed; a copy-on-write file system, where an overwrite
// needs new room) stops nothing. Only a write that fails ends the file,
// which then holds the bytes that went in.
TEST(ReplacingFileDecisions, OnceItsOldBytesAreGoneAFileIsWrittenOnUntilAWriteFails)
{
    const std::string longer = "NEWER AND LONGER";
    const auto in_place = [](std::vector<Scripted> script) {
        return [script](System& s) {
            OldFile(s);
            s.folder_keeps_names = true;
            s.room = 10;
            s.script = script;
        };
    };
    std::vector<Case> cases = {
        {.what = "the second reservation refused: written whole",
         .setup = in_place({Refuse("Reserve", 2, Refusal::kNoRoom)}),
         .after = {{"file", longer}}},
        {.what = "the room freed taken by another program: cut to the bytes that went in",
         .setup = [&](System& s) {
             in_place({})(s);
             s.script = {Refuse("Reserve", 2, Refusal::kNone, [&s] { s.room = 8; })};
         },
         .reason = "No space left on device",
         .after = {{"file", "NEWER AN"}},
         .left = "8 bytes"},
    };
    for (Case& c : cases) {
        c.writes = {longer};
        c.whole = true;
        Check(c);
    }
}

// What a failure leaves of a file written in place is read from the file,
// never taken from what was meant to happen: a cut that fails (a
// copy-on-write file system with no room for it) has changed nothing, and
// the file stays, also through the clean-up; a cut that stopped partway
// left old bytes; a flush that fails after every byte leaves them all. The
// old text, where it is in hand, goes back once the old bytes are gone,
// after the room the cut freed has been given back; where another program's
// file has the name by then, nothing is said of it.
TEST(ReplacingFileDecisions, WhatAFailureLeavesIsReadFromTheFile)
{
    const auto in_place = [](std::vector<Scripted> script) {
        return [script](System& s) {
            OldFile(s);
            s.folder_keeps_names = true;
            s.script = script;
        };
    };
    // A cut that shortens the file to two of its old bytes, then fails.
    const auto cut_stops_partway = [&](System& s) {
        in_place({})(s);
        s.script = {Refuse("CutAt", 1, Refusal::kNoRoom, [&s] { s.Bytes(s.Find("file")->file).resize(2); })};
    };
    std::vector<Case> cases = {
        {.what = "the cut refused: the file as it was, kept by the clean-up",
         .setup = in_place({Refuse("CutAt", 1, Refusal::kNoRoom)}),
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
        {.what = "a write failing after the cut, the old text in hand: it goes back once the room is given back",
         .setup = [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
             s.room = 10;
             // Another program takes most of the room between the
             // reservation and the cut.
             s.script = {Refuse("SizeOf", 1, Refusal::kNone, [&s] { s.room = 2; })};
         },
         .reason = "No space left on device",
         .after = {{"file", kOld}},
         .in_order = {"CutAt 0", "Write NEWER AND LONGER", "GiveBackFreedRoom", "SizeOf", "CutAt 0", "Write OLDER!",
                      "SyncToDisk"},
         .durability = Durability::kDisk,
         .writes = {"NEWER AND LONGER"},
         .whole = true,
         .left = "old text again",
         .old_text = kOld},
        {.what = "the old text going back partway: what of it is there",
         .setup = in_place({Refuse("Write", 1, Refusal::kNoRoom), Refuse("Write", 2, Refusal::kNoRoom)}),
         .reason = "Write refused",
         .after = {{"file", ""}},
         .left = "old 0 bytes",
         .old_text = kOld},
        {.what = "a flush failing after every byte: all of them, never \"only\" all",
         .setup = in_place({Refuse("SyncToDisk", 1, Refusal::kAnyOtherFailure)}),
         .reason = "SyncToDisk refused",
         .after = {{"file", "NEW"}},
         .durability = Durability::kDisk,
         .left = "all 3 bytes"},
        {.what = "another program's file at the name by the failure: nothing said of it",
         .setup = in_place({Refuse("Write", 1, Refusal::kNoRoom,
                                   [] {
                                       System& s = scripted::Current();
                                       s.MoveAway("file", "moved");
                                       s.MakeFile("file", "THEIRS");
                                   })}),
         .reason = "Write refused",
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
         .never = {"CutAt"}, .writes = {}},
        {.what = "a text over an empty file", .setup = empty_in_place, .after = {{"file", "NEW"}},
         .never = {"CutAt"}},
        {.what = "an empty text over a file: it is emptied", .setup = [](System& s) {
             OldFile(s);
             s.folder_keeps_names = true;
         },
         .after = {{"file", ""}}, .in_order = {"CutAt 0"}, .writes = {}},
    };
    for (const Case& c : cases) Check(c);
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

// An exception between the writes into a file in place (the text to write
// cannot be made, nor a failure's reason) leaves it where the bytes written
// end: those that a write put down as it threw, untold, go.
TEST(ReplacingFileDecisions, AFileInPlaceLeftByAnExceptionIsCutToTheBytesWritten)
{
    System system;
    OldFile(system);
    system.folder_keeps_names = true;
    system.script = {Refuse("Write", 2, Refusal::kNone, [&system] {
        system.Bytes(system.Find("file")->file) += "ER";
        throw std::bad_alloc();
    })};
    {
        ReplacingFile file("file");
        EXPECT_TRUE(file.Write("NEW"));
        EXPECT_THROW(file.Write("ER"), std::bad_alloc);
    }
    EXPECT_EQ(system.Listing(), (std::map<std::string, std::string>{{"file", "NEW"}}));
    EXPECT_EQ(system.holds, 0);
    EXPECT_EQ(system.open_handles(), 0);
}

// The new file takes the old one's traits; where they let the owner write
// it but not read it (mode 0200), it is read back all the same wherever its
// bytes must go elsewhere: into the old file when the new one runs out of
// room or its rename is refused, and through a FIFO put at the name.
TEST(ReplacingFileDecisions, TheNewFileIsReadBackWhateverRightsItTookFromTheOldOne)
{
    const auto unreadable = [](std::function<void(System&)> then) {
        return [then](System& s) {
            then(s);
            s.old_file_unreadable = true;
        };
    };
    const Case cases[] = {
        {.what = "no room left for the new file: the old one takes its bytes",
         .setup = unreadable([](System& s) {
             s.MakeFile("file", "OLDER! OLDER!");
             s.room = 3;
         }),
         .after = {{"file", "NEWER"}},
         .writes = {"NEW", "ER"}},
        {.what = "a rename refused for good: the old file takes the bytes",
         .setup = unreadable(OldFileAnd({Refuse("Rename", 1, Refusal::kNoRename)})),
         .after = {{"file", "NEW"}}},
        {.what = "a FIFO put at the name takes them",
         .setup = unreadable(OldFile),
         .meanwhile =
             [](System& s) {
                 s.MoveAway("file", "old");
                 s.MakeFifo("file");
             },
         .after = {{"file", "<fifo NEW>"}, {"old", kOld}}},
    };
    for (const Case& c : cases) Check(c);
}
