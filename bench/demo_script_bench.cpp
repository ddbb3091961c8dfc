// The whole demonstration run headless through its script, as the
// end-to-end tests run it: once with no snapshots (the cost of the
// `until text` checks and the PC), once with a snapshot after each of the
// first 40 lines that wait for the screen (the cost of the pictures).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "host/launcher/launcher.h"
#include "support/demo_keys.h"
#include "support/temp_folder.h"

namespace {


// The script with "snap sN" after each of the first `snaps` `until` lines.
std::string with_snapshots(const std::string& script, int snaps) {
    std::istringstream in(script);
    std::string out, line;
    int n = 0;
    while (std::getline(in, line)) {
        out += line + "\n";
        if (n < snaps && line.rfind("until", 0) == 0) out += "snap s" + std::to_string(++n) + "\n";
    }
    return out;
}

void run_script(benchmark::State& state, int snaps) {
    TempFolder dir("demo_script_bench");
    const std::string script = dir.path + "/demo.script";
    std::ofstream(script) << with_snapshots(script_through_the_demo() + "until exit within 10s\n", snaps);
    std::string script_arg = "--script=" + script, snap_arg = "--snap-dir=" + dir.path;
    std::string data_arg = std::string("--data-dir=") + BRIXDEMO_DATA;
    std::vector<char*> argv = {const_cast<char*>("brixdemo"), script_arg.data(), snap_arg.data(), data_arg.data()};
    for (auto _ : state) {
        std::fflush(stdout);
        if (host::run_program(int(argv.size()), argv.data(), demo_main, "brixdemo") != 0)
            state.SkipWithError("the demo did not run through its script");
    }
}

void BM_WholeDemoScript(benchmark::State& state) { run_script(state, 0); }
BENCHMARK(BM_WholeDemoScript)->Unit(benchmark::kMillisecond);

void BM_WholeDemoScript40Snapshots(benchmark::State& state) { run_script(state, 40); }
BENCHMARK(BM_WholeDemoScript40Snapshots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
