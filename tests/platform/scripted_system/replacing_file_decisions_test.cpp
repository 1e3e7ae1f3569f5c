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

void Check(const Case& c)
{
    SCOPED_TRACE(c.what);
    System system;
    c.setup(system);
    {
        ReplacingFile file("file", c.durability);
        file.Write("NEW");
        if (c.meanwhile) c.meanwhile(system);
        const bool saved = c.commit && file.Commit();
        EXPECT_EQ(Normal(file.Reason()), c.reason);
        EXPECT_EQ(saved, c.commit && c.reason.empty());
        if (c.remove_cut_short) file.RemoveCutShort();
    }
    EXPECT_EQ(NormalListing(system), c.after);
    EXPECT_EQ(system.holds, 0);
    EXPECT_EQ(system.open_handles(), 0);

    std::vector<std::string> calls;
    for (const scripted::Call& call : system.calls) {
        calls.push_back(Normal(call.text));
        const auto starts = [&](const char* step) { return calls.back().rfind(step, 0) == 0; };
        // Only a plain open may wait (a FIFO's, for a reader): the signals
        // must be free to end the program then. A new file is made, and
        // takes the name, only while they are held.
        if (starts("OpenInPlace")) {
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
         {}, "", {{"file", "NEW"}}, {"CutAt 0", "Rewind", "Write NEW"}, {"MakeNewFile", "OpenInPlace"}},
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
         {}, "", {{"file", "NEW"}}, {"CutAt 0"}, {"MakeNewFile"}},
        {"a folder that keeps every name: a new name made in place",
         [](System& s) { s.folder_keeps_names = true; }, {}, "", {{"file", "NEW"}}, {"OpenInPlace file"},
         {"MakeNewFile"}},
        {"no new file's name fits beside the name: written in place",
         [](System& s) {
             OldFile(s);
             s.longest_name = 13;
         },
         {}, "", {{"file", "NEW"}}, {"LongestName .", "CutAt 0"}, {"MakeNewFile"}},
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
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kFolderRefuses)}), {}, "", {{"file", "NEW"}}, {"CutAt 0"}},
        {"no room for a new file: it fails and the old file stays",
         OldFileAnd({Refuse("MakeNewFile", 1, Refusal::kAnyOtherFailure)}), {}, "MakeNewFile refused",
         {{"file", kOld}}, {}, {"CutAt", "OpenInPlace"}},
        {"what the old file carries cannot be given to the new one: written in place",
         OldFileAnd({Refuse("TakeOldFilesTraits", 1, Refusal::kAnyOtherFailure)}), {}, "", {{"file", "NEW"}},
         {"TakeOldFilesTraits", "Remove .<new>", "CutAt 0", "Write NEW"}, {"Rename"}},
        {"a file mounted on its name takes the bytes, room reserved first",
         [](System& s) {
             OldFile(s);
             s.mount_point = true;
         },
         {}, "", {{"file", "NEW"}}, {"Reserve 3", "Rewind", "Write NEW", "CutAt 3", "Remove .<new>"},
         {"Rename", "TakeOldFilesTraits", "CutAt 0"}},
        {"a full disk found by the reservation leaves the old bytes whole",
         [](System& s) {
             OldFileAnd({Refuse("Reserve", 1, Refusal::kAnyOtherFailure)})(s);
             s.mount_point = true;
         },
         {}, "Reserve refused", {{"file", kOld}}, {}, {"CutAt", "Rewind"}},
        {"flushed before the rename, and the folder after it", OldFile, {}, "", {{"file", "NEW"}},
         {"SyncToDisk", "Close", "Rename file replacing", "SyncFolder ."}, {}, -1, Durability::kDisk},
        {"not committed, the old file stays and no new file", OldFile, {}, "", {{"file", kOld}}, {}, {"Rename"}, -1,
         Durability::kCache, false},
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
         "", {{"file", "<fifo NEW>"}, {"old", kOld}}, {"Look file", "OpenForReading .<new>", "Remove .<new>",
                                                      "OpenInPlace file", "Write NEW"}},
        {"a folder put at the name fails as a plain open", OldFile,
         [](System& s) {
             s.MoveAway("file", "old");
             s.MakeFolder("file");
         },
         "Is a directory", {{"file", "<folder>"}, {"old", kOld}}, {"Remove .<new>", "OpenInPlace file"}},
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
        {"not allowed for good: the old file, still at its name, takes the bytes (Linux)",
         OldFileAnd({Refuse("Rename", 0, Refusal::kNotAllowed)}), {}, "", {{"file", "NEW"}},
         {"Pause", "Look file", "Reserve 3", "Rewind", "Write NEW", "CutAt 3", "Remove .<new>"}, {"OpenToOverwrite"},
         20},
        {"not allowed for good: the old file, still at its name, takes the bytes (Windows)",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 0, Refusal::kNotAllowed)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"OpenToOverwrite file", "Reserve 3", "Rewind", "Write NEW", "CutAt 3"}},
        {"a share that replaces nothing: the old file takes the bytes at once",
         [](System& s) {
             OldFileAnd({Refuse("Rename", 1, Refusal::kNoRename)})(s);
             AsWindows(s);
         },
         {}, "", {{"file", "NEW"}}, {"OpenToOverwrite file", "Reserve 3", "CutAt 3"}, {}, 0},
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
