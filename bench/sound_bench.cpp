// The sound queue: one timer tick of its handler, and how much virtual time
// a headless PC covers per second of real time while a SoundQ plays and the
// program only waits.
#include <benchmark/benchmark.h>

#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "sound/soundq.h"

namespace {

// Notes of `ticks` ticks, alternating in pitch, for as long as the table holds.
void queue_notes(std::uint16_t ticks) {
    for (int i = 0; SoundQ::add(std::uint16_t(400 + 100 * (i % 5)), ticks) == 0; ++i) {
    }
}

// One call of the handler on vector 08h, as the timer interrupt makes it:
// `ticks` is the length of each queued note (0: a new note every tick, the
// costliest; 50: most ticks only count down, as in a tune).
void BM_SoundQTick(benchmark::State& state) {
    pc::Machine m;
    SoundQ q;
    const InterruptVector tick = getvect(8);
    const auto ticks = std::uint16_t(state.range(0));
    std::int64_t n = 0;
    for (auto _ : state) {
        tick();
        if (++n % 4096 == 0) {  // keep the queue from running dry
            state.PauseTiming();
            SoundQ::clear();
            queue_notes(ticks);
            m.speaker.clear_log();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SoundQTick)->ArgName("note_ticks")->Arg(0)->Arg(50);

// A host that presses a key at a set PC time, for a program waiting on one.
class KeyAt : public pc::Host {
public:
    explicit KeyAt(pc::Nanos at) : at_(at) {}
    pc::Nanos next_service() const override { return at_; }
    void service(pc::HostPort port) override {
        if (port.now() < at_) return;
        port.input().type(0x1C0D);  // ENTER
        at_ = pc::kNever;
    }

private:
    pc::Nanos at_;
};

enum class Wait { Delay, Getch, Kbhit };

// Ten virtual seconds of a tune (a note every 100 ms) while the program
// sleeps in delay(), waits in getch(), or spins on kbhit().
void BM_VirtualTimeWithSoundQ(benchmark::State& state) {
    const auto how = Wait(state.range(0));
    double virtual_s = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeyAt host(pc::kNever);
        pc::Machine m({}, &host);
        SoundQ q;
        queue_notes(49);
        const pc::Nanos start = m.now(), end = start + 10 * pc::kSecond;
        host = KeyAt(end);
        state.ResumeTiming();
        switch (how) {
            case Wait::Delay: delay(10000); break;
            case Wait::Getch: getch(); break;
            case Wait::Kbhit:
                while (!kbhit()) {
                }
                getch();
                break;
        }
        state.PauseTiming();
        virtual_s += double(m.now() - start) / 1e9;
        state.ResumeTiming();
    }
    state.counters["virtual_s_per_real_s"] = benchmark::Counter(virtual_s, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VirtualTimeWithSoundQ)->ArgName("delay0_getch1_kbhit2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
