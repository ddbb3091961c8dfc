// The welcome, window, menu and summary screens, run in the demo binary
// with scripts.
#include <gtest/gtest.h>

#include "snapshot_text.h"
#include "support/demo_keys.h"
#include "support/run_demo.h"

namespace {

const char* kFarewell = "Thank you for previewing the Brixtanola library from\nTamberlyn\n";

// Up to the moment the stars begin to run round the DEMO window, ESC
// answering the first prompt.
const std::string kToTheStars = R"(until text "Press any key to begin"
key ESC
until text "Press <ENTER> to continue..."
)";

std::string to_the_menu_prompt() {
    return kToTheStars + script_stars_to_window_tutorial() + script_window_tutorial_to_menu_prompt();
}

TEST(WelcomeScreen, EscDuringTheFirstLegsIsDroppedAndEnterEndsTheStars) {
    // The run is ended by the time limit: only the screens up to the window tutorial matter here.
    DemoRun r = run_demo(kToTheStars + "key ESC\nwait 1s\nsnap still_running\n" + script_stars_to_window_tutorial() +
                             "snap tutorial\n",
                         {"--max-time=200s"});
    SnapshotText still(r.dir, "still_running");
    ASSERT_TRUE(still.exists()) << r.err;
    EXPECT_TRUE(still.shows(" DEMO ")) << "ESC during the first leg must not end the program";
    EXPECT_TRUE(still.shows("Press <ENTER> to continue..."));
    EXPECT_TRUE(still.shows(">>>  Brixtanola  <<<"));
    EXPECT_TRUE(SnapshotText(r.dir, "tutorial").exists()) << r.err;
}

TEST(WelcomeScreen, EscAfterTheFourthLegEndsTheProgram) {
    std::string script = kToTheStars;
    for (int i = 0; i < 20; ++i) script += "key ESC\nwait 100ms\n";
    script += "until exit within 1s\n";
    DemoRun r = run_demo(script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(MenuScreen, EscAtTheEnterPromptEndsTheProgram) {
    DemoRun r = run_demo(to_the_menu_prompt() + "key x\nkey ESC\nuntil exit within 1s\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(MenuScreen, ChoicesAreReportedAndOnlyContinueLeaves) {
    DemoRun r = run_demo(to_the_menu_prompt() + script_menu_prompt_to_sample_menu() + R"(snap menu
key DOWN
key ENTER
until text "You chose 2"
snap chose2
wait 2s
key ESC
wait 500ms
key a
key TAB
snap after_esc
key UP
key ENTER
until text "You chose 1"
wait 2s
key UP
key ENTER
until text "Summary"
)" + "until text \"Text Mode Features\"\nuntil text \"Press <ENTER> to continue...\" within 20s\nkey ENTER\n" +
                         script_through_vidbios_screens() + "until exit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Each choice rings the bell through standard output.
    EXPECT_EQ(r.out, std::string("\a\a") + kFarewell);

    SnapshotText menu(r.dir, "menu");
    ASSERT_TRUE(menu.exists()) << r.err;
    EXPECT_EQ(menu.at(10, 30, 13), "┌───┤Sample├────────┐");
    EXPECT_EQ(menu.at(10, 30, 14), "│Item number 1      │");
    EXPECT_EQ(menu.at(10, 30, 17), "│Continue           │");
    EXPECT_EQ(menu.at(10, 30, 18), "└───────────────────┘");
    EXPECT_TRUE(menu.shows("Go ahead, experiment with this sample menu."));

    SnapshotText chose(r.dir, "chose2");
    EXPECT_EQ(chose.at(50, 60, 13), "You chose 2");

    SnapshotText after(r.dir, "after_esc");
    EXPECT_EQ(after.at(10, 30, 15), "│Item number 2      │") << "ESC must leave the menu on the screen";
    EXPECT_EQ(after.at(50, 60, 13), "You chose 2");
}

TEST(WindowTutorial, CascadeComesDownInReverseAndTheShadeIsIntact) {
    // The notice appears, stays 72 ticks, goes; the eight windows then go
    // one every 18 ticks, the last first: at 135 ticks windows 6-8 are gone,
    // at 225 all of them, and the features window opens at 234.
    DemoRun r = run_demo(kToTheStars + script_stars_to_window_tutorial() + R"(
until text "Windows can overlap, and any underlying image is saved." within 120s
snap all_up
wait 135t
snap half_down
wait 90t
snap bare
)");
    SnapshotText up(r.dir, "all_up"), half(r.dir, "half_down"), bare(r.dir, "bare");
    ASSERT_TRUE(bare.exists()) << r.err;
    EXPECT_EQ(up.cell(39, 22), U'╚');  // the last window of the cascade, under the notice
    EXPECT_EQ(half.cell(30, 12), U'╔');  // window 5 still up
    EXPECT_EQ(half.cell(53, 14), kLightShade);  // window 6 gone
    EXPECT_EQ(half.cell(59, 22), kLightShade);  // window 8 gone
    EXPECT_EQ(half.cell(18, 4), U'╔');
    EXPECT_EQ(bare.count(kLightShade), 2000);
}

TEST(TextSummary, AnyKeyGoesOnEvenEsc) {
    // The summary's prompt is the last one of the text screens: answer it with ESC.
    std::string script = script_through_text_screens();
    const std::string last = "key ENTER\n";
    script.replace(script.rfind(last), last.size(), "key ESC\n");
    DemoRun esc = run_demo(script + "until text \"get on with the show\"\n" + script_through_vidbios_screens() +
                           "until exit\n");
    EXPECT_EQ(esc.status, 0) << esc.err;
    EXPECT_EQ(esc.out, kFarewell);
}

}  // namespace
