// The screens of buttons and icons, played by mouse: what they draw, what
// they sound, and their pictures read from the demo's data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_graphics/graphics_run.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kAway = "mouse 600 400\nwait 100ms\n";  // the pointer off the objects before a snapshot

TEST(TextButtonsScreen, EachButtonPlaysItsToneOnReleaseOverIt) {
    const GraphicsRun r = run_graphics("g_buttons",
                                       "wait 1300ms\n" + std::string(kAway) + "snap drawn\n"
                                       // LOW clicked
                                       "click left 170 240\nwait 700ms\n"
                                       // LOW pressed, slid onto MED, released there
                                       "mouse 170 240\npress left\nwait 100ms\nsnap low_down\n"
                                       "mouse 320 240\nwait 100ms\nsnap med_down\nrelease left\nwait 700ms\n"
                                       // HI pressed, slid off every button, released
                                       "mouse 470 240\npress left\nwait 100ms\nmouse 470 300\nwait 100ms\n"
                                       "release left\nwait 700ms\n" +
                                           std::string(kAway) + "snap after\n"
                                       // HI clicked
                                       "click left 470 240\nwait 700ms\nkey ENTER\n");
    EXPECT_TRUE(r.returned());
    EXPECT_TRUE(tones_match(r.sounded(), {220, 440, 880})) << testing::PrintToString(r.sounded());
    for (std::size_t i = 0; i + 1 < r.tones.size(); i += 2)  // each for half a second
        EXPECT_NEAR(r.tones[i + 1].first - r.tones[i].first, 500, 2) << r.tones[i].second;
    // " LOW " at (150, 230) is 50 x 20: white top edge released, black pressed.
    EXPECT_EQ(r.colour("drawn", 160, 230), 15);
    EXPECT_EQ(r.colour("low_down", 160, 230), 0);
    EXPECT_EQ(r.colour("med_down", 160, 230), 15);  // LOW released as the pointer left it
    EXPECT_EQ(r.colour("med_down", 310, 230), 0);   // MED pressed
    EXPECT_EQ(r.colour("drawn", 130, 221), 8);      // the sunken panel around them
    EXPECT_TRUE(r.same("drawn", "after", 0, 0, 639, 479));
}

TEST(ImageButtonsScreen, SirenAndTelephoneSoundTheirEffects) {
    const host::Image siren = demo_picture("siren"), phone = demo_picture("telefone");
    const GraphicsRun r = run_graphics("g_images", "wait 1300ms\n" + std::string(kAway) +
                                                       "snap drawn\nmouse 295 245\npress left\nwait 100ms\n"
                                                       "snap pressed\nrelease left\nwait 2s\n"
                                                       "click left 340 245\nwait 1500ms\n"
                                                       "mouse 295 245\npress left\nmouse 600 400\nrelease left\n"
                                                       "wait 2s\nclick right\n");
    EXPECT_TRUE(r.returned());
    // The pictures on the faces: at (x+2, y+2) released, one pixel further pressed.
    EXPECT_TRUE(r.shows("drawn", 287, 237, siren, 0, 0, 20, 20));
    EXPECT_TRUE(r.shows("drawn", 332, 237, phone, 0, 0, 20, 20));
    EXPECT_TRUE(r.shows("pressed", 288, 238, siren, 0, 0, 20, 7));  // above the pointer
    // The siren: 72 steps up from 500 Hz and 72 down from 1000 Hz, 12 ms each.
    std::vector<long> expected;
    for (long f = 500; f < 1000; f += 7) expected.push_back(f);
    for (long f = 1000; f > 500; f -= 7) expected.push_back(f);
    // The telephone: 14 rings of 440 and 880 Hz, 30 ms each.
    for (int i = 0; i < 14; ++i) expected.push_back(440), expected.push_back(880);
    EXPECT_TRUE(tones_match(r.sounded(), expected));  // and nothing for the press that slid off
    ASSERT_EQ(r.tones.size(), 72u + 72 + 1 + 28 + 1);
    EXPECT_NEAR(r.tones[144].first - r.tones[0].first, 144 * 12, 2);
    EXPECT_NEAR(r.tones[145 + 28].first - r.tones[145].first, 28 * 30, 2);
}

