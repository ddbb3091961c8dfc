// The mouse driver's counters: presses and releases of each button, and the
// motion in mickeys, each reported once and then cleared; a program that
// polls them for something to happen is a waiting program.
#include "support/pc_fixture.h"

namespace {

class MouseCountersTest : public PcTest {
protected:
    MouseCountersTest() {
        REGS r{};
        r.x.ax = 0;
        int86(0x33, &r, &r);
    }
    static REGS call(std::uint16_t ax, std::uint16_t bx = 0) {
        REGS r{};
        r.x.ax = ax, r.x.bx = bx;
        int86(0x33, &r, &r);
        return r;
    }
};

TEST_F(MouseCountersTest, PressesAndReleasesAreCountedPerButtonWithWhereTheLastHappened) {
    auto& mouse = m().mouse;
    mouse.host_move(100, 50);
    mouse.host_buttons(1);  // left down
    mouse.host_move(120, 60);
    mouse.host_buttons(0);  // left up
    mouse.host_buttons(1);  // and down again, at (120, 60)
    mouse.host_buttons(3);  // right down as well

    REGS r = call(5, 0);
    EXPECT_EQ(r.x.ax, 3) << "the buttons held now";
    EXPECT_EQ(r.x.bx, 2) << "two presses of the left button";
    EXPECT_EQ(r.x.cx, 120);
    EXPECT_EQ(r.x.dx, 60);
    EXPECT_EQ(call(5, 0).x.bx, 0) << "a count is reported once";

    r = call(6, 0);
    EXPECT_EQ(r.x.bx, 1);
    EXPECT_EQ(r.x.cx, 120);
    r = call(5, 1);
    EXPECT_EQ(r.x.bx, 1) << "the right button counts apart";
    EXPECT_EQ(call(6, 1).x.bx, 0);
    EXPECT_EQ(call(5, 7).x.bx, 0) << "no such button";
}

TEST_F(MouseCountersTest, APressLetGoBeforeTheProgramLooksIsStillSeen) {
    auto& mouse = m().mouse;
    mouse.host_buttons(2, m().now());
    mouse.host_buttons(0, m().now());  // right pressed and let go before any read
    EXPECT_EQ(call(3).x.bx, 2) << "the first read sees the press";
    EXPECT_EQ(call(3).x.bx, 2) << "and every read for the shortest press";
    EXPECT_EQ(call(5, 1).x.ax, 2) << "the press counts' read as well";
    delay(60);
    EXPECT_EQ(call(3).x.bx, 0) << "then the button is up";

    mouse.host_buttons(1, m().now());
    mouse.host_buttons(0, m().now());
    delay(1000);  // a program that looks late still sees it once
    EXPECT_EQ(call(3).x.bx, 1);
    EXPECT_EQ(call(3).x.bx, 0);

    mouse.host_buttons(1, m().now());
    EXPECT_EQ(call(3).x.bx, 1);
    delay(60);
    mouse.host_buttons(0, m().now());  // a press held longer is let go at once
    EXPECT_EQ(call(3).x.bx, 0);
    EXPECT_EQ(mouse.buttons(), 0) << "the host draws what is true";
}

TEST_F(MouseCountersTest, MotionIsReportedInMickeysSinceTheLastCall) {
    auto& mouse = m().mouse;
    mouse.host_move(320, 100);
    call(0x0B);
    mouse.host_move(330, 96);
    REGS r = call(0x0B);
    EXPECT_EQ(std::int16_t(r.x.cx), 10) << "8 mickeys to 8 points across";
    EXPECT_EQ(std::int16_t(r.x.dx), -8) << "16 mickeys to 8 points down";
    r = call(0x0B);
    EXPECT_EQ(r.x.cx, 0);
    EXPECT_EQ(r.x.dx, 0);
    REGS set{};
    set.x.ax = 0x0F, set.x.cx = 16, set.x.dx = 16;
    int86(0x33, &set, &set);
    mouse.host_move(340, 100);
    r = call(0x0B);
    EXPECT_EQ(std::int16_t(r.x.cx), 20);
    EXPECT_EQ(std::int16_t(r.x.dx), 8);
}

TEST_F(MouseCountersTest, AProgramWaitingOnThePressCountIsAWaitingProgram) {
    // Nothing to report, again and again: the PC moves on from tick to tick
    // instead of spending a poll's worth of time on each call.
    const std::uint32_t start = m().memory.dword(pc::linear(0x40, 0x6C));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(call(5, 0).x.bx, 0);
    EXPECT_GE(m().memory.dword(pc::linear(0x40, 0x6C)) - start, 10u);
}

TEST_F(MouseCountersTest, ResetClearsTheCountsAndVersionSaysWhatDriverThisIs) {
    m().mouse.host_buttons(1);
    call(0x21);
    EXPECT_EQ(call(5, 0).x.bx, 0);
    REGS r = call(0x24);
    EXPECT_EQ(r.h.bh, 8);
    EXPECT_EQ(r.h.ch, 4) << "a PS/2 mouse";
}

}  // namespace
