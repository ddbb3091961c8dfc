// The video BIOS's text services: the teletype, characters at the cursor and
// scrolling a rectangle, at the screen's edges and with what a program may
// have left in the BIOS data area.
#include <gtest/gtest.h>

#include <string>

#include "pc/display_view.h"
#include "support/pc_fixture.h"

namespace {

class VideoBiosTextTest : public PcTest {
protected:
    void fill(char c, std::uint8_t a) {
        std::uint8_t* s = m().memory.text_screen();
        for (int i = 0; i < 2000; ++i) s[2 * i] = std::uint8_t(c), s[2 * i + 1] = a;
    }
    void cursor(int column, int row) {  // 0-based, as the BIOS counts
        REGS r{};
        r.h.ah = 2;
        r.h.dl = std::uint8_t(column);
        r.h.dh = std::uint8_t(row);
        int86(0x10, &r, &r);
    }
    std::pair<int, int> cursor() {
        REGS r{};
        r.h.ah = 3;
        int86(0x10, &r, &r);
        return {r.h.dl, r.h.dh};
    }
    void teletype(const std::string& text) {
        for (char c : text) {
            REGS r{};
            r.h.ah = 0x0E;
            r.h.al = std::uint8_t(c);
            int86(0x10, &r, &r);
        }
    }
    void scroll(int ah, int lines, std::uint8_t attr, int top, int left, int bottom, int right) {
        REGS r{};
        r.h.ah = std::uint8_t(ah);
        r.h.al = std::uint8_t(lines);
        r.h.bh = attr;
        r.h.ch = std::uint8_t(top), r.h.cl = std::uint8_t(left);
        r.h.dh = std::uint8_t(bottom), r.h.dl = std::uint8_t(right);
        int86(0x10, &r, &r);
    }
};

TEST_F(VideoBiosTextTest, TeletypeAtTheScreensEdges) {
    struct Case {
        int column, row;
        std::string text;
        int end_column, end_row;
        int check_column, check_row;  // a cell that must hold `expect`
        char expect;
    };
    const Case cases[] = {
        {78, 0, "abc", 1, 1, 0, 1, 'c'},      // wraps at the right edge
        {0, 3, "\b\bx", 1, 3, 0, 3, 'x'},     // BACKSPACE stops at column 0
        {5, 3, "ab\rc", 1, 3, 0, 3, 'c'},
        {5, 3, "a\nb", 7, 4, 6, 4, 'b'},      // line feed keeps the column
        {79, 24, "z", 0, 24, 79, 23, 'z'},    // the last cell: the screen scrolls at once
        {10, 24, "\n", 10, 24, 10, 24, ' '},  // a line feed on the last row scrolls
    };
    for (const Case& c : cases) {
        start({});
        fill('.', 0x1E);
        cursor(c.column, c.row);
        teletype(c.text);
        const std::string what = testing::PrintToString(c.text) + " from " + std::to_string(c.column) + "," +
                                 std::to_string(c.row);
        EXPECT_EQ(cursor(), std::make_pair(c.end_column, c.end_row)) << what;
        EXPECT_EQ(ch(c.check_column + 1, c.check_row + 1), c.expect) << what;
        EXPECT_EQ(attr(c.check_column + 1, c.check_row + 1), 0x1E) << what << ": the teletype keeps attributes";
    }
}

TEST_F(VideoBiosTextTest, ScrollingARectangle) {
    struct Case {
        int ah, lines, top, left, bottom, right;
        int row;               // 0-based row inside the rectangle to look at
        char expect;           // its first character afterwards
    };
    // Rows hold their own letter: row 0 'A', row 1 'B', ...
    const Case cases[] = {
        {6, 1, 2, 10, 5, 20, 0, 'D'},  {6, 2, 2, 10, 5, 20, 2, ' '}, {7, 1, 2, 10, 5, 20, 0, ' '},
        {7, 1, 2, 10, 5, 20, 1, 'C'},  {6, 0, 2, 10, 5, 20, 1, ' '}, {6, 9, 2, 10, 5, 20, 0, ' '},
        {6, 1, 23, 0, 40, 200, 0, 'Y'},  // a rectangle past the screen is cut to it
        {6, 1, 5, 10, 2, 20, 0, 'F'},    // reversed: nothing moves
    };
    for (const Case& c : cases) {
        start({});
        std::uint8_t* s = m().memory.text_screen();
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 80; ++x) s[(y * 80 + x) * 2] = std::uint8_t('A' + y), s[(y * 80 + x) * 2 + 1] = 7;
        scroll(c.ah, c.lines, 0x4F, c.top, c.left, c.bottom, c.right);
        const std::string what = std::to_string(c.ah) + "/" + std::to_string(c.lines) + " " + std::to_string(c.top) +
                                 "," + std::to_string(c.left) + "-" + std::to_string(c.bottom) + "," +
                                 std::to_string(c.right);
        EXPECT_EQ(ch(c.left + 1, c.top + c.row + 1), c.expect) << what;
        if (c.expect == ' ') {
            EXPECT_EQ(attr(c.left + 1, c.top + c.row + 1), 0x4F) << what;
        }
        if (c.left > 0) {
            EXPECT_EQ(ch(c.left, c.top + 1), 'A' + c.top) << what << ": left of it untouched";
        }
    }
}

