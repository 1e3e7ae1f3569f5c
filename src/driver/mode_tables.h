#pragma once
// The six mode loops and the five per-program check drivers, each a
// description run by one engine (driver/mode_loop.h, driver/check_driver.h).
// The descriptions are in driver/mode_tables*.cpp, one file per family.


#include "driver/check_driver.h"
#include "driver/mode_loop.h"
#include "machine/loader/link.h"

class TGame;

// The mode loops: 0 after Exit, 8888 after a mode change.
int FightWP(TGame& game);
int FightNwW(TGame& game);  // "NWW", "NwW" and every unknown mode name
int FightNaW(TGame& game);
int FightAP(TGame& game);
int FightNA(TGame& game);
int FightNH(TGame& game);

// The check drivers: 0 when every program passed every step, else the code
// of the stop.
int CkPrgLinesWP(TGame& game);
int CkPrgLinesNW(TGame& game);  // "NaW" and "NWW"
int CkPrgLinesAP(TGame& game);
int CkPrgLinesNA(TGame& game);
int CkPrgLinesN(TGame& game);

// The descriptions themselves.
const ModeLoop& ModeLoopWP();
const ModeLoop& ModeLoopNwW();
const ModeLoop& ModeLoopNaW();
const ModeLoop& ModeLoopAP();
const ModeLoop& ModeLoopNA();
const ModeLoop& ModeLoopNH();
const CheckDriver& CheckDriverWP();
const CheckDriver& CheckDriverNW();
const CheckDriver& CheckDriverAP();
const CheckDriver& CheckDriverNA();
const CheckDriver& CheckDriverN();

// What the link steps need of the game: its counters and its error sum.
loader::LinkGame LinkGameOf(TGame& game);
