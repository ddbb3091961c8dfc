// Circles, ellipses and their arcs, filled ellipses and pie slices.
//
// Outlines come from the integer midpoint algorithm over the first
// quadrant, mirrored into the other three, so every figure is symmetric
// about both of its axes. Angles are degrees counter-clockwise from three
// o'clock, measured on the ellipse (the angle of the circle it is a
// squashed copy of); an end angle below the start angle wraps through 0.
//
// Whether an arc holds a point is decided by the point's angle as atan2
// gives it. That angle changes monotonically along each quarter of an
// outline and along each row of a wedge, so the points on either side of
// the arc's ends are found by which side of the end's ray they lie on: a
// cross product, exact for every point not within a hair of the ray, and
// atan2 itself for those few.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "bgi/ellipse_quadrant.h"
#include "bgi/raster.h"

namespace {

using bgi::HalfWidths;
using bgi::quadrant;
using bgi::QuadrantPoints;

constexpr int kMaxRadius = 32767;
constexpr double kPi = 3.14159265358979323846;

// cos and sin of whole degrees as std::cos and std::sin give them, with
// the angles of 0 to 360 looked up.
struct DegreeTable {
    std::array<double, 361> cos, sin;
    DegreeTable() {
        for (int d = 0; d <= 360; ++d) {
            cos[std::size_t(d)] = std::cos(d * kPi / 180);
            sin[std::size_t(d)] = std::sin(d * kPi / 180);
        }
    }
};
const DegreeTable& degree_table() {
    static const DegreeTable table;
    return table;
}
double cos_degrees(int d) { return d >= 0 && d <= 360 ? degree_table().cos[std::size_t(d)] : std::cos(d * kPi / 180); }
double sin_degrees(int d) { return d >= 0 && d <= 360 ? degree_table().sin[std::size_t(d)] : std::sin(d * kPi / 180); }

// The angle in [0, 360) of the point (dx, dy up) of an rx by ry ellipse.
double angle_of(int dx, int dy, int rx, int ry) {
    double a = std::atan2(double(dy) * std::max(rx, 1), double(dx) * std::max(ry, 1)) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

// The angle span of an arc: start in [0, 360), end in [start, start + 360]
// (whole degrees). An angle a in [0, 360) is in it when a >= start and
// a <= end, or when a + 360 <= end (a + 360 >= start always holds).
class Span {
public:
    Span(int stangle, int endangle) {
        start_ = ((stangle % 360) + 360) % 360;
        std::int64_t end = std::int64_t(endangle) - (std::int64_t(stangle) - start_);
        if (end < start_) end += (start_ - end + 359) / 360 * 360;
        full_ = end - start_ >= 360;
        end_ = full_ ? start_ + 360 : int(end);
    }
    bool full() const { return full_; }

    // The three comparisons that decide it, 0: a >= start, 1: a <= end,
    // 2: a + 360 <= end; each changes where a crosses its threshold.
    static constexpr int kComparisons = 3;
    bool holds(int c, double a) const {
        return c == 0 ? a >= start_ : c == 1 ? a <= end_ : a + 360 <= end_;
    }
    int threshold(int c) const { return c == 0 ? start_ : c == 1 ? end_ : end_ - 360; }
    // Comparison c holds of angles above its threshold (else below).
    static bool above(int c) { return c == 0; }
    bool from(const bool held[kComparisons]) const { return full_ || (held[0] && held[1]) || held[2]; }
    bool contains(double a) const {
        const bool held[kComparisons] = {holds(0, a), holds(1, a), holds(2, a)};
        return from(held);
    }

private:
    int start_, end_;
    bool full_;
};

// Which side of a span's comparison the points of an rx by ry ellipse lie,
// over a region of angles where only those comparisons whose threshold is
// strictly inside it can change (a half plane or a quarter, its axis points
// left out): the others hold or not all over it.
class Sides {
public:
    Sides(const Span& span, int rx, int ry, int low, int high) : span_(span), rx_(rx), ry_(ry) {
        for (int c = 0; c < Span::kComparisons; ++c) {
            const int t = span.threshold(c);
            crossing_[c] = !span.full() && t > low && t < high;
            constant_[c] = span.holds(c, (low + high) / 2.0);
            cos_[c] = cos_degrees(t);
            sin_[c] = sin_degrees(t);
        }
    }
    bool crosses(int c) const { return crossing_[c]; }
    bool constant(int c) const { return constant_[c]; }
    // Comparison c of the point's angle as atan2 gives it: by the cross
    // product of the point with the threshold's ray, unless the point lies
    // within a hair of the ray (1e-10 of its distance: the angle atan2
    // gives is within 1e-14 of the true one).
    bool holds(int c, int dx, int dy) const {
        const double x = double(dx) * std::max(ry_, 1), y = double(dy) * std::max(rx_, 1);
        const double f = y * cos_[c] - x * sin_[c];
        if (std::abs(f) <= 1e-10 * (std::abs(x) + std::abs(y))) return span_.holds(c, angle_of(dx, dy, rx_, ry_));
        return (f > 0) == Span::above(c);
    }
    double cos(int c) const { return cos_[c]; }
    double sin(int c) const { return sin_[c]; }

private:
    const Span& span_;
    int rx_, ry_;
    bool crossing_[Span::kComparisons], constant_[Span::kComparisons];
    double cos_[Span::kComparisons], sin_[Span::kComparisons];
};

// Pixels of one colour, within the clip unless the figure is known to be
// inside it. The rows are marked by the caller.
template <bool Clipped>
struct Pen {
    const bgi::Surface& s;
    std::uint8_t color;
    void operator()(int x, int y) const {
        if (Clipped && !s.inside(x, y)) return;
        s.row(y)[x] = color;
    }
};

// The whole outline: every quadrant point in all four of its places (an
// axis point twice over in the same place). A function of its own, so that
// its loop has the registers to itself whatever its caller holds (inlined
// beside the partial outline's buffers, circles were 4% slower).
template <bool Clipped>
[[gnu::noinline]] void full_outline(const Pen<Clipped>& pen, int cx, int cy, int rx, int ry) {
    quadrant(rx, ry, [&](int dx, int dy) {
        pen(cx + dx, cy - dy);
        pen(cx - dx, cy - dy);
        pen(cx - dx, cy + dy);
        pen(cx + dx, cy + dy);
    });
}

// One quarter of an arc: the quadrant points from `first` to before `end`
// mirrored by (sx, sy), those the span holds.
template <bool Clipped>
void arc_quarter(const Pen<Clipped>& pen, int cx, int cy, int rx, int ry, const Span& span,
                 const QuadrantPoints& points, std::size_t first, std::size_t end, int sx, int sy) {
    if (first >= end) return;
    auto plot = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) pen(cx + sx * points[i].dx, cy - sy * points[i].dy);
    };
    // The points on the axes, by their angles themselves; between them the
    // points inside the quarter, dx and dy both above 0.
    std::size_t lo = first, hi = end;
    while (lo < hi && (points[lo].dx == 0 || points[lo].dy == 0)) {
        if (span.contains(angle_of(sx * points[lo].dx, sy * points[lo].dy, rx, ry))) plot(lo, lo + 1);
        ++lo;
    }
    while (hi > lo && (points[hi - 1].dx == 0 || points[hi - 1].dy == 0)) {
        if (span.contains(angle_of(sx * points[hi - 1].dx, sy * points[hi - 1].dy, rx, ry))) plot(hi - 1, hi);
        --hi;
    }
    if (lo >= hi) return;
    // The quarter's angles, counter-clockwise from three o'clock. Along it
    // each comparison whose threshold is inside changes at most once.
    const int low = sy > 0 ? (sx > 0 ? 0 : 90) : (sx > 0 ? 270 : 180);
    const Sides sides(span, rx, ry, low, low + 90);
    bool first_held[Span::kComparisons], last_held[Span::kComparisons];
    std::size_t change[Span::kComparisons];
    for (int c = 0; c < Span::kComparisons; ++c) {
        auto held_at = [&](std::size_t i) { return sides.holds(c, sx * points[i].dx, sy * points[i].dy); };
        change[c] = hi;
        first_held[c] = last_held[c] = sides.constant(c);
        if (!sides.crosses(c)) continue;
        first_held[c] = held_at(lo);
        last_held[c] = held_at(hi - 1);
        if (first_held[c] == last_held[c]) continue;
        std::size_t below = lo, above = hi - 1;  // held_at(below) is first_held[c], held_at(above) is not
        while (above - below > 1) {
            const std::size_t mid = below + (above - below) / 2;
            (held_at(mid) == first_held[c] ? below : above) = mid;
        }
        change[c] = above;
    }
    for (std::size_t i = lo; i < hi;) {
        std::size_t next = hi;
        bool held[Span::kComparisons];
        for (int c = 0; c < Span::kComparisons; ++c) {
            held[c] = i >= change[c] ? last_held[c] : first_held[c];
            if (change[c] > i) next = std::min(next, change[c]);
        }
        if (span.from(held)) plot(i, next);
        i = next;
    }
}

