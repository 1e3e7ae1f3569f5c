#include "driver/dispatcher.h"

#include <array>

#include "driver/game.h"
#include "driver/mode_loop.h"
#include "driver/mode_tables.h"
#include "model/session_data.h"
#include "platform/console_sink.h"

namespace {

struct ModeEntry {
    const char* name;
    ModeLoopFunction loop;             // nullptr: the name runs no loop
    const ModeLoop& (*description)();  // the description that loop runs
    bool saves_settings;               // its Exit writes the settings file
};

// In the order the names are compared. The "NH" menu's Exit writes nothing,
// and a name without a loop ends the program with no Exit at all.
constexpr std::array<ModeEntry, 9> kModeTable = {{
    {"NH", FightNH, ModeLoopNH, false},
    {"NWW", FightNwW, ModeLoopNwW, true},
    {"NwW", FightNwW, ModeLoopNwW, true},
    {"NaW", FightNaW, ModeLoopNaW, true},
    {"WP", FightWP, ModeLoopWP, true},
    {"AP", FightAP, ModeLoopAP, true},
    {"NA", FightNA, ModeLoopNA, true},
    {"NewChH", nullptr, nullptr, false},
    {"NewChWH", nullptr, nullptr, false},
}};

// The entry of a name, compared exactly; nullptr for a name outside the table.
const ModeEntry* FindModeEntry(std::string_view name)
{
    for (const ModeEntry& entry : kModeTable) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

}  // namespace

bool ModeSavesSettings(std::string_view name)
{
    const ModeEntry* entry = FindModeEntry(name);
    return entry == nullptr || entry->saves_settings;  // any other name runs "NWW"
}

const ModeLoop* FindModeLoopDescription(std::string_view name)
{
    const ModeEntry* entry = FindModeEntry(name);
    return entry != nullptr && entry->description != nullptr ? &entry->description() : nullptr;
}

ModeLoopFunction FindModeLoop(const std::string& mode_name, bool& known)
{
    const ModeEntry* entry = FindModeEntry(mode_name);
    known = entry != nullptr;
    return known ? entry->loop : FightNwW;
}

void FightByMode(TGame& game, const std::string& mode_name)
{
    pSessionData->ModeStr = mode_name;
    for (;;) {
        bool known = false;
        const ModeLoopFunction loop = FindModeLoop(pSessionData->ModeStr, known);
        if (loop == nullptr) {
            return;
        }
        if (!known) {
            platform::OutA() << "FightNwW(); by default." << platform::endl;
        }
        const int code = loop(game);
        if (code == 0 || code == kMenuExit) {
            return;
        }
        if (code == kMenuModeChanged) {
            game.SetLang(pSessionData->LangIndex);
        }
    }
}
