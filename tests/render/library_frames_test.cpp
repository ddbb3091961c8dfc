// Frames of pictures the graphics library draws: the host's watch and
// incremental renderer look only at the lines the library marked, and
// after any write they still show exactly what a whole render shows.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "bgi/graphics.h"
#include "host/render/display_watch.h"
#include "host/render/incremental_renderer.h"
#include "host/render/renderer.h"
#include "pc/machine.h"

namespace {

class LibraryFrames : public ::testing::Test {
protected:
    LibraryFrames() {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
        for (int y = 0; y < 480; y += 4) {
            setcolor(y / 4 % 15 + 1);
            line(0, y, 639, y + 3);
        }
        const pc::DisplayView d(m);
        watch.changed(d);
        renderer.render(d, image);
        host::render_screen(d, shown);
    }
    ~LibraryFrames() override { closegraph(); }

    void mouse(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
        pc::Registers r;
        r.ax = ax, r.bx = bx, r.cx = cx, r.dx = dx;
        m.mouse.call(r, m);
    }

    // One frame as a host makes it: the picture must be what a whole render
    // gives, and the watch must have seen every change of it.
    void expect_frame_as_full(const std::string& what) {
        const pc::DisplayView d(m);
        ASSERT_TRUE(d.writes_marked()) << what << ": the library marked every write";
        const bool changed = watch.changed(d);
        const host::ChangedArea lines = renderer.render(d, image);
        host::Image full;
        host::render_screen(d, full);
        ASSERT_EQ(image.width, full.width) << what;
        ASSERT_EQ(image.height, full.height) << what;
        ASSERT_TRUE(image.pixels == full.pixels) << what;
        if (full.pixels != shown.pixels) {
            EXPECT_TRUE(changed) << what << ": the watch missed a change";
            EXPECT_FALSE(lines.empty()) << what;
        }
        shown = std::move(full);
    }

