#include "host/render/incremental_renderer.h"

#include <algorithm>
#include <cstring>

#include "host/render/console_font.h"
#include "host/render/renderer.h"

namespace host {
namespace {

bool same_layout(const TextFrame& a, const TextFrame& b) {
    return a.cols == b.cols && a.rows == b.rows && a.scale == b.scale && a.colour == b.colour &&
           a.background_mask == b.background_mask;
}

bool has_blinking(const TextFrame& f, int row) {
    for (int c = 0; c < f.cols; ++c)
        if (f.cells[row * f.cols + c] & 0x8000) return true;
    return false;
}

}  // namespace

LineRange IncrementalRenderer::render(const pc::DisplayView& d, Image& out) {
    if (!d.display_on()) {
        render_screen(d, out);
        invalidate();
        return {0, out.height};
    }
    if (d.text_mode()) {
        graphics_valid_ = false;
        return render_text(d, out);
    }
    valid_ = false;
    return render_graphics(d, out);
}

LineRange IncrementalRenderer::render_graphics(const pc::DisplayView& d, Image& out) {
    GraphicsFrame cur;
    prepare_graphics_frame(d, cur);
    const std::size_t size = std::size_t(cur.width) * cur.height;
    const GraphicsFrame& prev = graphics_;
    if (!graphics_valid_ || out.width != cur.width || out.height != cur.height || page_.size() != size ||
        cur.page != prev.page || cur.lut != prev.lut || cur.colour_mask != prev.colour_mask) {
        out.resize(cur.width, cur.height);
        draw_graphics_lines(d, cur, 0, cur.height, out);
        page_.assign(cur.page, cur.page + size);
        graphics_ = cur;
        graphics_valid_ = true;
        return {0, cur.height};
    }
    // The pointer's lines, where it is and where it was, are drawn again
    // whenever it shows (its shape or position may have changed).
    auto under_pointer = [](const GraphicsFrame& f, int y) {
        return f.pointer && y >= f.pointer_top && y < f.pointer_top + 16;
    };
    int first = cur.height, end = 0;
    for (int y = 0; y < cur.height;) {
        const std::size_t at = std::size_t(y) * cur.width;
        const bool dirty = std::memcmp(cur.page + at, &page_[at], std::size_t(cur.width)) != 0 ||
                           under_pointer(cur, y) || under_pointer(prev, y);
        if (!dirty) {
            ++y;
            continue;
        }
        int run_end = y + 1;
        while (run_end < cur.height) {
            const std::size_t a = std::size_t(run_end) * cur.width;
            if (std::memcmp(cur.page + a, &page_[a], std::size_t(cur.width)) == 0 && !under_pointer(cur, run_end) &&
                !under_pointer(prev, run_end))
                break;
            ++run_end;
        }
        draw_graphics_lines(d, cur, y, run_end, out);
        std::memcpy(&page_[at], cur.page + at, std::size_t(run_end - y) * cur.width);
        first = std::min(first, y);
        end = run_end;
        y = run_end;
    }
    graphics_ = cur;
    if (first >= end) return {};
    return {first, end};
}

LineRange IncrementalRenderer::render_text(const pc::DisplayView& d, Image& out) {
    const TextFrame& prev = frames_[last_];
    TextFrame& cur = frames_[last_ ^ 1];
    prepare_text_frame(d, cur);
    const PictureSize size = picture_size(d.mode());
    const bool all = !valid_ || out.width != size.width || out.height != size.height || !same_layout(prev, cur);
    out.resize(size.width, size.height);

    const bool blink_flipped = cur.blinked_off != prev.blinked_off;
    const bool cursor_moved =
        !(cur.cursor == prev.cursor) || cur.cursor_col != prev.cursor_col || cur.cursor_row != prev.cursor_row;
    int first = cur.rows, end = 0;
    for (int row = 0; row < cur.rows; ++row) {
        const std::size_t at = std::size_t(row) * cur.cols;
        const bool dirty =
            all || std::memcmp(&cur.cells[at], &prev.cells[at], std::size_t(cur.cols) * sizeof cur.cells[0]) != 0 ||
            (blink_flipped && has_blinking(cur, row)) ||
            (cursor_moved && ((cur.cursor.visible && row == cur.cursor_row) ||
                              (prev.cursor.visible && row == prev.cursor_row)));
        if (!dirty) continue;
        draw_text_rows(cur, row, row + 1, out);
        first = std::min(first, row);
        end = row + 1;
    }
    last_ ^= 1;
    valid_ = true;
    if (first >= end) return {};
    return {first * kGlyphHeight, end * kGlyphHeight};
}

}  // namespace host
