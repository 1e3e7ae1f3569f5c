// Instructions per second of the COMET2 run loop on a tight CASL2-style
// counting loop of about 108 million instructions.
//
//         LAD   GR6,1200      ; outer count
// OUTER   LAD   GR7,30000     ; inner count
// INNER   ADDA  GR1,GR2
//         SUBA  GR7,ONE
//         JNZ   INNER
//         SUBA  GR6,ONE
//         JNZ   OUTER
//         RET
// ONE     DC    1

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "machine/comet2.h"
#include "platform/console_sink.h"

namespace {

constexpr int Word(int op, int r = 0, int x = 0) { return (op << 8) | (r << 4) | x; }

void LoadCountingLoop(Tcomet2& m) {
    const int one = 15;
    const int image[] = {
        Word(0x12, 6), 1200,      // 0  LAD GR6,1200
        Word(0x12, 7), 30000,     // 2  LAD GR7,30000
        Word(0x24, 1, 2),         // 4  ADDA GR1,GR2
        Word(0x21, 7), one,       // 5  SUBA GR7,ONE
        Word(0x62), 4,            // 7  JNZ INNER
        Word(0x21, 6), one,       // 9  SUBA GR6,ONE
        Word(0x62), 2,            // 11 JNZ OUTER
        Word(0x81),               // 13 RET
        0,                        // 14
        1,                        // 15 ONE
    };
    int a = 0;
    for (int w : image) m.Memory[a++] = w;
    m.GR[2] = 1;
}

void BM_Comet2CountingLoop(benchmark::State& state) {
    auto machine = std::make_unique<Tcomet2>();
    machine->LangIndex = 1;
    // The start and end lines of a run are not what is measured.
    auto previous = platform::Console().SetWriter([](std::string_view) {});
    std::int64_t executed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine->Reset();
        LoadCountingLoop(*machine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(machine->Run3NW());
        state.PauseTiming();
        std::int64_t n = 0;
        for (int a = 0; a < 16; ++a) n += machine->RunKazu[a];
        executed += n;
        state.ResumeTiming();
    }
    platform::Console().Flush();
    platform::Console().SetWriter(previous);
    state.counters["instructions"] = static_cast<double>(executed) / static_cast<double>(state.iterations());
    state.counters["instructions_per_second"] =
        benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Comet2CountingLoop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
