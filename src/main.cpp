// Orvane: a CASL2 assembler and COMET2 simulator for the console. The
// long-lived objects are built before main runs; everything after start-up
// happens in the mode loop of the chosen processing mode.
#include "driver/game.h"

int main()
{
    {
        TGame game;
        game.Run();
    }
    return 0;
}
