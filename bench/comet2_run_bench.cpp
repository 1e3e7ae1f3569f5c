// Speed of the COMET2 run loop against a minimal switch interpreter of the
// same instructions (reference_comet2.h), on three loop programs, in one
// process. For each loop both run several rounds in turn; the best time of
// each counts, so that a busy neighbour on a shared machine spoils a round
// rather than the result. Prints instructions per second of both and their
// ratio (run loop / reference). Pin it to one core when measuring:
//
//     taskset -c 2 build/bench/comet2_run_bench [rounds]
//
// The results of both interpreters are compared first; a difference ends
// the benchmark with status 1.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "loop_programs.h"
#include "machine/comet2.h"
#include "machine/reserved_size.h"
#include "platform/console_sink.h"
#include "reference_comet2.h"

namespace {

using Clock = std::chrono::steady_clock;

void Load(Tcomet2& m, const bench::LoopProgram& p) {
    m.Reset();
    m.LangIndex = 1;
    for (auto [at, word] : p.words) m.Memory[at] = word;
    for (auto [reg, value] : p.registers) m.GR[reg] = value;
    SetReservedMrySize(p.reserved_size);
}

void Load(bench::ReferenceState& s, const bench::LoopProgram& p) {
    s = bench::ReferenceState{};
    for (auto [at, word] : p.words) s.memory[static_cast<std::size_t>(at)] = word;
    for (auto [reg, value] : p.registers) s.gr[reg] = value;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds of one run of the real loop; the instructions it executed go to
// `executed`.
double TimeRunLoop(Tcomet2& m, const bench::LoopProgram& p, std::int64_t& executed) {
    Load(m, p);
    const auto start = Clock::now();
    m.Run3NW();
    const auto stop = Clock::now();
    executed = 0;
    for (int a = 0; a < Tcomet2::kAddressCount; ++a) executed += m.RunKazu[a];
    return Seconds(stop - start);
}

double TimeReference(bench::ReferenceState& s, const bench::LoopProgram& p) {
    Load(s, p);
    const auto start = Clock::now();
    bench::RunReference(s);
    return Seconds(Clock::now() - start);
}

bool SameResults(const Tcomet2& m, const bench::ReferenceState& s) {
    for (int i = 0; i < 8; ++i) {
        if (m.GR[i] != s.gr[i]) return false;
    }
    if (m.Fovf != s.ovf || m.Fsign != s.sign || m.Fzero != s.zero) return false;
    for (int a = 0; a < Tcomet2::kAddressCount; ++a) {
        if (m.Memory[a] != s.memory[static_cast<std::size_t>(a)]) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    auto machine = std::make_unique<Tcomet2>();
    auto reference = std::make_unique<bench::ReferenceState>();
    // The start and end lines of a run are not what is measured.
    auto previous = platform::Console().SetWriter([](std::string_view) {});

    int status = 0;
    std::printf("%-40s %14s %14s %7s\n", "loop", "reference/s", "run loop/s", "ratio");
    for (const bench::LoopProgram& p : bench::LoopPrograms()) {
        std::int64_t executed = 0;
        double best_loop = TimeRunLoop(*machine, p, executed);
        double best_reference = TimeReference(*reference, p);
        if (!SameResults(*machine, *reference)) {
            std::printf("%-40s results differ from the reference\n", p.name.c_str());
            status = 1;
            continue;
        }
        for (int round = 0; round < rounds; ++round) {
            std::int64_t n = 0;
            const double reference_time = TimeReference(*reference, p);
            const double loop_time = TimeRunLoop(*machine, p, n);
            if (reference_time < best_reference) best_reference = reference_time;
            if (loop_time < best_loop) best_loop = loop_time;
        }
        const double instructions = static_cast<double>(executed);
        std::printf("%-40s %13.1fM %13.1fM %7.3f\n", p.name.c_str(), instructions / best_reference / 1e6,
                    instructions / best_loop / 1e6, best_reference / best_loop);
    }
    platform::Console().Flush();
    platform::Console().SetWriter(previous);
    return status;
}
