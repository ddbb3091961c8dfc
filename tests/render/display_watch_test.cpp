// The display watch: a waiting PC costs no drawing, and every change that
// shows on the screen is noticed.
#include "host/render/display_watch.h"

#include <functional>

#include "render_fixture.h"

namespace render_test {
namespace {

using DisplayWatchTest = RenderTest;

TEST_F(DisplayWatchTest, NoticesWhatShowsAndNothingElse) {
    host::DisplayWatch watch;
    fill_screen(' ', 0x07);
    EXPECT_TRUE(watch.changed(m)) << "the first look";
    EXPECT_FALSE(watch.changed(m));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a character", [&] { put_cell(3, 3, 'x', 0x07); }},
        {"an attribute", [&] { put_cell(3, 3, 'x', 0x17); }},
        {"the DAC", [&] { m.vga.dac[7] = {1, 2, 3}; }},
        {"a palette register", [&] { m.vga.palette[1] = 9; }},
        {"the border", [&] { m.vga.overscan = 2; }},
        {"blinking", [&] { m.vga.blink = false; }},
        {"display off", [&] { m.vga.display_on = false; }},
        {"display on", [&] { m.vga.display_on = true; }},
        {"the cursor shape", [&] { m.vga.cursor_start = 6, m.vga.cursor_end = 7; }},
        {"the cursor position", [&] { m.memory.set_bda_byte(pc::bda::kCursorPos, 9); }},
        {"the cursor's blink", [&] { m.wait_until(m.now() + 8 * m.vga.mode().frame_period); }},
        {"the pointer shown", [&] { show_pointer(); }},
        {"the pointer moved", [&] { m.mouse.host_move(100, 50); }},
        {"the mode", [&] { set_mode(0x12); }},
        {"a pixel", [&] { m.vga.page(0)[12345] = 3; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(watch.changed(m)) << what;
        EXPECT_FALSE(watch.changed(m)) << what << ", looked at twice";
    }
    m.wait_until(m.now() + 40 * m.vga.mode().frame_period);
    EXPECT_FALSE(watch.changed(m)) << "time alone changes no graphics picture";
    watch.invalidate();
    EXPECT_TRUE(watch.changed(m));
}

TEST_F(DisplayWatchTest, TimeMattersOnlyWhereSomethingBlinks) {
    host::DisplayWatch watch;
    fill_screen(' ', 0x07);  // cursor off (fixture), nothing blinking
    watch.changed(m);
    m.wait_until(m.now() + 40 * m.vga.mode().frame_period);
    EXPECT_FALSE(watch.changed(m));
    put_cell(0, 0, 'B', 0x87);
    watch.changed(m);
    m.wait_until(m.now() + 16 * m.vga.mode().frame_period);
    EXPECT_TRUE(watch.changed(m)) << "a blinking character changed phase";
}

}  // namespace
}  // namespace render_test
