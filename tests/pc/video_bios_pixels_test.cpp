// The video BIOS in the graphics modes: its pixel functions (0Ch write, 0Dh
// read) and characters written at the cursor (09h, 0Ah).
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

TEST_F(VideoBiosPixelsTest, CharactersAtTheCursorAreTheTeletypesGlyphsAlongOneRow) {
    struct Case {
        int mode, cell_height;
    };
    for (const Case& c : {Case{0x12, 16}, Case{0x10, 14}, Case{0x13, 8}}) {
        start({});
        mode(c.mode);
        const int width = m().vga.mode().width, columns = width / 8;
        auto cell = [&](int column, int row, int y) {  // one line of a cell's pixels, as a string
            const std::uint8_t* p = m().vga.page(0) + std::size_t(row * c.cell_height + y) * width + column * 8;
            return std::string(p, p + 8);
        };
        REGS r{};
        r.h.ah = 2, r.h.dl = 10, r.h.dh = 3;
        int86(0x10, &r, &r);
        r = REGS{};
        r.x.ax = 0x0E00 | 'A', r.h.bl = 14;  // the teletype's A, for comparison
        int86(0x10, &r, &r);
        for (int fn : {0x09, 0x0A}) {
            const int row = fn == 0x09 ? 1 : 2;
            r = REGS{};
            r.h.ah = 2, r.h.dl = std::uint8_t(columns - 3), r.h.dh = std::uint8_t(row);
            int86(0x10, &r, &r);
            r = REGS{};
            r.h.ah = std::uint8_t(fn), r.h.al = 'A', r.h.bl = 14, r.x.cx = 5;
            int86(0x10, &r, &r);
            for (int k = 0; k < 3; ++k)
                for (int y = 0; y < c.cell_height; ++y)
                    ASSERT_EQ(cell(columns - 3 + k, row, y), cell(10, 3, y)) << std::hex << c.mode << " fn " << fn;
            for (int y = 0; y < c.cell_height; ++y)
                EXPECT_EQ(cell(0, row + 1, y), std::string(8, '\0')) << std::hex << c.mode << ": no wrap";
            r = REGS{};
            r.h.ah = 3;
            int86(0x10, &r, &r);
            EXPECT_EQ(r.h.dl, columns - 3) << "the cursor stays";
            EXPECT_EQ(r.h.dh, row);
        }
    }
}

TEST_F(VideoBiosPixelsTest, WriteStringDrawsTheTeletypesGlyphs) {
    mode(0x12);
    REGS r{};
    r.x.ax = 0x0E00 | 'B', r.h.bl = 12;  // at the cursor, 0,0
    int86(0x10, &r, &r);
    r = REGS{};
    r.x.ax = 0x1300, r.h.bl = 12, r.x.cx = 1, r.h.dl = 10, r.h.dh = 3;
    SREGS s{};
    int86x(0x10, &r, &r, &s, const_cast<char*>("B"));
    const std::uint8_t* page = m().vga.page(0);
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t want = page[std::size_t(y) * 640 + x];
            ASSERT_EQ(page[std::size_t(3 * 16 + y) * 640 + 80 + x], want) << x << "," << y;
            lit += want == 12;
        }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(m().memory.bda_byte(pc::bda::kCursorPos), 1) << "the cursor went back";
}

TEST_F(VideoBiosPixelsTest, TextModesHaveNoPixels) {
    const std::uint8_t before = m().memory.text_screen()[0];
    write(0, 0, 0x4F);
    EXPECT_EQ(read(0, 0), 0xEE);
    EXPECT_EQ(m().memory.text_screen()[0], before);
}

}  // namespace
