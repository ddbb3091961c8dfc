// Graphic windows and the confirmation dialog: one step of the rubber band
// while a window is dragged, a whole drag, and the dialog opened and closed.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>

#include "bgi/graphics.h"
#include "graphics/tconfirm.h"
#include "graphics/tgscreen.h"
#include "graphics/tgwindow.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// Moves the mouse one pixel right every 100 us of PC time while the button
// is held, for `steps` steps, then lets go.
class DraggingHand : public pc::Host {
public:
    explicit DraggingHand(int steps) : steps_(steps) {}
    void start(pc::Nanos now, int x, int y) {
        next_ = now + 100 * pc::kMicrosecond;
        x_ = x;
        y_ = y;
        done_ = 0;
    }
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        if (port.now() < next_) return;
        next_ += 100 * pc::kMicrosecond;
        if (done_ == steps_) {
            port.input().set_buttons(0);
            next_ = pc::kNever;
            return;
        }
        port.input().move_mouse(++x_, y_);
        ++done_;
    }

private:
    int steps_, x_ = 0, y_ = 0, done_ = 0;
    pc::Nanos next_ = pc::kNever;
};

struct Screen {
    explicit Screen(pc::Host* host = nullptr) : m(pc::Config{}, host) {
        dos_startup();
        the_mouse = Tmouse{};
        the_mouse.reset();
        Tgscreen().vgahi();
    }
    ~Screen() { closegraph(); }
    pc::Machine m;
};

// What the drag does each time the pointer moves: the dotted outline of a
// 300x200 window erased where it was and drawn one pixel on, in XOR.
void BM_RubberBandStep300x200(benchmark::State& state) {
    Screen s;
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setcolor(WHITE);
    setwritemode(XOR_PUT);
    int c = 100;
    rectangle(c, 100, c + 300, 300);
    for (auto _ : state) {
        rectangle(c, 100, c + 300, 300);
        c = c == 200 ? 100 : c + 1;
        rectangle(c, 100, c + 300, 300);
    }
    benchmark::DoNotOptimize(s.m.vga.page(0)[100 * 640 + 150]);
}
BENCHMARK(BM_RubberBandStep300x200);

// Tgwindow::move of a 300x200 window dragged 300 pixels by the mouse: the
// whole drag, its mouse polls and the final hide and show included. The
// counter gives the time per pointer step.
void BM_DragWindow300x200(benchmark::State& state) {
    constexpr int kSteps = 300;  // the outline stays on the screen
    DraggingHand hand(kSteps);
    Screen s(&hand);
    Tgwindow w(10, 100, 300, 200, 0, CYAN, WHITE, BLUE, "Drag");
    for (auto _ : state) {
        state.PauseTiming();
        w.show();
        s.m.mouse.host_move(50, 110);
        s.m.mouse.host_buttons(1);
        hand.start(s.m.now(), 50, 110);
        state.ResumeTiming();
        w.move();
        state.PauseTiming();
        w.hide();
        w.relocate(10, 100);
        state.ResumeTiming();
    }
    state.counters["per_step"] =
        benchmark::Counter(double(state.iterations()) * kSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragWindow300x200)->Unit(benchmark::kMillisecond);

// Tconfirm::run once a choice is made: the screen beneath kept, the panel,
// prompt and buttons drawn, the screen put back.
void BM_ConfirmOpenAndClose(benchmark::State& state) {
    Screen s;
    Tconfirm dialog;
    dialog.init(220, 210, "Quit the tour?");
    s.m.keyboard.push(0x1C0D);
    dialog.run();
    for (auto _ : state) benchmark::DoNotOptimize(dialog.run());
}
BENCHMARK(BM_ConfirmOpenAndClose);

}  // namespace

BENCHMARK_MAIN();
