// The icon editor on a 640x480x16 PC in virtual time: the whole screen
// drawn again, and one pixel painted from the keyboard with its grid square,
// its real-size pixel and the preview's.
#include <benchmark/benchmark.h>

#include <random>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "kelvorad/editor.h"
#include "kelvorad/editor_screen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// An editor on its screen, the picture a 32x32 icon of the given kind.
struct EditorPc {
    explicit EditorPc(bool speckled) : m(pc::Config{}), screen(ed) {
        dos_startup();
        the_mouse = Tmouse{};
        the_mouse.reset();
        Tgscreen().vgahi();
        kel::Document doc = kel::new_document(kel::Format::Icon);
        std::mt19937 rng(1);
        for (auto& p : doc.picture().pixels) p = std::uint8_t(speckled ? rng() % 16 : 0);
        if (!speckled) kel::fill_rectangle(doc.picture(), 4, 4, 27, 20, 12), kel::draw_line(doc.picture(), 0, 31, 31, 0, 14);
        ed.load(std::move(doc), "bench.icn", true);
        screen.init();
    }
    ~EditorPc() { closegraph(); }

    pc::Machine m;
    kel::Editor ed;
    kel::EditorScreen screen;
};

// Every part of the screen: frames and panels, the menu bar, the grid, the
// pictures, the palette, 29 buttons, the two text lines.
void BM_RedrawWholeScreen(benchmark::State& state) {
    EditorPc pc(state.range(0) != 0);
    for (auto _ : state) pc.screen.draw_all();
    state.SetLabel(state.range(0) ? "every pixel its own colour" : "a drawing");
}
BENCHMARK(BM_RedrawWholeScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The grid and the pictures beside it, as after an undo or a flood fill.
void BM_RedrawPicture(benchmark::State& state) {
    EditorPc pc(true);
    for (auto _ : state) pc.screen.redraw(kel::kPicture);
}
BENCHMARK(BM_RedrawPicture)->Unit(benchmark::kMicrosecond);

// SPACE with the pencil: the change recorded for undo, the grid square, the
// real-size pixel and the preview's pixel; the colour alternates so that
// every press is a change.
void BM_PaintOnePixel(benchmark::State& state) {
    EditorPc pc(false);
    int colour = 0;
    for (auto _ : state) {
        pc.ed.pick_colour(0, colour ^= 9);
        pc.screen.redraw(pc.ed.run(kel::Cmd::PaintLeft));
    }
}
BENCHMARK(BM_PaintOnePixel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
