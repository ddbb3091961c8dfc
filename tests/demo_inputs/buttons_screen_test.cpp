#include <gtest/gtest.h>

#include "screen_run.h"

namespace {

// Button 1 at (20, 15), Button 2 at (35, 15), Continue at (50, 15): raised,
// the label starts one cell right of the button; pressed, two.
TEST(ButtonsScreen, AltWithTheHotLettersWorksTheButtons) {
    const ScreenRun run = run_screen("buttons", R"(
until text "Give these buttons a try" within 60s
snap raised
hold ALT
key b
wait 200ms
snap one_down
release ALT
wait 200ms
snap one_up
hold ALT
key u
wait 200ms
snap two_down
release ALT
wait 200ms
hold ALT
key c
wait 200ms
snap continue_down
release ALT
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned()) << "ALT+C ends the screen";
    EXPECT_EQ(run.cells("raised", 21, 15, 8), "Button 1");
    EXPECT_EQ(run.cells("raised", 36, 15, 8), "Button 2");
    EXPECT_EQ(run.cells("raised", 51, 15, 8), "Continue");
    EXPECT_EQ(run.cells("one_down", 22, 15, 8), "Button 1") << "pressed while ALT is held";
    EXPECT_EQ(run.cells("one_down", 36, 15, 8), "Button 2");
    EXPECT_EQ(run.row("one_up", 15), run.row("raised", 15)) << "up again when ALT is let go";
    EXPECT_EQ(run.row("one_up", 16), run.row("raised", 16));
    EXPECT_EQ(run.cells("two_down", 37, 15, 8), "Button 2");
    EXPECT_EQ(run.cells("continue_down", 52, 15, 8), "Continue");
}

TEST(ButtonsScreen, PlainLettersAndTheMouseDoNothing) {
    const ScreenRun run = run_screen("buttons", R"(
until text "Give these buttons a try" within 60s
snap before
key c
key b
click left )" + cell(52, 15) + R"(
click left )" + cell(22, 15) + R"(
hold ALT
key x
release ALT
wait 1s
snap after
hold ALT
key c
release ALT
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.row("after", 15), run.row("before", 15));
}

}  // namespace
