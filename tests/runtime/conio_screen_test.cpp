// The console library follows the screen the BIOS reports, also when the
// program sets the video mode through int 10h itself.
#include <gtest/gtest.h>

#include <string>

#include "runtime/conio.h"
#include "support/pc_fixture.h"

namespace {

class ConioScreenTest : public PcTest {
protected:
    void bios_mode(int mode) {
        REGS r{};
        r.x.ax = std::uint16_t(mode);
        int86(0x10, &r, &r);
    }
    text_info info() {
        text_info t;
        gettextinfo(&t);
        return t;
    }
    void expect_window(int left, int top, int right, int bottom, const char* why) {
        text_info t = info();
        EXPECT_EQ(t.winleft, left) << why;
        EXPECT_EQ(t.wintop, top) << why;
        EXPECT_EQ(t.winright, right) << why;
        EXPECT_EQ(t.winbottom, bottom) << why;
    }
};

TEST_F(ConioScreenTest, AModeSetThroughTheBiosGivesTheWindowTheWholeNewScreen) {
    struct Case {
        int mode, columns;
    };
    const Case cases[] = {{1, 40}, {3, 80}, {0, 40}, {2, 80}, {1, 40}, {3, 80}};
    for (const Case& c : cases) {
        window(10, 5, 30, 10);
        bios_mode(c.mode);
        text_info t = info();
        EXPECT_EQ(t.currmode, c.mode);
        EXPECT_EQ(t.screenwidth, c.columns) << "mode " << c.mode;
        EXPECT_EQ(t.screenheight, 25) << "mode " << c.mode;
        expect_window(1, 1, c.columns, 25, "the window set before the mode change is given up");
        window(1, 1, c.columns, 25);
        expect_window(1, 1, c.columns, 25, "the whole screen is a valid window");
    }
}

TEST_F(ConioScreenTest, FortyColumnScreenSetThroughTheBios) {
    bios_mode(1);
    window(1, 1, 80, 25);
    expect_window(1, 1, 40, 25, "80 columns do not fit a 40-column screen");

    window(5, 3, 20, 8);
    expect_window(5, 3, 20, 8, "an inner window");
    window(1, 1, 40, 25);
    expect_window(1, 1, 40, 25, "and back to the whole screen");

    gotoxy(40, 25);
    EXPECT_EQ(wherex(), 40);
    EXPECT_EQ(wherey(), 25);
    gotoxy(41, 1);
    EXPECT_EQ(wherex(), 40) << "a column past the screen is ignored";

    textattr(0x1E);
    gotoxy(38, 2);
    cprintf("ab%dde", 3);
    EXPECT_EQ(row_text(2, 38, 40, 40), "ab3") << "rows are 40 cells long";
    EXPECT_EQ(row_text(3, 1, 2, 40), "de") << "the text wraps onto the next row";
    EXPECT_EQ(attr(1, 3, 40), 0x1E);
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 3);
}

TEST_F(ConioScreenTest, ClrscrOnAFortyColumnScreenClearsItsThousandCells) {
    bios_mode(1);
    std::uint8_t* s = m().memory.text_screen();
    s[2000] = 'Q';  // the first byte after 40x25 cells
    textattr(0x4F);
    clrscr();
    EXPECT_EQ(ch(40, 25, 40), ' ');
    EXPECT_EQ(attr(40, 25, 40), 0x4F);
    EXPECT_EQ(s[2000], 'Q') << "nothing past the screen's last cell";
}

TEST_F(ConioScreenTest, TextmodeAndTheBiosAgree) {
    textmode(C40);
    expect_window(1, 1, 40, 25, "textmode(C40)");
    window(3, 3, 10, 10);
    bios_mode(3);
    expect_window(1, 1, 80, 25, "back to 80 columns behind the library's back");
    window(3, 3, 10, 10);
    textmode(C80);
    expect_window(1, 1, 80, 25, "textmode(C80)");
}

TEST_F(ConioScreenTest, AWindowOnTheSameScreenIsKept) {
    window(10, 5, 30, 10);
    gotoxy(2, 2);
    cputs("x");
    expect_window(10, 5, 30, 10, "nothing changed behind the library's back");
    EXPECT_EQ(ch(11, 6), 'x');
}

// A BIOS that has loaded its 8x8 font says 43 or 50 rows at 0040:0084; the
// console library takes the rows from there as it takes the columns.
TEST_F(ConioScreenTest, RowsComeFromTheBiosDataArea) {
    struct Case {
        int rows_less_one, rows;
    };
    const Case cases[] = {{49, 50}, {42, 43}, {24, 25}, {0, 25}, {200, 25}};
    for (const Case& c : cases) {
        m().memory.set_bda_byte(pc::bda::kRows, std::uint8_t(c.rows_less_one));
        EXPECT_EQ(info().screenheight, c.rows) << c.rows_less_one;
        expect_window(1, 1, 80, c.rows, "the whole screen");
        gotoxy(1, c.rows);
        EXPECT_EQ(wherey(), c.rows);
        window(1, 1, 80, c.rows + 1);
        expect_window(1, 1, 80, c.rows, "a row past the screen is refused");
    }
    m().memory.set_bda_byte(pc::bda::kRows, 49);
    gotoxy(1, 50);
    textattr(0x07);
    cputs("last");
    EXPECT_EQ(row_text(50, 1, 4), "last");
}

TEST_F(ConioScreenTest, ClreolWithTheCursorOutsideTheWindowClearsNothing) {
    const std::uint8_t* s = m().memory.text_screen();
    window(1, 1, 80, 10);
    REGS r{};
    r.h.ah = 2;
    r.h.dh = 20;  // row 21, below the window
    int86(0x10, &r, &r);
    textattr(0x70);
    clreol();
    EXPECT_EQ(s[(20 * 80) * 2 + 1], 0x07) << "row 21 is outside the window";
}

}  // namespace
