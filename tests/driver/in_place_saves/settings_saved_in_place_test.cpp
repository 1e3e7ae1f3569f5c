// What in-place saves of the settings file leave, one after another, made
// by the writer itself: a stand-in system notes the file after each byte
// that goes in and each step, so every state a kill could leave is seen.
// Every state that holds a NUL byte must be read as a save cut short,
// never as a file that does not parse, and what Exit then writes must be
// read in silence at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/english_defaults.h"
#include "driver/settings_lines.h"
#include "driver/settings_values.h"
#include "platform/replacing_file.h"
#include "platform/scripted_system/scripted_system.h"

namespace {

constexpr const char* kName = "orvane.ini";

// A settings file of the user's: comments, a key of theirs before any
// header, keys out of order, a section of their own, CR LF nowhere.
const std::string kUsersFile =
    "; my settings\n"
    "Owner=me\n"
    "[Mode]\n"
    "LangStr=JPN\n"
    "LangInt=0\n"
    "FightFunc=NA\n"
    "TimeFuncStr=QPC\n"
    "TimeFuncInt=0\n"
    "SimpleTitleIndex=1\n"
    "BusyModeIndex=0\n"
    "SilentModeIndex=0\n"
    "[Src]\n"
    "LastSrcFile=src\\mine.cas\n"
    "[Editor]\n"
    "; the editor I use\n"
    "TextEditorIndex=1\n"
    "TextEditorPath1=/usr/bin/myed\n"
    "TextEditorPath2=\n"
    "[Mine]\n"
    "Colour=blue\n";
const std::string kUsersSection = "[Mine]\nColour=blue\n";

// What a session saves at Exit: a first start's values, but for the last
// source file, whose length makes the text longer or shorter than the last.
IniSettings Session(const std::string& last_source)
{
    IniSettings s = EnglishDefaults();
    s.LastSrcFile = last_source;
    return s;
}

// A state for a message: line ends shown, runs of NUL bytes counted.
std::string Shown(const std::string& bytes)
{
    std::string shown;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\0') {
            const std::size_t end = std::min(bytes.find_first_not_of('\0', i), bytes.size());
            shown += "<" + std::to_string(end - i) + " zeros>";
            i = end;
            continue;
        }
        shown += bytes[i] == '\n' ? std::string("\\n") : std::string(1, bytes[i]);
        ++i;
    }
    return shown;
}

// The states a kill could leave while Exit saves `text` over `old` in
// place (the folder lets no name be replaced): the file untouched, each of
// its steps done (its zeros, the cut, the text), and stops inside the
// zeros and the text every `stride` states. A prime stride puts the stops
// at each place of a line in turn; every state of both saves, each read,
// would take minutes under an emulator.
std::vector<std::string> StatesOfASave(const std::string& old, const std::string& text, std::size_t stride)
{
    scripted::System system;
    system.folder_keeps_names = true;
    system.MakeFile(kName, old);
    system.watched = kName;
    std::string reason;
    EXPECT_TRUE(platform::WriteWholeFile(kName, text, platform::Durability::kDisk, &reason, nullptr, &old)) << reason;
    system.Step("Done");
    EXPECT_EQ(system.seen.back(), text);
    const std::size_t kept = std::min(old.size(), text.size());
    std::vector<std::string> stops;
    for (std::size_t i = 0; i < system.seen.size(); ++i) {
        const std::string& state = system.seen[i];
        const bool zeros_done = std::min(state.find_first_not_of('\0'), state.size()) == kept;
        if (i % stride == 0 || i + 1 == system.seen.size() || zeros_done) stops.push_back(state);
    }
    return stops;
}

// Exit over the states saves leave, each state and each text Exit writes
// read once: many states and texts come again in other chains of saves.
class Exits {
public:
    // A state that holds NUL bytes is a save cut short: it parses, the keys
    // of the lines dropped taking a first start's values, and what Exit
    // writes over it, with the values of `session`, is read in silence.
    // Returns the text Exit writes, or nothing where the state is a text
    // any user's file may be (no NUL byte) that does not parse, which Exit
    // leaves alone.
    std::optional<std::string> Over(const std::string& state, const IniSettings& session)
    {
        auto [known, added] = exits_.try_emplace(*session.LastSrcFile + '\n' + state);
        if (!added) return known->second;
        const bool cut = state.find('\0') != std::string::npos;
        if (cut) {
            EXPECT_EQ(KindOfNulBytes(state), IniNulBytes::kCutShortSave) << Shown(state);
        }
        IniProblem problem;
        if (!ParseIniText(state, problem, EnglishDefaults())) {
            EXPECT_FALSE(cut) << problem.what << " in line " << problem.line << " of " << Shown(state);
            return std::nullopt;
        }
        const std::string written = MergeIniText(state, session);
        ExpectReadInSilence(written, session);
        // The user's own section, where no zero stands over its lines, stays.
        const std::size_t mine = state.find(kUsersSection);
        if (mine != std::string::npos && (mine == 0 || state[mine - 1] == '\n' || state[mine - 1] == '\0')) {
            EXPECT_NE(written.find(kUsersSection), std::string::npos) << "lost from " << Shown(state);
        }
        known->second = written;
        return written;
    }

private:
    // What Exit writes is read at the next start in silence, with the
    // values the session saved.
    void ExpectReadInSilence(const std::string& written, const IniSettings& saved)
    {
        if (!read_.insert(written).second) return;
        EXPECT_EQ(KindOfNulBytes(written), IniNulBytes::kNone) << Shown(written);
        IniProblem problem;
        const std::optional<IniSettings> read = ParseIniText(written, problem);
        ASSERT_TRUE(read.has_value()) << problem.what << " in line " << problem.line << " of " << Shown(written);
        EXPECT_TRUE(*read == saved) << Shown(written);
    }

    std::map<std::string, std::optional<std::string>> exits_;  // by the session's last source file and the state
    std::set<std::string> read_;
};

// Two saves in place, the second started on each state the first may
// leave and followed through its own; the texts grow, then shrink, and the
// other way round, so that the zeros of the second end before, inside and
// after what the first left.
TEST(SettingsSavedInPlace, EveryStateOfTwoSavesIsReadAsASaveCutShort)
{
    const std::string longer = "src\\a rather long name of a program of mine.cas";
    const std::string shorter = "s.cas";
    struct Chain {
        const char* what;
        IniSettings first;
        IniSettings second;
    };
    const Chain chains[] = {
        {"a longer text, then a shorter one", Session(longer), Session(shorter)},
        {"a shorter text, then a longer one", Session(shorter), Session(longer)},
    };
    constexpr std::size_t kFirstStride = 3;
    constexpr std::size_t kSecondStride = 3;
    Exits exits;
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.what);
        const std::string first_text = MergeIniText(kUsersFile, chain.first);
        for (const std::string& first_state : StatesOfASave(kUsersFile, first_text, kFirstStride)) {
            SCOPED_TRACE("the first save left " + Shown(first_state));
            const std::optional<std::string> second_text = exits.Over(first_state, chain.second);
            if (::testing::Test::HasFailure()) return;
            // Nothing to save, or a file Exit leaves alone.
            if (!second_text || *second_text == first_state) continue;
            for (const std::string& second_state : StatesOfASave(first_state, *second_text, kSecondStride)) {
                exits.Over(second_state, chain.first);
                if (::testing::Test::HasFailure()) {
                    ADD_FAILURE() << "the second save left " << Shown(second_state);
                    return;
                }
            }
        }
    }
}

}  // namespace
