// The console library as a program of the period uses it: text in a window
// that wraps and scrolls, the control characters, screen blocks, text modes
// and the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/conio.h"
#include "support/pc_fixture.h"

namespace {

class ConioTextTest : public PcTest {
protected:
    void fill(char c, std::uint8_t a) {
        std::uint8_t* s = m().memory.text_screen();
        for (int i = 0; i < 2000; ++i) s[2 * i] = std::uint8_t(c), s[2 * i + 1] = a;
    }
    // Row y's characters from column `from` to `to` with nothing else changed
    // around them: the cells left and right of the window keep the fill.
    void expect_untouched_outside(int left, int top, int right, int bottom, char c) {
        for (int y = 1; y <= 25; ++y)
            for (int x = 1; x <= 80; ++x)
                if (x < left || x > right || y < top || y > bottom) {
                    ASSERT_EQ(ch(x, y), c) << "cell " << x << "," << y << " outside the window";
                }
    }
    std::vector<std::uint32_t> tones() {
        std::vector<std::uint32_t> hz;
        for (const auto& change : m().speaker.log()) hz.push_back(change.hz);
        return hz;
    }
};

TEST_F(ConioTextTest, TextWrapsAndScrollsInsideItsWindow) {
    struct Case {
        int left, top, right, bottom;
    };
    // Windows in the middle and against each edge and corner of the screen.
    const Case cases[] = {{10, 5, 20, 7}, {1, 1, 5, 2}, {76, 24, 80, 25}, {1, 20, 80, 25}, {71, 1, 80, 3}};
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        window(c.left, c.top, c.right, c.bottom);
        textattr(0x1E);
        const int width = c.right - c.left + 1, height = c.bottom - c.top + 1;
        // One line more than the window holds, each a full width of its own letter.
        for (int line = 0; line <= height; ++line) cputs(std::string(std::size_t(width), char('a' + line)).c_str());
        const std::string where = std::to_string(c.left) + "," + std::to_string(c.top);
        // A full last line wraps at once: the window has scrolled twice and
        // the cursor stands at the start of a blank bottom line.
        for (int y = 0; y < height - 1; ++y)
            EXPECT_EQ(row_text(c.top + y, c.left, c.right), std::string(std::size_t(width), char('a' + y + 2)))
                << where << " row " << y;
        EXPECT_EQ(row_text(c.bottom, c.left, c.right), std::string(std::size_t(width), ' ')) << where;
        EXPECT_EQ(attr(c.right, c.bottom), 0x1E) << where << ": the new line in the text attribute";
        EXPECT_EQ(wherex(), 1) << where;
        EXPECT_EQ(wherey(), height) << where;
        expect_untouched_outside(c.left, c.top, c.right, c.bottom, '.');
    }
}

TEST_F(ConioTextTest, ControlCharactersAtTheWindowsEdges) {
    struct Case {
        const char* text;
        int x, y;       // where the cursor starts, in the window
        int wx, wy;     // and where it ends
        const char* row;  // the window's first row afterwards
    };
    // A window of 5 columns and 3 rows at (10, 5).
    const Case cases[] = {
        {"ab\rc", 1, 1, 2, 1, "cb   "},
        {"ab\nc", 1, 1, 4, 2, "ab   "},
        {"\b\bx", 1, 1, 2, 1, "x    "},   // BACKSPACE stops at the left edge
        {"abc\b\bz", 1, 1, 3, 1, "azc  "},
        {"\a", 3, 1, 3, 1, "     "},      // the bell moves nothing
        {"\r\n", 4, 1, 1, 2, "     "},
        {"\n\n\nq", 2, 1, 3, 3, "     "},  // down past the bottom: the window scrolls
    };
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        window(10, 5, 14, 7);
        textattr(0x07);
        clrscr();
        gotoxy(c.x, c.y);
        cputs(c.text);
        EXPECT_EQ(wherex(), c.wx) << testing::PrintToString(c.text);
        EXPECT_EQ(wherey(), c.wy) << testing::PrintToString(c.text);
        EXPECT_EQ(row_text(5, 10, 14), c.row) << testing::PrintToString(c.text);
        expect_untouched_outside(10, 5, 14, 7, '.');
    }
}

