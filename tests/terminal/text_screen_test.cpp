#include "host/terminal/text_screen.h"

#include <gtest/gtest.h>

#include "pc/machine.h"

namespace host::terminal {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kBlue{0, 0, 170}, kWhite{255, 255, 255}, kBrightBlue{85, 85, 255};

class TextScreenTest : public ::testing::Test {
protected:
    pc::Machine m;
    TextScreen s;

    void put(int col, int row, std::uint8_t ch, std::uint8_t attr) {
        std::uint8_t* cell = m.memory.text_screen() + (row * 80 + col) * 2;
        cell[0] = ch;
        cell[1] = attr;
    }
    void video_bios(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0) {
        pc::Registers r;
        r.ax = ax;
        r.bx = bx;
        r.cx = cx;
        m.interrupt(0x10, r);
    }
    void run_frames(std::uint64_t frames) { m.wait_until(m.now() + frames * m.vga.mode().frame_period); }
};

TEST_F(TextScreenTest, CellsThroughPaletteAndDac) {
    put(0, 0, 0xC9, 0x1F);  // white on blue, a frame corner
    capture_text_screen(m, s);
    EXPECT_EQ(s.columns, 80);
    EXPECT_EQ(s.cell_width, 1);
    EXPECT_EQ(s.at(0, 0), (TermCell{U'\u2554', kWhite, kBlue}));

    m.vga.dac[1] = {63, 0, 0};  // colour 1 reprogrammed to red
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(0, 0).bg, (Rgb{255, 0, 0}));
}

TEST_F(TextScreenTest, BlinkingAndBrightBackgrounds) {
    put(0, 0, 'A', 0x9F);  // blinking white on blue
    ASSERT_LT(m.vga.frame(m.now()) % 32, 16u);  // blinking characters show in frames 0-15 of 32
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(0, 0), (TermCell{U'A', kWhite, kBlue}));

    run_frames(16);
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(0, 0), (TermCell{U'A', kBlue, kBlue}));  // blinked off

    video_bios(0x1003, 0x0000);  // blinking off: bit 7 is a bright background
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(0, 0), (TermCell{U'A', kWhite, kBrightBlue}));
}

TEST_F(TextScreenTest, CursorShapeAndPosition) {
    struct ShapeCase {
        std::uint8_t start, end;
        bool visible, block;
    };
    const ShapeCase cases[] = {
        {6, 7, true, false},      // the underline of cursoron()
        {0, 7, true, true},       // a full block
        {0x20, 0x00, false, false},  // the "cursor off" bit
        {0xFF, 0xFF, false, false},  // cursoroff()
        {7, 6, false, false},     // start below end: none on a VGA
        {0, 15, true, true},      // a 16-line block
        {13, 14, true, false},
    };
    m.memory.set_bda_byte(pc::bda::kCursorPos, 12);
    m.memory.set_bda_byte(pc::bda::kCursorPos + 1, 7);
    for (const auto& c : cases) {
        m.vga.cursor_start = c.start;
        m.vga.cursor_end = c.end;
        capture_text_screen(m, s);
        EXPECT_EQ(s.cursor.visible, c.visible) << int(c.start) << "-" << int(c.end);
        if (c.visible) {
            EXPECT_EQ(s.cursor.block, c.block) << int(c.start) << "-" << int(c.end);
            EXPECT_EQ(s.cursor.col, 12);
            EXPECT_EQ(s.cursor.row, 7);
        }
    }
}

TEST_F(TextScreenTest, PointerInvertsItsCell) {
    put(10, 3, 'x', 0x1F);
    pc::Registers r;
    r.ax = 0;
    m.interrupt(0x33, r);
    r.ax = 1;  // show
    m.interrupt(0x33, r);
    m.mouse.host_move(10 * 8 + 3, 3 * 8 + 5);
    capture_text_screen(m, s);
    // Default masks: attribute bits 0-2 and 4-6 inverted, the character kept.
    // White on blue (1Fh) becomes black on brown (60h).
    EXPECT_EQ(s.at(10, 3), (TermCell{U'x', kBlack, (Rgb{170, 85, 0})}));
    r.ax = 2;  // hide
    m.interrupt(0x33, r);
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(10, 3), (TermCell{U'x', kWhite, kBlue}));
}

TEST_F(TextScreenTest, FortyColumnsAndDisplayOff) {
    video_bios(0x0001);
    put(0, 0, 'Q', 0x1F);  // 80-column addressing: cells 0 and 40 are the first of rows 0 and 1
    capture_text_screen(m, s);
    EXPECT_EQ(s.columns, 40);
    EXPECT_EQ(s.cell_width, 2);
    EXPECT_EQ(s.at(0, 0).ch, U'Q');

    video_bios(0x1201, 0x0036);  // refresh off
    capture_text_screen(m, s);
    EXPECT_EQ(s.at(0, 0), (TermCell{U' ', kBlack, kBlack}));
    EXPECT_FALSE(s.cursor.visible);
}

}  // namespace
}  // namespace host::terminal
