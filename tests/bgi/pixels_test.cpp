// Single pixels follow every change of what they are drawn on, however
// many pixels came before on the state as it was.
#include "bgi_fixture.h"

namespace {

using Pixels = Graphics;

void set_video_mode(pc::Machine& m, std::uint8_t mode) {
    pc::Registers r;
    r.ax = mode;
    m.interrupt(0x10, r);
}

TEST_F(Pixels, FollowTheViewportThePageAndTheMode) {
    putpixel(0, 0, 1);
    ASSERT_EQ(pix(0, 0), 1);

    setviewport(100, 50, 199, 149, 1);
    putpixel(0, 0, 2);
    putpixel(100, 0, 2);  // outside the clipping viewport
    EXPECT_EQ(pix(100, 50), 2) << "the viewport's origin";
    EXPECT_EQ(pix(200, 50), 0) << "the viewport's clip";
    EXPECT_EQ(getpixel(0, 0), 2u);
    EXPECT_EQ(getpixel(-100, -50), 1u) << "reads see the whole screen";
    setviewport(100, 50, 199, 149, 0);
    putpixel(100, 0, 3);
    EXPECT_EQ(pix(200, 50), 3) << "no clip";

    setactivepage(1);
    putpixel(0, 0, 4);
    EXPECT_EQ(pix(100, 50, 1), 4) << "the active page";
    EXPECT_EQ(pix(100, 50, 0), 2);
    EXPECT_EQ(getpixel(0, 0), 4u);

    graphdefaults();
    putpixel(0, 0, 5);
    EXPECT_EQ(pix(0, 0, 0), 5) << "defaults: page 0, the whole screen";

    set_video_mode(m, 0x12);  // the program sets the mode itself: new, empty pages
    putpixel(1, 1, 6);
    EXPECT_EQ(pix(1, 1), 6);
    EXPECT_EQ(getpixel(0, 0), 0u);

    restorecrtmode();
    putpixel(2, 2, 7);  // text mode: nothing to draw on
    EXPECT_EQ(getpixel(1, 1), 0u);
    setgraphmode(VGAHI);
    EXPECT_EQ(getpixel(1, 1), 0u);
    putpixel(2, 2, 8);
    EXPECT_EQ(pix(2, 2), 8);

    closegraph();
    putpixel(3, 3, 9);
    EXPECT_EQ(getpixel(3, 3), 0u) << "closed";
    EXPECT_TRUE(m.vga.text_mode());
}

TEST_F(Pixels, BelongToTheProgramOfOneMachine) {
    putpixel(5, 5, 3);
    {
        pc::Machine other{pc::Config{}};
        set_video_mode(other, 0x12);
        putpixel(5, 5, 4);  // a new run: the library is not started
        EXPECT_EQ(getpixel(5, 5), 0u);
        EXPECT_EQ(other.vga.page(0)[5 * 640 + 5], 0);
    }
    // The older machine is current again, its program started afresh.
    putpixel(6, 5, 4);
    EXPECT_EQ(pix(6, 5), 0) << "not started";
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    putpixel(6, 5, 4);
    EXPECT_EQ(pix(6, 5), 4);
}

// The write mode is the lines'; a pixel is its colour, in the mode's bits.
TEST_F(Pixels, WriteTheirColourWhateverTheWriteMode) {
    setwritemode(XOR_PUT);
    putpixel(1, 1, 3);
    putpixel(1, 1, 5);
    EXPECT_EQ(pix(1, 1), 5) << "written over, not XORed";
    putpixel(2, 1, 0x1C);
    EXPECT_EQ(pix(2, 1), 0x0C) << "the colour bits of a 16-colour mode";
    EXPECT_EQ(getpixel(2, 1), 0x0Cu);
}

// A program that draws between reads that find nothing new is busy, not
// waiting: its clock does not jump on to the next timer tick.
TEST_F(Pixels, AreTheProgramsActivity) {
    const struct {
        const char* what;
        void (*draw)(int i);
        bool busy;
    } cases[] = {
        {"nothing drawn", [](int) {}, false},
        {"putpixel", [](int i) { putpixel(i, 0, 1); }, true},
        {"getpixel", [](int i) { (void)getpixel(i, 0); }, true},
    };
    for (const auto& c : cases) {
        const pc::Nanos start = m.now();
        for (int i = 0; i < 100; ++i) {
            m.poll(false);
            c.draw(i);
        }
        EXPECT_EQ(m.now() - start < 10 * pc::kMillisecond, c.busy) << c.what;
    }
}

}  // namespace
