#pragma once
// The engine of the per-program check drivers. A driver takes the programs of
// the file one after the other and runs a fixed sequence of steps on each;
// after the steps that can find errors it adds up the counters and stops at
// the first error, so that no later step sees a line an earlier one refused.
// The drivers of the five pipelines are descriptions (CheckDriver) in
// driver/mode_tables*.cpp.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/mode_loop.h"

// One step of a driver on program i. `run` performs the step's operations in
// order and returns the result of the one the step tests.
struct DriverStep {
    std::string name;
    ProgramStep run;
    // kStopNegative / kStopPositive test the result; kStopErrors sums the
    // counters afterwards (only when the result did not stop) and tests the
    // error total.
    unsigned stop = kStopNever;
    // The result is kept in the driver's result variable.
    bool kept = false;
    // What a stop returns: a code of its own, or (none) the driver's result
    // variable.
    std::optional<int> result_code;
    std::optional<int> errors_code;
};

struct CheckDriver {
    std::string name;
    // Once per call, before anything else.
    std::function<void(TGame&)> prologue;
    std::function<int()> program_count;
    std::vector<DriverStep> steps;
};

// Runs a driver over every program: the stop's code, or the result variable
// (0 at the start) after the last program; 0 at once without programs.
int RunCheckDriver(TGame& game, const CheckDriver& driver);
