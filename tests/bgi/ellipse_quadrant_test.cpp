// The quadrant's points and half-widths: each set is its own, however many
// are alive at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bgi/ellipse_quadrant.h"

namespace {

struct Radii {
    int rx, ry;
};

std::vector<std::pair<int, int>> emitted(Radii r) {
    std::vector<std::pair<int, int>> out;
    bgi::quadrant(r.rx, r.ry, [&](int dx, int dy) { out.emplace_back(dx, dy); });
    return out;
}

std::vector<std::pair<int, int>> held(const bgi::QuadrantPoints& p) {
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < p.size(); ++i) out.emplace_back(p[i].dx, p[i].dy);
    return out;
}

TEST(EllipseQuadrant, TwoSetsOfPointsAliveAtOnceKeepTheirOwn) {
    const Radii first{100, 60}, second{7, 900}, third{0, 0};  // the second past what fits in the object
    const bgi::QuadrantPoints a(first.rx, first.ry);
    const bgi::QuadrantPoints b(second.rx, second.ry);
    const bgi::QuadrantPoints c(third.rx, third.ry);
    EXPECT_EQ(held(a), emitted(first));
    EXPECT_EQ(held(b), emitted(second));
    EXPECT_EQ(held(c), emitted(third));
}

// The widest point of each row, from the points.
std::vector<int> widths(Radii r) {
    std::vector<int> out(std::size_t(r.ry) + 1, 0);
    for (auto [dx, dy] : emitted(r)) out[std::size_t(dy)] = std::max(out[std::size_t(dy)], dx);
    return out;
}

std::vector<int> held(const bgi::HalfWidths& w) {
    std::vector<int> out;
    for (std::size_t dy = 0; dy < w.size(); ++dy) out.push_back(w[dy]);
    return out;
}

TEST(EllipseQuadrant, TwoSetsOfHalfWidthsAliveAtOnceKeepTheirOwn) {
    const Radii first{100, 60}, second{30, 700};  // the second past what fits in the object
    const bgi::HalfWidths a(first.rx, first.ry);
    const bgi::HalfWidths b(second.rx, second.ry);
    EXPECT_EQ(held(a), widths(first));
    EXPECT_EQ(held(b), widths(second));
}

}  // namespace
