// Circles, ellipses and their arcs, filled ellipses and pie slices.
//
// Outlines come from the integer midpoint algorithm over the first
// quadrant, mirrored into the other three, so every figure is symmetric
// about both of its axes. Angles are degrees counter-clockwise from three
// o'clock, measured on the ellipse (the angle of the circle it is a
// squashed copy of); an end angle below the start angle wraps through 0.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bgi/raster.h"

namespace {

constexpr int kMaxRadius = 32767;
constexpr double kPi = 3.14159265358979323846;

// Calls emit(dx, dy) for each outline point of the quadrant dx >= 0,
// dy >= 0 (dy up), from (0, ry) to (rx, 0), each once.
template <typename Emit>
void quadrant(int rx, int ry, Emit&& emit) {
    if (ry == 0) {
        for (int x = 0; x <= rx; ++x) emit(x, 0);
        return;
    }
    const std::int64_t a2 = std::int64_t(rx) * rx, b2 = std::int64_t(ry) * ry;
    std::int64_t x = 0, y = ry;
    std::int64_t px = 0, py = 2 * a2 * y;
    // Decision values are kept four times over, so they stay whole.
    std::int64_t p = 4 * b2 - 4 * a2 * ry + a2;
    while (px < py) {
        emit(int(x), int(y));
        ++x;
        px += 2 * b2;
        if (p < 0) {
            p += 4 * (b2 + px);
        } else {
            --y;
            py -= 2 * a2;
            p += 4 * (b2 + px - py);
        }
    }
    p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        emit(int(x), int(y));
        --y;
        py -= 2 * a2;
        if (p > 0) {
            p += 4 * (a2 - py);
        } else {
            ++x;
            px += 2 * b2;
            p += 4 * (a2 - py + px);
        }
    }
}

// The angle span of an arc: start in [0, 360), end in [start, start + 360].
struct Span {
    double start, end;
    bool full;
    bool contains(double a) const { return full || (a >= start && a <= end) || (a + 360 >= start && a + 360 <= end); }
};

Span span_of(int stangle, int endangle) {
    int st = ((stangle % 360) + 360) % 360;
    int en = endangle - (stangle - st);
    while (en < st) en += 360;
    return {double(st), double(en), en - st >= 360};
}

