// Lines, styles, the write mode, rectangles, the current position, viewports.
#include <random>

#include "bgi_fixture.h"

namespace {

using Lines = Graphics;

TEST_F(Lines, EndsAreInclusiveInEveryDirection) {
    struct Case { int x1, y1, x2, y2, pixels; } cases[] = {
        {10, 10, 20, 10, 11}, {20, 10, 10, 10, 11}, {5, 5, 5, 9, 5}, {0, 0, 5, 5, 6},
        {5, 0, 0, 5, 6}, {0, 0, 9, 3, 10}, {3, 0, 0, 9, 10}, {7, 7, 7, 7, 1}};
    for (const Case& c : cases) {
        cleardevice();
        line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(pix(c.x1, c.y1), 15);
        EXPECT_EQ(pix(c.x2, c.y2), 15);
        EXPECT_EQ(count(15), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Lines, ShallowLineSteps) {
    line(0, 0, 9, 3);
    EXPECT_EQ(picture(0, 0, 9, 3),
              "FF........\n"
              "..FFF.....\n"
              ".....FFF..\n"
              "........FF\n");
}

// Pixel i of a line lies on the major axis at step i and on the minor axis
// at the nearest position, (2*i*dm + n) div 2n, whatever the line's length
// and wherever it is clipped.
TEST_F(Lines, EveryPixelIsTheNearestToTheTrueLine) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> near(-100, 740), far(-2000000000, 2000000000);
    for (int k = 0; k < 300; ++k) {
        bool huge = k % 3 == 0;
        int x1 = huge ? far(rng) : near(rng), y1 = near(rng), x2 = huge ? far(rng) : near(rng), y2 = near(rng);
        if (k % 2) std::swap(x1, y1), std::swap(x2, y2);
        cleardevice();
        line(x1, y1, x2, y2);
        std::vector<bool> expected(640 * 480, false);
        __int128 dx = __int128(x2) - x1, dy = __int128(y2) - y1;
        bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        __int128 n = x_major ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        __int128 dm = x_major ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
        int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
        // Only the steps that can land on the screen.
        __int128 a1 = x_major ? x1 : y1, top = x_major ? 639 : 479;
        int sa = x_major ? sx : sy;
        __int128 from = std::max<__int128>(0, sa > 0 ? -a1 : a1 - top);
        __int128 to = std::min<__int128>(n, sa > 0 ? top - a1 : a1);
        for (__int128 i = from; i <= to; ++i) {
            __int128 q = n ? (2 * i * dm + n) / (2 * n) : 0;
            __int128 x = x_major ? x1 + sx * i : x1 + sx * q, y = x_major ? y1 + sy * q : y1 + sy * i;
            if (x >= 0 && x < 640 && y >= 0 && y < 480) expected[std::size_t(y * 640 + x)] = true;
        }
        for (int i = 0; i < 640 * 480; ++i)
            ASSERT_EQ(pix(i % 640, i / 640) == 15, expected[i])
                << "line " << x1 << "," << y1 << " " << x2 << "," << y2 << " at " << i % 640 << "," << i / 640;
    }
}

TEST_F(Lines, ClippingKeepsTheUnclippedPixels) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-700, 1300);
    std::vector<std::uint8_t> full(640 * 480);
    for (int i = 0; i < 200; ++i) {
        int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
        setviewport(0, 0, 639, 479, 1);
        cleardevice();
        // Far beyond the screen on two sides: the screen clip alone decides.
        line(x1, y1, x2, y2);
        std::copy(m.vga.page(0), m.vga.page(0) + full.size(), full.begin());
        cleardevice();
        setviewport(100, 80, 400, 300, 1);
        line(x1 - 100, y1 - 80, x2 - 100, y2 - 80);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                bool in_view = x >= 100 && x <= 400 && y >= 80 && y <= 300;
                ASSERT_EQ(pix(x, y), in_view ? full[y * 640 + x] : 0)
                    << "line " << x1 << "," << y1 << " " << x2 << "," << y2 << " at " << x << "," << y;
            }
    }
}

