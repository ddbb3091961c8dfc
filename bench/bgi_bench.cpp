// The graphics library's primitives on a 640x480x16 page.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bgi/graphics.h"
#include "pc/machine.h"

namespace {

// A PC in 640x480x16 for the length of one benchmark.
struct Screen {
    Screen() {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
    }
    ~Screen() { closegraph(); }
    pc::Machine m{pc::Config{}};
};

// 100k single pixels at random places of the screen, each call on its
// own: what a program plotting point by point costs.
struct RandomPoints {
    explicit RandomPoints(std::size_t n) : x(n), y(n), color(n) {
        std::mt19937 rng(7);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = int(rng() % 640);
            y[i] = int(rng() % 480);
            color[i] = int(rng() % 16);
        }
    }
    std::vector<int> x, y, color;
};
constexpr std::size_t kPoints = 100000;

void BM_PutPixelRandom100k(benchmark::State& state) {
    Screen s;
    const RandomPoints p(kPoints);
    for (auto _ : state)
        for (std::size_t i = 0; i < kPoints; ++i) putpixel(p.x[i], p.y[i], p.color[i]);
    benchmark::DoNotOptimize(s.m.vga.page(0)[1000]);
}
BENCHMARK(BM_PutPixelRandom100k)->Unit(benchmark::kMillisecond);

void BM_GetPixelRandom100k(benchmark::State& state) {
    Screen s;
    const RandomPoints p(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) putpixel(p.x[i], p.y[i], p.color[i]);
    for (auto _ : state) {
        unsigned sum = 0;
        for (std::size_t i = 0; i < kPoints; ++i) sum += getpixel(p.x[i], p.y[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetPixelRandom100k)->Unit(benchmark::kMillisecond);

void BM_BarFullScreen(benchmark::State& state) {
    Screen s;
    setfillstyle(SOLID_FILL, CYAN);
    for (auto _ : state) bar(0, 0, 639, 479);
    benchmark::DoNotOptimize(s.m.vga.page(0)[1000]);
}
BENCHMARK(BM_BarFullScreen);

void BM_BarFullScreenPattern(benchmark::State& state) {
    Screen s;
    setfillstyle(INTERLEAVE_FILL, CYAN);
    for (auto _ : state) bar(0, 0, 639, 479);
    benchmark::DoNotOptimize(s.m.vga.page(0)[1000]);
}
BENCHMARK(BM_BarFullScreenPattern);

// Lines between random points of the screen; the counter gives their
// average length in pixels.
void BM_RandomLine(benchmark::State& state) {
    Screen s;
    std::mt19937 rng(1);
    struct Seg { int x1, y1, x2, y2; };
    std::vector<Seg> segs(4096);
    double pixels = 0;
    for (Seg& g : segs) {
        g = {int(rng() % 640), int(rng() % 480), int(rng() % 640), int(rng() % 480)};
        pixels += std::max(std::abs(g.x2 - g.x1), std::abs(g.y2 - g.y1)) + 1;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Seg& g = segs[i++ & 4095];
        setcolor(int(i & 15));
        line(g.x1, g.y1, g.x2, g.y2);
    }
    state.counters["pixels"] = pixels / double(segs.size());
}
BENCHMARK(BM_RandomLine);

void BM_PutImage32(benchmark::State& state) {
    Screen s;
    std::vector<std::uint8_t> block(imagesize(0, 0, 31, 31));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) putpixel(x, y, (x * 7 + y) & 15);
    getimage(0, 0, 31, 31, block.data());
    int op = int(state.range(0));
    for (auto _ : state) putimage(301, 203, block.data(), op);
    benchmark::DoNotOptimize(s.m.vga.page(0)[203 * 640 + 301]);
}
BENCHMARK(BM_PutImage32)->Arg(COPY_PUT)->Arg(XOR_PUT);

void BM_GetImage32(benchmark::State& state) {
    Screen s;
    std::vector<std::uint8_t> block(imagesize(0, 0, 31, 31));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) putpixel(301 + x, 203 + y, (x * 7 + y) & 15);
    for (auto _ : state) {
        getimage(301, 203, 332, 234, block.data());
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_GetImage32);

void BM_OuttextXY80(benchmark::State& state) {
    Screen s;
    const char* text = "The quick brown fox jumps over the lazy dog while the graphics library draws it.";
    for (auto _ : state) outtextxy(0, 240, text);
}
BENCHMARK(BM_OuttextXY80);

// The inside of a 202x102 rectangle: 200x100 pixels filled again each time.
void BM_FloodFill200x100(benchmark::State& state) {
    Screen s;
    setcolor(WHITE);
    rectangle(100, 100, 301, 201);
    setfillstyle(SOLID_FILL, RED);
    for (auto _ : state) floodfill(200, 150, WHITE);
}
BENCHMARK(BM_FloodFill200x100);

// Circles, ellipses, arcs and pie slices in the middle of the screen.
void BM_Circle100(benchmark::State& state) {
    Screen s;
    for (auto _ : state) circle(320, 240, 100);
}
BENCHMARK(BM_Circle100);

void BM_EllipseOutline100x60(benchmark::State& state) {
    Screen s;
    for (auto _ : state) ellipse(320, 240, 0, 360, 100, 60);
}
BENCHMARK(BM_EllipseOutline100x60);

void BM_Arc30To300(benchmark::State& state) {
    Screen s;
    for (auto _ : state) arc(320, 240, 30, 300, 100);
}
BENCHMARK(BM_Arc30To300);

void BM_Pieslice30To300(benchmark::State& state) {
    Screen s;
    setfillstyle(SOLID_FILL, RED);
    for (auto _ : state) pieslice(320, 240, 30, 300, 100);
}
BENCHMARK(BM_Pieslice30To300);

void BM_FillEllipse100x60(benchmark::State& state) {
    Screen s;
    setfillstyle(HATCH_FILL, RED);
    for (auto _ : state) fillellipse(320, 240, 100, 60);
}
BENCHMARK(BM_FillEllipse100x60);

}  // namespace

BENCHMARK_MAIN();
