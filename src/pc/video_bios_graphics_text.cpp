// Characters in graphics modes, as the video BIOS draws them: a cell of
// 8 pixels by the font's height (8 in 200-line modes, 14 in 350-line, 16
// in 480-line), the glyph in the colour asked for and the rest of the cell
// in colour 0; the whole screen scrolls up a line of cells at the bottom.
// Characters are drawn on the page shown.
// (The bell is the teletype's own, in every mode.)
#include <cstring>

#include "pc/machine.h"

extern const std::uint8_t bios_font_8x8[256 * 8];
extern const std::uint8_t bios_font_8x14[256 * 14];
extern const std::uint8_t bios_font_8x16[256 * 16];

namespace pc {
namespace {

struct CellFont {
    const std::uint8_t* glyphs;
    int height;
};

CellFont font_for(const VideoModeInfo& vm) {
    if (vm.height >= 400) return {bios_font_8x16, 16};
    if (vm.height >= 350) return {bios_font_8x14, 14};
    return {bios_font_8x8, 8};
}

void draw_cell(Machine& m, const CellFont& f, int column, int row, std::uint8_t ch, std::uint8_t color) {
    const VideoModeInfo& vm = m.vga.mode();
    std::uint8_t mask = std::uint8_t(vm.colors - 1);
    bool xor_mode = (color & 0x80) && vm.colors == 16;
    std::uint8_t c = color & mask;
    std::uint8_t* page = m.vga.marked_page(m.vga.visual_page());
    m.vga.marks(m.vga.visual_page()).mark_rows(row * f.height, row * f.height + f.height - 1);
    const std::uint8_t* g = f.glyphs + std::size_t(ch) * f.height;
    for (int y = 0; y < f.height; ++y) {
        std::uint8_t* p = page + std::size_t(row * f.height + y) * vm.width + column * 8;
        for (int x = 0; x < 8; ++x) {
            bool on = g[y] >> (7 - x) & 1;
            if (xor_mode)
                p[x] ^= on ? c : 0;
            else
                p[x] = on ? c : 0;
        }
    }
}

void scroll_up(Machine& m, const CellFont& f) {
    const VideoModeInfo& vm = m.vga.mode();
    std::uint8_t* page = m.vga.marked_page(m.vga.visual_page());
    m.vga.marks(m.vga.visual_page()).mark_all();
    std::size_t line = std::size_t(vm.width) * f.height;
    std::size_t rows = std::size_t(vm.height / f.height);
    std::memmove(page, page + line, (rows - 1) * line);
    std::memset(page + (rows - 1) * line, 0, line);
}

}  // namespace

void graphics_teletype(Machine& m, std::uint8_t ch, std::uint8_t color) {
    const VideoModeInfo& vm = m.vga.mode();
    CellFont f = font_for(vm);
    int columns = vm.width / 8, rows = vm.height / f.height;
    if (columns <= 0 || rows <= 0) return;
    int column = m.memory.bda_byte(bda::kCursorPos), row = m.memory.bda_byte(bda::kCursorPos + 1);
    column = column < columns ? column : columns - 1;
    row = row < rows ? row : rows - 1;
    switch (ch) {
        case 8: if (column > 0) --column; break;
        case 10: ++row; break;
        case 13: column = 0; break;
        default:
            draw_cell(m, f, column, row, ch, color);
            if (++column >= columns) column = 0, ++row;
    }
    if (row >= rows) {
        scroll_up(m, f);
        row = rows - 1;
    }
    m.memory.set_bda_byte(bda::kCursorPos, std::uint8_t(column));
    m.memory.set_bda_byte(bda::kCursorPos + 1, std::uint8_t(row));
}

// Functions 09h and 0Ah in a graphics mode: `count` copies of the character
// from the cursor on, in `color`, along the cursor's row and no further;
// the cursor stays where it is.
void graphics_write_chars(Machine& m, std::uint8_t ch, std::uint8_t color, std::uint16_t count) {
    const VideoModeInfo& vm = m.vga.mode();
    CellFont f = font_for(vm);
    const int columns = vm.width / 8, rows = vm.height / f.height;
    const int column = m.memory.bda_byte(bda::kCursorPos), row = m.memory.bda_byte(bda::kCursorPos + 1);
    if (row >= rows) return;
    for (int c = column; c < columns && c < column + count; ++c) draw_cell(m, f, c, row, ch, color);
}

}  // namespace pc
