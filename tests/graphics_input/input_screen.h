// A PC in 640x480x16 with the mouse reset, and a host that moves the mouse
// and presses its buttons at set moments of virtual time, so that objects
// which follow the mouse in a loop of their own can be driven from a test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

// Mouse steps, each a while after the one before; once they are all done
// the program has 5 s more, then the run is stopped as hung.
class MouseScript : public pc::Host {
public:
    struct Step {
        pc::Nanos at;
        int x, y, buttons;
    };
    std::vector<Step> steps;
    std::size_t done = 0;
    pc::Nanos last = 0;

    pc::Nanos next_service() const override { return done < steps.size() ? steps[done].at : last + 5 * pc::kSecond; }
    void service(pc::HostPort port) override {
        for (; done < steps.size() && steps[done].at <= port.now(); ++done) {
            port.input().move_mouse(steps[done].x, steps[done].y);
            port.input().set_buttons(steps[done].buttons);
        }
        if (done == steps.size() && port.now() >= last + 5 * pc::kSecond) throw std::runtime_error("still waiting 5 s after the last mouse step");
    }
};

class InputScreen : public ::testing::Test {
protected:
    InputScreen() {
        m.speaker.keep_log();
        dos_startup();
        the_mouse = Tmouse{};
        the_mouse.reset();
        Tgscreen().vgahi();
        m.set_host(&script);
        script.last = m.now();
    }
    ~InputScreen() override {
        m.set_host(nullptr);
        closegraph();
    }

    // The pointer at (x, y) with these buttons held (1 left, 2 right), `ms`
    // milliseconds after the step before.
    void mouse(int x, int y, int buttons, int ms = 20) {
        script.last += ms * pc::kMillisecond;
        script.steps.push_back({script.last, x, y, buttons});
    }
    // Puts the pointer there now, buttons as given.
    void mouse_now(int x, int y, int buttons = 0) {
        m.mouse.host_move(x, y);
        m.mouse.host_buttons(buttons);
    }

    int pix(int x, int y) { return m.vga.page(0)[y * 640 + x]; }
    std::vector<std::uint8_t> page() { return {m.vga.page(0), m.vga.page(0) + m.vga.page_size()}; }
    // Every pixel of the screen a colour from its place, so that any pixel
    // put back wrongly shows.
    void paint_pattern() {
        std::uint8_t* p = m.vga.page(0);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) p[y * 640 + x] = std::uint8_t((x * 7 + y * 13 + x / 5) & 15);
    }

    pc::Machine m{pc::Config{}};
    MouseScript script;
};
