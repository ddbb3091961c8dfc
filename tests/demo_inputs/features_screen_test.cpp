#include <gtest/gtest.h>

#include "screen_run.h"

namespace {

const char* const kReachPrompt = R"(
until text "Press <ENTER> to continue" within 60s
snap features
)";

TEST(FeaturesScreen, ShowsEverySampleWithoutStoppingAtTheMenu) {
    const ScreenRun run = run_screen("features", std::string(kReachPrompt) + R"(
key x
key DOWN
wait 500ms
snap still
key ENTER
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned()) << "ENTER continues";
    EXPECT_EQ(run.cells("features", 6, 2, 70).find("Text Mode Features") != std::string::npos, true);
    EXPECT_EQ(run.cells("features", 36, 6, 6), "Item 1") << "the menu is drawn";
    EXPECT_EQ(run.cells("features", 11, 12, 7), "Windows");
    EXPECT_EQ(run.cells("features", 39, 12, 5), "Menus");
    EXPECT_EQ(run.cells("features", 65, 6, 7), " Start ");
    EXPECT_EQ(run.cells("features", 65, 8, 7), " Stop  ");
    EXPECT_EQ(run.cells("features", 20, 20, 8), "  /  /  ") << "the empty date mask";
    EXPECT_EQ(run.cells("features", 60, 18, 3), "[X]");
    EXPECT_EQ(run.cells("features", 60, 20, 3), "[ ]");
    EXPECT_EQ(run.cells("still", 60, 18, 3), "[X]") << "other keys are dropped";
}

TEST(FeaturesScreen, EscapeEndsTheProgram) {
    const ScreenRun run = run_screen("features", std::string(kReachPrompt) + R"(
key ESC
until exit within 5s
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(run.returned());
    EXPECT_EQ(run.out, "");
}

}  // namespace
