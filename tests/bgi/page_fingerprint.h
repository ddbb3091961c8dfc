// For tests that keep what a drawing lights as a fingerprint of its page:
// a small number generator of our own (the same table of cases everywhere),
// the fingerprint, the first row drawn but not marked for the display, and
// the run of a table of cases against the fingerprints kept for them.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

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

// The fingerprint `draw(c)` gives for each case, one a line, to `path`
// (to keep them when the drawing rightly changed).
template <class Case, class Draw>
void write_fingerprints(const std::vector<Case>& cases, const char* path, Draw draw) {
    std::ofstream file(path);
    for (const Case& c : cases) file << std::hex << draw(c) << "\n";
}

// Each case drawn against the fingerprint kept for it in data/`kept`, and
// checked for a row it left unmarked (`unmarked()`, the row or -1); the
// first ten faults are told.
template <class Case, class Draw, class Unmarked>
void check_fingerprints(const std::vector<Case>& cases, const std::string& kept, Draw draw, Unmarked unmarked) {
    std::ifstream file(std::string(BRIX_TEST_SOURCE_DIR) + "/data/" + kept);
    std::vector<std::uint64_t> want;
    for (std::uint64_t h; file >> std::hex >> h;) want.push_back(h);
    ASSERT_EQ(want.size(), cases.size()) << "data/" << kept << " holds a fingerprint for each case";
    int wrong = 0;
    for (std::size_t i = 0; i < cases.size() && wrong < 10; ++i) {
        if (draw(cases[i]) != want[i]) {
            ++wrong;
            ADD_FAILURE() << "case " << i << ": " << cases[i].describe() << " lights other pixels";
        }
        if (const int row = unmarked(); row >= 0) {
            ++wrong;
            ADD_FAILURE() << "case " << i << ": " << cases[i].describe() << " left row " << row << " unmarked";
        }
    }
}

}  // namespace bgi_test
