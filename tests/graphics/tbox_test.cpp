// Tbox: what show and shade draw, and the pointer tests.
#include "graphics/tbox.h"
#include "graphics_fixture.h"

namespace {

using TboxTest = GraphicsScreen;

TEST_F(TboxTest, ShowDrawsBorderOutsideAndFillInside) {
    setwritemode(XOR_PUT);  // left behind by someone else: show sets its own
    Tbox b;
    b.init(100, 100, 20, 10, 7);
    b.show(4);
    EXPECT_EQ(pix(99, 99), 4);
    EXPECT_EQ(pix(120, 110), 4);
    EXPECT_EQ(pix(100, 100), 7);
    EXPECT_EQ(pix(119, 109), 7);
    EXPECT_EQ(pix(121, 111), 0);
    EXPECT_EQ(b.getfill(), 7);
}

TEST_F(TboxTest, ShadeUsesTheInterleavePatternAndABlackBorder) {
    Tbox b;
    b.init(96, 96, 16, 8, 14);
    b.shade();
    EXPECT_EQ(pix(95, 95), 0);
    for (int y = 96; y < 104; ++y)
        for (int x = 96; x < 112; ++x)
            ASSERT_EQ(pix(x, y), ((y & 1) ? 0x33 : 0xCC) >> (7 - (x & 7)) & 1 ? 14 : 0) << x << "," << y;
}

TEST_F(TboxTest, InsideOnItsEdgePixelsOnly) {
    Tbox b;
    b.init(100, 200, 30, 10, 7);
    struct Case { int x, y, inside; } cases[] = {
        {100, 200, 1}, {129, 209, 1}, {99, 200, 0}, {130, 200, 0}, {100, 199, 0}, {100, 210, 0}};
    for (const Case& c : cases) {
        the_mouse.setpos(int16_t(c.x), int16_t(c.y));
        EXPECT_EQ(b.inside(), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(TboxTest, ClickedWithoutTheButtonIsZeroAtOnce) {
    Tbox b;
    b.init(100, 200, 30, 10, 7);
    the_mouse.setpos(110, 205);
    EXPECT_EQ(b.clicked(), 0);
}

}  // namespace
