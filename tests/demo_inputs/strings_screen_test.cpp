/*
 * Drives the strings screen through the runner with scripted keys and compares cells of the saved
 * snapshots, in one test also the speaker's tones. Most scripts are joined from three parts: the
 * shared start brings up the empty form, the test's own keys fill and end it, and the shared end
 * waits for the closing list and the exit. The keys in the middle must therefore leave the form,
 * or that list does not appear.
 */
#include <gtest/gtest.h>

#include "screen_run.h"

namespace {

// From the first prompt to the form.
const char* const kToTheForm = R"(
until text "Press <ENTER> to continue" within 60s
key ENTER
until text "Try this one on for size..." within 30s
)";

// After the form: the closing list and its prompt.
const char* const kToTheEnd = R"(
until text "Additional features" within 30s
until text "Press <ENTER> to continue..." within 30s
snap features
key RIGHT
until exit within 5s
)";

TEST(StringsScreen, FormMovesAsTheKeysSayAndPrintsWhatWasTyped) {
    // UP in the first field goes to Age, DOWN there back to the first; ESC
    // in fields 1 to 4 only moves on; ENTER in Age ends the form.
    const ScreenRun run = run_screen("strings", std::string(kToTheForm) + R"(
snap form
key UP
type "4"
key DOWN
type "Smith"
key ENTER
type "John"
key ESC
type "1 Main St"
key TAB
type "Springfield"
key DOWN
type "2"
snap filled
key ENTER
until text "John Smith" within 5s
snap summary
)" + kToTheEnd);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.returned());
    EXPECT_EQ(run.cells("form", 15, 7, 11), "Last name: ");
    EXPECT_EQ(run.cells("form", 15, 15, 5), "Age: ");
    EXPECT_EQ(run.cells("filled", 40, 7, 5), "Smith");
    EXPECT_EQ(run.cells("filled", 40, 9, 4), "John");
    EXPECT_EQ(run.cells("filled", 40, 11, 9), "1 Main St");
    EXPECT_EQ(run.cells("filled", 40, 13, 11), "Springfield");
    // The 4 was typed first, after UP had gone round to Age, and the 2 on a later visit: the field
    // kept its digit and took the new one behind it.
    EXPECT_EQ(run.cells("filled", 40, 15, 2), "42") << "right-aligned in its two cells";
    EXPECT_EQ(run.cells("summary", 35, 20, 10), "John Smith");
    EXPECT_EQ(run.cells("summary", 35, 21, 9), "1 Main St");
    EXPECT_EQ(run.cells("summary", 35, 22, 11), "Springfield");
    // The shade right after the digits shows that the number is printed without padding.
    EXPECT_EQ(run.cells("summary", 35, 23, 3), "42░");
    EXPECT_NE(run.row("features", 7).find("Force strings to all capitals"), std::string::npos);
    EXPECT_NE(run.row("features", 12).find("Format and verify date fields"), std::string::npos);
}

// Four ENTERs lead to Age. The 7 typed after TAB still comes out as the age, so TAB kept the focus
// there; ESC then ends the form.
TEST(StringsScreen, TabInTheAgeFieldDoesNotEndTheForm) {
    const ScreenRun run = run_screen("strings", std::string(kToTheForm) + R"(
key ENTER
key ENTER
key ENTER
key ENTER
key TAB
type "7"
key ESC
wait 500ms
snap summary
)" + kToTheEnd);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.cells("summary", 35, 23, 2), "7░");
}

TEST(StringsScreen, AnEmptyAgePrintsZero) {
    const ScreenRun run = run_screen("strings", std::string(kToTheForm) + R"(
key ENTER
key ENTER
key ENTER
key ENTER
key ENTER
wait 500ms
snap summary
)" + kToTheEnd);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.cells("summary", 35, 23, 2), "0░");
}

// The 1 and 2 fill the Age field; the 3 is refused with the beep and leaves 12 standing.
TEST(StringsScreen, TypingIntoAFullFieldBeeps) {
    const ScreenRun run = run_screen("strings", std::string(kToTheForm) + R"(
key ENTER
key ENTER
key ENTER
key ENTER
type "123"
wait 500ms
snap full
key ENTER
)" + kToTheEnd);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.cells("full", 40, 15, 2), "12");
    // 440 Hz for 100 ms, then 880 Hz (as near as the timer's divisor comes)
    // for 100 ms, then silence.
    ASSERT_EQ(run.tones.size(), 3u);
    EXPECT_NEAR(run.tones[0].second, 440, 1);
    EXPECT_NEAR(run.tones[1].second, 880, 1);
    EXPECT_EQ(run.tones[2].second, 0);
    EXPECT_NEAR(run.tones[1].first - run.tones[0].first, 100, 1);
    EXPECT_NEAR(run.tones[2].first - run.tones[1].first, 100, 1);
}

// The x does nothing; ESC ends the program from inside the screen, so the status is 0 but the
// runner does not get to print its line.
TEST(StringsScreen, EscapeAtTheFirstPromptEndsTheProgram) {
    const ScreenRun run = run_screen("strings", R"(
until text "Press <ENTER> to continue" within 60s
key x
key ESC
until exit within 5s
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(run.returned());
}

}  // namespace
