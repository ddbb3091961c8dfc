// Lines: the clipped raster line, line styles and thickness, the current
// position, rectangles and polylines.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bgi/raster.h"

namespace bgi {

namespace {

// Clip arithmetic multiplies two 33-bit spans: it needs more than 64 bits.
using wide = __int128;

// The smallest integer not below a / b, for b > 0.
wide ceil_div(wide a, wide b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Walks pixels lo..hi of a line whose major axis advances `major` bytes a
// pixel and whose minor axis advances `minor` bytes more each time the
// error term r (0 <= r < two_n) wraps. The wrap is a sign mask, not a
// branch, so random slopes cost no mispredictions.
template <bool Xor, bool Patterned>
void walk(std::uint8_t* p, std::int64_t lo, std::int64_t hi, std::ptrdiff_t major, std::ptrdiff_t minor,
          std::int64_t r, std::int64_t two_dm, std::int64_t two_n, std::uint8_t color, std::uint16_t pattern) {
    const std::int64_t wrap_step = two_dm - two_n;
    // The address is kept as a number: the step after the last pixel may
    // point off the page.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p);
    for (std::int64_t i = lo; i <= hi; ++i) {
        if (!Patterned || (pattern >> (15 - (i & 15)) & 1)) {
            if constexpr (Xor)
                *reinterpret_cast<std::uint8_t*>(at) ^= color;
            else
                *reinterpret_cast<std::uint8_t*>(at) = color;
        }
        std::int64_t wrapped = r + wrap_step;
        std::int64_t stays = wrapped >> 63;  // all ones when the error does not wrap
        r = wrapped + (two_n & stays);
        at += std::uintptr_t(major + (minor & ~stays));
    }
}

// The same walk with each pixel's minor position computed afresh from its
// step: q(i) = (2*i*dm + half) div 2n, as a multiplication by a reciprocal of
// 2n. Nothing but i is carried from one pixel to the next, so the pixels of
// a line go down the pipeline side by side.
//
// With M = ceil(2^k / 2n), floor(num * M / 2^k) is num div 2n exactly while
// num * 2n < 2^k: the excess of M over 2^k / 2n is below 1, too little to
// carry a quotient past the next whole number. Screen-sized lines use
// k = 40 in 64 bits, longer ones k = 64 in 128.
template <bool Xor, bool Patterned, bool Wide>
void walk_reciprocal(std::uint8_t* p, std::int64_t lo, std::int64_t hi, std::ptrdiff_t major, std::ptrdiff_t minor,
                     std::uint64_t num, std::uint64_t two_dm, std::uint64_t two_n, std::uint8_t color,
                     std::uint16_t pattern) {
    constexpr int k = Wide ? 64 : 40;
    const std::uint64_t inverse = Wide ? ~std::uint64_t(0) / two_n + 1 : ((std::uint64_t(1) << 40) + two_n - 1) / two_n;
    auto quotient = [inverse](std::uint64_t x) {
        if constexpr (Wide)
            return std::uint64_t(static_cast<unsigned __int128>(x) * inverse >> 64);
        else
            return x * inverse >> k;
    };
    // The base is moved back by the first pixel's minor offset (it may then
    // lie off the page, so it is kept as a number), and each pixel's address
    // is the base plus its own two offsets.
    std::uintptr_t base = reinterpret_cast<std::uintptr_t>(p) - std::uintptr_t(std::ptrdiff_t(quotient(num)) * minor);
    // Pixel i is drawn when the pattern's bit 15 - i%16 is set; the bit is
    // brought to the top of `bits` by rotating it one place a pixel.
    std::uint16_t bits = std::uint16_t(pattern << (lo & 15) | pattern >> ((16 - (lo & 15)) & 15));
    for (std::int64_t left = hi - lo + 1; left > 0; --left, num += two_dm, base += std::uintptr_t(major)) {
        auto* at = reinterpret_cast<std::uint8_t*>(base + std::uintptr_t(std::ptrdiff_t(quotient(num)) * minor));
        if (!Patterned || (bits & 0x8000)) {
            if constexpr (Xor)
                *at ^= color;
            else
                *at = color;
        }
        if constexpr (Patterned) bits = std::uint16_t(bits << 1 | bits >> 15);
    }
}

template <bool Wide>
void walk_reciprocal(bool xor_mode, bool patterned, std::uint8_t* p, std::int64_t lo, std::int64_t hi,
                     std::ptrdiff_t major, std::ptrdiff_t minor, std::uint64_t num, std::uint64_t two_dm,
                     std::uint64_t two_n, std::uint8_t color, std::uint16_t pattern) {
    if (xor_mode)
        patterned ? walk_reciprocal<true, true, Wide>(p, lo, hi, major, minor, num, two_dm, two_n, color, pattern)
                  : walk_reciprocal<true, false, Wide>(p, lo, hi, major, minor, num, two_dm, two_n, color, pattern);
    else
        patterned ? walk_reciprocal<false, true, Wide>(p, lo, hi, major, minor, num, two_dm, two_n, color, pattern)
                  : walk_reciprocal<false, false, Wide>(p, lo, hi, major, minor, num, two_dm, two_n, color, pattern);
}

}  // namespace

void raster_line_inside(const Surface& s, int x1, int y1, int x2, int y2, std::uint8_t color) {
    const int dx = x2 - x1, dy = y2 - y1;
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const int da = x_major ? dx : dy, db = x_major ? dy : dx;
    const int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const std::int64_t n = std::abs(da), dm = std::abs(db);
    std::uint8_t* p = s.row(y1) + x1;
    if (dy == 0) {
        std::memset(sa > 0 ? p : p - n, color, std::size_t(n + 1));
        return;
    }
    const std::ptrdiff_t step_x = x_major ? sa : sb, step_y = std::ptrdiff_t(x_major ? sb : sa) * s.width;
    // Pixel i at q(i) = (2*i*dm + half) div 2n along the minor axis, as raster_line has it.
    walk<false, false>(p, 0, n, x_major ? step_x : step_y, x_major ? step_y : step_x, sa > 0 ? n : n - 1, 2 * dm,
                       2 * n, color, 0xFFFF);
}

void raster_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 std::uint8_t color, std::uint16_t pattern, bool xor_mode) {
    if (s.clip_left > s.clip_right || s.clip_top > s.clip_bottom || pattern == 0) return;
    // Both ends beyond one edge of the clip: no pixel between them is in it.
    if ((x1 < s.clip_left && x2 < s.clip_left) || (x1 > s.clip_right && x2 > s.clip_right) ||
        (y1 < s.clip_top && y2 < s.clip_top) || (y1 > s.clip_bottom && y2 > s.clip_bottom))
        return;
    std::int64_t dx = x2 - x1, dy = y2 - y1;
    bool x_major = std::llabs(dx) >= std::llabs(dy);
    // Major axis a, minor axis b, each with its start, sign and clip range.
    std::int64_t a0 = x_major ? x1 : y1, b0 = x_major ? y1 : x1;
    std::int64_t da = x_major ? dx : dy, db = x_major ? dy : dx;
    int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    std::int64_t n = std::llabs(da), dm = std::llabs(db);
    std::int64_t a_min = x_major ? s.clip_left : s.clip_top, a_max = x_major ? s.clip_right : s.clip_bottom;
    std::int64_t b_min = x_major ? s.clip_top : s.clip_left, b_max = x_major ? s.clip_bottom : s.clip_right;

    // Steps i = 0..n; pixel i sits at a0 + sa*i, b0 + sb*q(i) with
    // q(i) = (2*i*dm + half) div 2n, the nearest minor position. Where two
    // are as near, half = n takes the one further along and half = n - 1
    // the one before: the one with the greater major coordinate either
    // way, so a line lights the same pixels whichever end it starts from.
    std::int64_t half = sa > 0 ? n : n - 1;
    std::int64_t lo = 0, hi = n, q = 0, r = half;
    std::int64_t two_n = n == 0 ? 1 : 2 * n;
    bool inside = s.inside(x1, y1) && s.inside(x2, y2);
    if (!inside) {
        // Clip along the major axis, then find the steps whose minor
        // position is in range; start the walk part way along.
        lo = std::max<std::int64_t>(sa > 0 ? a_min - a0 : a0 - a_max, 0);
        hi = std::min(sa > 0 ? a_max - a0 : a0 - a_min, n);
        std::int64_t qa = sb > 0 ? b_min - b0 : b0 - b_max;
        std::int64_t qb = sb > 0 ? b_max - b0 : b0 - b_min;
        if (n == 0 || dm == 0) {
            if (qa > 0 || qb < 0) return;
        } else {
            wide first = ceil_div(wide(2) * n * qa - half, wide(2) * dm);
            wide last = ceil_div(wide(2) * n * (wide(qb) + 1) - half, wide(2) * dm) - 1;
            if (first > lo) lo = first > hi ? hi + 1 : std::int64_t(first);
            if (last < hi) hi = last < lo ? lo - 1 : std::int64_t(last);
        }
        if (lo > hi) return;
        wide num = wide(2) * lo * dm + half;
        q = std::int64_t(num / two_n);
        r = std::int64_t(num % two_n);
    }

    // The rows between the ends hold every pixel drawn.
    s.mark(std::min(y1, y2), std::max(y1, y2));
    std::int64_t a = a0 + sa * lo, b = b0 + sb * q;
    std::int64_t px = x_major ? a : b, py = x_major ? b : a;
    std::uint8_t* p = s.row(int(py)) + px;
    std::ptrdiff_t step_x = x_major ? sa : sb, step_y = std::ptrdiff_t(x_major ? sb : sa) * s.width;
    std::ptrdiff_t major = x_major ? step_x : step_y, minor = x_major ? step_y : step_x;

    if (dy == 0 && !xor_mode && pattern == 0xFFFF) {
        std::memset(sa > 0 ? p : p - (hi - lo), color, std::size_t(hi - lo + 1));
        return;
    }
    bool patterned = pattern != 0xFFFF;
    constexpr wide k32 = wide(1) << 32;
    wide last_num = wide(2) * hi * dm + half;
    std::uint64_t first = 0, last = 0, k2n = std::uint64_t(two_n);
    bool reciprocal = two_n > 1 && wide(two_n) < k32 && last_num < k32;
    if (reciprocal) {
        first = std::uint64_t(wide(2) * lo * dm + half);
        last = std::uint64_t(last_num);
    }
    if (reciprocal && last < (std::uint64_t(1) << 23) && last * k2n < (std::uint64_t(1) << 40)) {
        walk_reciprocal<false>(xor_mode, patterned, p, lo, hi, major, minor, first, 2 * dm, k2n, color, pattern);
        return;
    }
    if (reciprocal) {
        walk_reciprocal<true>(xor_mode, patterned, p, lo, hi, major, minor, first, 2 * dm, k2n, color, pattern);
        return;
    }
    if (xor_mode)
        patterned ? walk<true, true>(p, lo, hi, major, minor, r, 2 * dm, two_n, color, pattern)
                  : walk<true, false>(p, lo, hi, major, minor, r, 2 * dm, two_n, color, pattern);
    else
        patterned ? walk<false, true>(p, lo, hi, major, minor, r, 2 * dm, two_n, color, pattern)
                  : walk<false, false>(p, lo, hi, major, minor, r, 2 * dm, two_n, color, pattern);
}

void styled_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const State& st = state();
    std::uint8_t color = std::uint8_t(st.color & s.mask);
    bool xor_mode = st.write_mode == XOR_PUT;
    raster_line(s, x1, y1, x2, y2, color, st.line_pattern, xor_mode);
    if (st.thickness != THICK_WIDTH) return;
    // Thick lines are three lines side by side across the major axis.
    if (std::llabs(x2 - x1) >= std::llabs(y2 - y1)) {
        raster_line(s, x1, y1 - 1, x2, y2 - 1, color, st.line_pattern, xor_mode);
        raster_line(s, x1, y1 + 1, x2, y2 + 1, color, st.line_pattern, xor_mode);
    } else {
        raster_line(s, x1 - 1, y1, x2 - 1, y2, color, st.line_pattern, xor_mode);
        raster_line(s, x1 + 1, y1, x2 + 1, y2, color, st.line_pattern, xor_mode);
    }
}

