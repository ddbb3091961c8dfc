// The stroked fonts: reading one, and drawing and measuring a line of text
// at the sizes programs use.
#include <benchmark/benchmark.h>

#include "bgi/graphics.h"
#include "bgi/stroke_font.h"
#include "pc/machine.h"

extern const unsigned char hershey_rowmant[];
extern const std::size_t hershey_rowmant_size;

namespace {

struct Screen {
    Screen() {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
    }
    ~Screen() { closegraph(); }
    pc::Machine m{pc::Config{}};
};

const char* kLine = "The quick brown fox jumps over the lazy dog";

// The largest linked font, from its bytes (done once, when a program first
// chooses it).
void BM_ReadTriplexFont(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bgi::parse_stroke_font(hershey_rowmant, hershey_rowmant_size));
}
BENCHMARK(BM_ReadTriplexFont)->Unit(benchmark::kMicrosecond);

void BM_StrokedLine(benchmark::State& state) {
    Screen s;
    settextstyle(TRIPLEX_FONT, int(state.range(1)), int(state.range(0)));
    for (auto _ : state) outtextxy(10, 400, kLine);
}
BENCHMARK(BM_StrokedLine)->Args({1, HORIZ_DIR})->Args({4, HORIZ_DIR})->Args({4, VERT_DIR})->Args({10, HORIZ_DIR});

void BM_StrokedTextwidth(benchmark::State& state) {
    Screen s;
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    for (auto _ : state) benchmark::DoNotOptimize(textwidth(kLine));
}
BENCHMARK(BM_StrokedTextwidth);

}  // namespace

BENCHMARK_MAIN();
