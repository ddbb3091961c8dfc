// The text half of the demonstration from the start: the input-object
// screens come at their steps, between the window and menu screens.
#include <gtest/gtest.h>

#include "support/run_demo.h"

namespace {

// Each wait names a text of the screen that should come next, so the keys reach the screen they
// are meant for. In the strings form the ENTER after "John" ends that field, the next two pass
// address and city empty, and 33 lands in Age. The click at 444 84 is the centre of column 56, row
// 11: 55*8+4 and 10*8+4.
TEST(MainSequence, TextHalfRunsThroughTheInputScreens) {
    const DemoRun run = run_demo(R"(
until text "Press any key to begin" within 60s
key SPACE
until text "Press <ENTER> to continue..." within 60s
key ENTER
until text "Text Mode Features" within 120s
until text "Press <ENTER> to continue" within 30s
snap features
key ENTER
until text "***  Features  ***" within 300s
until text "Press <ENTER> to continue..." within 60s
key ENTER
until text "The Tmenu class is descended" within 120s
until text "Press <ENTER> to continue..." within 60s
key ENTER
until text "Go ahead, experiment with this sample menu." within 60s
key DOWN
key DOWN
key DOWN
key ENTER
until text "The Tstring class is going to be your best friend" within 120s
until text "Press <ENTER> to continue" within 60s
key ENTER
until text "Try this one on for size..." within 60s
type "Smith"
key ENTER
type "John"
key ENTER
key ENTER
key ENTER
type "33"
key ENTER
until text "John Smith" within 10s
snap strings
until text "Press <ENTER> to continue..." within 60s
key ENTER
until text "Give these buttons a try" within 60s
hold ALT
key c
release ALT
until text "Continue:" within 60s
key TAB
key TAB
key SPACE
key ENTER
until text "Enjoying demo thus far?" within 60s
click left 444 84
until text "Text Mode Features" within 60s
snap summary
)", {"--max-time=900s"});
    // The script ends with a snapshot and does not wait for an exit, so the program runs on until
    // the 900 s given above.
    EXPECT_EQ(run.status, 124) << run.err;  // stopped by the limit, past the text half
    const std::string features = read_file(run.dir + "/features.txt");
    EXPECT_NE(features.find("Item 1"), std::string::npos) << "the menu of the overview returned at once";
    const std::string strings = read_file(run.dir + "/strings.txt");
    EXPECT_NE(strings.find("John Smith"), std::string::npos);
    EXPECT_NE(strings.find("33"), std::string::npos);
    // The overview near the start bears the same title; here it means the summary, because the
    // script has waited for the form's question in between.
    EXPECT_NE(read_file(run.dir + "/summary.txt").find("Text Mode Features"), std::string::npos)
        << "a click on Complete led on to the summary";
}

}  // namespace
