// A whole findfirst/findnext walk of a folder of N files on the emulated
// drive, as a program that lists its data files makes one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "pc/machine.h"
#include "support/temp_folder.h"
#include "runtime/dosfind.h"

namespace {

void BM_FindWalk(benchmark::State& state) {
    namespace fs = std::filesystem;
    const TempFolder folder("brix-find-bench");
    const fs::path dir = folder.path;
    const long n = state.range(0);
    for (long i = 0; i < n; ++i)
        if (std::FILE* f = std::fopen((dir / ("F" + std::to_string(i) + ".DAT")).c_str(), "w")) std::fclose(f);
    pc::Config config;
    config.data_dir = dir.string();
    pc::Machine m(config);
    long found = 0;
    for (auto _ : state) {
        DosSearch s;
        DosFound f;
        found = 0;
        if (dos_find_first("*.DAT", 0, s))
            while (dos_find_next(s, f)) ++found;
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_FindWalk)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
