// The video BIOS's pixel functions (0Ch write, 0Dh read) in the graphics modes.
#include <gtest/gtest.h>

#include "support/pc_fixture.h"

namespace {

class VideoBiosPixelsTest : public PcTest {
protected:
    void mode(int m) {
        REGS r{};
        r.x.ax = std::uint16_t(m);
        int86(0x10, &r, &r);
    }
    void write(int x, int y, int colour, int page = 0) {
        REGS r{};
        r.h.ah = 0x0C;
        r.h.al = std::uint8_t(colour);
        r.h.bh = std::uint8_t(page);
        r.x.cx = std::uint16_t(x);
        r.x.dx = std::uint16_t(y);
        int86(0x10, &r, &r);
    }
    int read(int x, int y, int page = 0) {
        REGS r{};
        r.h.ah = 0x0D;
        r.h.al = 0xEE;  // what stays when there is no such pixel
        r.h.bh = std::uint8_t(page);
        r.x.cx = std::uint16_t(x);
        r.x.dx = std::uint16_t(y);
        int86(0x10, &r, &r);
        return r.h.al;
    }
};

TEST_F(VideoBiosPixelsTest, WriteAndReadBackInEachGraphicsMode) {
    struct Case {
        int mode, width, height;
        int colour, stored;  // written, then what the pixel holds
    };
    const Case cases[] = {
        {0x12, 640, 480, 14, 14}, {0x12, 640, 480, 0x1E, 14},  // only the mode's colour bits
        {0x10, 640, 350, 9, 9},   {0x0D, 320, 200, 15, 15},
        {0x13, 320, 200, 0xC8, 0xC8},
    };
    for (const Case& c : cases) {
        start({});
        mode(c.mode);
        write(c.width - 1, c.height - 1, c.colour);
        EXPECT_EQ(read(c.width - 1, c.height - 1), c.stored) << std::hex << c.mode;
        EXPECT_EQ(m().vga.page(0)[std::size_t(c.height) * c.width - 1], c.stored) << std::hex << c.mode;
        EXPECT_EQ(read(0, 0), 0) << std::hex << c.mode;
        // Off the page, or on a page the mode does not have: nothing.
        write(c.width, 0, 7);
        write(0, c.height, 7);
        write(0, 0, 7, m().vga.mode().pages);
        EXPECT_EQ(read(c.width, 0), 0xEE) << std::hex << c.mode;
        EXPECT_EQ(read(0, 0), 0) << std::hex << c.mode;
        EXPECT_EQ(m().vga.page(0)[std::size_t(c.width)], 0) << std::hex << c.mode << ": no wrap to the next row";
    }
}

TEST_F(VideoBiosPixelsTest, Bit7XorsInTheSixteenColourModes) {
    mode(0x12);
    write(5, 5, 0x0C);
    write(5, 5, 0x80 | 0x06);
    EXPECT_EQ(read(5, 5), 0x0C ^ 0x06);
    write(5, 5, 0x80 | 0x06);
    EXPECT_EQ(read(5, 5), 0x0C);
}

TEST_F(VideoBiosPixelsTest, ModeThirteenPixelsAreThePcsMemoryAtA000) {
    mode(0x13);
    write(10, 2, 0x42);
    EXPECT_EQ(m().memory.byte(0xA0000 + 2 * 320 + 10), 0x42);
    m().memory.set_byte(0xA0000 + 3 * 320 + 11, 0x99);
    EXPECT_EQ(read(11, 3), 0x99);
}

TEST_F(VideoBiosPixelsTest, TextModesHaveNoPixels) {
    const std::uint8_t before = m().memory.text_screen()[0];
    write(0, 0, 0x4F);
    EXPECT_EQ(read(0, 0), 0xEE);
    EXPECT_EQ(m().memory.text_screen()[0], before);
}

}  // namespace