TEST_F(Lines, HugeCoordinatesAreClippedNotWalked) {
    line(-2000000000, 240, 2000000000, 240);
    EXPECT_EQ(count(15), 640);
    cleardevice();
    line(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(count(15), 480);
    EXPECT_EQ(pix(0, 0), 15);
    EXPECT_EQ(pix(479, 479), 15);
}

TEST_F(Lines, StylesStartAtEachLine) {
    struct Case { int style; unsigned pattern; const char* row; } cases[] = {
        {DOTTED_LINE, 0, "FF..FF..FF..FF..F"},
        {CENTER_LINE, 0, "FFFFFF...FFFF...F"},
        {DASHED_LINE, 0, "FFFFF...FFFFF...F"},
        {USERBIT_LINE, 0x8001, "F..............FF"},
    };
    for (const Case& c : cases) {
        cleardevice();
        setlinestyle(c.style, c.pattern, NORM_WIDTH);
        line(0, 0, 16, 0);
        EXPECT_EQ(picture(0, 0, 16, 0), std::string(c.row) + "\n") << c.style;
    }
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.upattern, 0x8001u);
    // A clipped line keeps its phase: here it starts three pixels off the screen.
    cleardevice();
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    line(-3, 0, 16, 0);
    EXPECT_EQ(picture(0, 0, 16, 0), ".FF..FF..FF..FF..\n");
    cleardevice();
    line(-2000000003, 0, 2000000000, 0);  // too long for the fast walk
    EXPECT_EQ(picture(0, 0, 16, 0), ".FF..FF..FF..FF..\n");
}

TEST_F(Lines, XorTwiceRestoresAndCombinesColours) {
    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, 50, 50);
    setwritemode(XOR_PUT);
    setcolor(15);
    line(0, 25, 50, 25);
    EXPECT_EQ(pix(10, 25), 3 ^ 15);
    EXPECT_EQ(pix(60, 25), 0);
    line(0, 25, 50, 25);
    EXPECT_EQ(count(3), 51 * 51);
    setwritemode(7);  // not a line mode: ignored
    line(0, 25, 50, 25);
    line(0, 25, 50, 25);
    EXPECT_EQ(count(3), 51 * 51);
}

TEST_F(Lines, ThickLinesAreThreeWide) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(10, 10, 20, 10);
    EXPECT_EQ(extent(), (Box{10, 9, 20, 11}));
    cleardevice();
    line(30, 10, 30, 20);
    EXPECT_EQ(extent(), (Box{29, 10, 31, 20}));
}

TEST_F(Lines, RectangleOutlineEachPixelOnce) {
    rectangle(10, 10, 20, 15);
    EXPECT_EQ(extent(), (Box{10, 10, 20, 15}));
    EXPECT_EQ(count(15), 2 * 11 + 2 * 4);
    EXPECT_EQ(pix(15, 12), 0);
    cleardevice();
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setwritemode(XOR_PUT);
    for (auto [r, b] : {std::pair{20, 15}, {10, 15}, {20, 10}, {11, 11}}) {
        rectangle(10, 10, r, b);
        EXPECT_GT(count(15), 0);
        rectangle(10, 10, r, b);
        EXPECT_EQ(count(15), 0) << "XOR twice clears " << r << "," << b;
    }
}

TEST_F(Lines, CurrentPositionFollowsLinetoAndLinerel) {
    moveto(10, 10);
    lineto(20, 10);
    linerel(0, 5);
    EXPECT_EQ(getx(), 20);
    EXPECT_EQ(gety(), 15);
    moverel(-10, 0);
    lineto(10, 10);
    EXPECT_EQ(extent(), (Box{10, 10, 20, 15}));
    EXPECT_EQ(count(15), 11 + 5 + 6 - 1);
}

TEST_F(Lines, ViewportOffsetAndClipFlag) {
    setviewport(100, 50, 199, 99, 1);
    EXPECT_EQ(getx(), 0) << "setviewport moves the position home";
    line(0, 0, 10, 0);
    putpixel(-1, 0, 14);
    putpixel(100, 0, 14);
    EXPECT_EQ(extent(), (Box{100, 50, 110, 50}));
    EXPECT_EQ(getpixel(0, 0), 15u);
    setviewport(100, 50, 199, 99, 0);
    putpixel(-1, 0, 14);
    EXPECT_EQ(pix(99, 50), 14) << "without the clip flag only the screen clips";
    clearviewport();
    EXPECT_EQ(pix(100, 50), 0);
    EXPECT_EQ(pix(99, 50), 14) << "clearviewport clears only the viewport";
}

}  // namespace
