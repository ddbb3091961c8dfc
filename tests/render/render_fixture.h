// A powered-on PC in a chosen video mode, and helpers to look at its picture.
#pragma once
#include <gtest/gtest.h>

#include "host/render/renderer.h"
#include "pc/machine.h"

namespace render_test {

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kBrown = 0xAA5500, kGrey = 0xAAAAAA;
constexpr std::uint32_t kBrightBlue = 0x5555FF, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(std::uint8_t mode = 3) { set_mode(mode); }

    // Sets the mode through the video BIOS, with the cursor off so that
    // only the tests of the cursor see one.
    void set_mode(std::uint8_t mode) {
        pc::Registers r;
        r.ax = mode;
        m.interrupt(0x10, r);
        ASSERT_EQ(m.vga.mode().number, mode);
        m.vga.cursor_start = 0x20;
    }

    // Moves the PC's clock into display frame `f` (frames only go forward).
    void go_to_frame(std::uint64_t f) {
        const pc::Nanos period = m.vga.mode().frame_period;
        const pc::Nanos t = f * period + period / 2;
        ASSERT_LE(m.now(), t) << "frames only go forward";
        m.wait_until(t);
        ASSERT_EQ(m.vga.frame(m.now()), f);
    }

    void put_cell(int col, int row, std::uint8_t ch, std::uint8_t attr) {
        const int cols = m.vga.mode().columns;
        std::uint8_t* cell = m.memory.text_screen() + 2 * (row * cols + col);
        cell[0] = ch;
        cell[1] = attr;
    }

    void fill_screen(std::uint8_t ch, std::uint8_t attr) {
        const auto& mode = m.vga.mode();
        for (int r = 0; r < mode.rows; ++r)
            for (int c = 0; c < mode.columns; ++c) put_cell(c, r, ch, attr);
    }

    // Resets the driver (its own arrow in graphics modes) and shows the pointer.
    void show_pointer() {
        pc::Registers r;
        m.mouse.call(r, m);
        r = {};
        r.ax = 1;
        m.mouse.call(r, m);
        ASSERT_TRUE(m.mouse.pointer_visible());
    }

    const host::Image& render() {
        host::render_screen(m, image);
        return image;
    }

    pc::Machine m{pc::Config{}};
    host::Image image;
};

}  // namespace render_test
