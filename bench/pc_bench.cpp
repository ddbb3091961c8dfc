// The emulated PC's hot paths: a poll point, and how much virtual time a
// headless run covers per second of real time.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "pc/far_literals.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"

namespace {

// One poll point that sees a change (the program is busy).
void BM_PollPoint(benchmark::State& state) {
    pc::Machine m;
    for (auto _ : state) m.poll(true);
}
BENCHMARK(BM_PollPoint);

// A read of the retrace bit, the commonest poll point of the library.
void BM_RetracePortRead(benchmark::State& state) {
    pc::Machine m;
    for (auto _ : state) benchmark::DoNotOptimize(m.in(0x3DA));
}
BENCHMARK(BM_RetracePortRead);

// kbhit() through the console library and the keyboard BIOS.
void BM_Kbhit(benchmark::State& state) {
    pc::Machine m;
    for (auto _ : state) benchmark::DoNotOptimize(kbhit());
}
BENCHMARK(BM_Kbhit);

// Virtual seconds per real second while the program waits on ticks, as the
// demonstration's pauses do.
void BM_VirtualTimeWaitingOnTicks(benchmark::State& state) {
    pc::Machine m;
    for (auto _ : state) waitticks(182);  // ten seconds
    state.counters["virtual_s_per_real_s"] =
        benchmark::Counter(10.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VirtualTimeWaitingOnTicks)->Unit(benchmark::kMicrosecond);

// The same for animation paced by the retrace: a slide across the screen.
void BM_VirtualTimeSliding(benchmark::State& state) {
    pc::Machine m;
    double virtual_s = 0;
    for (auto _ : state) {
        pc::Nanos start = m.now();
        slideright(9, 1, 69, 14, 1, "To The World");
        virtual_s += double(m.now() - start) / 1e9;
    }
    state.counters["virtual_s_per_real_s"] = benchmark::Counter(virtual_s, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VirtualTimeSliding)->Unit(benchmark::kMicrosecond);

// What a program's start costs the PC: a machine powered on (its memory,
// the one the machine before it left, cleared), and gone again.
void BM_PowerOn(benchmark::State& state) {
    for (auto _ : state) {
        pc::Machine m;
        benchmark::DoNotOptimize(m.memory.data());
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMicrosecond);

// And what a classic program's start costs besides: its memory mapped at
// the far literals' addresses (a segment in every 16 MB of the low 4 GB),
// and unmapped at its end.
void BM_FarLiteralsMapped(benchmark::State& state) {
    pc::Machine m;
    for (auto _ : state) {
        pc::FarLiterals literals(m.memory);
        benchmark::DoNotOptimize(pc::FarLiterals::memory());
    }
}
BENCHMARK(BM_FarLiteralsMapped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
