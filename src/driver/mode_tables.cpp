// The processing modes. Each mode loop and each check driver is a
// description: what its steps are, where it stops, how it links, and the
// flags in which the loops differ. The engines (mode_loop.cpp,
// check_driver.cpp, and the loader's link) run them. The descriptions are kept
// per family of pipelines: mode_tables_wide.cpp ("WP", "NWW", "NaW"),
// mode_tables_narrow.cpp ("AP", "NA") and mode_tables_char_table.cpp ("NH");
// this file holds the entry points they share.
#include "driver/mode_tables.h"

#include "driver/game.h"

int FightWP(TGame& game) { return RunModeLoop(game, ModeLoopWP()); }
int FightNwW(TGame& game) { return RunModeLoop(game, ModeLoopNwW()); }
int FightNaW(TGame& game) { return RunModeLoop(game, ModeLoopNaW()); }
int FightAP(TGame& game) { return RunModeLoop(game, ModeLoopAP()); }
int FightNA(TGame& game) { return RunModeLoop(game, ModeLoopNA()); }
int FightNH(TGame& game) { return RunModeLoop(game, ModeLoopNH()); }

int CkPrgLinesWP(TGame& game) { return RunCheckDriver(game, CheckDriverWP()); }
int CkPrgLinesNW(TGame& game) { return RunCheckDriver(game, CheckDriverNW()); }
int CkPrgLinesAP(TGame& game) { return RunCheckDriver(game, CheckDriverAP()); }
int CkPrgLinesNA(TGame& game) { return RunCheckDriver(game, CheckDriverNA()); }
int CkPrgLinesN(TGame& game) { return RunCheckDriver(game, CheckDriverN()); }

loader::LinkGame LinkGameOf(TGame& game)
{
    return loader::LinkGame{game, [&game] { return game.SumErrorKazu(); }};
}
