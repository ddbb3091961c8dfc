// Filled rectangles: bar and bar3d.
#include <algorithm>

#include "bgi/raster.h"

namespace bgi {

void fill_rect(const Surface& s, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, s.clip_left);
    right = std::min(right, s.clip_right);
    top = std::max(top, s.clip_top);
    bottom = std::min(bottom, s.clip_bottom);
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) fill_span(s, y, left, right);
}

}  // namespace bgi

void bar(int left, int top, int right, int bottom) {
    bgi::Surface s;
    if (bgi::surface(s)) bgi::fill_rect(s, left + s.org_x, top + s.org_y, right + s.org_x, bottom + s.org_y);
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    int l = left + s.org_x, t = top + s.org_y, r = right + s.org_x, b = bottom + s.org_y;
    bgi::fill_rect(s, l, t, r, b);
    bgi::styled_rectangle(s, l, t, r, b);
    if (depth == 0) return;
    // The side face, and the top face when asked for: receding up and right.
    bgi::styled_line(s, r, b, r + depth, b - depth);
    bgi::styled_line(s, r + depth, b - depth, r + depth, t - depth);
    if (topflag) {
        bgi::styled_line(s, r, t, r + depth, t - depth);
        bgi::styled_line(s, r + depth, t - depth, l + depth, t - depth);
        bgi::styled_line(s, l + depth, t - depth, l, t);
    }
}