template <bool Clipped>
void partial_outline(const Pen<Clipped>& pen, int cx, int cy, int rx, int ry, const Span& span) {
    const QuadrantPoints points(rx, ry);
    // dx > 0 from `right` on, dy > 0 before `up_end`: the mirror images
    // left and below leave out the axis points the first quarter has.
    std::size_t right = 0, up_end = points.size();
    while (right < points.size() && points[right].dx == 0) ++right;
    while (up_end > 0 && points[up_end - 1].dy == 0) --up_end;
    arc_quarter(pen, cx, cy, rx, ry, span, points, 0, points.size(), 1, 1);
    arc_quarter(pen, cx, cy, rx, ry, span, points, right, points.size(), -1, 1);
    arc_quarter(pen, cx, cy, rx, ry, span, points, right, std::max(right, up_end), -1, -1);
    arc_quarter(pen, cx, cy, rx, ry, span, points, 0, up_end, 1, -1);
}

template <bool Clipped>
void outline_with(const bgi::Surface& s, int cx, int cy, int rx, int ry, const Span& span, std::uint8_t color) {
    const Pen<Clipped> pen{s, color};
    if (span.full())
        full_outline(pen, cx, cy, rx, ry);
    else
        partial_outline(pen, cx, cy, rx, ry, span);
}

