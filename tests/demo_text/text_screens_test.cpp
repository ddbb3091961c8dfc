// The welcome, window, menu and summary screens, one at a time, run with
// scripts under the headless host.
#include <gtest/gtest.h>

#include "screen_runner.h"
#include "support/snapshot_text.h"
#include "support/trace_reader.h"

namespace {

const std::string kReturned = "screen returned\n";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Up to the moment the stars begin to run round the DEMO window, ESC
// answering the first prompt (any key does).
const std::string kToTheStars = R"(until text "Press any key to begin"
key ESC
until text "Press <ENTER> to continue..."
)";

const std::string kToTheTutorialPrompt = R"(until text "frees all of its accociated memory when it leaves scope" within 120s
until text "Press <ENTER> to continue..."
)";

const std::string kToTheMenuPrompt = R"(until text "The Tmenu class is descended"
until text "Press <ENTER> to continue..." within 20s
)";

const std::string kToTheSampleMenu = kToTheMenuPrompt + R"(key ENTER
until text "Go ahead, experiment with this sample menu."
)";

TEST(WelcomeScreen, EscDuringTheFirstLegsIsDroppedAndEnterIsPushedBack) {
    DemoRun r = run_screen("welcome", kToTheStars + R"(key ESC
wait 1s
snap still_running
key ENTER
until exit within 2s
)");
    EXPECT_EQ(r.status, 0) << r.err;
    // The ENTER that ended the stars waits for the next screen.
    EXPECT_EQ(r.out, kReturned + "next key 13\n");
    SnapshotText still(r.dir, "still_running");
    ASSERT_TRUE(still.exists()) << r.err;
    EXPECT_TRUE(still.shows(" DEMO ")) << "ESC during the first leg must not end the program";
    EXPECT_TRUE(still.shows("Press <ENTER> to continue..."));
    EXPECT_TRUE(still.shows(">>>  Brixtanola  <<<"));
    EXPECT_TRUE(still.shows("The Brixtanola Library Demo"));
}

TEST(WelcomeScreen, EscAfterTheFourthLegEndsTheProgram) {
    std::string script = kToTheStars;
    // Four ESCs wait in the buffer; each leg's end reads one, and only the
    // fourth leg's ends the program (a key after that would find no program).
    for (int i = 0; i < 4; ++i) script += "key ESC\nwait 100ms\n";
    script += "until exit within 1s\n";
    DemoRun r = run_screen("welcome", script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(WindowTutorial, OtherKeysAreFlushedEnterGoesOnEscLeaves) {
    DemoRun enter = run_screen("tutorial", kToTheTutorialPrompt + R"(key x
key RIGHT
wait 500ms
snap waiting
key ENTER
until exit within 1s
)");
    EXPECT_EQ(enter.status, 0) << enter.err;
    EXPECT_EQ(enter.out, kReturned);
    SnapshotText waiting(enter.dir, "waiting");
    EXPECT_TRUE(waiting.shows("***  Features  ***"));
    EXPECT_EQ(waiting.at(4, 77, 3), "╔" + repeat("═", 72) + "╗");

    DemoRun esc = run_screen("tutorial", kToTheTutorialPrompt + "key ESC\nuntil exit within 1s\n");
    EXPECT_EQ(esc.status, 0) << esc.err;
    EXPECT_EQ(esc.out, "");
}

TEST(WindowTutorial, CascadeComesDownInReverseAndTheShadeIsIntact) {
    // The notice appears, stays 72 ticks, goes; the eight windows then go
    // one every 18 ticks, the last first: at 135 ticks windows 6-8 are gone,
    // at 225 all of them, and the features window opens at 234.
    DemoRun r = run_screen("tutorial", R"(until text "Windows can overlap, and any underlying image is saved." within 120s
snap all_up
wait 135t
snap half_down
wait 90t
snap bare
)",
                           {"--max-time=100s"});
    SnapshotText up(r.dir, "all_up"), half(r.dir, "half_down"), bare(r.dir, "bare");
    ASSERT_TRUE(bare.exists()) << r.err;
    EXPECT_EQ(up.cell(39, 22), U'╚');           // the last window of the cascade, under the notice
    EXPECT_EQ(half.cell(30, 12), U'╔');         // window 5 still up
    EXPECT_EQ(half.cell(53, 14), kLightShade);  // window 6 gone
    EXPECT_EQ(half.cell(59, 22), kLightShade);  // window 8 gone
    EXPECT_EQ(half.cell(18, 4), U'╔');
    EXPECT_EQ(bare.count(kLightShade), 2000);
}

TEST(MenuScreen, EscAtTheEnterPromptEndsTheProgram) {
    DemoRun r = run_screen("menu", kToTheMenuPrompt + "key x\nkey ESC\nuntil exit within 1s\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(MenuScreen, ChoicesAreReportedAndOnlyContinueLeaves) {
    DemoRun r = run_screen("menu", kToTheSampleMenu + R"(snap menu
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
until exit within 2s
)");
    EXPECT_EQ(r.status, 0) << r.err;
    // Each choice rings the bell through standard output.
    EXPECT_EQ(r.out, "\a\a" + kReturned);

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

TEST(TextSummary, AnyKeyGoesOnEvenEsc) {
    DemoRun r = run_screen("summary", R"(until text "Text Mode Features"
until text "Press <ENTER> to continue..." within 20s
snap summary
key ESC
until exit within 1s
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kReturned);
    SnapshotText summary(r.dir, "summary");
    EXPECT_EQ(summary.at(4, 10, 5), "╞══════");  // the double divider joins the single frame
    EXPECT_TRUE(summary.shows("You have now seen the richness of the features available"));
}

// Each choice of the sample menu rings the bell through standard output:
// the speaker sounds once for a choice of items 1 to 3, not for Continue.
TEST(MenuScreen, EachChoiceRingsTheBellOnce) {
    DemoRun r = run_screen("menu", kToTheSampleMenu + R"(key ENTER
until text "You chose 1"
wait 2s
key DOWN
key DOWN
key DOWN
key ENTER
until exit within 2s
)",
                           {"--trace=trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\a" + kReturned);
    std::vector<std::pair<double, long>> tones;
    for (const TraceEvent& e : read_trace(r.dir + "/trace"))
        if (e.event == "speaker") tones.emplace_back(e.t_ms, e.value);
    ASSERT_EQ(tones.size(), 2u) << "one beep: on, then off";
    EXPECT_GT(tones[0].second, 0);
    EXPECT_EQ(tones[1].second, 0);
}

}  // namespace
