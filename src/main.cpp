// Orvane: a CASL2 assembler and COMET2 simulator for the console. The
// long-lived objects are built before main runs; everything after start-up
// happens in the mode loop of the chosen processing mode.
#include <csignal>

#include "driver/game.h"

int main()
{
#ifdef SIGXFSZ
    // A file beyond the size limit (ulimit -f) fails its write with "File
    // too large", reported as for a full disk, instead of ending the
    // program in the middle of the write. Programs it starts get the
    // default again (processes_posix.cpp).
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    {
        TGame game;
        game.Run();
    }
    return 0;
}
