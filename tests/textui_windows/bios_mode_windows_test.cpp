// Windows on a screen whose mode the program set through int 10h itself:
// frames, fills and the console window follow the screen the BIOS reports.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/console.h"
#include "runtime/conio.h"
#include "support/pc_fixture.h"
#include "textui/twindow.h"

namespace {

class BiosModeWindowsTest : public PcTest {
protected:
    void bios_mode(int mode) {
        REGS r{};
        r.x.ax = std::uint16_t(mode);
        int86(0x10, &r, &r);
    }
    void expect_whole_screen(int columns, const char* after) {
        text_info t;
        gettextinfo(&t);
        EXPECT_EQ(t.winleft, 1) << after;
        EXPECT_EQ(t.wintop, 1) << after;
        EXPECT_EQ(t.winright, columns) << after;
        EXPECT_EQ(t.winbottom, 25) << after;
    }
    std::vector<std::uint8_t> screen(int columns) {
        const std::uint8_t* s = m().memory.text_screen();
        return {s, s + columns * 25 * 2};
    }
    void paint(int columns) {
        std::uint8_t* s = m().memory.text_screen();
        for (int i = 0; i < columns * 25; ++i) s[2 * i] = std::uint8_t('a' + i % 26), s[2 * i + 1] = 0x17;
    }
};

TEST_F(BiosModeWindowsTest, FramedWindowOnAFortyColumnScreen) {
    bios_mode(1);
    paint(40);
    printxy(39, 1, 15, 1, "xyz");
    EXPECT_EQ(ch(1, 2, 40), 'z') << "printxy rows are 40 cells long";

    const auto before = screen(40);
    Twindow w;
    w.init(5, 3, 35, 12, 14, 4, 1, 7);
    w.title("Forty");
    w.show();
    expect_whole_screen(40, "show(): fill() gives the console window back the whole screen");

    struct Cell {
        int x, y;
        std::uint8_t ch;
    };
    const Cell frame[] = {{5, 3, 0xDA},  {6, 3, 0xC4},  {9, 3, 0xB4}, {10, 3, 'F'}, {15, 3, 0xC3},
                          {35, 3, 0xBF}, {5, 7, 0xB3},  {35, 7, 0xB3}, {5, 12, 0xC0}, {35, 12, 0xD9},
                          {20, 12, 0xC4}};
    for (const Cell& c : frame) {
        EXPECT_EQ(ch(c.x, c.y, 40), c.ch) << c.x << "," << c.y;
        EXPECT_EQ(attr(c.x, c.y, 40), 0x4E) << c.x << "," << c.y;
    }
    EXPECT_EQ(ch(20, 7, 40), ' ');
    EXPECT_EQ(attr(20, 7, 40) >> 4, 4) << "the interior is on the window's background";
    EXPECT_EQ(attr(36, 7, 40), 0x17) << "nothing right of the frame";
    EXPECT_EQ(attr(3, 7, 40), 7) << "shadow, two columns left";
    EXPECT_EQ(attr(33, 13, 40), 7) << "shadow row, up to x2 - 2";
    EXPECT_EQ(attr(34, 13, 40), 0x17);

    w.divider(HOR, SINGLE, 2);
    EXPECT_EQ(ch(5, 5, 40), 0xC3);
    EXPECT_EQ(ch(35, 5, 40), 0xB4);
    w.wprintc(1, 15, 4, "Hi");
    EXPECT_EQ(ch(19, 4, 40), 'H') << "5 + 30 / 2 - 1";
    w.wprint(1, 3, 15, 4, "cprintf");
    EXPECT_EQ(ch(6, 6, 40), 'c');

    gotoxy(40, 25);
    EXPECT_EQ(wherex(), 40) << "gotoxy reaches the last column";
    gotoxy(6, 10);
    textattr(0x4F);
    cprintf("%s", "typed");
    EXPECT_EQ(ch(6, 10, 40), 't');
    EXPECT_EQ(ch(10, 10, 40), 'd');

    w.hide();
    EXPECT_EQ(screen(40), before) << "hide() gives back what the window covered";

    w.zoom();
    expect_whole_screen(40, "zoom()");
    EXPECT_EQ(ch(35, 12, 40), 0xD9);
    w.hide();
    EXPECT_EQ(screen(40), before);
}

TEST_F(BiosModeWindowsTest, ClrscrAfterFillClearsTheWholeFortyColumnScreen) {
    bios_mode(1);
    Twindow w;
    w.init(10, 5, 20, 10, 15, 1, 0, 0);
    w.fill();
    textattr(0x2A);
    clrscr();
    EXPECT_EQ(attr(1, 1, 40), 0x2A) << "clrscr after fill() clears the whole screen";
    EXPECT_EQ(attr(40, 25, 40), 0x2A);
}

TEST_F(BiosModeWindowsTest, BackToEightyColumnsThroughTheBios) {
    bios_mode(1);
    Twindow small;
    small.init(5, 3, 35, 12, 14, 4, 1, 7);
    small.show();
    bios_mode(3);
    expect_whole_screen(80, "mode 3 again");
    Twindow w;
    w.init(10, 5, 71, 20, 14, 4, 1, 7);
    w.setborder(DOUBLE);
    w.show();
    EXPECT_EQ(ch(10, 5), 0xC9);
    EXPECT_EQ(ch(71, 5), 0xBB);
    EXPECT_EQ(ch(71, 20), 0xBC);
    EXPECT_EQ(attr(69, 21), 7) << "shadow row in 80-cell rows";
    EXPECT_EQ(attr(40, 12) >> 4, 4);
    expect_whole_screen(80, "show() in mode 3");
}

}  // namespace
