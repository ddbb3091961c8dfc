// The video-BIOS screens in the demo binary: which keys end which screen,
// and what the colours look like.
#include <gtest/gtest.h>

#include "host/render/png.h"
#include "screen_runner.h"
#include "support/demo_keys.h"
#include "support/snapshot_text.h"

namespace {

const std::string kReturned = "screen returned\n";

// The picture's colour in the middle of text cell (x, y), 9x16 cells.
std::uint32_t cell_colour(const host::Image& img, int x, int y) { return img.at((x - 1) * 9 + 4, (y - 1) * 16 + 8); }

host::Image load(const DemoRun& r, const std::string& name) {
    host::Image img;
    std::string error;
    EXPECT_TRUE(host::read_png(r.dir + "/" + name + ".png", img, error)) << error << "\n" << r.err;
    return img;
}

TEST(VidbiosScreens, KeysTypedDuringTheEffectsEndFadeBlackAndSlide) {
    // One key during each effect, none at the prompts: each of the three
    // screens ends as soon as its prompt is shown.
    DemoRun r = run_screen("vidbios", R"(until text "get on with the show"
key ENTER
until text "in and out as desired"
wait 2s
key x
until text "then fade in when appropriate" within 40s
wait 3s
key x
until text "from one color into the next" within 20s
wait 1500ms
key x
until text "Bored with the standard 16" within 20s
)" + script_vidbios_last_screens() + "until exit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kReturned);
}

TEST(VidbiosScreens, PaletteBlinkAndScreenOffDiscardEarlyKeys) {
    DemoRun r = run_screen("vidbios", R"(until text "get on with the show"
key ENTER
until text "in and out as desired"
until text "Press any key..." within 40s
key ENTER
until text "then fade in when appropriate"
until text "Press any key..."
key ENTER
until text "from one color into the next"
until text "Press any key..."
key ENTER
until text "CHANGE IT!"
key x
until text "Press any key to end..."
wait 5s
snap palette_still
key ENTER
until text "As you know, if you try to use colors 8 through 15 as"
key x
until text "Any combination!"
snap bright_backgrounds
until text "Press any key..."
wait 2s
snap blink_still
key ENTER
until text "Press any key to DO IT!"
wait 2s
snap screenoff_still
key ENTER
wait 500ms
key x
until text "Press any key..."
wait 2s
snap staircase_still
key ENTER
until exit
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kReturned);
    EXPECT_TRUE(SnapshotText(r.dir, "palette_still").shows("Press any key to end..."));
    EXPECT_TRUE(SnapshotText(r.dir, "blink_still").shows("Well now you're in control!"));
    EXPECT_TRUE(SnapshotText(r.dir, "screenoff_still").shows("Press any key to DO IT!"));
    SnapshotText staircase(r.dir, "staircase_still");
    EXPECT_TRUE(staircase.shows("Press any key..."));
    EXPECT_EQ(staircase.cell(55, 13), U'┌');  // the fifth window of the staircase

    // Blinking off: steady bright backgrounds.
    const host::Image bright = load(r, "bright_backgrounds");
    ASSERT_EQ(bright.width, 720);
    EXPECT_EQ(cell_colour(bright, 30, 15), 0xFFFFFFu);  // black on white
    EXPECT_EQ(cell_colour(bright, 30, 17), 0xFFFF55u);  // magenta on yellow
    EXPECT_EQ(cell_colour(bright, 30, 19), 0x5555FFu);  // white on bright blue
}

TEST(VidbiosScreens, FadeHalfWayShowsADarkerColour) {
    // 1500 ms after the list is drawn, colour 1 fades out one DAC write a
    // frame: 300 ms later it is about half-way.
    DemoRun r = run_screen("vidbios", R"(until text "get on with the show"
key ENTER
until text "in and out as desired"
snap fade_start
wait 1800ms
snap fade_half
)", {"--max-time=200s"});
    const host::Image start = load(r, "fade_start"), half = load(r, "fade_half");
    ASSERT_EQ(half.width, 720);
    // The blocks of the "Blue" line: column 18, row 5.
    EXPECT_EQ(cell_colour(start, 18, 5), 0x0000AAu);
    const std::uint32_t c = cell_colour(half, 18, 5);
    EXPECT_EQ(c & 0xFFFF00u, 0u);
    EXPECT_GT(c & 0xFF, 0x10u);
    EXPECT_LT(c & 0xFF, 0x90u);
    // The other colours keep theirs.
    EXPECT_EQ(cell_colour(half, 18, 19), 0xFFFFFFu);
}

TEST(VidbiosScreens, RandomColoursStayBelow63AndEndOnAKeyWithinAPass) {
    std::string script = R"(until text "get on with the show"
key ENTER
until text "in and out as desired"
until text "Press any key..." within 40s
key ENTER
until text "then fade in when appropriate"
until text "Press any key..."
key ENTER
until text "from one color into the next"
until text "Press any key..."
key ENTER
until text "Press any key to end..." within 20s
wait 500ms
)";  // the first pass has been made
    for (int i = 0; i < 8; ++i) script += "snap random" + std::to_string(i) + "\nwait 1s\n";
    // The key waits up to one pass (fifteen DAC writes and a second), the
    // standard palette is written, then it shows for two seconds.
    script += "key ENTER\nwait 1600ms\nsnap standard\nuntil text \"As you know\" within 3s\n";
    DemoRun r = run_screen("vidbios", script + R"(until text "Press any key..."
wait 100ms
key ENTER
until text "Press any key to DO IT!"
wait 100ms
key ENTER
until text "Press any key..."
wait 100ms
key ENTER
until exit
)");
    EXPECT_EQ(r.status, 0) << r.err;
    int changed = 0;
    std::uint32_t first = 0;
    for (int i = 0; i < 8; ++i) {
        const host::Image img = load(r, "random" + std::to_string(i));
        ASSERT_EQ(img.width, 720);
        for (int row = 5; row <= 19; ++row) {
            const std::uint32_t c = cell_colour(img, 18, row);  // colour row - 4's blocks
            for (int shift : {0, 8, 16}) EXPECT_NE((c >> shift) & 0xFF, 0xFFu) << "an intensity of 63, row " << row;
        }
        const std::uint32_t blue = cell_colour(img, 18, 5);
        if (i == 0) first = blue;
        changed += blue != first;
    }
    EXPECT_GT(changed, 0) << "the colours change from pass to pass";
    // Back to the standard colours at the latest one pass after the key.
    const host::Image standard = load(r, "standard");
    EXPECT_EQ(cell_colour(standard, 18, 5), 0x0000AAu);
    EXPECT_EQ(cell_colour(standard, 18, 19), 0xFFFFFFu);
}

TEST(VidbiosScreens, EscIsNoWayOutThere) {
    std::string script = script_through_vidbios_screens();
    for (std::size_t at; (at = script.find("key ENTER")) != std::string::npos;) script.replace(at, 9, "key ESC");
    DemoRun r = run_screen("vidbios", script + "until exit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kReturned) << "every screen ran, the driver returned";
}

}  // namespace
