#include "textui/tmenu.h"

#include <cstdio>

#include "pc/keyboard.h"
#include "runtime/conio.h"
#include "screen_fixture.h"

namespace {

constexpr char kItems[5][80] = {"unused", "Item number 1", "Item number 2", "Item number 3", "Continue"};

class TmenuTest : public ScreenTest {
protected:
    Tmenu menu;
    void SetUp() override { menu.init(4, kItems, 10, 13, 20, 15, 1, 14, 5, 1, 8); }
    void press(std::uint8_t scan, std::uint8_t ascii = 0) { m.keyboard.push(key(scan, ascii)); }
    void enter() { press(pc::scan::kEnter, 13); }
    void esc() { press(pc::scan::kEsc, 27); }
    void up() { press(pc::scan::kUp); }
    void down() { press(pc::scan::kDown); }
    // The row the bar is on (yellow on magenta), 0 for none.
    int bar_row() const {
        int row = 0;
        for (int y = 14; y <= 17; ++y)
            if (attr(11, y) == 5 * 16 + 14) row = y;
        return row;
    }
};

TEST_F(TmenuTest, FrameItemsBarAndShadowOfTheExample) {
    EXPECT_EQ(menu.x1, 10);
    EXPECT_EQ(menu.y1, 13);
    EXPECT_EQ(menu.x2, 30);
    EXPECT_EQ(menu.y2, 18);
    EXPECT_NE(menu.savebuf, nullptr);  // held from init on
    enter();
    EXPECT_EQ(menu.choose(), 1);
    EXPECT_EQ(ch(10, 13), 0xDA);
    EXPECT_EQ(ch(30, 18), 0xD9);
    EXPECT_EQ(text(11, 23, 14), "Item number 1");
    EXPECT_EQ(text(11, 18, 17), "Continue");
    // The bar covers the whole interior row, 19 cells, and keeps the text.
    for (int x = 11; x <= 29; ++x) EXPECT_EQ(attr(x, 14), 5 * 16 + 14) << x;
    EXPECT_EQ(attr(10, 14), 1 * 16 + 15);
    EXPECT_EQ(attr(30, 14), 1 * 16 + 15);
    EXPECT_EQ(attr(11, 15), 1 * 16 + 15);
    // Shadow in attribute 8.
    EXPECT_EQ(attr(8, 14), 8);
    EXPECT_EQ(attr(9, 18), 8);
    EXPECT_EQ(attr(28, 19), 8);
    EXPECT_EQ(menu.isvisible(), 1);
}

TEST_F(TmenuTest, ArrowsWrapAround) {
    up();
    enter();
    EXPECT_EQ(menu.choose(), 4);
    EXPECT_EQ(bar_row(), 17);
    down();
    enter();
    EXPECT_EQ(menu.choose(), 1);
    EXPECT_EQ(bar_row(), 14);
    down();
    down();
    up();
    enter();
    EXPECT_EQ(menu.choose(), 2);
    EXPECT_EQ(attr(11, 14), 1 * 16 + 15);  // the rows it left are plain again
    EXPECT_EQ(attr(11, 16), 1 * 16 + 15);
}

TEST_F(TmenuTest, EscReturnsZeroAndKeepsTheBar) {
    down();
    down();
    esc();
    EXPECT_EQ(menu.choose(), 0);
    EXPECT_EQ(bar_row(), 16);
    EXPECT_EQ(menu.isvisible(), 1);
    enter();
    EXPECT_EQ(menu.choose(), 3);
}

TEST_F(TmenuTest, OtherKeysDoNothing) {
    press(0x1E, 'a');
    press(0x02, '1');
    press(pc::scan::kTab, 9);
    press(pc::scan::kSpace, ' ');
    press(pc::scan::kHome);
    press(pc::scan::kLeft);
    press(pc::scan::kF1);
    enter();
    EXPECT_EQ(menu.choose(), 1);
    EXPECT_EQ(bar_row(), 14);
}

TEST_F(TmenuTest, TitleAndDoubleFrameBeforeTheFirstChoose) {
    menu.title("Sample");
    menu.setborder(DOUBLE);
    enter();
    menu.choose();
    EXPECT_EQ(ch(10, 13), 0xC9);
    EXPECT_EQ(ch(14, 13), 0xB5);
    EXPECT_EQ(text(15, 20, 13), "Sample");
    EXPECT_EQ(ch(21, 13), 0xC6);
}

TEST_F(TmenuTest, HideRestoresAndTheNextChooseDrawsAnew) {
    paint_pattern();
    const auto before = screen();
    enter();
    menu.choose();
    menu.hide();
    EXPECT_EQ(screen(), before);
    // Something new beneath: choose saves it again.
    m.memory.text_screen()[((14 - 1) * 80 + 5 - 1) * 2] = '#';
    const auto changed = screen();
    enter();
    EXPECT_EQ(menu.choose(), 1);
    EXPECT_EQ(text(11, 23, 14), "Item number 1");
    menu.hide();
    EXPECT_EQ(screen(), changed);
}

TEST_F(TmenuTest, PushedBackEnterIsReadFirst) {
    down();  // waiting in the BIOS buffer behind the pushed-back key
    ungetch(13);
    EXPECT_EQ(menu.choose(), 1);
    EXPECT_EQ(text(11, 23, 14), "Item number 1");
    EXPECT_EQ(bar_row(), 14);
    enter();
    EXPECT_EQ(menu.choose(), 2);
}

TEST_F(TmenuTest, CountAndItemLengthsAreKeptInBounds) {
    char many[30][80] = {};
    for (int i = 1; i < 30; ++i) std::snprintf(many[i], 80, "Item %d with a long text", i);
    Tmenu big;
    big.init(40, many, 2, 1, 10, 15, 1, 14, 5, 0, 0);
    EXPECT_EQ(big.count, 23);
    EXPECT_EQ(big.y2, 25);
    enter();
    EXPECT_EQ(big.choose(), 1);
    EXPECT_EQ(text(3, 11, 2), "Item 1 wi");  // cut at the frame
    EXPECT_EQ(ch(12, 2), 0xB3);
}

}  // namespace