void styled_rectangle(const Surface& s, std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) {
        styled_line(s, left, top, right, bottom);
        return;
    }
    styled_line(s, left, top, right, top);
    styled_line(s, left, bottom, right, bottom);
    if (bottom - top >= 2) {
        styled_line(s, left, top + 1, left, bottom - 1);
        styled_line(s, right, top + 1, right, bottom - 1);
    }
}

}  // namespace bgi

using bgi::state;

void line(int x1, int y1, int x2, int y2) {
    bgi::Surface s;
    if (bgi::surface(s))
        bgi::styled_line(s, std::int64_t(x1) + s.org_x, std::int64_t(y1) + s.org_y, std::int64_t(x2) + s.org_x,
                         std::int64_t(y2) + s.org_y);
}

void lineto(int x, int y) {
    bgi::State& st = state();
    line(st.cp_x, st.cp_y, x, y);
    st.cp_x = x;
    st.cp_y = y;
}

namespace {

// The current position moved by d, held within the range of int.
int moved(int from, int d) {
    std::int64_t v = std::int64_t(from) + d;
    return int(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void linerel(int dx, int dy) {
    const bgi::State& st = state();
    lineto(moved(st.cp_x, dx), moved(st.cp_y, dy));
}

void moveto(int x, int y) {
    bgi::State& st = state();
    st.cp_x = x;
    st.cp_y = y;
}

void moverel(int dx, int dy) {
    bgi::State& st = state();
    st.cp_x = moved(st.cp_x, dx);
    st.cp_y = moved(st.cp_y, dy);
}

int getx() {
    return state().cp_x;
}

int gety() {
    return state().cp_y;
}

void rectangle(int left, int top, int right, int bottom) {
    bgi::Surface s;
    if (bgi::surface(s))
        bgi::styled_rectangle(s, std::int64_t(left) + s.org_x, std::int64_t(top) + s.org_y,
                              std::int64_t(right) + s.org_x, std::int64_t(bottom) + s.org_y);
}

void drawpoly(int numpoints, const int* polypoints) {
    bgi::Surface s;
    if (numpoints < 2 || !polypoints || !bgi::surface(s)) return;
    for (int i = 1; i < numpoints; ++i)
        bgi::styled_line(s, std::int64_t(polypoints[2 * i - 2]) + s.org_x, std::int64_t(polypoints[2 * i - 1]) + s.org_y,
                         std::int64_t(polypoints[2 * i]) + s.org_x, std::int64_t(polypoints[2 * i + 1]) + s.org_y);
}
