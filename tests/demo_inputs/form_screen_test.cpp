#include <gtest/gtest.h>

#include "screen_run.h"

namespace {

// FIRST at (25, 7), LAST at (25, 9), YES at (45, 11), NO at (45, 13),
// COMPLETE at (55, 11).
constexpr const char* kReady = R"(
until text "Enjoying demo thus far?" within 60s
wait 200ms
snap start
)";

TEST(FormScreen, ByKeys) {
    const ScreenRun run = run_screen("form", std::string(kReady) + R"(
type "Ann"
key ENTER
type "Lee"
key TAB
key SPACE
wait 200ms
snap no
key ENTER
key DOWN
key SPACE
wait 200ms
snap yes
key TAB
key x
type "Z"
wait 200ms
snap first_again
key UP
key ENTER
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned()) << "ENTER on Complete";
    EXPECT_EQ(run.cells("start", 10, 7, 12), "First name: ");
    EXPECT_EQ(run.cells("start", 40, 11, 8), "Yes  [X]");
    EXPECT_EQ(run.cells("start", 40, 13, 8), "No   [ ]");
    EXPECT_EQ(run.cells("start", 57, 11, 8), "Complete");
    EXPECT_EQ(run.cells("no", 25, 7, 3), "Ann");
    EXPECT_EQ(run.cells("no", 25, 9, 3), "Lee");
    EXPECT_EQ(run.cells("no", 45, 11, 3), "[ ]") << "SPACE on YES checks NO";
    EXPECT_EQ(run.cells("no", 45, 13, 3), "[X]");
    EXPECT_EQ(run.cells("yes", 45, 11, 3), "[X]") << "SPACE on NO checks YES again";
    EXPECT_EQ(run.cells("yes", 45, 13, 3), "[ ]");
    EXPECT_EQ(run.cells("first_again", 25, 7, 4), "AnnZ") << "a plain letter on Complete goes to FIRST";
}

TEST(FormScreen, AltCOnComplete) {
    const ScreenRun run = run_screen("form", std::string(kReady) + R"(
key UP
hold ALT
key c
wait 200ms
snap pressed
release ALT
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.cells("pressed", 57, 11, 10), " Complete ") << "pressed in while ALT is held";
}

TEST(FormScreen, AltSpaceOnCompleteLeavesTheNextCodeToDecide) {
    // ALT+SPACE gives a plain space; with ALT held the form reads the next
    // code at once, and ENTER then presses Complete.
    const ScreenRun run = run_screen("form", std::string(kReady) + R"(
key UP
hold ALT
key SPACE
release ALT
wait 200ms
key ENTER
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
}

TEST(FormScreen, ByMouse) {
    const ScreenRun run = run_screen("form", std::string(kReady) + R"(
click left )" + cell(30, 9) + R"(
type "Doe"
click left )" + cell(46, 13) + R"(
wait 200ms
snap no
click left )" + cell(70, 20) + R"(
type "Q"
click left )" + cell(35, 7) + R"(
type "R"
wait 200ms
snap names
click left )" + cell(45, 11) + R"(
wait 200ms
snap yes
click left )" + cell(60, 11) + R"(
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned()) << "a click on Complete";
    EXPECT_EQ(run.cells("no", 25, 9, 3), "Doe") << "a click on LAST gives it the focus";
    EXPECT_EQ(run.cells("no", 45, 11, 3), "[ ]");
    EXPECT_EQ(run.cells("no", 45, 13, 3), "[X]");
    EXPECT_EQ(run.cells("names", 25, 7, 2), "QR") << "empty space, and one past the field, go to FIRST";
    EXPECT_EQ(run.cells("yes", 45, 11, 3), "[X]");
    EXPECT_EQ(run.cells("yes", 45, 13, 3), "[ ]");
}

TEST(FormScreen, ByKeysWithoutAMouseDriver) {
    const ScreenRun run = run_screen("form", R"(
until text "Mouse driver not found" within 10s
key x
)" + std::string(kReady) + R"(
type "Ann"
key UP
key ENTER
until exit within 5s
)", {"--no-mouse"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.cells("start", 57, 11, 8), "Complete");
}

}  // namespace
