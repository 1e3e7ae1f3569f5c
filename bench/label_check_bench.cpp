// The label step of the check driver on one program of many labelled lines:
// every line is labelled and no label is written twice, so the duplicate
// search looks at every label. Its time grows in proportion to the lines.
//
// MAIN    START
// L1      NOP
// ...
// Ln      NOP
//         END

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "platform/console_sink.h"
#include "structure/label_syntax.h"

namespace {

void FillProgram(TBasicData& b, std::int32_t labels)
{
    b.vecSrcW.clear();
    b.vecSrcW.reserve(static_cast<std::size_t>(labels) + 2);
    b.vecSrcW.emplace_back(u"MAIN START");
    for (std::int32_t k = 1; k <= labels; ++k) {
        std::u16string text = u"L";
        for (char ch : std::to_string(k)) text += static_cast<char16_t>(ch);
        text += u" NOP";
        b.vecSrcW.emplace_back(text);
    }
    b.vecSrcW.emplace_back(u" END");
    for (SrcDataW& line : b.vecSrcW) line.WorkText = line.RawText;
}

void BM_LabelCheckOfOneProgram(benchmark::State& state)
{
    const auto labels = static_cast<std::int32_t>(state.range(0));
    auto basic = std::make_unique<TBasicData>();
    auto checker = std::make_unique<TCorrectScode>();
    auto messages = std::make_unique<TMsgList>();
    checker->InitRegNameCS();
    const line_access::Ctx ctx{*basic, *checker};
    // Labels longer than eight characters would print; none is here.
    auto previous = platform::Console().SetWriter([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        FillProgram(*basic, labels);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            structure::Label35G<line_access::WideInline>(ctx, structure::kLabel35GNWCS, 0, labels + 1));
    }
    platform::Console().Flush();
    platform::Console().SetWriter(previous);
    state.counters["errors"] = checker->ErrorKazu;
    state.SetComplexityN(labels);
}
BENCHMARK(BM_LabelCheckOfOneProgram)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
