#include "host/headless/screen_search.h"

#include <array>
#include <cstring>

#include "host/render/cp437.h"

namespace host {
namespace {

// Each code page 437 character by the lowest code that shows the same
// Unicode character (00h and 20h are both a space), so that bytes compare
// as the characters they show.
const std::array<std::uint8_t, 256>& lowest_codes() {
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int c = 0; c < 256; ++c) t[std::size_t(c)] = std::uint8_t(unicode_to_cp437(cp437_to_unicode(std::uint8_t(c))));
        return t;
    }();
    return table;
}

}  // namespace

ScreenSearch::ScreenSearch(const std::string& needle) {
    for (char32_t u : decode_utf8(needle)) {
        const int c = unicode_to_cp437(u);
        if (c < 0) {  // not a character the screen can show: never found
            possible_ = false;
            return;
        }
        needle_ += char(c);
    }
}

bool ScreenSearch::shown(const pc::DisplayView& d) {
    if (!d.text_mode() || !possible_) return false;
    const int columns = d.mode().columns, rows = d.mode().rows;
    const std::size_t size = std::size_t(columns) * rows * 2;
    const std::uint8_t* cells = d.text_cells();
    if (columns == last_columns_ && last_cells_.size() == size && std::memcmp(cells, last_cells_.data(), size) == 0)
        return last_result_;
    last_cells_.assign(cells, cells + size);
    last_columns_ = columns;
    last_result_ = search(cells, columns, rows);
    return last_result_;
}

bool ScreenSearch::search(const std::uint8_t* cells, int columns, int rows) const {
    const std::array<std::uint8_t, 256>& lowest = lowest_codes();
    std::string row(std::size_t(columns), ' ');
    for (int r = 0; r < rows; ++r, cells += 2 * columns) {
        for (int c = 0; c < columns; ++c) row[std::size_t(c)] = char(lowest[cells[2 * c]]);
        if (row.find(needle_) != std::string::npos) return true;
    }
    return false;
}

}  // namespace host
