// Image blocks: their size and layout, the round trip, the five operations
// and clipping.
#include <random>

#include "bgi_fixture.h"

namespace {

using Images = Graphics;

void scatter(int left, int top, int w, int h, int colors, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) putpixel(left + x, top + y, int(rng() % unsigned(colors)));
}

TEST_F(Images, SizesOfTheSixteenColourModes) {
    EXPECT_EQ(imagesize(0, 0, 19, 19), 246u);
    EXPECT_EQ(imagesize(0, 0, 19, 15), 198u);
    EXPECT_EQ(imagesize(0, 0, 31, 31), 518u);
    EXPECT_EQ(imagesize(10, 10, 10, 10), 10u);
    EXPECT_EQ(imagesize(0, 0, 639, 479), 80u * 4 * 480 + 6) << "whole screens have their true size";
    EXPECT_EQ(imagesize(5, 0, 4, 10), 0u) << "a reversed rectangle is no image";
}

TEST_F(Images, BlocksArePlanarWithTheirExtentsFirst) {
    putpixel(0, 0, 5);   // planes 0 and 2
    putpixel(9, 1, 8);   // plane 3, second byte
    std::vector<std::uint8_t> block(imagesize(0, 0, 9, 1));
    ASSERT_EQ(block.size(), 4u + 2 * 8 + 2);
    getimage(0, 0, 9, 1, block.data());
    const std::vector<std::uint8_t> expected = {
        9, 0, 1, 0,                                      // width-1, height-1
        0x80, 0, 0, 0, 0x80, 0, 0, 0,                    // row 0: planes 0-3, two bytes each
        0, 0, 0, 0, 0, 0, 0, 0x40,                       // row 1: pixel 9 in plane 3
        0, 0};
    EXPECT_EQ(block, expected);
}

TEST_F(Images, RoundTripAnywhere) {
    for (auto [w, h, x, y] : {std::tuple{20, 20, 0, 0}, {37, 23, 3, 5}, {1, 1, 100, 100}, {64, 3, 9, 7}}) {
        cleardevice();
        scatter(x, y, w, h, 16, unsigned(w * h));
        std::vector<std::uint8_t> block(imagesize(x, y, x + w - 1, y + h - 1));
        getimage(x, y, x + w - 1, y + h - 1, block.data());
        std::string before = picture(x, y, x + w - 1, y + h - 1);
        cleardevice();
        putimage(301, 211, block.data(), COPY_PUT);
        EXPECT_EQ(picture(301, 211, 301 + w - 1, 211 + h - 1), before) << w << "x" << h;
        Box b = extent();
        EXPECT_TRUE(b.left >= 301 && b.top >= 211 && b.right <= 301 + w - 1 && b.bottom <= 211 + h - 1)
            << "nothing beyond the block: " << b;
        std::vector<std::uint8_t> again(block.size());
        getimage(301, 211, 301 + w - 1, 211 + h - 1, again.data());
        EXPECT_EQ(again, block) << "a block read back is the same bytes";
    }
}

// Blocks read beyond the screen's edges hold 0 there, and are written
// within their own size wherever they lie.
TEST_F(Images, BlocksOffTheScreenReadAsBlack) {
    setviewport(600, 400, 639, 479, 0);  // x from 40 on is right of the screen
    const std::size_t size = imagesize(0, 0, 37, 9);
    for (auto [x, y] : {std::pair{60, 0}, {300, 0}, {-700, 0}, {0, 90}, {0, -500}, {30, 70}}) {
        std::vector<std::uint8_t> block(size + 2 * 512, 0xAA);
        std::uint8_t* at = block.data() + 512;
        getimage(x, y, x + 37, y + 9, at);
        const std::string where = std::to_string(x) + "," + std::to_string(y);
        for (std::size_t i = 0; i < 512; ++i) ASSERT_EQ(block[i], 0xAA) << where << ": nothing before the block";
        for (std::size_t i = 512 + size; i < block.size(); ++i) ASSERT_EQ(block[i], 0xAA) << where << ": nothing after it";
        EXPECT_EQ(std::vector<std::uint8_t>(at, at + 4), (std::vector<std::uint8_t>{37, 0, 9, 0})) << where;
        if (x >= 40 || y >= 80 || x <= -638 || y <= -410) {
            for (std::size_t i = 4; i < size; ++i) ASSERT_EQ(at[i], 0) << where << ": all of it off the screen";
        }
    }
}

