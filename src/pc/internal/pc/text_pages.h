// The text screen's shape and its display pages, as the BIOS data area
// gives them: the columns at 0040:004A, the rows (less one) at 0040:0084,
// the page on show at 0040:0062. A program may have poked anything there;
// what no text screen has means 80 columns and 25 rows, and a page that
// would not fit the 32 KB of screen memory is page 0.
#pragma once
#include <cstdint>

#include "memory.h"

namespace pc {

struct TextGeometry {
    int columns, rows;
};

inline TextGeometry text_geometry(const Memory& mem) {
    const int columns = mem.bda_word(bda::kColumns) == 40 ? 40 : 80;
    const int rows = mem.bda_byte(bda::kRows) + 1;
    return {columns, rows >= 25 && rows <= 60 ? rows : 25};
}

// Pages 0-7 of 2 KB (40 columns) or 4 KB (80 columns).
inline std::uint32_t text_page_offset(const Memory& mem, int page) {
    const TextGeometry g = text_geometry(mem);
    const std::uint32_t offset = std::uint32_t(page & 7) * (g.columns == 40 ? 0x800u : 0x1000u);
    return offset + std::uint32_t(g.columns * g.rows * 2) <= kTextScreenSize ? offset : 0;
}

inline int active_text_page(const Memory& mem) { return mem.bda_byte(bda::kActivePage) & 7; }

}  // namespace pc
