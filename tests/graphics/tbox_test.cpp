// Tbox: what show and shade draw, and the pointer tests.
#include "graphics/tbox.h"
#include "graphics_fixture.h"
#include "support/hand_host.h"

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

TEST_F(TboxTest, ClickedWaitsForTheReleaseAndTellsWhereThePressWas) {
    constexpr pc::Nanos ms = pc::kMillisecond;
    struct Case {
        const char* what;
        int press_x, release_x, buttons;
        int16_t result;
    } cases[] = {
        {"pressed and released inside", 110, 110, 1, 1},
        {"pressed inside, released outside", 110, 500, 1, 1},
        {"pressed outside, released inside", 500, 110, 1, 0},
        {"both buttons", 110, 110, 3, 0},
    };
    Tbox b;
    b.init(100, 200, 30, 10, 7);
    for (const Case& c : cases) {
        const pc::Nanos t0 = m.now();
        m.mouse.host_move(c.press_x, 205);
        m.mouse.host_buttons(c.buttons);
        HandHost hand({{t0 + 100 * ms, c.release_x, 205, c.buttons}, {t0 + 300 * ms, c.release_x, 205, 0}});
        m.set_host(&hand);
        EXPECT_EQ(b.clicked(), c.result) << c.what;
        if (c.buttons == 1) {
            EXPECT_GE(m.now(), t0 + 300 * ms) << c.what << ": returned before the release";
        }
        m.set_host(nullptr);
        m.mouse.host_buttons(0);
    }
}

TEST_F(TboxTest, ShowAndShadeLeaveThePointerToTheCaller) {
    the_mouse.show();
    const auto hides = m.mouse.calls[2];
    Tbox b;
    b.init(100, 100, 20, 10, 7);
    b.show(15);
    b.shade();
    EXPECT_EQ(m.mouse.calls[2], hides);
    EXPECT_EQ(the_mouse.visible, 1);
}

TEST_F(TboxTest, ClickedWithoutTheButtonIsZeroAtOnce) {
    Tbox b;
    b.init(100, 200, 30, 10, 7);
    the_mouse.setpos(110, 205);
    EXPECT_EQ(b.clicked(), 0);
}

}  // namespace
