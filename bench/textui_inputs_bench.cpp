// The input objects' hot paths: the editing step a form's loop spins on, a
// typed key, and the drawing of buttons and boxes.
#include <benchmark/benchmark.h>

#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/tnumeral.h"
#include "textui/tstring.h"

namespace {

// One editing step with no key waiting: what a field costs while the user
// thinks.
void BM_TstringPollIdle(benchmark::State& state) {
    pc::Machine m;
    the_mouse.reset();
    Tstring f;
    f.init(20, 5, 40, 0);
    f.setstr("The quick brown fox");
    f.show();
    for (auto _ : state) f.poll();
}
BENCHMARK(BM_TstringPollIdle);

// The same for a numeral, which waits for the retrace on every step.
void BM_TnumeralPollIdle(benchmark::State& state) {
    pc::Machine m;
    the_mouse.reset();
    Tnumeral f;
    f.init(20, 5, 10, 1);
    f.setstr("3.14");
    f.show();
    for (auto _ : state) f.poll();
}
BENCHMARK(BM_TnumeralPollIdle);

// A character inserted in the middle of a text and taken out again.
void BM_TstringInsertAndBackspace(benchmark::State& state) {
    pc::Machine m;
    the_mouse.reset();
    Tstring f;
    f.init(20, 5, 60, 0);
    f.setstr("The quick brown fox jumps over the lazy dog");
    f.show();
    m.keyboard.push(0x4700);  // HOME
    f.poll();
    m.keyboard.push(0x4D00);  // RIGHT
    f.poll();
    for (auto _ : state) {
        m.keyboard.push('x');
        f.poll();
        m.keyboard.push(0x0E08);  // BACKSPACE
        f.poll();
    }
}
BENCHMARK(BM_TstringInsertAndBackspace);

// A button pressed in and raised again.
void BM_TbuttonPressAndShow(benchmark::State& state) {
    pc::Machine m;
    the_mouse.reset();
    Tbutton b(20, 15, "Button 1", 1);
    for (auto _ : state) {
        b.press(3);
        b.show(3);
    }
}
BENCHMARK(BM_TbuttonPressAndShow);

// The hit test every object runs on a click.
void BM_TcheckboxMousein(benchmark::State& state) {
    pc::Machine m;
    the_mouse.reset();
    Tcheckbox box(40, 17, 14, 3);
    m.mouse.host_move(40 * 8, 16 * 8);
    for (auto _ : state) benchmark::DoNotOptimize(box.mousein());
}
BENCHMARK(BM_TcheckboxMousein);

}  // namespace

BENCHMARK_MAIN();
