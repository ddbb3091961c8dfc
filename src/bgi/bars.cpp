// Filled rectangles: bar and bar3d.
#include <algorithm>
#include <cstring>

#include "bgi/raster.h"

namespace bgi {

void fill_rect(const Surface& s, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, s.clip_left);
    right = std::min(right, s.clip_right);
    top = std::max(top, s.clip_top);
    bottom = std::min(bottom, s.clip_bottom);
    if (left > right || top > bottom) return;
    s.mark(top, bottom);
    const State& st = state();
    if (st.fill_solid && left == 0 && right == s.width - 1) {
        // Whole rows are one run of memory.
        std::memset(s.row(top), st.fill_value, std::size_t(bottom - top + 1) * std::size_t(s.width));
        return;
    }
    for (int y = top; y <= bottom; ++y) fill_span(s, y, left, right);
}

}  // namespace bgi

void bar(int left, int top, int right, int bottom) {
    bgi::Surface s;
    if (bgi::surface(s)) bgi::fill_rect(s, s.screen_x(left), s.screen_y(top), s.screen_x(right), s.screen_y(bottom));
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    std::int64_t l = s.screen_x(left), t = s.screen_y(top), r = s.screen_x(right), b = s.screen_y(bottom);
    std::int64_t d = bgi::Surface::far_clamp(depth);
    bgi::fill_rect(s, int(l), int(t), int(r), int(b));
    bgi::styled_rectangle(s, l, t, r, b);
    if (d == 0) return;
    // The side face, and the top face when asked for: receding up and right.
    bgi::styled_line(s, r, b, r + d, b - d);
    bgi::styled_line(s, r + d, b - d, r + d, t - d);
    if (topflag) {
        bgi::styled_line(s, r, t, r + d, t - d);
        bgi::styled_line(s, r + d, t - d, l + d, t - d);
        bgi::styled_line(s, l + d, t - d, l, t);
    }
}
