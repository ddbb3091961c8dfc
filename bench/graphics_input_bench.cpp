// The pulldown menu's highlight following the pointer, and a key typed into
// a graphic text field with its redraw, on a 640x480x16 PC in virtual time.
#include <benchmark/benchmark.h>

#include <vector>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "graphics/tgstring.h"
#include "graphics/tpulldown.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

struct Screen {
    Screen() {
        dos_startup();
        the_mouse = Tmouse{};
        the_mouse.reset();
        Tgscreen().vgahi();
        setfillstyle(SOLID_FILL, BLUE);
        bar(0, 211, 639, 350);
    }
    ~Screen() { closegraph(); }
    pc::Machine m{pc::Config{}};
};

// Holds the left button and, each time the program reads the mouse, puts
// the pointer on the other of two items; after `moves` of them lets go.
class Shuttle : public pc::Host {
public:
    int moves = 0;
    std::uint32_t seen = 0;
    pc::Nanos next_service() const override { return 0; }
    void service(pc::HostPort) override {
        pc::Machine& m = pc::machine();  // the driver's call count is no host's business
        if (m.mouse.calls[3] == seen) return;
        seen = m.mouse.calls[3];
        if (moves-- > 0)
            m.mouse.host_move(150, moves & 1 ? 218 : 233);
        else
            m.mouse.host_buttons(0);
    }
};

// One highlight move: the bar XORed off one item and onto the next, the
// pointer hidden around it, and the mouse read that found the new item.
void BM_PulldownHighlightMove(benchmark::State& state) {
    Screen s;
    const char items[5][10] = {"", "Item 1", "Item 2", "Item 3", "Item 4"};
    Tpulldown menu;
    menu.init(100, 211, 4, items);
    Shuttle shuttle;
    s.m.set_host(&shuttle);
    constexpr int kMoves = 1000;
    for (auto _ : state) {
        shuttle.moves = kMoves;
        s.m.mouse.host_move(150, 218);
        s.m.mouse.host_buttons(1);
        benchmark::DoNotOptimize(menu.run());
        menu.close();
    }
    s.m.set_host(nullptr);
    state.counters["per_move"] = benchmark::Counter(kMoves, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_PulldownHighlightMove)->Unit(benchmark::kMicrosecond);

// The two XOR puts of a move by themselves.
void BM_PulldownTwoXorPuts(benchmark::State& state) {
    Screen s;
    std::vector<std::uint8_t> block(imagesize(0, 0, 98, 13));
    setfillstyle(SOLID_FILL, WHITE);
    bar(300, 300, 398, 313);
    getimage(300, 300, 398, 313, block.data());
    for (auto _ : state) {
        putimage(101, 212, block.data(), XOR_PUT);
        putimage(101, 227, block.data(), XOR_PUT);
    }
    benchmark::DoNotOptimize(s.m.vga.page(0)[212 * 640 + 101]);
}
BENCHMARK(BM_PulldownTwoXorPuts);

// A character inserted inside the text, then BACKSPACE taking it out: two
// keys, each with its bar repaint, caret and text redraw after a retrace.
void BM_TgstringKey(benchmark::State& state) {
    Screen s;
    Tgstring field;
    field.init(270, 279, 20, 0);
    field.setstr("Brixtanola");
    field.show();
    s.m.keyboard.push(0x4700);  // HOME
    field.poll();
    for (auto _ : state) {
        s.m.keyboard.push('x');
        field.poll();
        s.m.keyboard.push(0x0E08);
        field.poll();
    }
    state.counters["per_key"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TgstringKey);

}  // namespace

BENCHMARK_MAIN();
