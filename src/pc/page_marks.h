// Which rows of one pixel page were written, so that whoever shows the page
// looks again at those rows only. A writer that knows its rows (the
// graphics library) marks them with the stamp of the moment; each time a
// reader looks, later marks get a newer stamp. A reader keeps the stamp of
// its last look and finds the rows written since: any number of readers,
// and a mark costs at most two stores.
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

    // (A row marked already since the last look is only read: a store
    // fewer for the pixel after pixel of one row.)
    void mark_row(int y) {
        std::uint64_t& row = rows_[std::size_t(y)];
        if (row == now_) return;
        row = now_;
        written_ = now_;
    }
    // Rows first..last, inclusive; none when first > last.
    void mark_rows(int first, int last) {
        if (first > last) return;
        std::fill(rows_.begin() + first, rows_.begin() + last + 1, now_);
        written_ = now_;
    }
    void mark_all() { mark_rows(0, rows() - 1); }

    int rows() const { return int(rows_.size()); }
    // A reader looks at the page as it is now: what it keeps until its next
    // look. (Looking changes nothing that is shown, only the stamp of the
    // marks to come.)
    Seen look() const {
        const Seen s{id_, now_};
        ++now_;
        return s;
    }
    // `s` was taken from this page (else all of it counts as written).
    bool same_page(const Seen& s) const { return s.page == id_; }
    // Nothing was written since `s` was taken from this page.
    bool unchanged_since(const Seen& s) const { return s.page == id_ && written_ <= s.stamp; }
    // The first row from `y` on written since `s` (of this page), or rows().
    int next_written(int y, const Seen& s) const {
        while (y < rows() && rows_[std::size_t(y)] <= s.stamp) ++y;
        return y;
    }

private:
    std::uint64_t id_ = 0;
    mutable std::uint64_t now_ = 1;  // the stamp of marks made now
    std::uint64_t written_ = 0;      // the stamp of the newest mark
    std::vector<std::uint64_t> rows_;  // the stamp of each row's newest mark
};

}  // namespace pc