// The angle in [0, 360) of the point (dx, dy up) of an rx by ry ellipse.
double angle_of(int dx, int dy, int rx, int ry) {
    double a = std::atan2(double(dy) * std::max(rx, 1), double(dx) * std::max(ry, 1)) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

// Plots the four mirror images of a quadrant point that the span holds.
void plot_mirrored(const bgi::Surface& s, int cx, int cy, int dx, int dy, int rx, int ry, const Span& span,
                   std::uint8_t color) {
    const int xs[4] = {dx, -dx, -dx, dx}, ys[4] = {dy, dy, -dy, -dy};
    for (int k = 0; k < 4; ++k) {
        if ((k == 1 || k == 2) && dx == 0) continue;  // the axis points once
        if ((k == 2 || k == 3) && dy == 0) continue;
        if (!span.full && !span.contains(angle_of(xs[k], ys[k], rx, ry))) continue;
        bgi::plot(s, cx + xs[k], cy - ys[k], color);
    }
}

void outline(const bgi::Surface& s, int cx, int cy, int rx, int ry, const Span& span, std::uint8_t color) {
    quadrant(rx, ry, [&](int dx, int dy) { plot_mirrored(s, cx, cy, dx, dy, rx, ry, span, color); });
}

// v + d, held within the range of int.
int offset(int v, long d) {
    return int(std::clamp<std::int64_t>(std::int64_t(v) + d, INT32_MIN, INT32_MAX));
}

// An outline in the colour and thickness in force (arcs ignore the line
// style and the write mode), with the arc's ends kept for getarccoords.
void draw_arc(int x, int y, int stangle, int endangle, int rx, int ry) {
    bgi::Surface s;
    bgi::State& st = bgi::state();
    rx = std::clamp(rx, 0, kMaxRadius);
    ry = std::clamp(ry, 0, kMaxRadius);
    Span span = span_of(stangle, endangle);
    st.arc.x = x;
    st.arc.y = y;
    st.arc.xstart = offset(x, std::lround(rx * std::cos(stangle * kPi / 180)));
    st.arc.ystart = offset(y, -std::lround(ry * std::sin(stangle * kPi / 180)));
    st.arc.xend = offset(x, std::lround(rx * std::cos(endangle * kPi / 180)));
    st.arc.yend = offset(y, -std::lround(ry * std::sin(endangle * kPi / 180)));
    if (!bgi::surface(s)) return;
    std::uint8_t color = std::uint8_t(st.color & s.mask);
    int cx = s.screen_x(x), cy = s.screen_y(y);
    outline(s, cx, cy, rx, ry, span, color);
    if (st.thickness == THICK_WIDTH) {
        if (rx > 0 && ry > 0) outline(s, cx, cy, rx - 1, ry - 1, span, color);
        outline(s, cx, cy, std::min(rx + 1, kMaxRadius), std::min(ry + 1, kMaxRadius), span, color);
    }
}

// The y radius of a circle of x radius r on this mode's pixels.
int circle_yradius(int r) {
    const bgi::State& st = bgi::state();
    return int((std::int64_t(r) * st.xasp + st.yasp / 2) / st.yasp);
}

// Half-widths of a filled rx by ry ellipse, row dy = 0..ry (dy up).
const std::vector<int>& half_widths(int rx, int ry) {
    static std::vector<int> w;
    w.assign(std::size_t(ry) + 1, 0);
    quadrant(rx, ry, [&](int dx, int dy) { w[std::size_t(dy)] = std::max(w[std::size_t(dy)], dx); });
    return w;
}

void fill_row(const bgi::Surface& s, int y, int x1, int x2) {
    if (y < s.clip_top || y > s.clip_bottom) return;
    x1 = std::max(x1, s.clip_left);
    x2 = std::min(x2, s.clip_right);
    if (x1 <= x2) bgi::fill_span(s, y, x1, x2);
}

// A filled wedge: the pixels of the ellipse whose angle the span holds, in
// the fill pattern; then its outline arc and radii in the colour in force.
void wedge(int x, int y, int stangle, int endangle, int rx, int ry) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    const bgi::State& st = bgi::state();
    rx = std::clamp(rx, 0, kMaxRadius);
    ry = std::clamp(ry, 0, kMaxRadius);
    Span span = span_of(stangle, endangle);
    int cx = s.screen_x(x), cy = s.screen_y(y);
    const std::vector<int>& w = half_widths(rx, ry);
    s.mark(std::int64_t(cy) - ry, std::int64_t(cy) + ry);
    for (int dy = -ry; dy <= ry; ++dy) {
        int py = cy - dy;
        if (py < s.clip_top || py > s.clip_bottom) continue;
        int half = w[std::size_t(std::abs(dy))];
        for (int dx = -half; dx <= half; ++dx) {
            int px = cx + dx;
            if (px < s.clip_left || px > s.clip_right || !span.contains(angle_of(dx, dy, rx, ry))) continue;
            s.row(py)[px] = st.fill_pixels[py & 7][px & 7];
        }
    }
    draw_arc(x, y, stangle, endangle, rx, ry);
    std::uint8_t color = std::uint8_t(st.color & s.mask);
    bgi::raster_line(s, cx, cy, s.screen_x(st.arc.xstart), s.screen_y(st.arc.ystart), color, 0xFFFF, false);
    bgi::raster_line(s, cx, cy, s.screen_x(st.arc.xend), s.screen_y(st.arc.yend), color, 0xFFFF, false);
}

}  // namespace

void arc(int x, int y, int stangle, int endangle, int radius) {
    draw_arc(x, y, stangle, endangle, radius, circle_yradius(radius));
}

void circle(int x, int y, int radius) {
    draw_arc(x, y, 0, 360, radius, circle_yradius(radius));
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    draw_arc(x, y, stangle, endangle, xradius, yradius);
}

void fillellipse(int x, int y, int xradius, int yradius) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    int rx = std::clamp(xradius, 0, kMaxRadius), ry = std::clamp(yradius, 0, kMaxRadius);
    int cx = s.screen_x(x), cy = s.screen_y(y);
    const std::vector<int>& w = half_widths(rx, ry);
    for (int dy = 0; dy <= ry; ++dy) {
        fill_row(s, cy - dy, cx - w[std::size_t(dy)], cx + w[std::size_t(dy)]);
        if (dy) fill_row(s, cy + dy, cx - w[std::size_t(dy)], cx + w[std::size_t(dy)]);
    }
    const bgi::State& st = bgi::state();
    outline(s, cx, cy, rx, ry, span_of(0, 360), std::uint8_t(st.color & s.mask));
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
    wedge(x, y, stangle, endangle, radius, circle_yradius(radius));
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    wedge(x, y, stangle, endangle, xradius, yradius);
}

void getarccoords(arccoordstype* arccoords) {
    if (arccoords) *arccoords = bgi::state().arc;
}