// With scrolling off, text that runs past the window's last line leaves the
// window standing: the cursor goes back to that line's start (a frame's
// last corner at the screen's last cell), and a line feed stays there.
TEST_F(ConioTextTest, WithoutScrollingTheWindowStandsAtItsLastLine) {
    struct Case {
        int left, top, right, bottom;
    };
    const Case cases[] = {{1, 1, 80, 25}, {10, 5, 14, 7}};
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        window(c.left, c.top, c.right, c.bottom);
        const int width = c.right - c.left + 1, height = c.bottom - c.top + 1;
        const std::string where = std::to_string(c.left) + "," + std::to_string(c.top);
        gotoxy(width - 1, height);
        set_window_scroll(false);
        cputs("yz");
        EXPECT_EQ(row_text(c.top, c.left, c.right), std::string(std::size_t(width), '.')) << where << ": no scroll";
        EXPECT_EQ(row_text(c.bottom, c.right - 1, c.right), "yz") << where;
        EXPECT_EQ(wherex(), 1) << where;
        EXPECT_EQ(wherey(), height) << where;
        cputs("\nq");
        EXPECT_EQ(wherey(), height) << where;
        EXPECT_EQ(ch(c.left, c.bottom), 'q') << where;
        set_window_scroll(true);
        cputs("\n");
        EXPECT_EQ(ch(c.left, c.bottom - 1), 'q') << where << ": scrolling again";
        expect_untouched_outside(c.left, c.top, c.right, c.bottom, '.');
    }
}

TEST_F(ConioTextTest, TheBellSoundsOnTheSpeaker) {
    cputs("\a");
    ASSERT_FALSE(tones().empty());
    EXPECT_NE(tones().front(), 0u);
    EXPECT_EQ(tones().back(), 0u) << "and stops again";
}

TEST_F(ConioTextTest, CprintfSaysHowManyCharactersItWroteAndWritesThemAll) {
    // Up to most of a screen: a program may paint a whole screen with one call.
    for (const std::string& text : {std::string(""), std::string("12345"), std::string(1023, 'y'),
                                    std::string(1024, 'x'), std::string(1900, 'z')}) {
        start({});
        fill('.', 0x07);
        EXPECT_EQ(cprintf("%s", text.c_str()), int(text.size()));
        const std::size_t n = text.size();
        EXPECT_EQ(ch(int(n % 80) + 1, int(n / 80) + 1), '.') << n << ": the cell after the text";
        if (n) {
            EXPECT_EQ(ch(int((n - 1) % 80) + 1, int((n - 1) / 80) + 1), std::uint8_t(text.back())) << n;
        }
    }
}

TEST_F(ConioTextTest, CputsAndPutchReturnTheLastCharacter) {
    EXPECT_EQ(cputs("abc"), 'c');
    EXPECT_EQ(cputs(""), 0);
    EXPECT_EQ(putch('\xDB'), 0xDB);
    EXPECT_EQ(putch('\n'), '\n');
}

TEST_F(ConioTextTest, BlocksOutsideTheScreenOrReversedAreRefusedAndTouchNothing) {
    struct Case {
        int left, top, right, bottom, ok;
    };
    const Case cases[] = {
        {1, 1, 80, 25, 1}, {80, 25, 80, 25, 1}, {1, 1, 1, 1, 1}, {5, 5, 4, 5, 0}, {5, 5, 5, 4, 0},
        {0, 1, 10, 1, 0},  {1, 0, 10, 1, 0},    {70, 1, 81, 2, 0}, {1, 20, 5, 26, 0}, {-3, -3, 2, 2, 0},
    };
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        std::vector<std::uint8_t> buf(4000 + 16, 0xAA);
        const std::string what = std::to_string(c.left) + "," + std::to_string(c.top) + "-" + std::to_string(c.right) +
                                 "," + std::to_string(c.bottom);
        EXPECT_EQ(gettext(c.left, c.top, c.right, c.bottom, buf.data()), c.ok) << what;
        if (!c.ok) {
            EXPECT_EQ(buf[0], 0xAA) << what << ": nothing copied";
        }
        std::vector<std::uint8_t> source(4000, 'Z');
        EXPECT_EQ(puttext(c.left, c.top, c.right, c.bottom, source.data()), c.ok) << what;
        if (!c.ok) expect_untouched_outside(81, 26, 0, 0, '.');
        EXPECT_EQ(movetext(c.left, c.top, c.right, c.bottom, 1, 1), c.ok) << what;
    }
}

