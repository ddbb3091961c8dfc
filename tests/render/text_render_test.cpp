// The text-mode picture: glyphs, the ninth column, attributes through the
// palette and the DAC, blinking, the cursor, the pointer, display off.
#include "host/render/console_font.h"
#include "render_fixture.h"

namespace render_test {
namespace {

bool glyph_bit(std::uint8_t ch, int line, int col) { return (font_8x16[ch * 16 + line] >> (7 - col)) & 1; }

using TextRender = RenderTest;

TEST_F(TextRender, DrawsGlyphInAttributeColoursOnA720x400Picture) {
    fill_screen(' ', 0x07);
    put_cell(3, 2, 'A', 0x1F);  // white on blue
    const auto& img = render();
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 400);
    int lit = 0;
    for (int line = 0; line < 16; ++line)
        for (int col = 0; col < 9; ++col) {
            const bool on = col < 8 && glyph_bit('A', line, col);
            lit += on;
            EXPECT_EQ(img.at(3 * 9 + col, 2 * 16 + line), on ? kWhite : kBlue) << line << "," << col;
        }
    EXPECT_GT(lit, 10) << "the font has no 'A'";
    EXPECT_EQ(img.at(0, 0), kBlack);  // blank grey-on-black cell
}

TEST_F(TextRender, NinthColumnRepeatsEighthOnlyForLineDrawingCharacters) {
    struct Case { std::uint8_t ch; bool repeats; };
    for (Case c : {Case{0xC4, true}, Case{0xDB, true}, Case{0xC0, true}, Case{0xDF, true},
                   Case{0xB0, false}, Case{0xBF, false}, Case{0xE0, false}, Case{0x08, false}}) {
        fill_screen(' ', 0x07);
        put_cell(0, 0, c.ch, 0x1E);  // yellow on blue
        const auto& img = render();
        int eighth_lit = 0;
        for (int line = 0; line < 16; ++line) {
            const bool eighth = glyph_bit(c.ch, line, 7);
            eighth_lit += eighth;
            EXPECT_EQ(img.at(8, line), c.repeats && eighth ? kYellow : kBlue)
                << "char " << int(c.ch) << " line " << line;
        }
        if (c.repeats) {
            EXPECT_GT(eighth_lit, 0) << "char " << int(c.ch);
        }
    }
}

TEST_F(TextRender, BlinkAttributeHidesForegroundEverySixteenFrames) {
    fill_screen(0xDB, 0x9E);  // blinking yellow full blocks on blue
    struct Phase { std::uint64_t frame; std::uint32_t shown; };
    for (Phase p : {Phase{3, kYellow}, Phase{15, kYellow}, Phase{16, kBlue}, Phase{31, kBlue}, Phase{32, kYellow}}) {
        go_to_frame(p.frame);
        EXPECT_EQ(render().at(4, 4), p.shown) << "frame " << p.frame;
    }
}

TEST_F(TextRender, BlinkOffGivesBrightBackgroundsAndSteadyText) {
    fill_screen(' ', 0x9E);  // bit 7 set: bright blue background without blinking
    put_cell(0, 0, 0xDB, 0x9E);
    m.vga.blink = false;
    for (std::uint64_t f : {2, 20}) {
        go_to_frame(f);
        const auto& img = render();
        EXPECT_EQ(img.at(100, 100), kBrightBlue) << "frame " << f;
        EXPECT_EQ(img.at(4, 4), kYellow) << "frame " << f;
    }
    m.vga.blink = true;
    EXPECT_EQ(render().at(100, 100), kBlue);
}

TEST_F(TextRender, AttributesGoThroughPaletteRegistersAndDac) {
    fill_screen(' ', 0x17);
    EXPECT_EQ(render().at(10, 10), kBlue);
    m.vga.dac[1] = {63, 0, 0};  // what is on the screen changes at once
    EXPECT_EQ(render().at(10, 10), 0xFF0000u);
    m.vga.dac[1] = {1, 2, 62};  // 6-bit components widen as (v << 2) | (v >> 4)
    EXPECT_EQ(render().at(10, 10), 0x0408FBu);
    m.vga.palette[1] = 20;      // colour 1 now shows DAC register 20 (brown)
    EXPECT_EQ(render().at(10, 10), kBrown);
}

TEST_F(TextRender, CursorShapesAndBlinking) {
    struct Case { std::uint8_t start, end; int first, last; };  // first > last: hidden
    const Case cases[] = {
        {6, 7, 13, 14},      // the BIOS underline
        {0, 7, 0, 15},       // full block, 8-line shape stretched
        {14, 15, 14, 15},    // a 16-line shape as it stands
        {0x20, 7, 1, 0},     // bit 5: off
        {0xFF, 0xFF, 1, 0},  // the usual "cursor off"
        {8, 3, 1, 0},        // start after end
    };
    fill_screen(' ', 0x1E);  // the cursor takes the foreground colour, yellow
    m.memory.set_bda_byte(pc::bda::kCursorPos, 5);
    m.memory.set_bda_byte(pc::bda::kCursorPos + 1, 3);
    go_to_frame(1);
    for (const Case& c : cases) {
        m.vga.cursor_start = c.start;
        m.vga.cursor_end = c.end;
        const auto& img = render();
        for (int line = 0; line < 16; ++line) {
            const bool on = line >= c.first && line <= c.last;
            for (int col : {0, 8})
                EXPECT_EQ(img.at(5 * 9 + col, 3 * 16 + line), on ? kYellow : kBlue)
                    << int(c.start) << "-" << int(c.end) << " line " << line;
        }
        EXPECT_EQ(img.at(6 * 9, 3 * 16 + 14), kBlue) << "the cursor stays in its cell";
    }
    m.vga.cursor_start = 0;
    m.vga.cursor_end = 15;
    go_to_frame(9);  // the cursor blinks every 8 frames
    EXPECT_EQ(render().at(5 * 9, 3 * 16 + 8), kBlue);
    go_to_frame(16);
    EXPECT_EQ(render().at(5 * 9, 3 * 16 + 8), kYellow);
}

TEST_F(TextRender, DisplayOffIsBlackAndScreenComesBackUnchanged) {
    fill_screen('#', 0x4F);
    const host::Image before = render();
    m.vga.display_on = false;
    const auto& off = render();
    EXPECT_EQ(off.width, 720);
    EXPECT_EQ(off.height, 400);
    EXPECT_TRUE(std::all_of(off.pixels.begin(), off.pixels.end(), [](std::uint32_t p) { return p == 0; }));
    EXPECT_EQ(host::border_rgb(m), 0u);
    m.vga.display_on = true;
    EXPECT_EQ(render().pixels, before.pixels);
}

TEST_F(TextRender, BorderColourIsTheOverscanDacRegister) {
    m.vga.overscan = 1;
    EXPECT_EQ(host::border_rgb(m), kBlue);
    m.vga.dac[1] = {63, 63, 63};
    EXPECT_EQ(host::border_rgb(m), kWhite);
}

TEST_F(TextRender, FortyColumnModeDoublesCells) {
    set_mode(1);
    fill_screen(' ', 0x07);
    put_cell(1, 0, 0xDB, 0x1E);  // a line-drawing block: all 18 pixels lit
    put_cell(2, 1, 'A', 0x1F);
    const auto& img = render();
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 400);
    for (int x = 0; x < 18; ++x) {
        EXPECT_EQ(img.at(x, 5), kBlack) << x;
        EXPECT_EQ(img.at(18 + x, 5), kYellow) << x;
    }
    for (int line = 0; line < 16; ++line)
        for (int col = 0; col < 8; ++col) {
            const std::uint32_t want = glyph_bit('A', line, col) ? kWhite : kBlue;
            EXPECT_EQ(img.at(36 + 2 * col, 16 + line), want);
            EXPECT_EQ(img.at(36 + 2 * col + 1, 16 + line), want);
        }
}

