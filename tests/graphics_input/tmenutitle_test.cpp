// Tmenutitle: the strip in both looks, a long title cut, and the pointer
// test on the strip's edges.
#include "graphics/tmenutitle.h"

#include <string>

#include "input_screen.h"

namespace {

using TmenutitleTest = InputScreen;

TEST_F(TmenutitleTest, ShowAndHighlightPaintTheStripAndText) {
    Tmenutitle t;
    t.init(100, 200, BLACK, WHITE, WHITE, BLACK, "Menu 2");  // strip (100,200)-(156,210)
    struct Look {
        int strip, ink;
    };
    auto check = [&](Look look, const char* what) {
        EXPECT_EQ(pix(100, 200), look.strip) << what;
        EXPECT_EQ(pix(156, 210), look.strip) << what;
        EXPECT_EQ(pix(157, 205), BLACK) << what << ": nothing right of the strip";
        EXPECT_EQ(pix(100, 211), BLACK) << what << ": nothing below";
        EXPECT_EQ(pix(103, 205), look.strip) << what << ": the text starts at x + 4";
        int ink = 0;
        for (int y = 202; y <= 209; ++y)
            for (int x = 104; x < 152; ++x) ink += pix(x, y) == look.ink;
        EXPECT_GT(ink, 40) << what;
    };
    check({WHITE, BLACK}, "normal");
    EXPECT_EQ(t.normal, 1);
    t.highlight();
    check({BLACK, WHITE}, "highlighted");
    EXPECT_EQ(t.normal, 0);
    t.show();
    check({WHITE, BLACK}, "normal again");
    EXPECT_EQ(t.normal, 1);
}

TEST_F(TmenutitleTest, InsideCountsTheEdges) {
    Tmenutitle t;
    t.init(0, 200, BLACK, WHITE, WHITE, BLACK, "Menu 1");  // strip (0,200)-(56,210)
    struct Case {
        int x, y, inside;
    } cases[] = {{0, 200, 1}, {56, 210, 1}, {57, 205, 0}, {30, 199, 0}, {30, 211, 0}, {28, 205, 1}};
    for (const Case& c : cases) {
        mouse_now(c.x, c.y);
        EXPECT_EQ(t.inside(), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(TmenutitleTest, ALongTitleIsCutToNineteenCharacters) {
    const std::string text(40, 'M');
    Tmenutitle t;
    t.init(10, 20, BLACK, WHITE, WHITE, BLACK, text.c_str());  // 19 x 8 + 8 wide
    EXPECT_EQ(pix(10 + 160, 25), WHITE);
    EXPECT_EQ(pix(10 + 161, 25), BLACK);
    mouse_now(170, 25);
    EXPECT_EQ(t.inside(), 1);
    mouse_now(171, 25);
    EXPECT_EQ(t.inside(), 0);
    Tmenutitle none;
    none.init(300, 20, BLACK, WHITE, WHITE, BLACK, nullptr);
    EXPECT_EQ(pix(308, 25), WHITE) << "an empty title is an 8-pixel strip";
    EXPECT_EQ(pix(309, 25), BLACK);
}

}  // namespace
