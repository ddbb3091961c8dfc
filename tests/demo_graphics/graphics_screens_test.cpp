// The graphics screens one at a time, as a person uses them. The screen
// runner draws the title screen first, a second after the start, and
// answers its wait.
#include <gtest/gtest.h>

#include "demo_graphics/graphics_run.h"

namespace {

TEST(PanelsScreen, ShowsItsRowsOneAfterAnotherThenWaits) {
    const GraphicsRun r = run_graphics(
        "g_panels", "wait 2s\nsnap prose\nwait 1500ms\nsnap sunken\nwait 1s\nsnap raised\nwait 1s\nsnap all\n"
                    "wait 2s\nkey ENTER\n");
    EXPECT_TRUE(r.returned());
    // The prose frame at (10, 10), 619 x 70; the heading waits two seconds.
    EXPECT_EQ(r.colour("prose", 11, 12), 15);
    EXPECT_EQ(r.count("prose", 15, 0, 85, 639, 100), 0);
    EXPECT_GT(r.count("sunken", 15, 0, 85, 639, 100), 50);
    struct Panel {
        int x, y;
        int top_left, bottom_right;  // edge colours: raised 15 and 8, sunken 8 and 15
        const char* from;            // the first snapshot that shows it
    } panels[] = {
        {50, 105, 8, 15, "sunken"},  {390, 105, 8, 15, "sunken"}, {50, 220, 15, 8, "raised"},
        {390, 220, 15, 8, "raised"}, {50, 335, 15, 8, "all"},     {390, 335, 15, 8, "all"},
    };
    for (const Panel& p : panels) {
        EXPECT_EQ(r.colour(p.from, p.x, p.y + 50), p.top_left) << p.x << "," << p.y;
        EXPECT_EQ(r.colour(p.from, p.x + 200, p.y + 50), p.bottom_right) << p.x << "," << p.y;
        EXPECT_EQ(r.colour(p.from, p.x + 100, p.y + 50), 7) << p.x << "," << p.y;
    }
    EXPECT_EQ(r.colour("sunken", 50, 270), 3);  // the raised row is not there yet
    EXPECT_EQ(r.colour("raised", 50, 385), 3);
    EXPECT_EQ(r.colour("all", 54, 385), 8);     // the thick frame's inner, sunken panel
    EXPECT_EQ(r.colour("all", 10, 470), 7);     // the status strip stays
}

TEST(PulldownScreen, HighlightsFollowTheHeldButtonAndTheScreenIsIntactAfterEachClose) {
    // Item i's band: rows 211 + 15(i-1) + 1 to 211 + 15i - 1, highlighted black on white.
    auto band_y = [](int item) { return 211 + 15 * (item - 1) + 7; };
    std::string script = "wait 1500ms\nmouse " + at(300, 400) + "\nwait 100ms\nsnap before\n";
    for (int menu = 0; menu < 2; ++menu) {
        const std::string m = std::to_string(menu);
        const int x = 100 * menu + 20;
        script += "mouse " + at(x, 205) + "\npress left\nwait 200ms\nsnap open" + m + "\n";
        for (int item = 1; item <= 4; ++item)
            script += "mouse " + at(x + 30, band_y(item)) + "\nwait 100ms\nsnap item" + m + std::to_string(item) + "\n";
        script += "mouse " + at(300, 400) + "\nwait 100ms\nsnap off" + m + "\nrelease left\nwait 200ms\nsnap closed" +
                  m + "\n";
    }
    script += "key ENTER\n";
    const GraphicsRun r = run_graphics("g_pulldown", script);
    EXPECT_TRUE(r.returned());
    // The bar and the work area.
    EXPECT_EQ(r.colour("before", 600, 205), 15);
    EXPECT_EQ(r.colour("before", 600, 300), 1);
    for (int menu = 0; menu < 2; ++menu) {
        const std::string m = std::to_string(menu);
        const int x0 = 100 * menu;
        SCOPED_TRACE("menu " + m);
        EXPECT_EQ(r.colour("open" + m, x0 + 60, band_y(2)), 15);  // open, white, nothing highlighted yet
        EXPECT_EQ(r.colour("open" + m, x0 + 105, band_y(2)), 8);  // its shadow
        EXPECT_EQ(r.colour("before", x0 + 2, 203), 15);           // the title, black on white,
        EXPECT_EQ(r.colour("open" + m, x0 + 2, 203), 0);          // highlighted white on black
        for (int item = 1; item <= 4; ++item) {
            const std::string snap = "item" + m + std::to_string(item);
            for (int other = 1; other <= 4; ++other)
                EXPECT_EQ(r.colour(snap, x0 + 90, band_y(other)), other == item ? 0 : 15) << snap << " " << other;
        }
        EXPECT_EQ(r.colour("off" + m, x0 + 90, band_y(4)), 0);  // off the box the last highlight stays
        EXPECT_TRUE(r.same("before", "closed" + m, 0, 0, 639, 479));
    }
}

TEST(TextInputScreen, BothNameFieldsTakeTypedText) {
    const GraphicsRun r = run_graphics("g_input",
                                       "wait 1500ms\nsnap empty\ntype \"Ada\"\nwait 200ms\nsnap first\nkey ENTER\n"
                                       "type \"Lovelace\"\nkey ENTER\nwait 300ms\nsnap both\nkey ENTER\n");
    EXPECT_TRUE(r.returned());
    // The fields' text stands from x = 270 on rows 279 and 309, black on grey.
    auto text_pixels = [&](const std::string& snap, int y) { return r.count(snap, 0, 270, y - 4, 420, y + 4); };
    EXPECT_EQ(text_pixels("empty", 279), 0);
    EXPECT_EQ(text_pixels("empty", 309), 0);
    EXPECT_GT(text_pixels("first", 279), 20);
    EXPECT_EQ(text_pixels("first", 309), 0);
    EXPECT_GT(text_pixels("both", 309), text_pixels("both", 279));  // the longer name
    // The labels and the prompt.
    EXPECT_GT(r.count("empty", 15, 170, 275, 265, 283), 30);
    EXPECT_EQ(r.count("first", 15, 0, 398, 639, 408), 0);
    EXPECT_GT(r.count("both", 15, 0, 398, 639, 408), 50);
}

TEST(PointersScreen, EachClickShowsTheNextOfSixteenShapesAndWraps) {
    std::string script = "wait 1300ms\nmouse " + at(320, 240) + "\nwait 100ms\nsnap shape0\n";
    for (int click = 1; click <= 17; ++click)
        script += "click left\nwait 100ms\nsnap shape" + std::to_string(click) + "\n";
    script += "key ENTER\nwait 500ms\nsnap keyed\nclick right\n";
    const GraphicsRun r = run_graphics("g_pointers", script);
    EXPECT_TRUE(r.returned());
    auto same_pointer = [&](int a, int b) {
        return r.same("shape" + std::to_string(a), "shape" + std::to_string(b), 300, 220, 340, 260);
    };
    // Clicks 1-15 show shapes 2-16, click 16 shape 1 again, click 17 shape 2.
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) EXPECT_FALSE(same_pointer(a, b)) << a << " " << b;
    EXPECT_TRUE(same_pointer(17, 1));
    // Keys do not end this screen; the prose stays.
    EXPECT_GT(r.count("keyed", 15, 0, 18, 639, 45), 100);
    EXPECT_EQ(r.colour("shape0", 5, 445), 3);
    EXPECT_EQ(r.colour("shape0", 5, 470), 7);
}