TEST_F(VideoBiosTextTest, WriteCharactersRunsToTheScreensEndAndNoFurther) {
    std::uint8_t* s = m().memory.text_screen();
    s[4000] = 'Q';  // the first byte past 80x25 cells
    cursor(75, 24);
    REGS r{};
    r.h.ah = 9;
    r.h.al = '#';
    r.h.bl = 0x2A;
    r.x.cx = 100;
    int86(0x10, &r, &r);
    EXPECT_EQ(ch(80, 25), '#');
    EXPECT_EQ(attr(80, 25), 0x2A);
    EXPECT_EQ(s[4000], 'Q');
    EXPECT_EQ(cursor(), std::make_pair(75, 24)) << "the cursor does not move";
}

TEST_F(VideoBiosTextTest, WriteStringAtAPlaceWithItsAttributes) {
    struct Case {
        int al, page, column, row;
        std::string bytes;  // characters, or pairs of character and attribute when AL bit 1 is set
        int cx;
        std::string at_start;      // the screen's text from the start position afterwards
        std::uint8_t first_attr;   // the first character's attribute
        int end_column, end_row;   // the cursor afterwards
    };
    const Case cases[] = {
        {0, 0, 10, 2, "abc", 3, "abc", 0x1E, 1, 1},                // the cursor goes back
        {1, 0, 10, 2, "abc", 3, "abc", 0x1E, 13, 2},               // or stays after the string
        {1, 0, 10, 2, "abcdef", 2, "ab.", 0x1E, 12, 2},            // CX characters, no more
        {3, 0, 10, 2, std::string("a\x4F" "b\x2A", 4), 2, "ab", 0x4F, 12, 2},
        {1, 0, 10, 2, "a\rb\nc", 5, "a", 0x1E, 2, 3},             // CR and LF act
        {1, 0, 78, 2, "abc", 3, "ab", 0x1E, 1, 3},                 // the line wraps
        {1, 0, 79, 24, "xy", 2, "x", 0x1E, 1, 24},                 // the screen scrolls: x moves up
        {1, 2, 10, 2, "pq", 2, "pq", 0x1E, 12, 2},                 // on page 2
    };
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        std::uint8_t* page2 = m().memory.text_screen() + 0x2000;
        for (int i = 0; i < 2000; ++i) page2[2 * i] = '.', page2[2 * i + 1] = 0x07;
        cursor(1, 1);
        REGS r{};
        r.h.ah = 2, r.h.bh = 2, r.h.dl = 1, r.h.dh = 1;
        int86(0x10, &r, &r);
        r = REGS{};
        r.h.ah = 0x13, r.h.al = std::uint8_t(c.al), r.h.bh = std::uint8_t(c.page), r.h.bl = 0x1E;
        r.x.cx = std::uint16_t(c.cx), r.h.dl = std::uint8_t(c.column), r.h.dh = std::uint8_t(c.row);
        SREGS sr{};
        int86x(0x10, &r, &r, &sr, const_cast<char*>(c.bytes.data()));
        const std::uint8_t* screen = m().memory.text_screen() + (c.page ? 0x2000 : 0);
        // A string that scrolled the screen is looked for a row higher.
        const int row = c.row == 24 ? 23 : c.row;
        const std::uint8_t* at = screen + (row * 80 + c.column) * 2;
        std::string shown;
        for (std::size_t i = 0; i < c.at_start.size(); ++i) shown += char(at[2 * i]);
        EXPECT_EQ(shown, c.at_start) << testing::PrintToString(c.bytes);
        EXPECT_EQ(at[1], c.first_attr) << testing::PrintToString(c.bytes);
        r = REGS{};
        r.h.ah = 3, r.h.bh = std::uint8_t(c.page);
        int86(0x10, &r, &r);
        EXPECT_EQ(std::make_pair(int(r.h.dl), int(r.h.dh)), std::make_pair(c.end_column, c.end_row))
            << testing::PrintToString(c.bytes);
        if (c.page) {
            EXPECT_EQ(ch(c.column + 1, c.row + 1), '.') << "page 0 untouched";
        }
    }
}

