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

// When a waiting PC's picture next changes by itself: the cursor's phase,
// else the blinking characters', else never; a host that blinks its own
// cursor (a terminal) does not wait for the cursor's.
TEST_F(DisplayWatchTest, NextChangeIsTheNextPhaseThatShows) {
    const pc::Nanos frame = m.vga.mode().frame_period;
    host::DisplayWatch window, terminal(false);
    fill_screen(' ', 0x07);
    window.changed(m);
    EXPECT_EQ(window.next_change(), pc::kNever) << "no cursor, nothing blinking";

    put_cell(5, 5, 'B', 0x87);
    m.wait_until(3 * frame + 10);
    window.changed(m);
    terminal.changed(m);
    EXPECT_EQ(window.next_change(), 16 * frame) << "the blinking characters' phase";
    EXPECT_EQ(terminal.next_change(), 16 * frame);

    m.vga.cursor_start = 6, m.vga.cursor_end = 7;
    window.changed(m);
    terminal.changed(m);
    EXPECT_EQ(window.next_change(), 8 * frame) << "the cursor's phase";
    EXPECT_EQ(terminal.next_change(), 16 * frame) << "a terminal blinks its own cursor";

    m.memory.set_bda_byte(pc::bda::kCursorPos + 1, 25);  // parked below the screen
    put_cell(5, 5, 'B', 0x07);
    window.changed(m);
    EXPECT_EQ(window.next_change(), pc::kNever) << "a cursor off the screen does not blink";

    set_mode(0x12);
    window.changed(m);
    EXPECT_EQ(window.next_change(), pc::kNever) << "graphics pages do not change by themselves";
}

}  // namespace
}  // namespace render_test
