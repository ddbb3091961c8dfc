#include "host/render/display_watch.h"

#include <algorithm>
#include <cstring>

#include "host/render/render_modes.h"

namespace host {
namespace {

// The bytes the picture is made of: the text page or the visible page.
std::pair<const std::uint8_t*, std::size_t> picture_bytes(const pc::Machine& m) {
    const pc::VideoModeInfo& mode = m.vga.mode();
    if (mode.text) {
        const int cells = std::clamp(mode.columns, 1, kMaxColumns) * std::clamp(mode.rows, 1, kMaxRows);
        return {m.memory.text_screen(), std::size_t(cells) * 2};
    }
    const int page = m.vga.visual_page >= 0 && m.vga.visual_page < mode.pages ? m.vga.visual_page : 0;
    return {m.vga.page(page), m.vga.page_size()};
}

bool any_blinking(const std::uint8_t* cells, std::size_t bytes) {
    for (std::size_t i = 1; i < bytes; i += 2)
        if (cells[i] & 0x80) return true;
    return false;
}

}  // namespace

bool DisplayWatch::changed(const pc::Machine& m) {
    const auto [bytes, size] = picture_bytes(m);
    const pc::Vga& vga = m.vga;

    State s;
    s.mode = vga.mode().number;
    s.display_on = vga.display_on;
    s.blink = vga.blink;
    s.overscan = vga.overscan;
    s.cursor_start = vga.cursor_start;
    s.cursor_end = vga.cursor_end;
    s.cursor_col = m.memory.bda_byte(pc::bda::kCursorPos);
    s.cursor_row = m.memory.bda_byte(pc::bda::kCursorPos + 1);
    s.visual_page = vga.visual_page;
    s.palette = vga.palette;
    s.dac = vga.dac;
    s.pointer = m.mouse.pointer_visible();
    if (s.pointer) {
        s.pointer_x = m.mouse.x();
        s.pointer_y = m.mouse.y();
        s.screen_mask = m.mouse.text_screen_mask();
        s.cursor_mask = m.mouse.text_cursor_mask();
        const pc::PointerShape& shape = m.mouse.graphics_shape();
        s.shape_screen = shape.screen_mask;
        s.shape_cursor = shape.cursor_mask;
        s.hot_x = shape.hot_x;
        s.hot_y = shape.hot_y;
    }
    if (vga.text_mode() && vga.display_on) {
        const std::uint64_t frame = vga.frame(m.now());
        if (cursor_lines(vga.cursor_start, vga.cursor_end).visible)
            s.phase = frame / 8;
        else if (vga.blink && any_blinking(bytes, size))
            s.phase = frame / 16;
    }

    const bool same_memory = valid_ && memory_.size() == size && std::memcmp(memory_.data(), bytes, size) == 0;
    if (valid_ && same_memory && s == state_) return false;
    state_ = s;
    if (!same_memory) memory_.assign(bytes, bytes + size);
    valid_ = true;
    return true;
}

}  // namespace host
