// The mouse object over the emulated driver.
#include "mouse/tmouse.h"

#include "console/console.h"
#include "mouse/pointer_shapes.h"
#include "support/pc_fixture.h"

namespace {

class MouseTest : public PcTest {
protected:
    std::uint32_t driver_calls(int fn) { return m().mouse.calls[fn]; }
};

TEST_F(MouseTest, ResetFindsTheDriverAndLeavesThePointerHidden) {
    EXPECT_NE(the_mouse.reset(), 0);
    EXPECT_EQ(the_mouse.visible, 0);
    EXPECT_EQ(the_mouse.locked, 0);
    EXPECT_EQ(the_mouse.clicktime, getticks());
    EXPECT_FALSE(m().mouse.pointer_visible());
}

TEST_F(MouseTest, HideHideShowShowsWithOneDriverCall) {
    the_mouse.reset();
    the_mouse.show();
    the_mouse.hide();
    the_mouse.hide();
    the_mouse.show();
    EXPECT_EQ(driver_calls(1), 2u);
    EXPECT_EQ(driver_calls(2), 1u);
    EXPECT_TRUE(m().mouse.pointer_visible());
}

TEST_F(MouseTest, LockKeepsThePointerHiddenUntilUnlock) {
    the_mouse.reset();
    the_mouse.show();
    the_mouse.lock();
    for (int i = 0; i < 5; ++i) the_mouse.show();
    EXPECT_FALSE(m().mouse.pointer_visible());
    the_mouse.unlock();
    EXPECT_TRUE(m().mouse.pointer_visible());
    the_mouse.lock();
    the_mouse.reset();
    EXPECT_EQ(the_mouse.locked, 0) << "a reset unlocks";
}

TEST_F(MouseTest, ButtonsAndPosition) {
    the_mouse.reset();
    m().mouse.host_move(320, 96);
    m().mouse.host_buttons(1);
    EXPECT_EQ(the_mouse.leftpressed(), 1);
    EXPECT_EQ(the_mouse.rightpressed(), 0);
    EXPECT_EQ(the_mouse.getx(), 320);
    EXPECT_EQ(the_mouse.gety(), 96);
    m().mouse.host_buttons(3);
    EXPECT_EQ(the_mouse.leftpressed(), 0) << "both buttons held";
    EXPECT_EQ(the_mouse.rightpressed(), 0);
    m().mouse.host_buttons(2);
    EXPECT_EQ(the_mouse.rightpressed(), 1);
}

TEST_F(MouseTest, DoubleClickCounting) {
    the_mouse.reset();
    m().mouse.host_buttons(1);
    waitticks(11);  // the series started at reset is over
    the_mouse.leftpressed();
    the_mouse.leftpressed();
    EXPECT_EQ(the_mouse.doubleclick(), 1);
    EXPECT_EQ(the_mouse.clicks, 0);
    EXPECT_EQ(the_mouse.doubleclick(), 0);

    waitticks(11);
    the_mouse.leftpressed();
    the_mouse.leftpressed();
    the_mouse.leftpressed();
    EXPECT_EQ(the_mouse.clicks, 3);
    EXPECT_EQ(the_mouse.doubleclick(), 0);
    waitticks(11);
    the_mouse.leftpressed();
    EXPECT_EQ(the_mouse.clicks, 1) << "a press after 10 ticks starts a new series";
}

TEST_F(MouseTest, AClickSeriesLastsTenTicksFromItsStart) {
    // A press k ticks after the press that began the series: still in it
    // while clicktime + 10 is not below the tick count.
    struct Case {
        int k;
        int clicks;
    } cases[] = {{0, 2}, {5, 2}, {10, 2}, {11, 1}, {30, 1}};
    for (const Case& c : cases) {
        the_mouse.reset();
        m().mouse.host_buttons(1);
        waitticks(11);
        the_mouse.leftpressed();  // begins a series
        ASSERT_EQ(the_mouse.clicks, 1);
        const std::uint32_t start = the_mouse.clicktime;
        while (getticks() < start + std::uint32_t(c.k)) {
        }
        the_mouse.leftpressed();
        EXPECT_EQ(the_mouse.clicks, c.clicks) << c.k;
        EXPECT_EQ(the_mouse.doubleclick(), c.clicks == 2 ? 1 : 0) << c.k;
    }
}

TEST_F(MouseTest, HideTwiceThenShowFromAFreshReset) {
    the_mouse.reset();
    the_mouse.hide();
    the_mouse.hide();
    the_mouse.show();
    EXPECT_EQ(driver_calls(2), 0u) << "nothing to hide";
    EXPECT_EQ(driver_calls(1), 1u);
    EXPECT_EQ(the_mouse.visible, 1);
    EXPECT_TRUE(m().mouse.pointer_visible());
}

TEST_F(MouseTest, EveryCallHandsTheRegistersBack) {
    EXPECT_EQ(the_mouse.reset(), 0xFFFF);
    EXPECT_EQ(the_mouse.regs[0], 0xFFFF);
    EXPECT_EQ(the_mouse.regs[1], 2) << "the driver's button count";
    m().mouse.host_move(123, 45);
    m().mouse.host_buttons(2);
    the_mouse.update();
    EXPECT_EQ(the_mouse.regs[1], 2);
    EXPECT_EQ(the_mouse.regs[2], 123);
    EXPECT_EQ(the_mouse.regs[3], 45);
    EXPECT_EQ(the_mouse.buttons, 2);
    EXPECT_EQ(the_mouse.x, 123);
    EXPECT_EQ(the_mouse.y, 45);
    the_mouse.setpos(300, 150);
    EXPECT_EQ(the_mouse.regs[0], 4);
    EXPECT_EQ(the_mouse.regs[2], 300);
    EXPECT_EQ(the_mouse.regs[3], 150);
    EXPECT_EQ(the_mouse.x, 123) << "x and y are those of the last update";
    EXPECT_EQ(the_mouse.getx(), 300);
    EXPECT_EQ(the_mouse.gety(), 150);
}

TEST_F(MouseTest, SetshapeCallsTheDriverOncePerShape) {
    the_mouse.reset();
    the_mouse.setshape(5);
    the_mouse.setshape(5);
    EXPECT_EQ(driver_calls(9), 1u);
    EXPECT_EQ(the_mouse.getshape(), 5);
    const PointerShapeRecord* five = pointer_shape(5);
    EXPECT_EQ(m().mouse.graphics_shape().hot_x, 2);
    EXPECT_EQ(m().mouse.graphics_shape().hot_y, 1);
    EXPECT_EQ(m().mouse.graphics_shape().screen_mask[0], five->screen_mask[0]);
    EXPECT_EQ(m().mouse.graphics_shape().cursor_mask[8], 0x3FC0);
    the_mouse.reset();
    the_mouse.setshape(5);
    EXPECT_EQ(driver_calls(9), 1u) << "shape still holds 5 after a reset";
    the_mouse.setshape(0);
    the_mouse.setshape(17);
    EXPECT_EQ(driver_calls(9), 1u) << "numbers outside 1-16 are ignored";
    EXPECT_EQ(the_mouse.getshape(), 5);
}

TEST_F(MouseTest, NarrowGraphicsModeHalvesX) {
    the_mouse.reset();
    REGS r{};
    r.x.ax = 0x0013;
    int86(0x10, &r, &r);
    m().mouse.host_move(639, 100);
    EXPECT_EQ(the_mouse.getx(), 639) << "not in graphics yet";
    ingraphics = 1;
    EXPECT_EQ(the_mouse.getx(), 319);
    r.x.ax = 0x0012;
    int86(0x10, &r, &r);
    m().mouse.host_move(639, 100);
    EXPECT_EQ(the_mouse.getx(), 639);
}

TEST_F(MouseTest, TheRightEdgeInEachMode) {
    // The driver counts 640 across in every mode here; only a 320-wide
    // graphics screen, once the graphics start-up has run, is halved.
    struct Case {
        std::uint8_t mode;
        int16_t in_text_part, in_graphics_part;
    } cases[] = {{0x03, 639, 639}, {0x01, 639, 639}, {0x12, 639, 639}, {0x0D, 639, 319}, {0x13, 639, 319}};
    for (const Case& c : cases) {
        REGS r{};
        r.x.ax = c.mode;
        int86(0x10, &r, &r);
        the_mouse.reset();
        m().mouse.host_move(10000, 0);
        ingraphics = 0;
        EXPECT_EQ(the_mouse.getx(), c.in_text_part) << int(c.mode);
        ingraphics = 1;
        EXPECT_EQ(the_mouse.getx(), c.in_graphics_part) << int(c.mode);
    }
    ingraphics = 0;
}

TEST_F(MouseTest, RangesPositionAndHideRegion) {
    the_mouse.reset();
    the_mouse.xrange(80, 160);
    the_mouse.yrange(8, 16);
    the_mouse.setpos(0, 100);
    EXPECT_EQ(the_mouse.getx(), 80);
    EXPECT_EQ(the_mouse.gety(), 16);
    the_mouse.show();
    the_mouse.hideregion(0, 0, 200, 100);
    EXPECT_FALSE(m().mouse.pointer_visible());
    EXPECT_EQ(the_mouse.visible, 1) << "the object does not know";
}

class NoDriver : public PcTest {
protected:
    NoDriver() : PcTest(config(6)) {}
    static pc::Config config(int dos) {
        pc::Config c;
        c.mouse_installed = false;
        c.dos_major = std::uint8_t(dos);
        return c;
    }
};

TEST_F(NoDriver, NothingIsEverPressedAndTheScreenIsUntouched) {
    EXPECT_EQ(the_mouse.reset(), 0);
    the_mouse.show();
    EXPECT_EQ(the_mouse.leftpressed(), 0);
    EXPECT_EQ(the_mouse.rightpressed(), 0);
    EXPECT_EQ(the_mouse.getx(), 0);
}

TEST_F(NoDriver, Dos2WithADriverOnTheVectorCallsIt) {
    pc::Config c;
    c.dos_major = 2;
    start(c);
    EXPECT_EQ(the_mouse.reset(), 0xFFFF);
    EXPECT_EQ(m().mouse.calls[0], 1u);
}

TEST_F(NoDriver, Dos2ChecksTheVectorBeforeCalling) {
    start(config(2));
    EXPECT_EQ(the_mouse.reset(), 0);
    start(config(1));
    the_mouse.regs[0] = 0x1234;
    EXPECT_EQ(the_mouse.reset(), 0);
    EXPECT_EQ(the_mouse.regs[0], 0x1234) << "below DOS 2 nothing changes";
}

}  // namespace
