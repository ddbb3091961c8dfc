// Which rows of one pixel page were written, so that whoever shows the page
// looks again at those rows only. A writer that knows its rows (the
// graphics library) marks them with the stamp of the moment; each time a
// reader looks, later marks get a newer stamp. A reader keeps the stamp of
// its last look and finds the rows written since: any number of readers,
// and a mark costs a few stores (none for a row marked since the last look).
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace pc {

class PageMarks {
public:
    // What a reader keeps between two looks.
    struct Seen {
        std::uint64_t page = 0;   // which page (each page made has its own number; 0: none)
        std::uint64_t stamp = 0;  // marks up to this stamp were seen
    };

    PageMarks() = default;
    // A page of `rows` rows, new: readers of any other page see it all as written.
    explicit PageMarks(int rows);
    // The marks of no page (a text mode's).
    static const PageMarks& none();

    // (A row marked already since the last look is only read: no store
    // for the pixel after pixel of one row.)
    void mark_row(int y) {
        std::uint8_t& fresh = fresh_[std::size_t(y)];
        if (fresh) return;
        fresh = 1;
        fresh_first_ = std::min(fresh_first_, y);
        fresh_last_ = std::max(fresh_last_, y);
        rows_[std::size_t(y)] = now_;
        bands_[std::size_t(y) / kBand].touched = now_;
        written_ = now_;
    }
    // Rows first..last, inclusive; none when first > last. A mark taller
    // than a band takes the bands it reaches into whole, a stamp each: a
    // few more rows for readers to look at, and a tall mark costs little
    // more than a short one.
    void mark_rows(int first, int last) {
        if (first > last) return;
        const std::uint64_t now = now_;
        if (last - first < kBand) {
            for (int y = first; y <= last; ++y) {
                rows_[std::size_t(y)] = now;
                bands_[std::size_t(y) / kBand].touched = now;
            }
        } else {
            for (int b = first / kBand; b <= last / kBand; ++b) bands_[std::size_t(b)] = {now, now};
        }
        written_ = now;
    }
    void mark_all() { mark_rows(0, rows() - 1); }

    // For a writer that marks pixel by pixel: row y needs no mark_row(y)
    // while rows_fresh()[y] is set (valid as long as the page is).
    const std::uint8_t* rows_fresh() const { return fresh_.data(); }

    int rows() const { return int(rows_.size()); }
    // A reader looks at the page as it is now: what it keeps until its next
    // look. (Looking changes nothing that is shown, only the stamp of the
    // marks to come.)
    Seen look() const {
        const Seen s{id_, now_};
        ++now_;
        if (fresh_first_ <= fresh_last_) {
            std::fill(fresh_.begin() + fresh_first_, fresh_.begin() + fresh_last_ + 1, std::uint8_t(0));
            fresh_first_ = rows();
            fresh_last_ = -1;
        }
        return s;
    }
    // `s` was taken from this page (else all of it counts as written).
    bool same_page(const Seen& s) const { return s.page == id_; }
    // Nothing was written since `s` was taken from this page.
    bool unchanged_since(const Seen& s) const { return s.page == id_ && written_ <= s.stamp; }
    // The first row from `y` on written since `s` (of this page), or rows().
    int next_written(int y, const Seen& s) const {
        while (y < rows()) {
            const Band& band = bands_[std::size_t(y) / kBand];
            if (band.touched <= s.stamp)
                y = (y / kBand + 1) * kBand;
            else if (band.whole > s.stamp || rows_[std::size_t(y)] > s.stamp)
                return y;
            else
                ++y;
        }
        return rows();
    }

private:
    static constexpr int kBand = 16;  // rows
    struct Band {
        std::uint64_t whole = 0;    // the stamp of the newest mark of all its rows
        std::uint64_t touched = 0;  // the stamp of the newest mark of any of its rows
    };

    std::uint64_t id_ = 0;
    mutable std::uint64_t now_ = 1;  // the stamp of marks made now
    std::uint64_t written_ = 0;      // the stamp of the newest mark
    std::vector<std::uint64_t> rows_;  // the stamp of each row's newest mark of its own
    std::vector<Band> bands_;          // rows 16b..16b+15
    // Rows that mark_row marked since the last look (its stamp is now_),
    // fresh_first_ to fresh_last_ at most.
    mutable std::vector<std::uint8_t> fresh_;
    mutable int fresh_first_ = 0, fresh_last_ = -1;
};

}  // namespace pc
