// Panels, buttons and icons drawn on a 640x480x16 PC in virtual time: the
// framed area every demonstration screen opens with, the steps of an
// animated icon, and the two looks of a button.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "graphics/tgbutton.h"
#include "graphics/tgscreen.h"
#include "graphics/ticon.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// A PC in 640x480x16 whose emulated drive is a temporary folder holding a
// four-frame icon; the folder goes with the screen.
struct Screen {
    Screen() : drive(make_drive()), m(config(drive)) {
        dos_startup();
        the_mouse = Tmouse{};
        the_mouse.reset();
        Tgscreen().vgahi();
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 479);
        write_icon("icon.icn", 4);
    }
    ~Screen() {
        closegraph();
        std::error_code ec;
        std::filesystem::remove_all(drive, ec);
    }

    static std::string make_drive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brix-bench-XXXXXX").string();
        return mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    }
    static pc::Config config(const std::string& dir) {
        pc::Config c;
        c.data_dir = dir;
        return c;
    }
    // Frames of 32x32 captured from squares of different colours.
    void write_icon(const char* name, int frames) {
        std::vector<std::uint8_t> file{std::uint8_t(frames - 1), 0};
        std::vector<std::uint8_t> block(imagesize(0, 0, 31, 31));
        for (int i = 0; i < frames; ++i) {
            setfillstyle(SOLID_FILL, i + 1);
            bar(0, 0, 31, 31);
            setcolor(15);
            line(0, 0, 31, 31 - 8 * i);
            getimage(0, 0, 31, 31, block.data());
            file.insert(file.end(), block.begin(), block.end());
        }
        std::FILE* f = std::fopen((drive + "/" + name).c_str(), "wb");
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }

    std::string drive;
    pc::Machine m;
};

// The title screen's frame: a raised THICK panel of 540x125 around a sunken
// one, each after its retrace wait.
void BM_ThickFrame540x125(benchmark::State& state) {
    Screen s;
    Tframe frame;
    frame.init(50, 75, 540, 125, THICK);
    for (auto _ : state) frame.show();
    benchmark::DoNotOptimize(s.m.vga.page(0)[100 * 640 + 60]);
}
BENCHMARK(BM_ThickFrame540x125);

// One frame of an animated icon with the pointer elsewhere on the screen:
// the pointer read, the retrace wait, the black frame and the picture.
void BM_AnimatedIconFrame(benchmark::State& state) {
    Screen s;
    Tanimicon icon;
    icon.init(305, 250, "icon");
    the_mouse.setpos(600, 20);
    the_mouse.show();
    int16_t i = 0;
    for (auto _ : state) icon.frame(i = int16_t((i + 1) & 3));
    benchmark::DoNotOptimize(s.m.vga.page(0)[260 * 640 + 310]);
}
BENCHMARK(BM_AnimatedIconFrame);

// The same with the pointer over the icon: hidden and shown around it.
void BM_AnimatedIconFrameUnderPointer(benchmark::State& state) {
    Screen s;
    Tanimicon icon;
    icon.init(305, 250, "icon");
    the_mouse.setpos(310, 255);
    the_mouse.show();
    int16_t i = 0;
    for (auto _ : state) icon.frame(i = int16_t((i + 1) & 3));
    benchmark::DoNotOptimize(s.m.vga.page(0)[260 * 640 + 310]);
}
BENCHMARK(BM_AnimatedIconFrameUnderPointer);

// bounce(0) in a tight loop: a step on every call.
void BM_BounceStep(benchmark::State& state) {
    Screen s;
    Tanimicon icon;
    icon.init(305, 250, "icon");
    the_mouse.setpos(600, 20);
    for (auto _ : state) icon.bounce(0);
}
BENCHMARK(BM_BounceStep);

// A text button pressed and released: both looks, the flood fills of the
// released one included.
void BM_TextButtonPressAndRelease(benchmark::State& state) {
    Screen s;
    Tgbutton low;
    low.init(150, 230, " LOW ", 0);
    for (auto _ : state) {
        low.press();
        low.show();
    }
}
BENCHMARK(BM_TextButtonPressAndRelease);

}  // namespace

BENCHMARK_MAIN();
