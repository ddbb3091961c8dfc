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

// Columns [first, end) of a text row that are to be drawn again.
struct Columns {
    int first, end;
    void add(int c) { add(c, c + 1); }
    void add(int from, int to) {
        first = std::min(first, from);
        end = std::max(end, to);
    }
};

void add_differing(const TextFrame& a, const TextFrame& b, int row, Columns& cols) {
    const std::uint16_t* x = &a.cells[std::size_t(row) * a.cols];
    const std::uint16_t* y = &b.cells[std::size_t(row) * a.cols];
    if (std::memcmp(x, y, std::size_t(a.cols) * sizeof *x) == 0) return;
    int first = 0, last = a.cols - 1;
    while (x[first] == y[first]) ++first;
    while (x[last] == y[last]) --last;
    cols.add(first, last + 1);
}

void add_blinking(const TextFrame& f, int row, Columns& cols) {
    const std::uint16_t* x = &f.cells[std::size_t(row) * f.cols];
    for (int c = 0; c < f.cols; ++c)
        if (x[c] & 0x8000) cols.add(c);
}

}  // namespace

ChangedArea IncrementalRenderer::render(const pc::DisplayView& d, Image& out) {
    if (!d.display_on()) {
        render_screen(d, out);
        invalidate();
        return {0, out.height, 0, out.width};
    }
    if (d.text_mode()) {
        graphics_valid_ = false;
        return render_text(d, out);
    }
    valid_ = false;
    return render_graphics(d, out);
}

ChangedArea IncrementalRenderer::render_graphics(const pc::DisplayView& d, Image& out) {
    GraphicsFrame cur;
    prepare_graphics_frame(d, colours_, cur);
    const std::size_t size = std::size_t(cur.width) * cur.height;
    const GraphicsFrame& prev = graphics_;
    const pc::PageMarks& marks = d.visible_marks();
    const bool marked = d.writes_marked();
    if (!graphics_valid_ || out.width != cur.width || out.height != cur.height || page_.size() != size ||
        cur.page != prev.page || cur.colours_version != prev.colours_version || (marked && !marks.same_page(seen_)))
        return render_all_graphics(cur, marks, out);
    const bool pointer_moved = !cur.same_pointer(prev);
    if (marked && marks.unchanged_since(seen_) && !pointer_moved) return {};
    // Nearly every line written: comparing them first would cost more than
    // it could save.
    if (marked && written_lines(marks, cur.height) > cur.height - cur.height / 8)
        return render_all_graphics(cur, marks, out);

    // Lines written since the last frame (or, unmarked, any line) that
    // differ from what was drawn; the pointer's old and new lines when it
    // changed.
    redraw_.assign(std::size_t(cur.height), 0);
    if (!marked) {
        for (int y = 0; y < cur.height; ++y) compare_line(cur, y);
    } else {
        for (int y = marks.next_written(0, seen_); y < cur.height; y = marks.next_written(y + 1, seen_))
            compare_line(cur, y);
    }
    seen_ = marks.look();
    if (pointer_moved) {
        const GraphicsFrame* both[] = {&prev, &cur};
        for (const GraphicsFrame* f : both)
            for (int y = std::max(f->pointer_top, 0); f->pointer && y < std::min(f->pointer_top + 16, cur.height); ++y)
                redraw_[std::size_t(y)] = 1;
    }
    graphics_ = cur;

    int first = cur.height, end = 0;
    for (int y = 0; y < cur.height;) {
        if (!redraw_[std::size_t(y)]) {
            ++y;
            continue;
        }
        int run_end = y + 1;
        while (run_end < cur.height && redraw_[std::size_t(run_end)]) ++run_end;
        draw_graphics_lines(cur, y, run_end, out);
        first = std::min(first, y);
        end = run_end;
        y = run_end;
    }
    if (first >= end) return {};
    return {first, end, 0, cur.width};
}

ChangedArea IncrementalRenderer::render_all_graphics(const GraphicsFrame& cur, const pc::PageMarks& marks, Image& out) {
    out.resize(cur.width, cur.height);
    draw_graphics_lines(cur, 0, cur.height, out);
    page_.assign(cur.page, cur.page + std::size_t(cur.width) * cur.height);
    graphics_ = cur;
    seen_ = marks.look();
    graphics_valid_ = true;
    return {0, cur.height, 0, cur.width};
}

int IncrementalRenderer::written_lines(const pc::PageMarks& marks, int height) const {
    int n = 0;
    for (int y = marks.next_written(0, seen_); y < height; y = marks.next_written(y + 1, seen_)) ++n;
    return n;
}

void IncrementalRenderer::compare_line(const GraphicsFrame& f, int y) {
    const std::size_t at = std::size_t(y) * f.width;
    if (std::memcmp(f.page + at, &page_[at], std::size_t(f.width)) == 0) return;
    std::memcpy(&page_[at], f.page + at, std::size_t(f.width));
    redraw_[std::size_t(y)] = 1;
}

ChangedArea IncrementalRenderer::render_text(const pc::DisplayView& d, Image& out) {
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
    Columns area{cur.cols, 0};
    for (int row = 0; row < cur.rows; ++row) {
        Columns cols{cur.cols, 0};
        if (all) {
            cols.add(0, cur.cols);
        } else {
            add_differing(cur, prev, row, cols);
            if (blink_flipped) add_blinking(cur, row, cols);
            if (cursor_moved) {
                if (cur.cursor.visible && row == cur.cursor_row) cols.add(cur.cursor_col);
                if (prev.cursor.visible && row == prev.cursor_row) cols.add(prev.cursor_col);
            }
        }
        if (cols.first >= cols.end) continue;
        draw_text_rows(cur, row, row + 1, out, cols.first, cols.end);
        first = std::min(first, row);
        end = row + 1;
        area.add(cols.first, cols.end);
    }
    last_ ^= 1;
    valid_ = true;
    if (first >= end) return {};
    const int cell = cur.cell_width();
    return {first * kGlyphHeight, end * kGlyphHeight, area.first * cell, area.end * cell};
}

}  // namespace host
