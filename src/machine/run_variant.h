#pragma once
// What tells the three runners apart. The fetch-decode-execute loop is one;
// each runner hands it one of these.

#include "machine/comet2.h"

namespace machine {

// The family of modes a runner serves; it selects the wording of the stops
// whose texts differ between the runners.
enum class RunFamily { kWide, kNarrow, kCharTable };

}  // namespace machine

struct Tcomet2::RunVariant {
    machine::RunFamily family;
    // Highest address a fetch or a memory operand may use; an indexed ST
    // at or above it ends the run.
    int limit;
    // The store check of an indexed ST (st511NW or st511).
    int (Tcomet2::*storeCheck)(int ea);
    // Warning bound of the store check: maxAdr (mode "NH") or the reserved
    // size of the assembled programs.
    bool boundIsMaxAdr;
    // The run time goes to the wide console stream (else the narrow one).
    bool wideTime;
    // After the warning, every indexed ST at or past the bound still comes
    // back to the runner, which keeps the highest address stored
    // (maxStoredAdr) for the dump (mode "NH").
    bool tracksStores;
};
