// The speaker, the video BIOS and the mouse driver of the emulated PC.
#include <vector>

#include "support/pc_fixture.h"

namespace {

class DevicesTest : public PcTest {};

// The two questions a program asks to know its adapter: a VGA with a
// colour display, and an EGA-class one with 256 KB.
TEST_F(DevicesTest, TheVideoBiosAnswersAsAVga) {
    REGS r{};
    r.x.ax = 0x1A00;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.al, 0x1A) << "function supported";
    EXPECT_EQ(r.h.bl, 0x08) << "VGA with an analogue colour display";
    r = REGS{};
    r.h.ah = 0x12;
    r.h.bl = 0x10;
    int86(0x10, &r, &r);
    EXPECT_NE(r.h.bl, 0x10) << "an EGA or better answers";
    EXPECT_EQ(r.h.bh, 0) << "colour";
    EXPECT_EQ(r.h.bl, 3) << "256 KB";
}

TEST_F(DevicesTest, SoundAndNosoundDriveTheSpeaker) {
    sound(440);
    delay(100);
    nosound();
    const auto& log = m().speaker.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hz, 440u);
    EXPECT_EQ(log[1].hz, 0u);
    EXPECT_NEAR(double(log[1].at - log[0].at) / pc::kMillisecond, 100, 0.01);
}

TEST_F(DevicesTest, TeletypeBellBeepsInEveryMode) {
    for (std::uint8_t mode : {0x03, 0x12, 0x13}) {
        REGS r{};
        r.x.ax = mode;
        int86(0x10, &r, &r);
        m().speaker.clear_log();
        r.x.ax = 0x0E07;
        int86(0x10, &r, &r);
        ASSERT_EQ(m().speaker.log().size(), 2u) << "mode " << int(mode);
        EXPECT_EQ(m().speaker.log()[0].hz, 896u) << "mode " << int(mode);
    }
}

TEST_F(DevicesTest, DriverStartsWithItsOwnArrow) {
    // A program that shows the pointer before any reset sees the arrow.
    const pc::PointerShape& shape = m().mouse.graphics_shape();
    EXPECT_EQ(shape.screen_mask, pc::default_pointer_shape().screen_mask);
    EXPECT_EQ(shape.cursor_mask, pc::default_pointer_shape().cursor_mask);
    EXPECT_NE(shape.screen_mask[0], 0);
}

TEST_F(DevicesTest, ModeSetLoadsDefaultsAndClearsTheScreen) {
    m().memory.text_screen()[0] = 'X';
    m().vga.blink = false;
    REGS r{};
    r.x.ax = 0x0001;
    int86(0x10, &r, &r);
    EXPECT_EQ(m().memory.bda_byte(pc::bda::kVideoMode), 1);
    EXPECT_EQ(m().memory.bda_word(pc::bda::kColumns), 40);
    EXPECT_EQ(m().memory.text_screen()[0], ' ');
    EXPECT_EQ(m().memory.text_screen()[1], 0x07);
    EXPECT_TRUE(m().vga.blink);
    EXPECT_EQ(m().vga.palette[6], 20);
    EXPECT_EQ(m().vga.dac[20], (pc::Rgb6{42, 21, 0}));
    EXPECT_EQ(m().vga.dac[57], (pc::Rgb6{21, 21, 63}));
    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.al, 1);
    EXPECT_EQ(r.h.ah, 40);
}

TEST_F(DevicesTest, GraphicsModesHavePagesAndCanBeRefused) {
    REGS r{};
    r.x.ax = 0x0012;
    int86(0x10, &r, &r);
    EXPECT_FALSE(m().vga.text_mode());
    EXPECT_EQ(m().vga.mode().width, 640);
    EXPECT_EQ(m().vga.page_size(), 640u * 480);
    EXPECT_EQ(m().mouse.extent().height, 480);

    pc::Config c;
    c.graphics_available = false;
    start(c);
    int86(0x10, &r, &r);
    EXPECT_TRUE(m().vga.text_mode());
    EXPECT_EQ(m().memory.bda_byte(pc::bda::kVideoMode), 3);
}

TEST_F(DevicesTest, CursorShapeAndPosition) {
    REGS r{};
    r.h.ah = 1;
    r.h.ch = 0xFF, r.h.cl = 0xFF;
    int86(0x10, &r, &r);
    EXPECT_EQ(m().vga.cursor_start, 0xFF);
    r.h.ah = 2, r.h.bh = 0, r.h.dh = 24, r.h.dl = 79;
    int86(0x10, &r, &r);
    r.h.ah = 3;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.dh, 24);
    EXPECT_EQ(r.h.dl, 79);
}

