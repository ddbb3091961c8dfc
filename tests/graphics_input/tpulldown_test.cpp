// Tpulldown: what run() answers for each way of moving and releasing, the
// pixels of the menu and its highlight, and the screen after close().
#include "graphics/tpulldown.h"

#include <cstring>
#include <string>

#include "input_screen.h"
#include "runtime/farheap.h"

namespace {

const char kItems[5][10] = {"", "Item 1", "Item 2", "Item 3", "Item 4"};
constexpr int X = 100, Y = 211;  // the demo's second menu: box (100,211)-(200,271)

// A row strictly inside band k.
constexpr int band(int k, int row = 7) { return Y + 15 * (k - 1) + row; }

class TpulldownTest : public InputScreen {
protected:
    TpulldownTest() {
        setfillstyle(SOLID_FILL, BLUE);
        bar(0, 211, 639, 350);
        menu.init(X, Y, 4, kItems);
    }
    // The menu as run() draws it with no highlight, and the screen under it.
    std::vector<std::uint8_t> plain_menu() {
        const auto under = page();
        EXPECT_EQ(menu.run(), 11);
        auto drawn = page();
        menu.close();
        EXPECT_EQ(page(), under);
        return drawn;
    }
    // `drawn` with band k's highlight block XORed in.
    static std::vector<std::uint8_t> highlighted(std::vector<std::uint8_t> drawn, int k) {
        for (int y = band(k, 1); y < band(k, 15); ++y)
            for (int x = X + 1; x < X + 100; ++x) drawn[y * 640 + x] ^= 15;
        return drawn;
    }
    Tpulldown menu;
};

TEST_F(TpulldownTest, BoxShadowFrameAndItemsAtTheirPixels) {
    const auto before = page();
    ASSERT_EQ(menu.run(), 11) << "no button: 11 at once";
    EXPECT_EQ(menu.isopen(), 1);
    // Box, frame and shadow.
    EXPECT_EQ(pix(X, Y), BLACK);
    EXPECT_EQ(pix(X + 100, Y + 60), BLACK);
    EXPECT_EQ(pix(X + 50, Y), BLACK);
    EXPECT_EQ(pix(X + 1, Y + 1), WHITE);
    EXPECT_EQ(pix(X + 99, Y + 59), WHITE);
    EXPECT_EQ(pix(X + 101, Y + 10), DARKGRAY);
    EXPECT_EQ(pix(X + 110, Y + 70), DARKGRAY);
    EXPECT_EQ(pix(X + 10, Y + 61), DARKGRAY);
    EXPECT_EQ(pix(X + 111, Y + 30), BLUE);
    EXPECT_EQ(pix(X + 9, Y + 65), BLUE);
    EXPECT_EQ(pix(X + 105, Y + 9), BLUE);
    // Each item's text, black, at (x + 5, y + 15(i-1) + 4): the same pixels
    // as the text drawn there by itself on white.
    const auto drawn = page();
    setfillstyle(SOLID_FILL, WHITE);
    bar(X + 1, Y + 1, X + 99, Y + 59);
    setcolor(BLACK);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    for (int i = 1; i <= 4; ++i) outtextxy(X + 5, Y + 15 * (i - 1) + 4, kItems[i]);
    EXPECT_EQ(page(), drawn);
    int black = 0;
    for (int x = X + 5; x < X + 53; ++x) black += pix(x, band(2, 4)) == BLACK;
    EXPECT_GT(black, 5) << "item 2's text crosses its band";
    // close() gives back the screen.
    menu.close();
    EXPECT_EQ(menu.isopen(), 0);
    EXPECT_EQ(page(), before);
}

TEST_F(TpulldownTest, WhatRunAnswers) {
    struct Move {
        int x, y, buttons;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
        int answer;
    } cases[] = {
        {"release on item 3", {{150, band(3), 1}, {150, band(3), 0}}, 3},
        {"release outside after a highlight", {{150, band(2), 1}, {250, band(2), 1}, {250, band(2), 0}}, 11},
        {"release below the box", {{150, band(4), 1}, {150, Y + 61, 0}}, 11},
        {"release on the frame's right edge", {{150, band(1), 1}, {X + 100, band(1), 0}}, 11},
        {"release before any highlight, on a boundary row", {{150, Y + 15, 1}, {150, Y + 15, 0}}, 11},
        {"release on a boundary row: the last item", {{150, band(2), 1}, {150, Y + 30, 1}, {150, Y + 30, 0}}, 2},
        {"from the title down into item 4", {{120, 205, 1}, {150, band(1), 1}, {150, band(4), 1}, {150, band(4), 0}}, 4},
        {"the right button ends it at once", {{150, band(2), 1}, {150, band(2), 3}, {150, band(4), 1}, {150, band(4), 0}}, 2},
        {"the right button alone ends it", {{150, band(1), 1}, {150, band(3), 2}}, 1},
    };
    for (const Case& c : cases) {
        const auto before = page();
        mouse_now(120, 205, 1);
        script.steps.clear();
        script.done = 0;
        script.last = m.now();
        for (const Move& mv : c.moves) mouse(mv.x, mv.y, mv.buttons);
        EXPECT_EQ(menu.run(), c.answer) << c.what;
        menu.close();
        EXPECT_EQ(page(), before) << c.what;
    }
}

TEST_F(TpulldownTest, ExactlyOneHighlightedItem) {
    const auto drawn = plain_menu();
    struct Case {
        const char* what;
        std::vector<int> bands;  // the bands the pointer passes, in order
        int last;
    } cases[] = {
        {"item 3 straight to item 1", {3, 1}, 1},
        {"entering at item 2", {2}, 2},
        {"down through every item and back to 2", {1, 2, 3, 4, 3, 2}, 2},
    };
    for (const Case& c : cases) {
        mouse_now(150, 205, 1);
        script.steps.clear();
        script.done = 0;
        script.last = m.now();
        for (int k : c.bands) mouse(150, band(k), 1);
        mouse(150, band(c.last), 0);
        ASSERT_EQ(menu.run(), c.last) << c.what;
        EXPECT_TRUE(page() == highlighted(drawn, c.last)) << c.what;
        menu.close();
    }
}

TEST_F(TpulldownTest, CloseGivesBackEveryPixelUnderTheBoxAndShadow) {
    paint_pattern();
    const auto before = page();
    mouse_now(150, band(1), 1);
    mouse(150, band(4), 1);
    mouse(150, band(4), 0);
    the_mouse.show();
    ASSERT_EQ(menu.run(), 4);
    EXPECT_NE(page(), before);
    menu.close();
    EXPECT_EQ(page(), before);
    EXPECT_TRUE(m.mouse.pointer_visible());
    // A second pair of calls after a close works alike.
    EXPECT_EQ(menu.run(), 11);
    menu.close();
    EXPECT_EQ(page(), before);
}

TEST_F(TpulldownTest, OnlyTheFirstTenBandsAreTracked) {
    char many[13][10] = {};
    for (int i = 1; i <= 12; ++i) std::snprintf(many[i], 10, "Choice %d", i);
    Tpulldown tall;
    tall.init(300, 20, 12, many);
    struct Case {
        int k, answer;
    } cases[] = {{10, 10}, {11, 11}, {12, 11}};
    for (const Case& c : cases) {
        mouse_now(350, 10, 1);  // above the box: no highlight yet
        script.steps.clear();
        script.done = 0;
        script.last = m.now();
        mouse(350, 20 + 15 * (c.k - 1) + 7, 1);
        mouse(350, 20 + 15 * (c.k - 1) + 7, 0);
        EXPECT_EQ(tall.run(), c.answer) << c.k;
        tall.close();
    }
}

TEST_F(TpulldownTest, LongItemsAndLargeCountsAreCutToFit) {
    // Ten characters with no terminator: nine are shown.
    char table[3][10];
    std::memset(table, 0, sizeof table);
    std::memcpy(table[1], "ABCDEFGHIJ", 10);
    std::memcpy(table[2], "WWWWWWWWWW", 10);
    Tpulldown longer;
    longer.init(X, Y, 200, table);  // count cut to the table's two items
    ASSERT_EQ(longer.run(), 11);
    auto column_has_ink = [&](int left, int k) {
        for (int y = band(k, 3); y < band(k, 12); ++y)
            for (int x = left; x < left + 8; ++x)
                if (pix(x, y) == BLACK) return true;
        return false;
    };
    EXPECT_TRUE(column_has_ink(X + 5 + 8 * 8, 2)) << "the ninth character";
    EXPECT_FALSE(column_has_ink(X + 5 + 9 * 8, 2)) << "no tenth";
    EXPECT_EQ(pix(X + 50, Y + 30), BLACK) << "two items: the frame's bottom";
    EXPECT_EQ(pix(X + 5, Y + 31), BLUE);
    longer.close();

    // Through a plain pointer the table's size is unknown: at most 79
    // items, the box running off the screen.
    static char big[Tpulldown::kEntries][10];
    for (int i = 1; i < Tpulldown::kEntries; ++i) std::snprintf(big[i], 10, "%d", i);
    char (*p)[10] = big;
    const auto before = page();
    Tpulldown huge;
    huge.init(500, 400, 32000, p);
    mouse_now(550, 470, 1);
    mouse(550, 470, 0);
    EXPECT_EQ(huge.run(), 5) << "band 5 of the long box";
    huge.close();
    EXPECT_EQ(page(), before);
}

// Takes far heap memory until `left` bytes (give or take a paragraph) are
// free, and gives it back when it goes.
class HeapHog {
public:
    explicit HeapHog(unsigned long left) {
        const unsigned long paragraphs = (farcoreleft() - left) / 16;
        if (paragraphs) block = farmalloc(paragraphs * 16 - 4);
    }
    ~HeapHog() { farfree(block); }

private:
    void* block = nullptr;
};

TEST_F(TpulldownTest, NoMemoryToSaveTheScreenDrawsNothingAndChoosesNothing) {
    // The highlight block costs 752 bytes of heap, the screen under this
    // menu 4000: first neither fits, then only the highlight.
    for (unsigned long left : {100UL, 1000UL}) {
        paint_pattern();
        const auto before = page();
        HeapHog hog(left);
        mouse_now(150, band(1), 1);
        script.steps.clear();
        script.done = 0;
        script.last = m.now();
        mouse(150, band(2), 1);
        mouse(150, band(2), 0);
        EXPECT_EQ(menu.run(), 11) << left;
        EXPECT_EQ(script.done, script.steps.size()) << "the button is followed to its release";
        EXPECT_EQ(page(), before) << left;
        EXPECT_EQ(menu.isopen(), 1);
        // What was drawn there meanwhile stays: nothing was saved to put back.
        setfillstyle(SOLID_FILL, RED);
        bar(X, Y, X + 50, Y + 20);
        const auto drawn = page();
        menu.close();
        EXPECT_EQ(page(), drawn) << left;
        EXPECT_EQ(menu.isopen(), 0);
    }
    EXPECT_EQ(farcoreleft(), kFarHeapBytes) << "close gave everything back";
}

}  // namespace
