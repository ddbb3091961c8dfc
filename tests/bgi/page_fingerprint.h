// For tests that keep what a drawing lights as a fingerprint of its page:
// a small number generator of our own (the same table of cases everywhere),
// the fingerprint, and the first row drawn but not marked for the display.
#pragma once
#include <cstddef>
#include <cstdint>

#include "pc/machine.h"

namespace bgi_test {

class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    int below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return int((state_ >> 33) % std::uint64_t(n));
    }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    std::uint64_t state_;
};

// FNV-1a over the page, and over what else a case adds.
class Fingerprint {
public:
    void add(std::uint64_t v) { h_ = (h_ ^ v) * 1099511628211ull; }
    void add_page(const pc::Vga& vga) {
        const std::uint8_t* page = vga.page(0);
        for (std::size_t i = 0; i < vga.page_size(); ++i) add(page[i]);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// The first row of page 0 with a pixel drawn that was not marked since
// `seen`, or -1.
inline int unmarked_row(const pc::Vga& vga, const pc::PageMarks::Seen& seen) {
    const int width = vga.mode().width;
    for (int y = 0; y < vga.mode().height; ++y) {
        const std::uint8_t* row = vga.page(0) + std::size_t(y) * width;
        bool drawn = false;
        for (int x = 0; x < width; ++x) drawn |= row[x] != 0;
        if (drawn && vga.marks(0).next_written(y, seen) != y) return y;
    }
    return -1;
}

}  // namespace bgi_test