TEST_F(DevicesTest, DacPortsWriteAndReadBack) {
    outportb(0x3C8, 5);
    outportb(0x3C9, 10), outportb(0x3C9, 20), outportb(0x3C9, 30);
    EXPECT_EQ(m().vga.dac[5], (pc::Rgb6{10, 20, 30}));
    outportb(0x3C7, 5);
    EXPECT_EQ(inportb(0x3C9), 10);
    EXPECT_EQ(inportb(0x3C9), 20);
    EXPECT_EQ(inportb(0x3C9), 30);
}

// ---- the mouse driver ------------------------------------------------------

int mouse(std::uint16_t ax, std::uint16_t cx = 0, std::uint16_t dx = 0, REGS* out = nullptr) {
    REGS r{};
    r.x.ax = ax, r.x.cx = cx, r.x.dx = dx;
    int86(0x33, &r, &r);
    if (out) *out = r;
    return r.x.ax;
}

TEST_F(DevicesTest, MouseResetShowHideCounter) {
    EXPECT_EQ(mouse(0), 0xFFFF);
    EXPECT_FALSE(m().mouse.pointer_visible());
    mouse(1);
    EXPECT_TRUE(m().mouse.pointer_visible());
    mouse(2), mouse(2), mouse(1);
    EXPECT_FALSE(m().mouse.pointer_visible()) << "the driver counts hides";
    mouse(1);
    EXPECT_TRUE(m().mouse.pointer_visible());
    mouse(1);
    EXPECT_EQ(m().mouse.counter(), 0) << "shows stop at zero";
}

TEST_F(DevicesTest, MouseRangesClampThePointer) {
    mouse(0);
    mouse(7, 100, 50);  // given in the wrong order: swapped
    mouse(8, 20, 40);
    m().mouse.host_move(0, 1000);
    REGS r;
    mouse(3, 0, 0, &r);
    EXPECT_EQ(r.x.cx, 50);
    EXPECT_EQ(r.x.dx, 40);
    m().mouse.host_buttons(3);
    mouse(3, 0, 0, &r);
    EXPECT_EQ(r.x.bx, 3);
}

TEST_F(DevicesTest, MouseHideRegionHidesUntilTheNextShow) {
    mouse(0), mouse(1);
    m().mouse.host_move(10, 10);
    REGS r{};
    r.x.ax = 0x10, r.x.cx = 0, r.x.dx = 0, r.x.si = 100, r.x.di = 50;
    int86(0x33, &r, &r);
    EXPECT_FALSE(m().mouse.pointer_visible());
    mouse(1);
    EXPECT_TRUE(m().mouse.pointer_visible());
    m().mouse.host_move(20, 20);
    EXPECT_TRUE(m().mouse.pointer_visible()) << "the show ended the region";
}

TEST_F(DevicesTest, MouseGraphicsShapeFromMasks) {
    std::vector<std::uint16_t> masks(32);
    for (int i = 0; i < 32; ++i) masks[i] = std::uint16_t(i * 3);
    REGS r{};
    SREGS s{};
    r.x.ax = 9, r.x.bx = 4, r.x.cx = 5;
    int86x(0x33, &r, &r, &s, masks.data());
    EXPECT_EQ(m().mouse.graphics_shape().hot_x, 4);
    EXPECT_EQ(m().mouse.graphics_shape().hot_y, 5);
    EXPECT_EQ(m().mouse.graphics_shape().screen_mask[15], 45);
    EXPECT_EQ(m().mouse.graphics_shape().cursor_mask[0], 48);
}

class NoMouse : public PcTest {
protected:
    NoMouse() : PcTest(config()) {}
    static pc::Config config() {
        pc::Config c;
        c.mouse_installed = false;
        return c;
    }
};

TEST_F(NoMouse, Interrupt33hDoesNothing) {
    REGS r;
    EXPECT_EQ(mouse(0), 0);
    mouse(3, 7, 9, &r);
    EXPECT_EQ(r.x.bx, 0);
    EXPECT_EQ(r.x.cx, 7);
    EXPECT_EQ(m().memory.dword(0x33 * 4), 0u) << "no handler: vector 0000:0000";
}

}  // namespace