std::string letters(int row) {  // row `row` of the 4x3 block below
    std::string s;
    for (int x = 0; x < 4; ++x) s += char('A' + row * 4 + x);
    return s;
}

TEST_F(ConioTextTest, MovetextOverlappingInEveryDirection) {
    struct Case {
        int dx, dy;
    };
    const Case cases[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-2, -1}, {0, 0}};
    for (const Case& c : cases) {
        start({});
        fill('.', 0x07);
        // A 4x3 block of distinct letters at (20, 10).
        std::uint8_t* s = m().memory.text_screen();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) s[((9 + y) * 80 + 19 + x) * 2] = std::uint8_t('A' + y * 4 + x);
        ASSERT_EQ(movetext(20, 10, 23, 12, 20 + c.dx, 10 + c.dy), 1);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(row_text(10 + c.dy + y, 20 + c.dx, 23 + c.dx), letters(y)) << c.dx << "," << c.dy << " row " << y;
    }
}

TEST_F(ConioTextTest, WindowPutsTheCursorAtItsCornerAndGotoxyStaysInside) {
    window(30, 10, 50, 15);
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 1);
    struct Case {
        int x, y, wx, wy;
    };
    const Case cases[] = {{21, 6, 21, 6}, {22, 1, 21, 6}, {1, 7, 21, 6}, {0, 1, 21, 6}, {3, 2, 3, 2}, {3, -1, 3, 2}};
    for (const Case& c : cases) {
        gotoxy(c.x, c.y);
        EXPECT_EQ(wherex(), c.wx) << c.x << "," << c.y;
        EXPECT_EQ(wherey(), c.wy) << c.x << "," << c.y;
    }
    cputs("*");
    EXPECT_EQ(ch(32, 11), '*');
    window(50, 10, 30, 15);  // reversed: refused
    text_info t;
    gettextinfo(&t);
    EXPECT_EQ(t.winleft, 30);
    EXPECT_EQ(t.curx, 4);
}

TEST_F(ConioTextTest, TextmodeLastmodeGoesBackAndForth) {
    struct Case {
        int mode, columns, currmode;
    };
    const Case cases[] = {{C40, 40, 1}, {LASTMODE, 80, 3}, {LASTMODE, 40, 1}, {C4350, 80, 3},
                          {LASTMODE, 40, 1}, {BW80, 80, 2}, {LASTMODE, 40, 1}};
    for (const Case& c : cases) {
        textattr(0x4F);
        window(2, 2, 10, 10);
        textmode(c.mode);
        text_info t;
        gettextinfo(&t);
        EXPECT_EQ(t.currmode, c.currmode) << c.mode;
        EXPECT_EQ(t.screenwidth, c.columns) << c.mode;
        EXPECT_EQ(t.screenheight, 25) << c.mode;
        EXPECT_EQ(t.winleft, 1) << c.mode;
        EXPECT_EQ(t.winright, c.columns) << c.mode;
        EXPECT_EQ(t.attribute, t.normattr) << c.mode;
    }
}

TEST_F(ConioTextTest, ExtendedKeysReadInTwoHalvesAndUngetchComesFirst) {
    push_key(0x48, 0x00);  // UP
    push_key(0x50, 0xE0);  // the grey DOWN of an enhanced keyboard
    push_key(0x1E, 'a');
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 0);
    EXPECT_TRUE(kbhit()) << "the scan code is still waiting";
    EXPECT_EQ(getch(), 0x48);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 0x50);
    EXPECT_EQ(ungetch('q'), 'q');
    EXPECT_EQ(ungetch('r'), EOF) << "one character can be pushed back";
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'q');
    EXPECT_EQ(getch(), 'a');
    EXPECT_FALSE(kbhit());
}

}  // namespace
