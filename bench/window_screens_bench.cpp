// How long the window, menu and video-BIOS screens take in real time when
// the PC runs them in virtual time, answered by a host that presses the keys
// each prompt asks for.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "demo/demo.h"
#include "pc/machine.h"

namespace {

constexpr std::uint16_t kEnter = 0x1C0D, kDown = 0x5000;

// Presses a key once the screen shows a text, one step after another.
class PromptHost : public pc::Host {
public:
    struct Step {
        const char* text;
        std::uint16_t key;
    };
    explicit PromptHost(std::vector<Step> steps) : steps_(std::move(steps)) {}
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        next_ = port.now() + 20 * pc::kMillisecond;
        if (done()) return;
        const std::uint8_t* s = port.display().text_cells();
        std::string screen(2000, ' ');
        for (int i = 0; i < 2000; ++i) screen[i] = char(s[2 * i]);
        if (screen.find(steps_[next_step_].text) == std::string::npos) return;
        port.input().type(steps_[next_step_++].key);
    }
    void on_output(int, std::string_view) override {}
    bool done() const { return next_step_ == steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_step_ = 0;
    pc::Nanos next_ = 0;
};

void run(benchmark::State& state, void (*screens)(), const std::vector<PromptHost::Step>& steps) {
    double virtual_seconds = 0;
    for (auto _ : state) {
        PromptHost host(steps);
        pc::Machine m{pc::Config{}, &host};
        screens();
        if (!host.done()) state.SkipWithError("a prompt was never shown");
        virtual_seconds = double(m.now()) / pc::kSecond;
    }
    state.counters["virtual_s"] = virtual_seconds;
}

void text_screens() {
    welcome_screen();
    window_tutorial();
    menu_screen();
    text_summary();
}

void BM_WindowAndMenuScreens(benchmark::State& state) {
    run(state, text_screens,
        {{"Press any key to begin", kEnter},
         {"***", kEnter},  // pushed back: it answers the window tutorial's prompt
         {"Tmenu class", kEnter},
         {"Go ahead", kDown},
         {"Go ahead", kEnter},
         {"You chose 2", kDown},
         {"You chose 2", kDown},
         {"You chose 2", kEnter},
         {"Text Mode Features", kEnter}});
}
BENCHMARK(BM_WindowAndMenuScreens)->Unit(benchmark::kMillisecond);

void BM_VidbiosScreens(benchmark::State& state) {
    run(state, vidbios_demo,
        {{"get on with the show", kEnter},
         {"Press any key...", kEnter},
         {"then fade in", kEnter},
         {"exciting", kEnter},
         {"to end...", kEnter},
         {"Any combination!", kEnter},
         {"Press any key...", kEnter},
         {"DO IT", kEnter},
         {"Press any key...", kEnter}});
}
BENCHMARK(BM_VidbiosScreens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
