// Flood fill: the 4-connected area around a seed that the border colour
// encloses, painted span by span with the fill pattern in force.
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "bgi/raster.h"

namespace {

// Which pixels of the clip rectangle the fill has painted already: a fill
// pattern may paint pixels in any colour, the border's included, so the
// page alone cannot tell.
class Visited {
public:
    // All clear, for a clip rectangle of width x height. Between fills only
    // the rows a fill touched need clearing.
    void reset(int width, int height) {
        std::size_t words = std::size_t(width + 63) / 64;
        if (words != words_ || bits_.size() != words * std::size_t(height)) {
            words_ = words;
            bits_.assign(words_ * std::size_t(height), 0);
        } else if (touched_top_ <= touched_bottom_) {
            std::fill(bits_.begin() + std::ptrdiff_t(std::size_t(touched_top_) * words_),
                      bits_.begin() + std::ptrdiff_t(std::size_t(touched_bottom_ + 1) * words_), 0);
        }
        touched_top_ = height;
        touched_bottom_ = -1;
    }
    bool test(int x, int y) const { return row(y)[x >> 6] >> (x & 63) & 1; }
    void set(int y, int x1, int x2) {
        touched_top_ = std::min(touched_top_, y);
        touched_bottom_ = std::max(touched_bottom_, y);
        std::uint64_t* w = row(y);
        for (int x = x1; x <= x2;) {
            int bit = x & 63, n = std::min(64 - bit, x2 - x + 1);
            std::uint64_t m = n == 64 ? ~0ull : ((1ull << n) - 1) << bit;
            w[x >> 6] |= m;
            x += n;
        }
    }
    // The first x in x..end not yet painted, or end + 1.
    int next_clear(int y, int x, int end) const {
        const std::uint64_t* w = row(y);
        while (x <= end) {
            std::uint64_t clear = ~w[x >> 6] >> (x & 63);
            if (clear) return std::min(x + std::countr_zero(clear), end + 1);
            x = (x | 63) + 1;
        }
        return end + 1;
    }

private:
    std::uint64_t* row(int y) { return bits_.data() + std::size_t(y) * words_; }
    const std::uint64_t* row(int y) const { return bits_.data() + std::size_t(y) * words_; }
    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
    int touched_top_ = 0, touched_bottom_ = -1;
};

struct Seed {
    int x, y;
};

}  // namespace

void floodfill(int x, int y, int border) {
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    x = s.screen_x(x);
    y = s.screen_y(y);
    std::uint8_t edge = std::uint8_t(border & s.mask);
    if (!s.inside(x, y) || s.row(y)[x] == edge) return;

    const int cl = s.clip_left, cr = s.clip_right, ct = s.clip_top, cb = s.clip_bottom;
    static Visited visited;
    static std::vector<Seed> seeds;
    visited.reset(cr - cl + 1, cb - ct + 1);
    seeds.clear();
    seeds.push_back({x, y});

    // Pushes a seed at the start of every unpainted run of row y in x1..x2.
    auto scan = [&](int y, int x1, int x2) {
        const std::uint8_t* row = s.row(y);
        int vy = y - ct;
        for (int i = x1; i <= x2;) {
            i = visited.next_clear(vy, i - cl, x2 - cl) + cl;
            if (i > x2) break;
            if (row[i] == edge) {
                ++i;
                continue;
            }
            seeds.push_back({i, y});
            auto* stop = static_cast<const std::uint8_t*>(std::memchr(row + i, edge, std::size_t(x2 - i + 1)));
            i = stop ? int(stop - row) + 1 : x2 + 1;
        }
    };

    while (!seeds.empty()) {
        Seed seed = seeds.back();
        seeds.pop_back();
        int vy = seed.y - ct;
        if (visited.test(seed.x - cl, vy)) continue;
        std::uint8_t* row = s.row(seed.y);
        // A run is every non-border pixel on either side of the seed.
        auto* right = static_cast<std::uint8_t*>(std::memchr(row + seed.x, edge, std::size_t(cr - seed.x + 1)));
        int x2 = right ? int(right - row) - 1 : cr;
        auto* left = static_cast<std::uint8_t*>(memrchr(row + cl, edge, std::size_t(seed.x - cl)));
        int x1 = left ? int(left - row) + 1 : cl;
        bgi::fill_span(s, seed.y, x1, x2);
        visited.set(vy, x1 - cl, x2 - cl);
        if (seed.y > ct) scan(seed.y - 1, x1, x2);
        if (seed.y < cb) scan(seed.y + 1, x1, x2);
    }
}
