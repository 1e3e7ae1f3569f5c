#pragma once
// The mode dispatcher: runs one mode loop after another until the user
// chooses Exit.

#include <string>
#include <string_view>

class TGame;
struct ModeLoop;

using ModeLoopFunction = int (*)(TGame&);

// The loop a mode name runs, compared exactly. `known` is false for a name
// outside the table (the "NWW" loop runs then); a known name without a loop
// ("NewChH", "NewChWH") gives nullptr.
ModeLoopFunction FindModeLoop(const std::string& mode_name, bool& known);

// The description of the loop a mode name runs ("WP", "NWW", "NwW", "NaW",
// "AP", "NA", "NH"); nullptr for any other name.
const ModeLoop* FindModeLoopDescription(std::string_view name);

// Whether a session started in this mode saves the settings at its end:
// false for "NH", whose Exit writes nothing, and for "NewChH" and
// "NewChWH", which end the program at once.
bool ModeSavesSettings(std::string_view name);

// Stores the mode name in TSessionData and runs loops: 8888 from a loop runs
// the loop of the newly chosen mode, 0 (or 123123) ends the dispatcher, any
// other code runs the current mode again.
void FightByMode(TGame& game, const std::string& mode_name);
