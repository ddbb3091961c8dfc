// The cost of turning the display into pixels: one text frame, one graphics
// page, each with the pointer on top.
#include <benchmark/benchmark.h>

#include "bgi/graphics.h"
#include "host/render/display_watch.h"
#include "host/render/incremental_renderer.h"
#include "host/render/renderer.h"
#include "pc/machine.h"

namespace {

void set_mode(pc::Machine& m, std::uint8_t mode) {
    pc::Registers r;
    r.ax = mode;
    m.interrupt(0x10, r);
    r.ax = 1;  // show the pointer
    m.mouse.call(r, m);
    m.mouse.host_move(300, 100);
}

// Every character and attribute in turn; attr_mask 7Fh keeps blinking out.
void fill_text(pc::Machine& m, int cells, std::uint8_t attr_mask = 0xFF) {
    std::uint8_t* screen = m.memory.text_screen();
    for (int i = 0; i < cells; ++i) {
        screen[2 * i] = std::uint8_t(i * 7 + 32);
        screen[2 * i + 1] = std::uint8_t(i * 13 & attr_mask);
    }
}

void fill_page(pc::Machine& m) {
    std::uint8_t* page = m.vga.page(0);
    for (std::size_t i = 0; i < m.vga.page_size(); ++i) page[i] = std::uint8_t((i * 31 / 7) & 15);
}

// A whole frame, every time.
void full_frames(benchmark::State& state, pc::Machine& m) {
    host::Image img;
    for (auto _ : state) {
        host::render_screen(m, img);
        benchmark::DoNotOptimize(img.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(img.pixels.size()));
}

void BM_TextFrame80x25(benchmark::State& state) {
    pc::Machine m{pc::Config{}};
    set_mode(m, 3);
    fill_text(m, 2000);
    full_frames(state, m);
}
BENCHMARK(BM_TextFrame80x25)->Unit(benchmark::kMicrosecond);

// What the window does while text slides along one row: redraw that row.
void BM_TextFrameOneRowChanged(benchmark::State& state) {
    pc::Machine m{pc::Config{}};
    set_mode(m, 3);
    fill_text(m, 2000, 0x7F);
    std::uint8_t* screen = m.memory.text_screen();
    host::IncrementalRenderer renderer;
    host::Image img;
    renderer.render(m, img);
    int column = 0;
    for (auto _ : state) {
        screen[2 * (16 * 80 + column)] ^= 1;
        column = (column + 1) % 80;
        benchmark::DoNotOptimize(renderer.render(m, img));
    }
}
BENCHMARK(BM_TextFrameOneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_TextFrame40x25(benchmark::State& state) {
    pc::Machine m{pc::Config{}};
    set_mode(m, 1);
    fill_text(m, 1000);
    full_frames(state, m);
}
BENCHMARK(BM_TextFrame40x25)->Unit(benchmark::kMicrosecond);

void BM_GraphicsPage640x480(benchmark::State& state) {
    pc::Machine m{pc::Config{}};
    set_mode(m, 0x12);
    fill_page(m);
    full_frames(state, m);
}
BENCHMARK(BM_GraphicsPage640x480)->Unit(benchmark::kMicrosecond);

// What the window does while the pointer moves over a still picture.
void BM_GraphicsPointerMoved(benchmark::State& state) {
    pc::Machine m{pc::Config{}};
    set_mode(m, 0x12);
    fill_page(m);
    host::IncrementalRenderer renderer;
    host::Image img;
    renderer.render(m, img);
    int x = 0;
    for (auto _ : state) {
        x = (x + 3) % 640;
        m.mouse.host_move(x, 240);
        benchmark::DoNotOptimize(renderer.render(m, img));
    }
}
BENCHMARK(BM_GraphicsPointerMoved)->Unit(benchmark::kMicrosecond);

// A host's frame on a graphics screen the library drew, the pointer
// showing: it asks whether the picture may have changed, and if so brings
// its picture up to date. The screen is a pattern over every line.
struct GraphicsScreen {
    GraphicsScreen() {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
        for (int y = 0; y < 480; ++y) {
            setcolor(y % 15 + 1);
            line(0, y, 639, y);
        }
        setfillstyle(INTERLEAVE_FILL, RED);
        bar(100, 50, 400, 300);
        pc::Registers r;
        r.ax = 1;  // show the pointer
        m.mouse.call(r, m);
        m.mouse.host_move(300, 100);
        frame();
    }
    ~GraphicsScreen() { closegraph(); }
    void frame() {
        const pc::DisplayView d(m);
        if (watch.changed(d)) renderer.render(d, img);
        benchmark::DoNotOptimize(img.pixels.data());
    }
    pc::Machine m{pc::Config{}};
    host::DisplayWatch watch;
    host::IncrementalRenderer renderer;
    host::Image img;
};

// A program waiting at a prompt: nothing changed since the last frame.
void BM_GraphicsFrameUnchanged(benchmark::State& state) {
    GraphicsScreen s;
    for (auto _ : state) s.frame();
}
BENCHMARK(BM_GraphicsFrameUnchanged)->Unit(benchmark::kMicrosecond);

// One scanline drawn again in another colour before each frame.
void BM_GraphicsFrameOneScanline(benchmark::State& state) {
    GraphicsScreen s;
    int colour = 0;
    for (auto _ : state) {
        colour = (colour + 1) % 16;
        setcolor(colour);
        line(0, 400, 639, 400);
        s.frame();
    }
}
BENCHMARK(BM_GraphicsFrameOneScanline)->Unit(benchmark::kMicrosecond);

// Many lines drawn again, spread over the screen, before each frame: the
// frame costs no more than drawing the whole picture (Arg 0: the renderer
// told to draw it all, every frame).
void BM_GraphicsFrameManyLines(benchmark::State& state) {
    GraphicsScreen s;
    const int lines = int(state.range(0));
    int colour = 0;
    for (auto _ : state) {
        colour = (colour + 1) % 16;
        setcolor(colour);
        for (int i = 0; i < (lines ? lines : 480); ++i) {
            const int y = lines ? i * 480 / lines : i;
            line(0, y, 639, y);
        }
        if (!lines) s.renderer.invalidate();
        s.frame();
    }
}
BENCHMARK(BM_GraphicsFrameManyLines)->Arg(0)->Arg(120)->Arg(170)->Arg(240)->Arg(360)->Arg(480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
