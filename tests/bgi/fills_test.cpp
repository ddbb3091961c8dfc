// Bars, fill patterns and flood fill.
#include <queue>
#include <random>
#include <set>

#include "bgi_fixture.h"

namespace {

using Fills = Graphics;

TEST_F(Fills, BarCoversItsCornersInclusively) {
    setfillstyle(SOLID_FILL, 4);
    bar(10, 10, 20, 15);
    EXPECT_EQ(extent(), (Box{10, 10, 20, 15}));
    EXPECT_EQ(count(4), 11 * 6);
    cleardevice();
    bar(20, 15, 10, 10);
    EXPECT_EQ(extent(), (Box{10, 10, 20, 15})) << "corners in either order";
    cleardevice();
    bar(-50, -50, 1000, 1000);
    EXPECT_EQ(count(4), 640 * 480);
}

TEST_F(Fills, PatternsAreScreenAlignedPictures) {
    struct Case { int style; const char* rows; } cases[] = {
        {LTSLASH_FILL, ".......E\n......E.\n.....E..\n....E...\n...E....\n..E.....\n.E......\nE.......\n"},
        {INTERLEAVE_FILL, "EE..EE..\n..EE..EE\nEE..EE..\n..EE..EE\nEE..EE..\n..EE..EE\nEE..EE..\n..EE..EE\n"},
        {HATCH_FILL, "EEEEEEEE\nE...E...\nE...E...\nE...E...\nEEEEEEEE\nE...E...\nE...E...\nE...E...\n"},
        {LINE_FILL, "EEEEEEEE\nEEEEEEEE\n........\n........\nEEEEEEEE\nEEEEEEEE\n........\n........\n"},
    };
    for (const Case& c : cases) {
        cleardevice();
        setfillstyle(c.style, 14);
        bar(0, 0, 7, 7);
        EXPECT_EQ(picture(0, 0, 7, 7), c.rows) << c.style;
    }
}

TEST_F(Fills, EveryPatternIsItsOwnAndRepeatsEveryEightPixels) {
    std::set<std::string> seen;
    for (int style = EMPTY_FILL; style < USER_FILL; ++style) {
        setfillstyle(SOLID_FILL, 9);
        bar(0, 0, 40, 40);
        setfillstyle(style, 14);
        bar(3, 5, 34, 36);  // not on a multiple of 8: the pattern keeps to the screen
        for (int y = 5; y <= 36; ++y)
            for (int x = 3; x <= 34; ++x) {
                int wrapped = pix(8 + (x & 7), 8 + (y & 7));
                ASSERT_EQ(pix(x, y), wrapped) << "style " << style << " at " << x << "," << y;
                ASSERT_TRUE(pix(x, y) == 0 || pix(x, y) == 14) << "a pattern's 0 bits are the background";
            }
        EXPECT_EQ(pix(2, 5), 9);
        EXPECT_TRUE(seen.insert(picture(8, 8, 15, 15)).second) << "style " << style;
    }
}

TEST_F(Fills, UserPatternAndEmptyFill) {
    const char pattern[8] = {char(0x80), 0, 0, 0, 0, 0, 0, 1};
    setfillpattern(pattern, 2);
    bar(0, 0, 15, 7);
    EXPECT_EQ(count(2), 4);
    EXPECT_EQ(pix(0, 0), 2);
    EXPECT_EQ(pix(15, 7), 2);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, USER_FILL);
    char back[8];
    getfillpattern(back);
    EXPECT_EQ(0, std::memcmp(back, pattern, 8));
    setfillstyle(EMPTY_FILL, 2);
    bar(0, 0, 15, 7);
    EXPECT_EQ(count(0), 640 * 480);
}

