// Active and visual pages, the palette and the background colour.
#include "bgi_fixture.h"

namespace {

using Pages = Graphics;

TEST_F(Pages, DrawingGoesToTheActivePageOnly) {
    setactivepage(1);
    setfillstyle(SOLID_FILL, 15);
    bar(10, 10, 108, 23);
    EXPECT_EQ(count(15, 1), 99 * 14);
    EXPECT_EQ(count(15, 0), 0);
    EXPECT_EQ(getpixel(10, 10), 15u) << "reads come from the active page";
    std::vector<std::uint8_t> block(imagesize(10, 10, 108, 23));
    getimage(10, 10, 108, 23, block.data());
    setactivepage(0);
    putimage(0, 0, block.data(), XOR_PUT);
    EXPECT_EQ(count(15, 0), 99 * 14);
    EXPECT_EQ(m.vga.visual_page(), 0);
    setvisualpage(1);
    EXPECT_EQ(m.vga.visual_page(), 1);
    setvisualpage(5);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(m.vga.visual_page(), 1);
}

TEST_F(Pages, PaletteAndBackground) {
    palettetype p;
    getpalette(&p);
    EXPECT_EQ(p.size, 16);
    EXPECT_EQ(p.colors[6], 20);
    EXPECT_EQ(p.colors[15], 63);
    setpalette(1, 36);
    getpalette(&p);
    EXPECT_EQ(p.colors[1], 36);
    EXPECT_EQ(m.vga.palette[1], 36) << "through the video BIOS";
    setbkcolor(CYAN);
    EXPECT_EQ(getbkcolor(), CYAN);
    getpalette(&p);
    EXPECT_EQ(p.colors[0], 3);
    EXPECT_EQ(m.vga.palette[0], 3);
    setrgbpalette(5, 255, 128, 4);
    EXPECT_EQ(m.vga.dac[5], (pc::Rgb6{63, 32, 1}));
    EXPECT_EQ(getdefaultpalette()->colors[1], 1);
    setbkcolor(99);
    EXPECT_EQ(graphresult(), grError);
}

}  // namespace