TEST(PointersScreen, APressAndReleaseThatComeTogetherAreStillAClick) {
    // As a touchpad's tap or a remote desktop sends them: no time between.
    std::string script = "wait 1300ms\nmouse " + at(320, 240) + "\nwait 100ms\nsnap tap0\n";
    for (int tap = 1; tap <= 3; ++tap)
        script += "press left\nrelease left\nwait 100ms\nsnap tap" + std::to_string(tap) + "\n";
    script += "press right\nrelease right\nuntil exit within 1s\n";
    const GraphicsRun r = run_graphics("g_pointers", script);
    EXPECT_TRUE(r.returned()) << "the right button's tap ended the screen";
    for (int tap = 1; tap <= 3; ++tap)
        EXPECT_FALSE(r.same("tap" + std::to_string(tap - 1), "tap" + std::to_string(tap), 300, 220, 340, 260))
            << "tap " << tap << " showed no new shape";
}

TEST(ClosingScreen, TheInterludeInTextThenTheThanksInGraphicsUntilAKey) {
    const GraphicsRun r = run_graphics(
        "g_closing", "until text \"That's not all...\"\nuntil text \"Press any key...\"\nsnap more\nkey ENTER\n"
                     "wait 1500ms\nsnap thanks\nwait 2s\nsnap still\nkey ESC\n");
    EXPECT_TRUE(r.returned());
    EXPECT_TRUE(r.texts.at("more").shows("That's not all..."));
    EXPECT_EQ(r.colour("thanks", 5, 5), 3);
    EXPECT_EQ(r.colour("thanks", 5, 445), 0);  // the strip is not drawn again
    EXPECT_EQ(r.colour("thanks", 21, 52), 15);
    EXPECT_GT(r.count("thanks", 15, 20, 73, 620, 82), 100);  // "Thank you for previewing ..."
    EXPECT_TRUE(r.same("thanks", "still", 0, 0, 639, 479));
    // Text mode for the interlude, then the graphics mode again.
    ASSERT_GE(r.modes.size(), 3u);
    EXPECT_EQ(r.modes[r.modes.size() - 2].second, 3);
    EXPECT_EQ(r.modes.back().second, 0x12);
}

}  // namespace
