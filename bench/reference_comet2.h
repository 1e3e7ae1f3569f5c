#pragma once
// The yardstick of the run-loop benchmark: a minimal switch interpreter of
// the instructions the benchmark's loop programs use, written the way one
// would write it with no bookkeeping at all: no execution counts, no Ctrl+C
// flag, no bound on PR or on operand addresses, no register-field check and
// no store check. Its results must equal those of the real run loop (the
// benchmark compares them), so only the speed differs.

#include <vector>

namespace bench {

struct ReferenceState {
    std::vector<int> memory = std::vector<int>(65536, 0);
    int gr[8] = {};
    int ovf = 0, sign = 0, zero = 0;
};

// Runs from address 0 until RET or EXIT.
void RunReference(ReferenceState& s);

}  // namespace bench
