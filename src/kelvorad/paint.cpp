#include "kelvorad/paint.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kel {

void plot(Picture& p, int x, int y, int colour) {
    if (contains(p, x, y)) p.at(x, y) = std::uint8_t(colour & 15);
}

void draw_line(Picture& p, int x0, int y0, int x1, int y1, int colour) {
    // Bresenham, both ends included, the same pixels whichever end comes first.
    if (std::abs(y1 - y0) > std::abs(x1 - x0) ? y0 > y1 : x0 > x1) std::swap(x0, x1), std::swap(y0, y1);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(p, x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void draw_rectangle(Picture& p, int x0, int y0, int x1, int y1, int colour) {
    draw_line(p, x0, y0, x1, y0, colour);
    draw_line(p, x0, y1, x1, y1, colour);
    draw_line(p, x0, y0, x0, y1, colour);
    draw_line(p, x1, y0, x1, y1, colour);
}

void fill_rectangle(Picture& p, int x0, int y0, int x1, int y1, int colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) plot(p, x, y, colour);
}

void flood_fill(Picture& p, int x, int y, int colour) {
    if (!contains(p, x, y)) return;
    const std::uint8_t from = p.at(x, y), to = std::uint8_t(colour & 15);
    if (from == to) return;
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        if (!contains(p, cx, cy) || p.at(cx, cy) != from) continue;
        p.at(cx, cy) = to;
        todo.insert(todo.end(), {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}});
    }
}

void mirror(Picture& p) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width / 2; ++x) std::swap(p.at(x, y), p.at(p.width - 1 - x, y));
}

void flip(Picture& p) {
    for (int y = 0; y < p.height / 2; ++y)
        for (int x = 0; x < p.width; ++x) std::swap(p.at(x, y), p.at(x, p.height - 1 - y));
}

void shift(Picture& p, int dx, int dy) {
    if (p.width <= 0 || p.height <= 0) return;
    Picture moved(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int nx = ((x + dx) % p.width + p.width) % p.width;
            const int ny = ((y + dy) % p.height + p.height) % p.height;
            moved.at(nx, ny) = p.at(x, y);
        }
    p = std::move(moved);
}

void clear(Picture& p, int colour) { std::fill(p.pixels.begin(), p.pixels.end(), std::uint8_t(colour & 15)); }

}  // namespace kel