    pc::Machine m{pc::Config{}};
    host::DisplayWatch watch;
    host::IncrementalRenderer renderer;
    host::Image image, shown;
};

// One of every kind of write, each followed by a frame.
using Write = std::pair<const char*, std::function<void(std::mt19937&)>>;

std::vector<Write> writes() {
    auto pick = [](std::mt19937& rng, int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    static std::vector<std::uint8_t> block;
    return {
        {"putpixel", [=](std::mt19937& r) { putpixel(pick(r, -5, 645), pick(r, -5, 485), pick(r, 0, 15)); }},
        {"line", [=](std::mt19937& r) {
             setcolor(pick(r, 0, 15));
             setwritemode(pick(r, 0, 1) ? XOR_PUT : COPY_PUT);
             setlinestyle(pick(r, 0, 1) ? DOTTED_LINE : SOLID_LINE, 0, pick(r, 0, 1) ? THICK_WIDTH : NORM_WIDTH);
             line(pick(r, -300, 900), pick(r, -300, 800), pick(r, -300, 900), pick(r, -300, 800));
             setwritemode(COPY_PUT);
             setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
         }},
        {"rectangle", [=](std::mt19937& r) { rectangle(pick(r, -20, 660), pick(r, -20, 500), pick(r, -20, 660), pick(r, -20, 500)); }},
        {"bar", [=](std::mt19937& r) {
             setfillstyle(pick(r, 0, 11), pick(r, 0, 15));
             bar(pick(r, -20, 660), pick(r, -20, 500), pick(r, -20, 660), pick(r, -20, 500));
         }},
        {"a bar across the screen", [=](std::mt19937& r) {
             setfillstyle(SOLID_FILL, pick(r, 0, 15));
             const int top = pick(r, -20, 470);
             bar(-5, top, 700, top + pick(r, 0, 30));
         }},
        {"bar3d", [=](std::mt19937& r) { bar3d(pick(r, 0, 600), pick(r, 20, 440), pick(r, 0, 639), pick(r, 20, 479), 10, 1); }},
        {"putimage", [=](std::mt19937& r) {
             const int x = pick(r, 0, 600), y = pick(r, 0, 440);
             block.resize(imagesize(x, y, x + 37, y + 29));
             getimage(x, y, x + 37, y + 29, block.data());
             putimage(pick(r, -30, 660), pick(r, -30, 500), block.data(), pick(r, COPY_PUT, NOT_PUT));
         }},
        {"outtext", [=](std::mt19937& r) {
             setcolor(pick(r, 1, 15));
             outtextxy(pick(r, 0, 500), pick(r, 0, 470), "Marked rows");
             settextstyle(DEFAULT_FONT, pick(r, 0, 1) ? VERT_DIR : HORIZ_DIR, pick(r, 1, 3));
             outtextxy(pick(r, -20, 640), pick(r, -20, 480), "and more");
             settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
         }},
        {"floodfill", [=](std::mt19937& r) {
             setcolor(WHITE);
             const int x = pick(r, 0, 560), y = pick(r, 0, 400);
             rectangle(x, y, x + 70, y + 60);
             setfillstyle(pick(r, 1, 11), pick(r, 1, 14));
             floodfill(x + 30, y + 30, WHITE);
         }},
        {"arcs", [=](std::mt19937& r) {
             const int x = pick(r, -50, 690), y = pick(r, -50, 530);
             circle(x, y, pick(r, 0, 80));
             fillellipse(x + 20, y, pick(r, 0, 60), pick(r, 0, 40));
             pieslice(x, y + 20, pick(r, 0, 180), pick(r, 180, 360), pick(r, 0, 50));
         }},
        {"fillpoly", [=](std::mt19937& r) {
             const int points[] = {pick(r, 0, 639), pick(r, 0, 479), pick(r, 0, 639), pick(r, 0, 479),
                                   pick(r, 0, 639), pick(r, 0, 479)};
             fillpoly(3, points);
         }},
        {"a viewport, drawn in", [=](std::mt19937& r) {
             const int left = pick(r, 0, 300), top = pick(r, 0, 200);
             setviewport(left, top, left + pick(r, 0, 300), top + pick(r, 0, 250), pick(r, 0, 1));
             putpixel(pick(r, -10, 100), pick(r, -10, 100), pick(r, 0, 15));
             line(-50, -50, pick(r, 0, 400), pick(r, 0, 400));
         }},
        {"clearviewport", [=](std::mt19937&) { clearviewport(); }},
        {"the whole screen again", [=](std::mt19937&) { setviewport(0, 0, 639, 479, 1); }},
        {"cleardevice", [=](std::mt19937&) { cleardevice(); }},
        {"the active page", [=](std::mt19937& r) {
             setactivepage(pick(r, 0, 1));
             bar(pick(r, 0, 600), pick(r, 0, 400), pick(r, 0, 639), pick(r, 0, 479));
         }},
        {"the visual page", [=](std::mt19937& r) { setvisualpage(pick(r, 0, 1)); }},
        {"the palette", [=](std::mt19937& r) { setpalette(pick(r, 0, 15), pick(r, 0, 63)); }},
        {"the DAC", [=](std::mt19937& r) { setrgbpalette(pick(r, 0, 63), pick(r, 0, 63), pick(r, 0, 63), pick(r, 0, 63)); }},
        {"characters through the video BIOS", [=](std::mt19937& r) {
             pc::Registers at;
             at.ax = 0x0200;  // the cursor to a row near the bottom: the last one scrolls
             at.dx = std::uint16_t(pick(r, 25, 29) << 8 | pick(r, 0, 70));
             pc::machine().interrupt(0x10, at);
             for (const char c : std::string("Teletype ") + char('A' + r() % 26) + "\r\n") {
                 pc::Registers regs;
                 regs.ax = std::uint16_t(0x0E00 | std::uint8_t(c));
                 regs.bx = std::uint16_t(pick(r, 1, 15) | (r() % 2 ? 0x80 : 0));  // bit 7: XOR
                 pc::machine().interrupt(0x10, regs);
             }
         }},
        {"the mode set again", [=](std::mt19937&) { setgraphmode(VGAHI); }},
    };
}

TEST_F(LibraryFrames, EachKindOfWriteShowsAsAWholeRenderShowsIt) {
    std::mt19937 rng(17);
    for (const auto& [what, write] : writes()) {
        write(rng);
        expect_frame_as_full(what);
        if (HasFatalFailure()) return;
    }
}

TEST_F(LibraryFrames, AnySequenceOfWritesAndPointerMovesShowsAsAWholeRenderShowsIt) {
    std::mt19937 rng(4321);
    const std::vector<Write> all = writes();
    mouse(1);  // show the pointer
    for (int step = 0; step < 500; ++step) {
        std::string what;
        for (int n = int(rng() % 3); n >= 0; --n) {
            const auto& [name, write] = all[rng() % all.size()];
            write(rng);
            what += std::string(name) + "; ";
        }
        switch (rng() % 6) {
            case 0: m.mouse.host_move(int(rng() % 660), int(rng() % 500)), what += "pointer moved"; break;
            case 1: mouse(2), mouse(1), what += "pointer hidden and shown"; break;
            case 2: mouse(rng() % 2 ? 1 : 2), what += "pointer shown or hidden"; break;
            default: break;
        }
        expect_frame_as_full("step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }
}

TEST_F(LibraryFrames, TheSamePixelsDrawnAgainAreNoChange) {
    mouse(1);
    m.mouse.host_move(320, 240);
    expect_frame_as_full("pointer shown");
    const pc::DisplayView d(m);
    EXPECT_FALSE(watch.changed(d)) << "nothing happened";
    EXPECT_TRUE(renderer.render(d, image).empty());

    setwritemode(XOR_PUT);
    line(10, 100, 600, 300);
    line(10, 100, 600, 300);
    setwritemode(COPY_PUT);
    const int colour = int(getpixel(5, 7));
    putpixel(5, 7, colour);
    EXPECT_FALSE(watch.changed(d)) << "the lines written are as they were";
    EXPECT_TRUE(renderer.render(d, image).empty());

    putpixel(5, 7, colour ^ 1);
    EXPECT_TRUE(watch.changed(d));
    const host::ChangedArea one = renderer.render(d, image);
    EXPECT_EQ(one.first, 7);
    EXPECT_EQ(one.end, 8);
    host::Image full;
    host::render_screen(d, full);
    EXPECT_TRUE(image.pixels == full.pixels);
}

// A program may write the page through the PC itself, saying nothing of
// where: from then on the display compares the pages as a whole.
TEST_F(LibraryFrames, WritesThatBypassTheLibraryStillShow) {
    std::uint8_t* page = m.vga.page(0);
    const pc::DisplayView d(m);
    EXPECT_FALSE(d.writes_marked());
    for (int i = 0; i < 3; ++i) {
        page[(100 + i * 50) * 640 + 7] ^= 5;
        EXPECT_TRUE(watch.changed(d)) << i;
        const host::ChangedArea lines = renderer.render(d, image);
        EXPECT_EQ(lines.first, 100 + i * 50);
        EXPECT_EQ(lines.end, 101 + i * 50);
        host::Image full;
        host::render_screen(d, full);
        EXPECT_TRUE(image.pixels == full.pixels) << i;
    }
    EXPECT_FALSE(watch.changed(d));
}

}  // namespace
