#include "host/render/display_watch.h"

#include <algorithm>
#include <cstring>

#include "host/render/render_modes.h"

namespace host {
namespace {

// The bytes the picture is made of: the text page or the visible page.
std::pair<const std::uint8_t*, std::size_t> picture_bytes(const pc::DisplayView& d) {
    const pc::VideoModeInfo& mode = d.mode();
    if (mode.text) {
        const int cells = std::clamp(mode.columns, 1, kMaxColumns) * std::clamp(mode.rows, 1, kMaxRows);
        return {d.text_cells(), std::size_t(cells) * 2};
    }
    return {d.visible_page(), d.page_size()};
}

bool any_blinking(const std::uint8_t* cells, std::size_t bytes) {
    for (std::size_t i = 1; i < bytes; i += 2)
        if (cells[i] & 0x80) return true;
    return false;
}

}  // namespace

bool DisplayWatch::changed(const pc::DisplayView& d) {
    const auto [bytes, size] = picture_bytes(d);

    State s;
    s.mode = d.mode().number;
    s.display_on = d.display_on();
    s.blink = d.blink();
    s.overscan = d.overscan();
    s.cursor_start = d.cursor_start();
    s.cursor_end = d.cursor_end();
    s.cursor_col = std::uint8_t(d.cursor_col());
    s.cursor_row = std::uint8_t(d.cursor_row());
    s.page = bytes;
    s.palette = d.palette();
    s.dac = d.dac();
    s.pointer = d.pointer_visible();
    if (s.pointer) {
        s.pointer_x = d.pointer_x();
        s.pointer_y = d.pointer_y();
        s.screen_mask = d.text_screen_mask();
        s.cursor_mask = d.text_cursor_mask();
        const pc::PointerShape& shape = d.pointer_shape();
        s.shape_screen = shape.screen_mask;
        s.shape_cursor = shape.cursor_mask;
        s.hot_x = shape.hot_x;
        s.hot_y = shape.hot_y;
    }
    // The picture changes by itself each time the cursor or the blinking
    // characters change phase: 8 frames shown, 8 hidden for the cursor, 16
    // and 16 for the characters.
    int phase_frames = 0;
    if (d.text_mode() && d.display_on()) {
        const pc::VideoModeInfo& mode = d.mode();
        const bool cursor_shows = cursor_phase_ && cursor_lines(d.cursor_start(), d.cursor_end()).visible &&
                                  d.cursor_col() < mode.columns && d.cursor_row() < mode.rows;
        if (cursor_shows)
            phase_frames = 8;
        else if (d.blink() && any_blinking(bytes, size))
            phase_frames = 16;
    }
    const std::uint64_t frame = d.frame();
    s.phase = phase_frames ? frame / phase_frames : 0;
    next_change_ = phase_frames ? d.frame_start((s.phase + 1) * phase_frames) : pc::kNever;

    bool same_memory;
    if (!d.text_mode() && d.writes_marked()) {
        same_memory = same_page(d);
    } else {
        same_memory = valid_ && memory_.size() == size && std::memcmp(memory_.data(), bytes, size) == 0;
        if (!same_memory) memory_.assign(bytes, bytes + size);
    }
    if (valid_ && same_memory && s == state_) return false;
    state_ = s;
    valid_ = true;
    return true;
}

bool DisplayWatch::same_page(const pc::DisplayView& d) {
    const pc::PageMarks& marks = d.visible_marks();
    const pc::PageMarks::Seen was = seen_;
    seen_ = marks.look();
    const std::uint8_t* page = d.visible_page();
    const std::size_t size = d.page_size(), width = std::size_t(d.mode().width);
    if (!valid_ || memory_.size() != size || !marks.same_page(was)) {
        memory_.assign(page, page + size);
        return false;
    }
    if (marks.unchanged_since(was)) return true;
    bool same = true;
    for (int y = marks.next_written(0, was); y < marks.rows(); y = marks.next_written(y + 1, was)) {
        const std::size_t at = std::size_t(y) * width;
        if (std::memcmp(&memory_[at], page + at, width) == 0) continue;
        std::memcpy(&memory_[at], page + at, width);
        same = false;
    }
    return same;
}

}  // namespace host