void outline(const bgi::Surface& s, int cx, int cy, int rx, int ry, const Span& span, std::uint8_t color) {
    s.mark(std::int64_t(cy) - ry, std::int64_t(cy) + ry);
    const bool inside = s.inside(std::int64_t(cx) - rx, std::int64_t(cy) - ry) &&
                        s.inside(std::int64_t(cx) + rx, std::int64_t(cy) + ry);
    if (inside)
        outline_with<false>(s, cx, cy, rx, ry, span, color);
    else
        outline_with<true>(s, cx, cy, rx, ry, span, color);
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
    const Span span(stangle, endangle);
    st.arc.x = x;
    st.arc.y = y;
    st.arc.xstart = offset(x, std::lround(rx * cos_degrees(stangle)));
    st.arc.ystart = offset(y, -std::lround(ry * sin_degrees(stangle)));
    st.arc.xend = offset(x, std::lround(rx * cos_degrees(endangle)));
    st.arc.yend = offset(y, -std::lround(ry * sin_degrees(endangle)));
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

void fill_row(const bgi::Surface& s, int y, int x1, int x2) {
    if (y < s.clip_top || y > s.clip_bottom) return;
    x1 = std::max(x1, s.clip_left);
    x2 = std::min(x2, s.clip_right);
    if (x1 <= x2) bgi::fill_span(s, y, x1, x2);
}

// The pixels dx = lo..hi of row dy (not 0) of a wedge that its span holds,
// filled. Along the row the angle falls (above the centre) or rises
// (below): each comparison that crosses the row changes once, at most a
// pixel away from where the threshold's ray meets the row.
void wedge_row(const bgi::Surface& s, int cx, int py, int dy, int lo, int hi, const Span& span, const Sides& sides,
               int rx, int ry) {
    const bool upper = dy > 0;
    // From dx = `change[c]` on, comparison c is `right[c]`; before, !right[c].
    std::int64_t change[Span::kComparisons];
    bool right[Span::kComparisons];
    for (int c = 0; c < Span::kComparisons; ++c) {
        right[c] = sides.constant(c);
        change[c] = lo;
        if (!sides.crosses(c)) continue;
        // Right of the ray the angle is below its threshold above the
        // centre, above it below the centre.
        right[c] = Span::above(c) != upper;
        const double ray_x = double(dy) * std::max(rx, 1) * sides.cos(c) / (std::max(ry, 1) * sides.sin(c));
        if (ray_x < lo - 2.0) continue;
        if (ray_x > hi + 2.0) {
            change[c] = std::int64_t(hi) + 1;
            continue;
        }
        // Pixels a whole pixel or more from the ray are on its side for
        // certain: the change is at floor(ray_x), one after, or two after.
        const std::int64_t near = std::int64_t(std::floor(ray_x));
        std::int64_t at = near;
        while (at < near + 2 && sides.holds(c, int(at), dy) != right[c]) ++at;
        change[c] = at;
    }
    std::int64_t x = lo;
    while (x <= hi) {
        std::int64_t next = std::int64_t(hi) + 1;
        bool held[Span::kComparisons];
        for (int c = 0; c < Span::kComparisons; ++c) {
            held[c] = x >= change[c] ? right[c] : !right[c];
            if (change[c] > x) next = std::min(next, change[c]);
        }
        if (span.from(held)) bgi::fill_span(s, py, cx + int(x), cx + int(next - 1));
        x = next;
    }
}

// A filled wedge: the pixels of the ellipse whose angle the span holds, in
// the fill pattern; then its outline arc and radii in the colour in force.
void wedge(int x, int y, int stangle, int endangle, int rx, int ry) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    const bgi::State& st = bgi::state();
    rx = std::clamp(rx, 0, kMaxRadius);
    ry = std::clamp(ry, 0, kMaxRadius);
    const Span span(stangle, endangle);
    int cx = s.screen_x(x), cy = s.screen_y(y);
    const HalfWidths w(rx, ry);
    s.mark(std::int64_t(cy) - ry, std::int64_t(cy) + ry);
    const Sides upper(span, rx, ry, 0, 180), lower(span, rx, ry, 180, 360);
    // The centre row: the angle is 180 left of the centre, 0 from it on.
    const bool left_in = span.contains(angle_of(-1, 0, rx, ry)), centre_in = span.contains(angle_of(0, 0, rx, ry));
    const std::int64_t top = std::max<std::int64_t>(std::int64_t(cy) - ry, s.clip_top);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(cy) + ry, s.clip_bottom);
    for (std::int64_t py = top; py <= bottom; ++py) {
        const int dy = int(cy - py);
        const int half = w[std::size_t(std::abs(dy))];
        const int lo = int(std::max<std::int64_t>(-half, std::int64_t(s.clip_left) - cx));
        const int hi = int(std::min<std::int64_t>(half, std::int64_t(s.clip_right) - cx));
        if (lo > hi) continue;
        if (dy != 0) {
            wedge_row(s, cx, int(py), dy, lo, hi, span, dy > 0 ? upper : lower, rx, ry);
            continue;
        }
        if (left_in && lo < 0) bgi::fill_span(s, int(py), cx + lo, cx + std::min(hi, -1));
        if (centre_in && hi >= 0) bgi::fill_span(s, int(py), cx + std::max(lo, 0), cx + hi);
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
    const HalfWidths w(rx, ry);
    for (int dy = 0; dy <= ry; ++dy) {
        fill_row(s, cy - dy, cx - w[std::size_t(dy)], cx + w[std::size_t(dy)]);
        if (dy) fill_row(s, cy + dy, cx - w[std::size_t(dy)], cx + w[std::size_t(dy)]);
    }
    const bgi::State& st = bgi::state();
    outline(s, cx, cy, rx, ry, Span(0, 360), std::uint8_t(st.color & s.mask));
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
