// The delay from the program's sound() to the first sample of the tone
// leaving for the audio device (SDL's dummy driver, which plays in real
// time), plus what the device holds ahead of it. Reported as manual time:
// with the device still open (a short silence), and after a silence long
// enough for the device to have been closed (it opens again for the tone).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/audio/device/speaker_audio.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// A host that only plays the speaker.
class AudioOnlyHost : public pc::Host {
public:
    explicit AudioOnlyHost(host::SpeakerAudio& audio) : audio_(audio) {}
    void on_speaker(const pc::SpeakerChange& c) override { audio_.change(c); }

private:
    host::SpeakerAudio& audio_;
};

void BM_SoundToFirstSample(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool closed = state.range(0) != 0;
    host::SpeakerAudio::Settings settings;
    if (closed) settings.close_after = std::chrono::milliseconds(20);
    std::string error;
    auto audio = host::SpeakerAudio::open(settings, error);
    if (!audio) {
        state.SkipWithError(error.c_str());
        return;
    }
    AudioOnlyHost host(*audio);
    pc::Config config;
    config.time = pc::TimeMode::Real;
    pc::Machine m(config, &host);
    double worst = 0;
    int was_closed = 0;
    for (auto _ : state) {
        was_closed += !audio->device_open();
        const double before = audio->last_start_latency_ms();
        sound(440);
        // Wait (in host time, outside the PC) for the tone's first sample.
        double latency = before;
        for (int i = 0; i < 200 && latency == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            latency = audio->last_start_latency_ms();
        }
        nosound();
        state.SetIterationTime(latency / 1000.0);
        worst = std::max(worst, latency);
        // Silence: the next sound starts afresh, on a device closed by then
        // (or, with a sound server, perhaps still being closed).
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        for (int i = 0; closed && i < 2000 && audio->device_open(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.counters["worst_ms"] = worst;
    state.counters["buffer_samples"] = audio->buffer_samples();
    state.counters["device_was_closed"] = double(was_closed) / double(state.iterations());
}
BENCHMARK(BM_SoundToFirstSample)->ArgName("after_close")->Arg(0)->Arg(1)->UseManualTime()->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