TEST(IconsScreen, ClickingTheReversedIconDoesNothingAndTheOtherSwaps) {
    const host::Image draw = demo_picture("draw"), painter = demo_picture("painter");
    const GraphicsRun r = run_graphics(
        "g_icons", "wait 1300ms\n" + std::string(kAway) + "snap drawn\nclick left 340 180\n" + kAway +
                       "snap painter\nclick left 345 195\n" + kAway + "snap again\nclick left 279 169\n" + kAway +
                       "snap draw\nkey ENTER\n");
    EXPECT_TRUE(r.returned());
    EXPECT_TRUE(r.shows("drawn", 280, 170, draw, 0, 0, 32, 32));
    EXPECT_TRUE(r.shows("drawn", 330, 170, painter, 0, 0, 32, 32));
    EXPECT_EQ(r.colour("drawn", 279, 169), 0);  // the thin black frame
    EXPECT_EQ(r.colour("drawn", 312, 202), 0);
    EXPECT_TRUE(r.shows("painter", 330, 170, painter, 0, 0, 32, 32, true));
    EXPECT_TRUE(r.shows("painter", 280, 170, draw, 0, 0, 32, 32));
    EXPECT_TRUE(r.same("painter", "again", 0, 0, 639, 479));
    EXPECT_TRUE(r.shows("draw", 280, 170, draw, 0, 0, 32, 32, true));  // (x-2, y-2) is on the icon
    EXPECT_TRUE(r.shows("draw", 330, 170, painter, 0, 0, 32, 32));
}

TEST(AnimatedIconScreen, TheIconBouncesUntilTheRightButton) {
    const host::Image frames = demo_picture("icon");
    const int last = frames.width / 32 - 1;
    ASSERT_GE(last, 3);
    std::string script = "wait 1300ms\n" + std::string(kAway) + "snap still\nclick left 320 265\n" + kAway;
    // Looked at every tick, twice a frame's time, so that no frame can fall
    // between two looks whatever the phase of the looks to the frames.
    const int snaps = 8 * last + 4;
    for (int i = 0; i < snaps; ++i) script += "snap step" + std::to_string(i) + "\nwait 1t\n";
    script += "press right\nuntil exit within 1s\n";
    const GraphicsRun r = run_graphics("g_anim", script);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "screen returned\n");  // the right button ended it
    auto shown = [&](const std::string& snap) {
        for (int k = 0; k <= last; ++k)
            if (r.shows(snap, 305, 250, frames, 32 * k, 0, 32, 32)) return k;
        return -1;
    };
    EXPECT_EQ(shown("still"), 1);
    EXPECT_EQ(r.colour("still", 304, 249), 0);  // its black frame
    // A new frame about every two ticks, forward to the last and back.
    std::vector<int> seen;
    for (int i = 0; i < snaps; ++i) {
        const int k = shown("step" + std::to_string(i));
        ASSERT_GE(k, 0) << "step " << i;
        if (seen.empty() || seen.back() != k) seen.push_back(k);
    }
    ASSERT_GE(seen.size(), std::size_t(2 * last + 1));
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(std::abs(seen[i] - seen[i - 1]), 1) << i;
        if (i + 1 < seen.size() && seen[i] != 0 && seen[i] != last) {
            EXPECT_EQ(seen[i + 1] - seen[i], seen[i] - seen[i - 1]) << "turns only at the ends, at " << i;
        }
    }
}

TEST(GraphicsScreens, EscAtTheirWaitsLeavesTheDemonstration) {
    // The panels screen discards keys typed while its rows appear.
    for (const char* screen : {"g_buttons", "g_images", "g_icons", "g_anim", "g_panels", "g_pulldown"}) {
        const GraphicsRun r = run_graphics(screen, std::string(screen) == "g_panels" ? "wait 5500ms\nkey ESC\n"
                                                                                  : "wait 1500ms\nkey ESC\n");
        EXPECT_EQ(r.status, 0) << screen;
        EXPECT_EQ(r.out, "You have not seen the entire demonstration.\n") << screen;
        ASSERT_FALSE(r.modes.empty());
        EXPECT_EQ(r.modes.back().second, 3) << screen;
    }
    // Once the icon is alive a key, even ESC, only ends its screen.
    const GraphicsRun alive = run_graphics("g_anim", "wait 1300ms\nclick left 320 265\nwait 500ms\nkey ESC\n");
    EXPECT_EQ(alive.out, "screen returned\n");
}

TEST(GraphicsScreens, MissingPicturesLeaveTheObjectsTheirOwnBehaviour) {
    const TempFolder empty{"brix-nopictures"};
    const std::string data = "--data-dir=" + empty.path;
    const GraphicsRun images = run_graphics("g_images", "wait 1300ms\n" + std::string(kAway) +
                                                             "snap bare\nclick left 295 245\nwait 2s\nkey ENTER\n",
                                            {data});
    const GraphicsRun anim = run_graphics("g_anim", "wait 1300ms\nsnap none\nclick left 320 265\nwait 300ms\nkey x\n",
                                          {data});
    EXPECT_TRUE(images.returned());
    EXPECT_EQ(images.count("bare", 7, 287, 237, 306, 256), 400);  // the bare face
    EXPECT_EQ(images.sounded().size(), 144u);                      // the siren all the same
    EXPECT_EQ(anim.out, "\a" "screen returned\n");                 // the bell of a missing animation
}

}  // namespace
