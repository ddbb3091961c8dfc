// The pre-pass over one long function of N for loops, each with a variable
// of its own that nothing uses after it: every loop is looked at, none is
// changed. The pass's time grows with N, not with N squared.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/dos_source/translate.h"

namespace {

void BM_PrePassManyLoops(benchmark::State& state) {
    std::string source = "void f(int n) {\n";
    for (long k = 0; k < state.range(0); ++k) {
        const std::string v = "v" + std::to_string(k);
        source += "  for (int " + v + " = 0; " + v + " < n; ++" + v + ") g();\n";
    }
    source += "}\n";
    const auto none = [](const dos_source::IncludeName&, int) { return std::nullopt; };
    for (auto _ : state) benchmark::DoNotOptimize(dos_source::translate(source, "loops.cpp", true, none));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrePassManyLoops)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
