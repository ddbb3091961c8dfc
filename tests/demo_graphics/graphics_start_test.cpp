// The way into the graphics half and the ways out of it: the checks for a
// mouse and for the graphics mode, the title screen and its wait, and the
// whole demonstration run to its farewell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "demo_graphics/graphics_run.h"
#include "support/demo_keys.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kMousePrompt =
    "Mouse driver not found. If you have a mouse, press <ESC> now\n"
    "to exit and load your mouse driver. Press any other key to continue.\n";

TEST(GraphicsStart, WithoutAMouseOrTheGraphicsModeTheProgramEndsWithItsMessage) {
    const GraphicsRun no_mouse = run_graphics("graphics", "until text \"Press any other key\"\nkey SPACE\n",
                                              {"--no-mouse"});
    EXPECT_EQ(no_mouse.status, 1);
    EXPECT_EQ(no_mouse.out, std::string(kMousePrompt) +
                                "Unable to detect mouse driver. Graphic portion of this demo\nrequires a mouse.\n");
    for (const auto& m : no_mouse.modes) EXPECT_EQ(m.second, 3);  // never a graphics mode

    const GraphicsRun no_graphics = run_graphics("graphics", "", {"--no-graphics"});
    EXPECT_EQ(no_graphics.status, 1);
    EXPECT_EQ(no_graphics.out, "Could not establish 640 x 480 16 color graphics mode\n");
}

