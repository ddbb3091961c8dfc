// The terminal host's costs: a frame of a few changed cells (the welcome
// screen's stars), a whole screen, decoding input, and a graphics page
// through libchafa (symbols 0, sixel 1, kitty 2).
#include <benchmark/benchmark.h>

#include <cstring>

#include "host/terminal/graphics_writer.h"
#include "host/terminal/input_decoder.h"
#include "host/terminal/screen_writer.h"
#include "host/terminal/text_screen.h"
#include "pc/machine.h"

namespace {

using namespace host::terminal;

// Each benchmark keeps its own screen state and pushes it through a writer, or feeds bytes to the
// decoder, once per iteration. Text and graphics output ends in a sink that only adds up sizes, so
// no terminal's speed enters the timing. The byte counters are averages over write() calls.
class CountingSink : public OutputSink {
public:
    void write(std::string_view bytes) override { bytes_ += bytes.size(), ++writes_; }
    std::size_t bytes_ = 0, writes_ = 0;
};

TextScreen blue_screen() {
    TextScreen s;
    s.cells.assign(80 * 25, TermCell{U' ', Rgb{255, 255, 255}, Rgb{0, 0, 170}});
    return s;
}

void BM_StarsFrame(benchmark::State& state) {
    ScreenWriter w(ColourMode::TrueColour);
    CountingSink sink;
    TextScreen s = blue_screen();
    w.present(s, sink);
    // The first present() happened before the loop; clearing the sink keeps its bytes and its
    // write out of the average.
    sink = {};
    int pos = 0;
    for (auto _ : state) {
        // One step of three stars along row 16: one cell left, one reached.
        s.at(25 + pos % 28, 15).fg = Rgb{0, 0, 170};
        // The trail wraps within 28 cells: at pos 0 cell 25 goes dark and 28 gets a star, at pos
        // 27 cell 52 goes dark and 27 gets one. The cell left keeps its character, hidden as blue
        // on blue.
        s.at(25 + (pos + 3) % 28, 15) = {U'*', Rgb{85, 255, 255}, Rgb{0, 0, 170}};
        ++pos;
        w.present(s, sink);
    }
    state.counters["bytes/frame"] = double(sink.bytes_) / double(sink.writes_);
}
BENCHMARK(BM_StarsFrame);

void BM_WholeScreenFrame(benchmark::State& state) {
    ScreenWriter w(ColourMode::TrueColour);
    CountingSink sink;
    TextScreen a = blue_screen(), b = blue_screen();
    for (int i = 0; i < 2000; ++i) b.cells[i] = {U'\u2591', Rgb{85, 85, 85}, Rgb{0, 0, 170}};
    w.present(a, sink);
    sink = {};
    bool flip = false;
    for (auto _ : state) {
        // The first pass picks b, since a was presented last; every frame then differs from the
        // previous one in all 2000 cells.
        w.present((flip = !flip) ? b : a, sink);
    }
    state.counters["bytes/frame"] = double(sink.bytes_) / double(sink.writes_);
}
BENCHMARK(BM_WholeScreenFrame);

void BM_UnchangedCapture(benchmark::State& state) {
    pc::Machine m;
    TextScreen s;
    for (auto _ : state) {
        capture_text_screen(m, s);
        benchmark::DoNotOptimize(s.cells.data());
    }
}
BENCHMARK(BM_UnchangedCapture);

void BM_DecodeTyping(benchmark::State& state) {
    // Plain letters mixed with an arrow key, a mouse press and release, Alt+x, Ctrl+Right and a
    // key-release report.
    const std::string bytes = "hello\x1b[A\x1b[<0;10;5M\x1b[<0;10;5m\x1bx\x1b[1;5C\x1b[97;1:3u world\r";
    InputDecoder d;
    std::vector<InputEvent> out;
    for (auto _ : state) {
        out.clear();
        d.feed(bytes, InputDecoder::Clock::time_point{}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeTyping);

// A graphics page whose band of colour moves each frame, shown as
// state.range(0) says (a PixelProtocol).
void BM_GraphicsFrame(benchmark::State& state) {
    pc::Machine m;
    pc::Registers r;
    // BIOS mode 12h: 640x480 in 16 colours.
    r.ax = 0x0012;
    m.interrupt(0x10, r);
    GraphicsWriter w(ColourMode::TrueColour);
    w.resize(80, 25);
    w.offer(PixelProtocol(state.range(0)));
    CountingSink sink;
    std::uint8_t* page = m.vga.page(0);
    int n = 0;
    for (auto _ : state) {
        // One byte per pixel: a 20-row band starting one row lower each frame. The last start, row
        // 399, ends at row 418, inside the page.
        std::memset(page + (n % 400) * 640, n & 15, 640 * 20);
        ++n;
        w.present(m, sink);
    }
    // At least 1, so a run without writes does not divide by zero.
    state.counters["bytes/frame"] = double(sink.bytes_) / double(std::max<std::size_t>(sink.writes_, 1));
}
BENCHMARK(BM_GraphicsFrame)
    ->ArgName("protocol")
    ->Arg(int(PixelProtocol::Symbols))
    ->Arg(int(PixelProtocol::Sixel))
    ->Arg(int(PixelProtocol::Kitty))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