TEST_F(VideoBiosTextTest, TextPagesShowWhatIsWrittenOnThem) {
    struct Case {
        int mode, page;
        std::uint32_t offset;  // of the page in screen memory
    };
    const Case cases[] = {{3, 1, 0x1000}, {3, 7, 0x7000}, {1, 3, 0x1800}, {3, 0, 0}, {3, 9, 0x1000}};  // 9 is page 1
    for (const Case& c : cases) {
        start({});
        REGS r{};
        r.x.ax = std::uint16_t(c.mode);
        int86(0x10, &r, &r);
        r = REGS{};
        r.h.ah = 5, r.h.al = std::uint8_t(c.page);
        int86(0x10, &r, &r);
        const int page = c.page & 7;
        EXPECT_EQ(m().memory.bda_byte(pc::bda::kActivePage), page) << c.page;
        EXPECT_EQ(m().memory.bda_word(pc::bda::kPageStart), c.offset) << c.page;
        cursor(2, 1);  // page 0's cursor: the page on show keeps its own
        r = REGS{};
        r.h.ah = 2, r.h.bh = std::uint8_t(page), r.h.dl = 4, r.h.dh = 2;
        int86(0x10, &r, &r);
        teletype("hi");
        const pc::DisplayView view(m());
        const int columns = c.mode == 1 ? 40 : 80;
        const std::uint8_t* shown = view.text_cells();
        EXPECT_EQ(shown, m().memory.text_screen() + c.offset) << c.page;
        EXPECT_EQ(shown[(2 * columns + 4) * 2], 'h') << c.page << ": the teletype writes on the page on show";
        EXPECT_EQ(shown[(2 * columns + 5) * 2], 'i') << c.page;
        EXPECT_EQ(view.cursor_col(), 6) << c.page;
        EXPECT_EQ(view.cursor_row(), 2) << c.page;
        // Characters at a page's cursor go on that page.
        r = REGS{};
        r.h.ah = 9, r.h.al = '#', r.h.bl = 0x1E, r.h.bh = std::uint8_t(page), r.x.cx = 2;
        int86(0x10, &r, &r);
        EXPECT_EQ(shown[(2 * columns + 6) * 2], '#') << c.page;
        EXPECT_EQ(shown[(2 * columns + 7) * 2 + 1], 0x1E) << c.page;
        r = REGS{};
        r.h.ah = 8, r.h.bh = std::uint8_t(page);
        int86(0x10, &r, &r);
        EXPECT_EQ(r.h.al, '#') << c.page;
        if (c.offset) {
            EXPECT_EQ(m().memory.text_screen()[(2 * columns + 4) * 2], ' ') << c.page << ": page 0 untouched";
        }
        // The page on show is the adapter's: a byte poked into the data area moves nothing.
        m().memory.set_bda_byte(pc::bda::kActivePage, std::uint8_t((page + 1) & 7));
        EXPECT_EQ(pc::DisplayView(m()).text_cells(), shown) << c.page;
        // A mode set shows page 0 again.
        r = REGS{};
        r.x.ax = std::uint16_t(c.mode);
        int86(0x10, &r, &r);
        EXPECT_EQ(pc::DisplayView(m()).text_cells(), m().memory.text_screen()) << c.page;
        EXPECT_EQ(m().memory.bda_word(pc::bda::kPageStart), 0) << c.page;
    }
}

TEST_F(VideoBiosTextTest, GraphicsModesShowOneOfTheirPages) {
    REGS r{};
    r.x.ax = 0x10;
    int86(0x10, &r, &r);
    struct Case {
        int page, shown;
    };
    // The mode has two pages: a page it has not leaves the one on show.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{5, 0}, Case{1, 1}, Case{2, 1}}) {
        r = REGS{};
        r.h.ah = 5, r.h.al = std::uint8_t(c.page);
        int86(0x10, &r, &r);
        EXPECT_EQ(m().vga.visual_page(), c.shown) << c.page;
    }
}

// A program may poke anything into the BIOS data area; the BIOS's own text
// services then still write nowhere but the text screen's memory.
TEST_F(VideoBiosTextTest, NonsenseGeometryInTheDataAreaKeepsWritesOnTheScreenMemory) {
    struct Case {
        std::uint16_t columns;
        std::uint8_t rows_less_one;
    };
    const Case cases[] = {{0xFFFF, 0xFF}, {1000, 200}, {81, 60}, {1, 0}, {80, 0xFF}};
    for (const Case& c : cases) {
        start({});
        std::uint8_t* mem = m().memory.data();
        const std::uint32_t end = pc::kTextScreen + pc::kTextScreenSize;
        for (std::uint32_t a = end; a < pc::Memory::kSize; ++a) mem[a] = 0x5A;
        m().memory.set_bda_word(pc::bda::kColumns, c.columns);
        m().memory.set_bda_byte(pc::bda::kRows, c.rows_less_one);
        cursor(255, 255);
        teletype("abc\n\r\b");
        REGS r{};
        r.h.ah = 9;
        r.h.al = '#';
        r.x.cx = 0xFFFF;
        int86(0x10, &r, &r);
        r.h.ah = 0x0A;
        int86(0x10, &r, &r);
        r.h.ah = 8;
        int86(0x10, &r, &r);
        scroll(6, 1, 0x07, 0, 0, 255, 255);
        scroll(7, 3, 0x07, 0, 0, 255, 255);
        bool clean = true;
        for (std::uint32_t a = end; a < pc::Memory::kSize && clean; ++a) clean = mem[a] == 0x5A;
        EXPECT_TRUE(clean) << c.columns << " columns, " << int(c.rows_less_one) + 1 << " rows";
    }
}

}  // namespace