TEST(GraphicsStart, TitleScreenWaitsForItsKeyAndEscLeavesTheDemonstration) {
    const GraphicsRun r = run_graphics("g_title", "wait 1500ms\nsnap title\nwait 5s\nsnap still\nkey ESC\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "You have not seen the entire demonstration.\n");
    ASSERT_GE(r.modes.size(), 2u);
    EXPECT_EQ(r.modes[r.modes.size() - 2].second, 0x12);
    EXPECT_EQ(r.modes.back().second, 3);  // the text mode of before
    // Cyan all round; a thick frame from (50, 75), 540 x 125.
    EXPECT_EQ(r.colour("title", 5, 5), 3);
    EXPECT_EQ(r.colour("title", 20, 300), 3);
    EXPECT_EQ(r.colour("title", 51, 77), 15);   // raised outer edge
    EXPECT_EQ(r.colour("title", 589, 199), 8);
    EXPECT_EQ(r.colour("title", 300, 145), 7);  // the face between the lines
    expect_heading(r, "title", 100, 53);
    expect_heading(r, "title", 160, 64);
    // The status strip: a raised thin panel from (3, 455), 634 x 21.
    EXPECT_EQ(r.colour("title", 3, 455), 15);
    EXPECT_EQ(r.colour("title", 637, 476), 8);
    EXPECT_EQ(r.colour("title", 10, 470), 7);
    EXPECT_EQ(r.colour("title", 1, 470), 3);
    EXPECT_GT(r.count("title", 15, 4, 463, 636, 472), 100);  // the maker's name on it
    EXPECT_TRUE(r.same("title", "still", 0, 0, 639, 479));
}

TEST(GraphicsStart, AnyOtherKeyOrTheRightButtonEndsTheTitleScreen) {
    for (const char* answer : {"key ENTER\n", "key x\n", "key F1\n", "click right\n"}) {
        const GraphicsRun r = run_graphics("g_title", std::string("wait 2s\n") + answer + "until exit within 1s\n");
        EXPECT_EQ(r.status, 0) << answer;
        EXPECT_EQ(r.out, "screen returned\n") << answer << r.out;  // nothing left waiting
    }
}

TEST(GraphicsStart, AnArrowKeyAtTheLastVideoBiosScreenDoesNotSkipTheTitleScreen) {
    // Both bytes of the arrow are read there, so the title screen waits.
    std::string vidbios = script_through_vidbios_screens();
    const std::string last = "key ENTER\n";
    ASSERT_EQ(vidbios.substr(vidbios.size() - last.size()), last);
    vidbios.replace(vidbios.size() - last.size(), last.size(), "key RIGHT\n");
    const GraphicsRun r = run_graphics("vidbios", vidbios + "until exit within 5s\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "screen returned\n");  // no scan code left waiting
}

// The whole demo with a snapshot of the image buttons' screen.
std::string whole_demo_script() {
    std::string script = script_through_the_demo() + "until exit within 10s\n";
    const std::string images = script_graphics_images();
    const auto at = script.find(images);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) script.insert(at, "wait 300ms\nmouse 600 400\nwait 100ms\nsnap images\n");
    return script;
}

TEST(WholeDemoGraphics, RunsFromTheFirstScreenToTheFarewell) {
    const GraphicsRun r = run_graphics("", whole_demo_script());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Thank you for previewing the Brixtanola library from\nTamberlyn\n");
    ASSERT_FALSE(r.modes.empty());
    EXPECT_EQ(r.modes.back().second, 3);
    // The program found its pictures in its own data folder.
    EXPECT_TRUE(r.shows("images", 287, 237, demo_picture("siren"), 0, 0, 20, 20));
}

TEST(WholeDemoGraphics, DataDirNamesAnotherFolderForThePictures) {
    const TempFolder empty{"brix-nodata"};
    const GraphicsRun r = run_graphics("", whole_demo_script(), {"--data-dir=" + empty.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.count("images", 7, 287, 237, 306, 256), 400);  // bare button faces
    // The missing animation rings the bell, and the demonstration goes on.
    EXPECT_EQ(r.out, "\aThank you for previewing the Brixtanola library from\nTamberlyn\n");
    // Said once, naming the folder looked in.
    EXPECT_EQ(r.err, "brixdemo: no picture \"siren.btn\" in " + empty.path +
                         " (--data-dir names the folder of the program's pictures)\n");
}

TEST(WholeDemoGraphics, AClickOfTheRightButtonMovesOneScreenAsAKeyDoes) {
    // Drawing a screen takes no time: only how long the button stays down
    // tells a click from a hold.
    const std::string to_title = "wait 2s\n", after = "wait 3s\nsnap next\nkey ESC\n";
    const GraphicsRun keyed = run_graphics("graphics", to_title + "key ENTER\n" + after);
    ASSERT_EQ(keyed.pictures.count("next"), 1u);
    EXPECT_GT(keyed.count("next", 7, 150, 230, 190, 240), 100);  // the text buttons' screen
    for (int ms : {1, 50, 120, 400}) {
        const std::string click = "press right\nwait " + std::to_string(ms) + "ms\nrelease right\n";
        const GraphicsRun r = run_graphics("graphics", to_title + click + after);
        EXPECT_EQ(r.status, 0) << ms << " ms";
        ASSERT_EQ(r.pictures.count("next"), 1u) << ms << " ms";
        EXPECT_TRUE(r.pictures.at("next").pixels == keyed.pictures.at("next").pixels) << ms << " ms";
    }
    // Held, it runs through the screens (3 s in, past the first), on to the
    // name fields, which want keys.
    const GraphicsRun held =
        run_graphics("graphics", to_title + "press right\nwait 3s\nsnap held\nwait 1500ms\nsnap fields\nkey ESC\n");
    ASSERT_EQ(held.pictures.count("held"), 1u);
    EXPECT_FALSE(held.pictures.at("held").pixels == keyed.pictures.at("next").pixels);
    EXPECT_GT(held.count("fields", 7, 270, 275, 420, 283), 100);
}

TEST(WholeDemoGraphics, HoldingTheRightButtonRunsThroughToTheEnd) {
    // Held from the title screen on: only the name fields and the text-mode
    // interlude want keys; every other screen ends as soon as it is drawn.
    const GraphicsRun r =
        run_graphics("graphics",
                     "wait 2s\npress right\nwait 5s\nsnap fields\nkey ENTER\nkey ENTER\n"
                     "until text \"Press any key...\" within 20s\nkey ENTER\nuntil exit within 3s\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "screen returned\n");
    EXPECT_GT(r.count("fields", 7, 270, 275, 420, 283), 100);  // the name fields wait for their ENTER
}

}  // namespace
