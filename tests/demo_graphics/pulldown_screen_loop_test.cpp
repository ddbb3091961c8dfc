// The pulldown screen's loop, watched at every poll point of the PC: a
// menu opens only while the left button is down over its title.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bgi/graphics.h"
#include "demo/graphics_screens.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// Moves the mouse at set PC times and looks at the screen at every poll
// point, so that even a menu drawn and put back at once is seen. A screen
// still running 5 s after the last step fails the test.
class Watcher : public pc::Host {
public:
    struct Step {
        pc::Nanos at;
        int x, y, buttons;
    };
    std::vector<Step> steps;
    std::size_t done = 0;
    bool second_menu_opened = false;

    pc::Nanos next_service() const override { return 0; }
    void service(pc::HostPort port) override {
        for (; done < steps.size() && steps[done].at <= port.now(); ++done) {
            port.input().move_mouse(steps[done].x, steps[done].y);
            port.input().set_buttons(steps[done].buttons);
        }
        if (!steps.empty() && done == steps.size() && port.now() > steps.back().at + 5 * pc::kSecond)
            throw std::runtime_error("the screen did not end 5 s after the right button");
        const pc::Machine& m = pc::Machine::current();
        if (m.vga.mode().width == 640) {
            const std::uint8_t* p = const_cast<pc::Machine&>(m).vga.page(0);
            // Inside the second menu's box, clear of its item texts.
            second_menu_opened |= p[265 * 640 + 195] == WHITE;
        }
    }
};

TEST(PulldownScreenLoop, ReleasingOverTheOtherTitleDoesNotOpenItsMenu) {
    Watcher watcher;
    pc::Machine m{pc::Config{}, &watcher};
    dos_startup();
    the_mouse = Tmouse{};
    ASSERT_TRUE(the_mouse.reset());
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);

    const pc::Nanos t = m.now(), ms = pc::kMillisecond;
    watcher.steps = {
        {t + 100 * ms, 20, 205, 0},    // on "Menu 1"
        {t + 150 * ms, 20, 205, 1},    // pressed there: its menu drops
        {t + 250 * ms, 30, 240, 1},    // over its items
        {t + 350 * ms, 120, 205, 1},   // onto "Menu 2", still held
        {t + 450 * ms, 120, 205, 0},   // let go there
        {t + 700 * ms, 120, 205, 2},   // the right button ends the screen
    };
    pulldown_screen();
    EXPECT_EQ(watcher.done, watcher.steps.size());
    EXPECT_FALSE(watcher.second_menu_opened);
    closegraph();
}

}  // namespace