TEST_F(TextRender, PointerAppliesDriverMasksToTheCellBeneath) {
    fill_screen(0xDB, 0x1E);
    const host::Image plain = render();
    show_pointer();
    m.mouse.host_move(10 * 8 + 3, 5 * 8 + 7);  // inside cell (10, 5)
    const auto& img = render();
    // Default masks 77FFh / 7700h: attribute 1Eh becomes (1Eh & 77h) ^ 77h = 61h.
    EXPECT_EQ(img.at(10 * 9 + 4, 5 * 16 + 4), kBlue);   // foreground now colour 1
    EXPECT_EQ(img.at(11 * 9 + 4, 5 * 16 + 4), kYellow);  // neighbours untouched
    EXPECT_EQ(img.at(9 * 9 + 4, 5 * 16 + 4), kYellow);
    int changed = 0;
    for (std::size_t i = 0; i < img.pixels.size(); ++i) changed += img.pixels[i] != plain.pixels[i];
    EXPECT_EQ(changed, 9 * 16) << "exactly one cell differs";
    EXPECT_EQ(m.memory.text_screen()[2 * (5 * 80 + 10) + 1], 0x1E) << "screen memory untouched";
}

TEST_F(TextRender, PointerInFortyColumnsCoversSixteenUnitCells) {
    set_mode(1);
    fill_screen(0xDB, 0x1E);
    show_pointer();
    m.mouse.host_move(3 * 16 + 15, 0);
    const auto& img = render();
    EXPECT_EQ(img.at(3 * 18 + 9, 4), kBlue);
    EXPECT_EQ(img.at(2 * 18 + 9, 4), kYellow);
    EXPECT_EQ(img.at(4 * 18 + 9, 4), kYellow);
}

}  // namespace
}  // namespace render_test
