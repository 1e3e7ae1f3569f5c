/*
 * Runs each step of a driver for every program index. It remembers the result of kept steps and
 * returns early at the first step whose result or error total calls for a stop.
 */
#include "driver/check_driver.h"

#include "driver/game.h"

int RunCheckDriver(TGame& game, const CheckDriver& driver)
{
    if (driver.prologue) {
        driver.prologue(game);
    }
    // Without a program_count there are no programs, so only the prologue runs and 0 is returned.
    const int count = driver.program_count ? driver.program_count() : 0;
    int kept_result = 0;
    for (int i = 0; i < count; ++i) {
        for (const DriverStep& step : driver.steps) {
            const int result = step.run ? step.run(game, i) : 0;
            if (step.kept) {
                kept_result = result;
            }
            // The result is tested before the counters are summed, so the errors test applies only
            // when the result did not stop.
            if (StopsOnResult(step.stop, result)) {
                // Without result_code the kept result is returned, which already holds this step's
                // result if the step is kept.
                return step.result_code.value_or(kept_result);
            }
            if ((step.stop & kStopErrors) != 0 && game.SumErrorKazu() > 0) {
                return step.errors_code.value_or(kept_result);
            }
        }
    }
    return kept_result;
}
