// Text modes: cells of character and attribute through the font, the
// palette registers and the DAC, with blinking, the cursor and the pointer.
#include <algorithm>
#include <array>

#include "host/render/console_font.h"
#include "host/render/render_modes.h"
#include "host/render/renderer.h"
#include "host/render/text_frame.h"

namespace host {
namespace {

constexpr int kMaxCells = kMaxColumns * kMaxRows;

// For each glyph row byte, eight all-ones or all-zero masks (bit 7 first),
// so a cell line is eight branch-free selects between two colours.
using RowMasks = std::array<std::array<std::uint32_t, 8>, 256>;

const RowMasks& row_masks() {
    static const RowMasks table = [] {
        RowMasks t{};
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i) t[b][i] = (b >> (7 - i)) & 1 ? 0xFFFFFFFFu : 0u;
        return t;
    }();
    return table;
}

// The line-drawing characters continue into the ninth column of the cell.
constexpr bool repeats_eighth_column(std::uint8_t ch) { return ch >= 0xC0 && ch <= 0xDF; }

struct ResolvedCell {
    const std::uint8_t* glyph;
    std::uint32_t fg, bg;
    bool ninth;
};

// The character-and-attribute words of the visible page, with the text
// pointer applied to the cell under it (the driver's masks, AND then XOR).
void read_cells(const pc::DisplayView& d, int cols, int rows, std::array<std::uint16_t, kMaxCells>& cells) {
    const std::uint8_t* screen = d.text_cells();
    const int count = cols * rows;
    for (int i = 0; i < count; ++i) cells[i] = std::uint16_t(screen[2 * i] | screen[2 * i + 1] << 8);
    if (!d.pointer_visible()) return;
    const auto extent = d.pointer_extent();
    if (extent.width <= 0 || extent.height <= 0) return;
    const int col = std::clamp(d.pointer_x() * cols / extent.width, 0, cols - 1);
    const int row = std::clamp(d.pointer_y() * rows / extent.height, 0, rows - 1);
    std::uint16_t& cell = cells[row * cols + col];
    cell = std::uint16_t((cell & d.text_screen_mask()) ^ d.text_cursor_mask());
}

template <int Scale>
void draw_line(const ResolvedCell* cells, int cols, int line, std::uint32_t* px) {
    const RowMasks& masks = row_masks();
    for (int c = 0; c < cols; ++c) {
        const ResolvedCell& cell = cells[c];
        const auto& mask = masks[cell.glyph[line]];
        const std::uint32_t bg = cell.bg, diff = cell.fg ^ cell.bg;
        std::uint32_t v = bg;
        for (int i = 0; i < 8; ++i) {
            v = bg ^ (diff & mask[i]);
            for (int s = 0; s < Scale; ++s) px[i * Scale + s] = v;
        }
        const std::uint32_t ninth = cell.ninth ? v : bg;
        for (int s = 0; s < Scale; ++s) px[8 * Scale + s] = ninth;
        px += 9 * Scale;
    }
}

}  // namespace

void prepare_text_frame(const pc::DisplayView& d, TextFrame& f) {
    const pc::VideoModeInfo& mode = d.mode();
    f.cols = std::clamp(mode.columns, 1, kMaxColumns);
    f.rows = std::clamp(mode.rows, 1, kMaxRows);
    f.scale = mode.double_width ? 2 : 1;
    for (int i = 0; i < 16; ++i) f.colour[i] = to_rgb(d.dac()[d.palette()[i]]);

    const std::uint64_t frame = d.frame();
    f.blinked_off = d.blink() && (frame & 16);  // 16 frames on, 16 off
    f.background_mask = d.blink() ? 0x7 : 0xF;
    read_cells(d, f.cols, f.rows, f.cells);

    f.cursor_col = d.cursor_col();
    f.cursor_row = d.cursor_row();
    f.cursor = cursor_lines(d.cursor_start(), d.cursor_end());
    f.cursor.visible = f.cursor.visible && !(frame & 8) && f.cursor_col < f.cols && f.cursor_row < f.rows;
    if (!f.cursor.visible) f.cursor = {};
}

void draw_text_rows(const TextFrame& f, int first, int end, Image& out, int first_col, int end_col) {
    std::array<ResolvedCell, kMaxColumns> line_cells;
    const int cell_width = f.cell_width();
    const int c0 = std::max(first_col, 0), c1 = std::min(end_col, f.cols);
    if (c0 >= c1) return;
    for (int row = std::max(first, 0); row < std::min(end, f.rows); ++row) {
        for (int c = c0; c < c1; ++c) {
            const std::uint16_t word = f.cells[row * f.cols + c];
            const std::uint8_t ch = word & 0xFF, attr = word >> 8;
            ResolvedCell& rc = line_cells[c];
            rc.glyph = &font_8x16[ch * kGlyphHeight];
            rc.bg = f.colour[(attr >> 4) & f.background_mask];
            rc.fg = (f.blinked_off && (attr & 0x80)) ? rc.bg : f.colour[attr & 15];
            rc.ninth = repeats_eighth_column(ch);
        }
        for (int line = 0; line < kGlyphHeight; ++line) {
            std::uint32_t* px = &out.pixels[std::size_t(row * kGlyphHeight + line) * out.width];
            px += c0 * cell_width;
            if (f.scale == 1)
                draw_line<1>(line_cells.data() + c0, c1 - c0, line, px);
            else
                draw_line<2>(line_cells.data() + c0, c1 - c0, line, px);
        }
        if (f.cursor.visible && row == f.cursor_row && f.cursor_col >= c0 && f.cursor_col < c1) {
            // The cursor takes the cell's foreground colour, blinking or not.
            const std::uint8_t attr = f.cells[row * f.cols + f.cursor_col] >> 8;
            for (int line = f.cursor.first; line <= f.cursor.last; ++line) {
                std::uint32_t* px = &out.pixels[std::size_t(row * kGlyphHeight + line) * out.width];
                std::fill_n(px + f.cursor_col * cell_width, cell_width, f.colour[attr & 15]);
            }
        }
    }
}

void render_text_mode(const pc::DisplayView& d, Image& out) {
    static thread_local TextFrame frame;
    prepare_text_frame(d, frame);
    const PictureSize size = picture_size(d.mode());
    out.resize(size.width, size.height);
    draw_text_rows(frame, 0, frame.rows, out);
}

}  // namespace host
