// Filled polygons: scan lines through the pixel centres, filled between
// pairs of edge crossings (even-odd), then the outline in the line style.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bgi/raster.h"

void fillpoly(int numpoints, const int* polypoints) {
    bgi::Surface s;
    if (numpoints < 2 || !polypoints || !bgi::surface(s)) return;
    struct Point {
        std::int64_t x, y;
    };
    std::vector<Point> pts(static_cast<std::size_t>(numpoints));
    std::int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (int i = 0; i < numpoints; ++i) {
        pts[std::size_t(i)] = {s.screen_x(polypoints[2 * i]), s.screen_y(polypoints[2 * i + 1])};
        top = std::min(top, pts[std::size_t(i)].y);
        bottom = std::max(bottom, pts[std::size_t(i)].y);
    }
    top = std::max<std::int64_t>(top, s.clip_top);
    bottom = std::min<std::int64_t>(bottom, s.clip_bottom);
    std::vector<double> crossings;
    for (std::int64_t y = top; y <= bottom; ++y) {
        crossings.clear();
        for (int i = 0; i < numpoints; ++i) {
            const Point& a = pts[std::size_t(i)];
            const Point& b = pts[std::size_t((i + 1) % numpoints)];
            // Each edge holds its lower end and not its upper one, so a
            // vertex between two edges is crossed once.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
                crossings.push_back(double(a.x) + double(y - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            std::int64_t x1 = std::max<std::int64_t>(std::llround(crossings[k]), s.clip_left);
            std::int64_t x2 = std::min<std::int64_t>(std::llround(crossings[k + 1]), s.clip_right);
            if (x1 <= x2) bgi::fill_span(s, int(y), int(x1), int(x2));
        }
    }
    for (int i = 0; i < numpoints; ++i) {
        const Point& a = pts[std::size_t(i)];
        const Point& b = pts[std::size_t((i + 1) % numpoints)];
        bgi::styled_line(s, a.x, a.y, b.x, b.y);
    }
}
