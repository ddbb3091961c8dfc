// A PC started in 640x480x16 through Tgscreen, with the mouse reset.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

class GraphicsScreen : public ::testing::Test {
protected:
    GraphicsScreen() {
        the_mouse.reset();
        Tgscreen().vgahi();
    }
    ~GraphicsScreen() override { closegraph(); }

    int pix(int x, int y) { return m.vga.page(0)[y * m.vga.mode().width + x]; }
    std::vector<std::uint8_t> page() { return {m.vga.page(0), m.vga.page(0) + m.vga.page_size()}; }

    pc::Machine m{pc::Config{}};
};