TEST_F(Fills, Bar3dOutlinesAndRecedes) {
    setfillstyle(SOLID_FILL, 1);
    setcolor(15);
    bar3d(20, 20, 40, 30, 5, 1);
    EXPECT_EQ(pix(30, 25), 1);
    EXPECT_EQ(pix(20, 20), 15);
    EXPECT_EQ(pix(40, 30), 15);
    EXPECT_EQ(pix(45, 25), 15) << "side face";
    EXPECT_EQ(pix(30, 15), 15) << "top face";
    EXPECT_EQ(extent(), (Box{20, 15, 45, 30}));
}

TEST_F(Fills, FloodFillStopsAtTheBorderColour) {
    setcolor(15);
    rectangle(10, 10, 60, 40);
    setfillstyle(SOLID_FILL, 4);
    floodfill(30, 20, 15);
    EXPECT_EQ(count(4), 49 * 29);
    EXPECT_EQ(pix(9, 9), 0);
    floodfill(10, 10, 15);  // on the border: nothing
    EXPECT_EQ(count(4), 49 * 29);
    // Other colours inside are filled over; only the border colour stops.
    setcolor(2);
    rectangle(80, 10, 120, 40);
    setcolor(15);
    line(90, 20, 110, 20);
    setfillstyle(SOLID_FILL, 5);
    floodfill(100, 30, 2);
    EXPECT_EQ(count(5), 39 * 29);
}

TEST_F(Fills, LeakyBorderFloodsTheViewport) {
    setcolor(15);
    rectangle(10, 10, 60, 40);
    putpixel(60, 25, 0);  // a gap in the right side
    setviewport(0, 0, 99, 99, 1);
    setfillstyle(SOLID_FILL, 4);
    floodfill(30, 20, 15);
    EXPECT_EQ(count(4), 100 * 100 - (2 * 51 + 2 * 29 - 1));
    EXPECT_EQ(pix(100, 50), 0) << "the fill keeps inside the viewport";
}

TEST_F(Fills, DiagonalWallsHoldTheFill) {
    setcolor(15);
    line(0, 0, 99, 99);  // a one-pixel diagonal: corners touch, sides never
    setviewport(0, 0, 99, 99, 1);
    setfillstyle(SOLID_FILL, 4);
    floodfill(80, 10, 15);
    EXPECT_EQ(count(4), (100 * 100 - 100) / 2);
}

// The fill must reach exactly what a plain 4-way search reaches, through
// any maze, and paint it in the pattern even where the pattern paints the
// border colour.
TEST_F(Fills, FloodFillMatchesAPlainSearch) {
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        cleardevice();
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x) putpixel(x, y, rng() % 100 < 35 ? 15 : int(rng() % 3));
        int sx = 45, sy = 30;
        putpixel(sx, sy, 1);
        std::vector<int> before(90 * 60);
        for (int i = 0; i < 90 * 60; ++i) before[i] = pix(i % 90, i / 90);
        std::vector<bool> reached(90 * 60, false);
        std::queue<std::pair<int, int>> q;
        q.push({sx, sy});
        reached[sy * 90 + sx] = true;
        while (!q.empty()) {
            auto [x, y] = q.front();
            q.pop();
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || nx[k] >= 90 || ny[k] < 0 || ny[k] >= 60) continue;
                int i = ny[k] * 90 + nx[k];
                if (!reached[i] && before[i] != 15) reached[i] = true, q.push({nx[k], ny[k]});
            }
        }
        setviewport(0, 0, 89, 59, 1);
        setfillstyle(round % 2 ? SOLID_FILL : XHATCH_FILL, 15);
        floodfill(sx, sy, 15);
        setviewport(0, 0, 639, 479, 1);
        for (int i = 0; i < 90 * 60; ++i) {
            int x = i % 90, y = i / 90;
            int expected = before[i];
            if (reached[i]) {
                static const unsigned char xhatch[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
                expected = round % 2 || (xhatch[y & 7] >> (7 - (x & 7)) & 1) ? 15 : 0;
            }
            ASSERT_EQ(pix(x, y), expected) << "round " << round << " at " << x << "," << y;
        }
    }
}

}  // namespace
