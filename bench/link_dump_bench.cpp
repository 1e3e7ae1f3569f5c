// Time to assemble and link the largest legal file, and to write both dump
// files of it, in every record mode: programs that together take the 65,035
// words below the stack area.
//
//   PRG001  START
//           CALL    PRG002          (every program calls the next)
//   L000001 LD      GR1,=1          3 words with the literal
//           ADDA    GR1,L000001     2 words
//           ST      GR1,L000001     2 words
//   ...                             (that group of three lines again)
//           RET
//           END
//   ...
//           DS      n               (the last program fills the memory)
//
// AssembleAndLink/<mode> is the mode's own reader, chain and link
// (AssembleOnly); BothDumps/<mode> writes "aaAssembledRegMry.txt" and
// "aaResultantRegMry.txt" of the image that assembly left, in a temporary
// folder. A mode whose pipeline cannot assemble the file reports it as an
// error instead of a time. The counters read_ms, assemble_ms and link_ms
// are the phase times the loop printed for the last assembly.
//
//   build/bench/link_dump_bench

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "driver/assemble_only.h"
#include "driver/dispatcher.h"
#include "driver/mode_tables.h"
#include "constants/address_pass/address_pass.h"
#include "model/basic_data.h"
#include "model/message_base.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

namespace {

constexpr const char* kModes[] = {"WP", "NWW", "NaW", "AP", "NA"};
constexpr int kPrograms = 8;
constexpr int kGroupWords = 7;

std::string LargestFile()
{
    const int fixed = kPrograms * 4 - 2;  // START, CALL and RET of each; no CALL in the last
    const int groups = (static_cast<int>(constants::kProgramWordsLimit) - fixed) / kGroupWords;
    const int padding = static_cast<int>(constants::kProgramWordsLimit) - fixed - groups * kGroupWords;
    std::string source;
    char line[64];
    int label = 0;
    for (int p = 1; p <= kPrograms; ++p) {
        std::snprintf(line, sizeof line, "PRG%03d  START\n", p);
        source += line;
        if (p < kPrograms) {
            std::snprintf(line, sizeof line, "        CALL    PRG%03d\n", p + 1);
            source += line;
        }
        const int share = groups / kPrograms + (p <= groups % kPrograms ? 1 : 0);
        for (int g = 0; g < share; ++g) {
            ++label;
            std::snprintf(line, sizeof line, "L%06d LD      GR1,=%d\n", label, label % 1000);
            source += line;
            std::snprintf(line, sizeof line, "        ADDA    GR1,L%06d\n", label);
            source += line;
            std::snprintf(line, sizeof line, "        ST      GR1,L%06d\n", label);
            source += line;
        }
        source += "        RET\n";
        if (p == kPrograms && padding > 0) {
            std::snprintf(line, sizeof line, "        DS      %d\n", padding);
            source += line;
        }
        source += "        END\n";
    }
    return source;
}

const std::string& Source()
{
    static const std::string source = LargestFile();
    return source;
}

// The phase times the loop printed: "(read, assemble, link) msec =(ReadFile,
// Assemble, Link)Time ..." as counters of the benchmark.
void KeepPhaseTimes(benchmark::State& state, const std::string& console)
{
    const std::size_t end = console.find(") msec =(ReadFile, Assemble, Link)Time");
    const std::size_t start = end == std::string::npos ? end : console.rfind('(', end);
    double read = 0, assemble = 0, link = 0;
    if (start != std::string::npos &&
        std::sscanf(console.c_str() + start, "(%lf, %lf, %lf)", &read, &assemble, &link) == 3) {
        state.counters["read_ms"] = read;
        state.counters["assemble_ms"] = assemble;
        state.counters["link_ms"] = link;
    }
}

// Assembles the file; false (with the reason on the state) when the mode
// cannot.
bool Assemble(benchmark::State& state, const char* mode)
{
    const AssemblyOutcome outcome = AssembleOnly(mode, 1, Source());
    KeepPhaseTimes(state, outcome.console);
    if (!outcome.assembled) {
        state.SkipWithError("the file did not assemble in this mode");
        return false;
    }
    if (pBasicData->ReservedMrySize != constants::kProgramWordsLimit) {
        state.SkipWithError("the image does not take 65,035 words");
        return false;
    }
    return true;
}

void BM_AssembleAndLink(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        if (!Assemble(state, mode)) break;
    }
    state.counters["words"] = static_cast<double>(constants::kProgramWordsLimit);
}

void BM_BothDumps(benchmark::State& state, const char* mode)
{
    if (!Assemble(state, mode)) return;
    const ModeLoop* loop = FindModeLoopDescription(mode);
    if (loop == nullptr || !loop->dump) {
        state.SkipWithError("the mode has no dump writer");
        return;
    }
    const std::string folder = platform::MakeTemporaryFolder().value_or("");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // The narrow time line ends a console line at every dump.
    platform::ScopedConsoleCapture console;
    for (auto _ : state) {
        loop->dump(pDspFileNames->AssembledFileName, [] {});
        loop->dump(pDspFileNames->ResultantFileName, [] {});
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pDspFileNames->ResultantFileName));
    std::filesystem::current_path(previous);
    platform::RemoveFolderTree(folder);
}

const bool registered = [] {
    for (const char* mode : kModes) {
        benchmark::RegisterBenchmark((std::string("AssembleAndLink/") + mode).c_str(), BM_AssembleAndLink, mode)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BothDumps/") + mode).c_str(), BM_BothDumps, mode)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
