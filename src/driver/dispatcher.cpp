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
};

// In the order the names are compared.
constexpr std::array<ModeEntry, 9> kModeTable = {{
    {"NH", FightNH, ModeLoopNH},
    {"NWW", FightNwW, ModeLoopNwW},
    {"NwW", FightNwW, ModeLoopNwW},
    {"NaW", FightNaW, ModeLoopNaW},
    {"WP", FightWP, ModeLoopWP},
    {"AP", FightAP, ModeLoopAP},
    {"NA", FightNA, ModeLoopNA},
    {"NewChH", nullptr, nullptr},
    {"NewChWH", nullptr, nullptr},
}};

}  // namespace

const ModeLoop* FindModeLoopDescription(std::string_view name)
{
    for (const ModeEntry& entry : kModeTable) {
        if (name == entry.name) return entry.description != nullptr ? &entry.description() : nullptr;
    }
    return nullptr;
}

ModeLoopFunction FindModeLoop(const std::string& mode_name, bool& known)
{
    for (const ModeEntry& entry : kModeTable) {
        if (mode_name == entry.name) {
            known = true;
            return entry.loop;
        }
    }
    known = false;
    return FightNwW;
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
