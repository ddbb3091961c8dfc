#include <gtest/gtest.h>

#include "screen_run.h"

namespace {

// Boxes at columns 25, 40 and 55 of row 17; the third is Continue.
TEST(CheckboxesScreen, EndsOnlyOnEnterWithContinueChecked) {
    const ScreenRun run = run_screen("checkboxes", R"(
until text "Continue:" within 60s
snap start
key ENTER
key SPACE
key ENTER
key x
key DOWN
wait 500ms
snap first_checked
key TAB
key TAB
key SPACE
key TAB
key SPACE
wait 500ms
snap ready
key ENTER
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.cells("start", 15, 17, 13), "Check #1: [ ]");
    EXPECT_EQ(run.cells("start", 30, 17, 13), "Check #2: [ ]");
    EXPECT_EQ(run.cells("start", 45, 17, 13), "Continue: [ ]");
    EXPECT_EQ(run.cells("first_checked", 25, 17, 3), "[X]") << "ENTER did not end the screen";
    EXPECT_EQ(run.cells("ready", 25, 17, 3), "[ ]") << "TAB came round to box 1 again";
    EXPECT_EQ(run.cells("ready", 40, 17, 3), "[ ]");
    EXPECT_EQ(run.cells("ready", 55, 17, 3), "[X]");
}

TEST(CheckboxesScreen, EnterDoesNothingWhileContinueIsUnchecked) {
    const ScreenRun run = run_screen("checkboxes", R"(
until text "Continue:" within 60s
key TAB
key TAB
key SPACE
key SPACE
key ENTER
wait 1s
snap unchecked
key SPACE
key ENTER
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.cells("unchecked", 55, 17, 3), "[ ]") << "still on the screen";
}

}  // namespace
