// The demo run inside the test, on a headless PC with a script, to look at
// what the program leaves behind: the screen, the palette, blinking, the
// display and the cursor.
#include <gtest/gtest.h>

#include <cstring>

#include "bgi/graphics.h"
#include "demo/demo.h"
#include "in_process_run.h"
#include "mouse/tmouse.h"
#include "support/demo_keys.h"

namespace {

constexpr auto welcome_alone = screen_alone<welcome_screen>;
constexpr auto tutorial_alone = screen_alone<window_tutorial>;
constexpr auto menu_alone = screen_alone<menu_screen>;
constexpr auto vidbios_alone = screen_alone<vidbios_demo>;
TEST_F(InProcessRun, EscWhereItIsAWayOutClearsTheScreen) {
    std::string stars = script_to_the_stars();
    for (int i = 0; i < 20; ++i) stars += "key ESC\nwait 100ms\n";
    const std::string tutorial_prompt = R"(until text "frees all of its accociated memory" within 120s
until text "Press <ENTER> to continue..."
key ESC
)";
    const std::string menu_prompt = R"(until text "The Tmenu class is descended"
until text "Press <ENTER> to continue..." within 20s
key ESC
)";
    const std::pair<std::string, int (*)()> runs[] = {
        {stars, welcome_alone}, {tutorial_prompt, tutorial_alone}, {menu_prompt, menu_alone}};
    for (const auto& [script, program] : runs) {
        Ended e = run(script, program);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.out, "");
        EXPECT_TRUE(screen_cleared());
    }
}

TEST_F(InProcessRun, TheVidbiosScreensLeaveEveryEffectUndone) {
    Ended e = run(script_through_vidbios_screens(), vidbios_alone);
    EXPECT_EQ(e.code, 0);
    pc::Vga standard;
    EXPECT_EQ(m->vga.dac, standard.dac);
    EXPECT_EQ(m->vga.palette, standard.palette);
    EXPECT_TRUE(m->vga.blink);
    EXPECT_TRUE(m->vga.display_on);
    EXPECT_EQ(m->vga.cursor_start, 6);
    EXPECT_EQ(m->vga.cursor_end, 7);
    EXPECT_EQ(the_mouse.locked, 1);
    const std::uint8_t* s = m->memory.text_screen();
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(s[2 * i + 1], 0) << "the screen is left black";
}

// The interlude is called from graphics mode and goes back to text itself.
int interlude_from_graphics() {
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 99;
    thats_not_all();
    return 0;
}

TEST_F(InProcessRun, InterludeReturnsToTextAndLeavesItsWindow) {
    Ended e = run(R"(key x
until text "Press any key..." within 20s
wait 100ms
key ENTER
)", interlude_from_graphics);
    ASSERT_EQ(e.code, 0);
    EXPECT_EQ(m->vga.mode().number, 3);
    EXPECT_EQ(m->vga.cursor_start, 0xFF);  // the cursor stays off
    auto cell = [&](int x, int y) { return m->memory.text_screen() + ((y - 1) * 80 + (x - 1)) * 2; };
    EXPECT_EQ(cell(5, 1)[0], 0xDA);
    EXPECT_EQ(cell(5, 3)[0], 0xC6);  // the divider joins the single frame
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cell(32, 2)), 1), "T");
    EXPECT_EQ(cell(32, 2)[1], 0x1E);  // yellow on blue
    EXPECT_EQ(cell(33, 21)[1], 0x9F);  // the prompt blinks, white on blue
}

}  // namespace