TEST_F(Images, TheFiveOperations) {
    const int src = 0b1010, dst = 0b0110;
    putpixel(0, 0, src);
    std::vector<std::uint8_t> block(imagesize(0, 0, 0, 0));
    getimage(0, 0, 0, 0, block.data());
    struct Case { int op, result; } cases[] = {
        {COPY_PUT, src}, {XOR_PUT, src ^ dst}, {OR_PUT, src | dst}, {AND_PUT, src & dst}, {NOT_PUT, ~src & 15}};
    for (const Case& c : cases) {
        for (int x = 10; x < 30; ++x) putpixel(x, 10, dst);  // beyond the block stays
        putimage(15, 10, block.data(), c.op);
        EXPECT_EQ(pix(15, 10), c.result) << "op " << c.op;
        EXPECT_EQ(pix(14, 10), dst);
        EXPECT_EQ(pix(16, 10), dst);
    }
}

TEST_F(Images, WideBlockOperationsMatchPixelByPixel) {
    scatter(0, 0, 45, 6, 16, 1);
    std::vector<std::uint8_t> block(imagesize(0, 0, 44, 5));
    getimage(0, 0, 44, 5, block.data());
    for (int op : {COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT}) {
        scatter(100, 100, 45, 6, 16, 2);
        putimage(100, 100, block.data(), op);
        std::mt19937 rng(2);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 45; ++x) {
                int d = int(rng() % 16u), s = pix(x, y), r = pix(100 + x, 100 + y);
                int want = op == COPY_PUT ? s : op == XOR_PUT ? d ^ s : op == OR_PUT ? d | s : op == AND_PUT ? d & s : ~s & 15;
                ASSERT_EQ(r, want) << "op " << op << " at " << x << "," << y;
            }
    }
}

TEST_F(Images, PutimageClipsToTheViewport) {
    scatter(0, 0, 32, 32, 15, 9);
    std::vector<int> source(32 * 32);
    for (int i = 0; i < 32 * 32; ++i) source[i] = pix(i % 32, i / 32);
    std::vector<std::uint8_t> block(imagesize(0, 0, 31, 31));
    getimage(0, 0, 31, 31, block.data());
    cleardevice();
    setviewport(203, 100, 220, 110, 1);  // the block's columns 3..20 and rows 0..10 show
    putimage(-3, 0, block.data(), COPY_PUT);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool visible = x >= 3 && x <= 20 && y <= 10;
            ASSERT_EQ(pix(200 + x, 100 + y), visible ? source[y * 32 + x] : 0) << x << "," << y;
        }
    EXPECT_EQ(pix(199, 100), 0);
    // Off the screen's edges: only the part on it, nothing wrapped round.
    setviewport(0, 0, 639, 479, 1);
    cleardevice();
    putimage(-16, -16, block.data(), COPY_PUT);
    putimage(624, 464, block.data(), COPY_PUT);
    EXPECT_EQ(pix(0, 0), source[16 * 32 + 16]);
    EXPECT_EQ(pix(639, 479), source[15 * 32 + 15]);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((x >= 16 || y >= 16) && (x < 624 || y < 464)) {
                ASSERT_EQ(pix(x, y), 0) << x << "," << y;
            }
}

TEST_F(Images, BlockSizeFromItsHeader) {
    std::vector<std::uint8_t> block(imagesize(0, 0, 19, 19));
    getimage(0, 0, 19, 19, block.data());
    EXPECT_EQ(imageblocksize(block.data()), 246u);
    block[0] = 0xFF, block[1] = 0xFF;  // a damaged file: 65536 pixels across
    EXPECT_GT(imageblocksize(block.data()), 246u);
    EXPECT_EQ(imageblocksize(nullptr), 0u);
}

TEST_F(Images, NullBlocksAreIgnored) {
    putimage(0, 0, nullptr, COPY_PUT);
    getimage(0, 0, 10, 10, nullptr);
    EXPECT_EQ(count(0), 640 * 480);
}

int vga256_detect() { return 0; }

TEST(Images256, ChunkyBlocksKeepAllColours) {
    pc::Machine m{pc::Config{}};
    int driver = installuserdriver("VGA256", vga256_detect), mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    EXPECT_EQ(imagesize(0, 0, 19, 19), 406u);
    scatter(5, 5, 20, 20, 256, 4);
    std::vector<std::uint8_t> block(imagesize(5, 5, 24, 24));
    getimage(5, 5, 24, 24, block.data());
    putimage(200, 100, block.data(), COPY_PUT);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(getpixel(200 + x, 100 + y), getpixel(5 + x, 5 + y));
    putimage(200, 100, block.data(), NOT_PUT);
    EXPECT_EQ(getpixel(200, 100), 255 - getpixel(5, 5));
    closegraph();
}

}  // namespace
