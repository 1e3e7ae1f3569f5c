// Time to assemble one generated program through the real chain of a mode
// (AssembleOnly: reader, front half, check driver, link), by number of
// labelled lines. The sizes double, so the reported
// complexity shows how the time grows with the labels.
//
//   MAIN    START
//   L000001 NOP
//   ...                     (one labelled line per label)
//           RET
//           END
//
// To measure another mode, add it to kModes; to measure other sizes, change
// kSmallest and kLargest (the sizes double from the smallest up to the
// largest).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "driver/assemble_only.h"

namespace {

constexpr const char* kModes[] = {"WP"};
constexpr int kSmallest = 7'500;
constexpr int kLargest = 60'000;

std::string LabelledProgram(int labels)
{
    std::string source = "MAIN    START\n";
    char line[32];
    for (int k = 1; k <= labels; ++k) {
        std::snprintf(line, sizeof line, "L%06d NOP\n", k);
        source += line;
    }
    source += "        RET\n        END\n";
    return source;
}

void BM_Assemble(benchmark::State& state, const char* mode)
{
    const int labels = static_cast<int>(state.range(0));
    const std::string source = LabelledProgram(labels);
    for (auto _ : state) {
        const AssemblyOutcome outcome = AssembleOnly(mode, 1, source);
        if (!outcome.assembled) {
            state.SkipWithError("the program did not assemble");
            break;
        }
        benchmark::DoNotOptimize(outcome.console.data());
    }
    state.SetComplexityN(labels);
    state.counters["lines"] = labels + 3;
}

const bool registered = [] {
    for (const char* mode : kModes) {
        auto* b = benchmark::RegisterBenchmark((std::string("Assemble/") + mode).c_str(), BM_Assemble, mode);
        for (int labels = kSmallest; labels <= kLargest; labels *= 2) {
            b->Arg(labels);
        }
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
    }
    return true;
}();

}  // namespace
