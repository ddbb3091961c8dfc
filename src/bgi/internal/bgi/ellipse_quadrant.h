// The first quadrant of an ellipse's outline, from the integer midpoint
// algorithm, which the arcs, filled ellipses and pie slices mirror into the
// other three.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bgi {

// Calls emit(dx, dy) for each outline point of the quadrant dx >= 0,
// dy >= 0 (dy up), from (0, ry) to (rx, 0), each once: dx never falls and
// dy never rises from one point to the next.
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

struct QuadrantPoint {
    int dx, dy;
};

// n values of the object's own: inside it up to N of them (the figures of
// a screen, drawn without an allocation), on the heap beyond.
template <typename T, std::size_t N>
class FigureBuffer {
public:
    explicit FigureBuffer(std::size_t n) : size_(n) {
        if (n > N) heap_.resize(n);
        data_ = n > N ? heap_.data() : local_.data();
    }
    FigureBuffer(const FigureBuffer&) = delete;  // data_ may point into the object
    FigureBuffer& operator=(const FigureBuffer&) = delete;

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    std::size_t size() const { return size_; }

private:
    std::array<T, N> local_;  // left as it is: its user writes each value it reads
    std::vector<T> heap_;
    T* data_;
    std::size_t size_;
};

// The outline points of the quadrant, in order.
class QuadrantPoints {
public:
    // Each point is one further right or one further down than the last.
    QuadrantPoints(int rx, int ry) : points_(std::size_t(rx) + std::size_t(ry) + 2) {
        quadrant(rx, ry, [&](int dx, int dy) { points_[size_++] = {dx, dy}; });
    }
    const QuadrantPoint& operator[](std::size_t i) const { return points_[i]; }
    std::size_t size() const { return size_; }

private:
    FigureBuffer<QuadrantPoint, 512> points_;
    std::size_t size_ = 0;
};

// Half-widths of a filled rx by ry ellipse, row dy = 0..ry (dy up).
class HalfWidths {
public:
    HalfWidths(int rx, int ry) : widths_(std::size_t(ry) + 1) {
        for (std::size_t dy = 0; dy < widths_.size(); ++dy) widths_[dy] = 0;
        quadrant(rx, ry, [&](int dx, int dy) { widths_[std::size_t(dy)] = std::max(widths_[std::size_t(dy)], dx); });
    }
    int operator[](std::size_t dy) const { return widths_[dy]; }
    std::size_t size() const { return widths_.size(); }

private:
    FigureBuffer<int, 512> widths_;
};

}  // namespace bgi
