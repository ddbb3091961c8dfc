// Where the video-BIOS screens put their windows, texts and colours: the
// demonstration run in the test to each prompt, its cells read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "demo/demo.h"
#include "in_process_run.h"

namespace {

// Plays the video-BIOS demonstration once in the test process and compares saved screens with a
// table of expected cells. A script waits for a text, takes a named snapshot and presses ENTER to
// move on; after the run, expect_placed finds each row's snapshot by name and checks its text and
// attribute. Names in script and table must therefore agree. Columns and rows count from 1, and
// frame characters are code page 437 bytes.
constexpr auto vidbios_alone = screen_alone<vidbios_demo>;
// The column where a text centred on the 80-column screen starts.
int centred(const char* text) { return (80 - int(std::strlen(text))) / 2 + 1; }

const char kBlock8[] = "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB";
// Checking opposite corners of a frame fixes both the window's position and its size.
const char kSingleTopLeft[] = "\xDA", kSingleBottomRight[] = "\xD9";

class VidbiosLayout : public InProcessRun {
protected:
    // The ASSERT leaves only this helper, so a missing snapshot ends the table while the calling
    // test goes on with its next statement.
    void expect_placed(std::initializer_list<Placed> table) {
        for (const Placed& p : table) {
            const TextCells& s = snap(p.snap);
            ASSERT_TRUE(s.exists()) << "no snapshot " << p.snap;
            // The length includes blanks, so padded entries also require the cells around the
            // words to be blank.
            const int n = int(std::strlen(p.text));
            EXPECT_EQ(s.text(p.x, p.y, n), p.text) << p.snap << " at " << p.x << "," << p.y;
            // The attribute must match over all n cells; the failure message quotes the first
            // cell's.
            EXPECT_TRUE(s.attrs(p.x, p.y, n, p.attr))
                << p.snap << " at " << p.x << "," << p.y << ": attribute " << int(s.attr(p.x, p.y))
                << ", expected " << int(p.attr);
        }
    }
};

TEST_F(VidbiosLayout, EveryScreenAtItsPrompt) {
    // Several screens share "Press any key...", so the script first waits for a text of the new
    // screen, or for a differently worded prompt in between; otherwise the previous screen's
    // prompt could satisfy the wait. The fade screen is snapped twice because its colour list has
    // to be read before the prompt replaces the window's text. The 100 ms waits put ENTER clearly
    // after the prompt, on screens that may discard earlier keys.
    Ended e = run(R"(until text "get on with the show"
snap intro
key ENTER
until text "in and out as desired"
snap fade_list
until text "Press any key..." within 40s
snap fade
key ENTER
until text "then fade in when appropriate"
until text "Press any key..." within 20s
snap black
key ENTER
until text "from one color into the next"
until text "Press any key..." within 20s
snap slide
key ENTER
until text "Press any key to end..." within 20s
snap palette
wait 100ms
key ENTER
until text "Well now you're in control!" within 20s
until text "Press any key..." within 20s
snap blink
wait 100ms
key ENTER
until text "Press any key to DO IT!" within 20s
snap screenoff
wait 100ms
key ENTER
until text "Press any key..." within 20s
snap staircase
wait 100ms
key ENTER
)",
                  vidbios_alone);
    // A run that ended badly may lack later snapshots, so the comparison does not start.
    ASSERT_EQ(e.code, 0);
    const char* intro_first = "This short demo program highlights the video bios features of the";
    // Centred texts are named so that the same string gives both column and content. This one has
    // 44 characters and starts at column (80 - 44) / 2 + 1 = 19.
    const char* intro_prompt = "Press any key now to get on with the show...";
    const char* blink_first = "As you know, if you try to use colors 8 through 15 as";
    const char* off_first = "Ever want to turn the screen off during a massive screen";
    // The high hex digit of an attribute is the background and the low one the foreground: 0x2E is
    // yellow (14) on green (2). Where both digits are equal, as in 0x22, the frame is invisible to
    // the eye but its character can still be read from the cell. In the colour lists, colour n
    // stands on row n + 4, so colour 13 is on row 17.
    expect_placed({
        // The background: a double frame round the whole screen, white on black.
        {"intro", 1, 1, "\xC9", 0x0F},
        {"intro", 80, 25, "\xBC", 0x0F},
        {"intro", 2, 25, "\xCD\xCD\xCD", 0x0F},
        // Introduction: yellow on green from (4, 6) to (77, 18).
        {"intro", 4, 6, kSingleTopLeft, 0x2E},
        {"intro", 77, 18, kSingleBottomRight, 0x2E},
        {"intro", centred(intro_first), 8, intro_first, 0x2E},
        {"intro", centred(intro_prompt), 16, intro_prompt, 0x2F},
        // Fade: white on blue from (40, 8), the colour list in its own colours.
        {"fade_list", 40, 8, kSingleTopLeft, 0x1F},
        {"fade_list", 76, 13, kSingleBottomRight, 0x1F},
        {"fade_list", 42, 10, " Fade any indivual palette color", 0x1F},
        {"fade_list", 42, 11, "     in and out as desired.     ", 0x1F},
        {"fade_list", 5, 5, "Blue         ", 0x01},
        {"fade_list", 18, 5, kBlock8, 0x01},
        {"fade_list", 5, 11, "Lt. Gray     ", 0x07},
        {"fade_list", 5, 17, "Br. Magenta  ", 0x0D},
        {"fade_list", 5, 19, "White        ", 0x0F},
        {"fade_list", 18, 19, kBlock8, 0x0F},
        // Filled before the prompt: spaces in the console's grey on blue.
        {"fade", 42, 10, "                                  ", 0x17},
        {"fade", 42, 11, "         Press any key...   ", 0x1F},
        // Instant black: the list is gone with the fill; five blocks in
        // colours 2-6 from column 15, ten apart.
        {"black", 5, 6, "               ", 0x07},
        {"black", 20, 5, kSingleTopLeft, 0x1F},
        {"black", 61, 10, kSingleBottomRight, 0x1F},
        {"black", centred("Press any key..."), 8, "Press any key...", 0x1F},
        {"black", 15, 12, kSingleTopLeft, 0x22},
        {"black", 15, 17, "\xC0", 0x22},  // each block's right edge is under the next one
        {"black", 30, 14, " ", 0x37},  // interiors in the console's grey
        {"black", 40, 14, " ", 0x47},
        {"black", 55, 12, kSingleTopLeft, 0x66},
        {"black", 65, 17, kSingleBottomRight, 0x66},
        // Slide.
        {"slide", 10, 5, kSingleTopLeft, 0x2F},
        {"slide", 36, 7, "\xC4", 0x2F},
        {"slide", 71, 7, kSingleBottomRight, 0x2F},
        {"slide", centred("Press any key..."), 6, "Press any key...", 0x2F},
        {"slide", 20, 12, kSingleTopLeft, 0x11},
        {"slide", 61, 22, kSingleBottomRight, 0x11},
        // Palette.
        {"palette", 40, 5, kSingleTopLeft, 0x1F},
        {"palette", 75, 14, kSingleBottomRight, 0x1F},
        {"palette", 42, 7, "   Bored with the standard 16", 0x1F},
        {"palette", 42, 8, "         color palette?", 0x1F},
        {"palette", 42, 10, "           CHANGE IT!", 0x1F},
        {"palette", 42, 12, "     Press any key to end...", 0x1F},
        {"palette", 5, 5, "Color 1      ", 0x01},
        {"palette", 18, 5, kBlock8, 0x01},
        {"palette", 5, 19, "Color 15     ", 0x0F},
        // Blink: bright backgrounds below the window.
        {"blink", 5, 5, kSingleTopLeft, 0x1F},
        {"blink", 76, 12, kSingleBottomRight, 0x1F},
        {"blink", centred(blink_first), 7, blink_first, 0x1F},
        {"blink", centred("Well now you're in control!"), 10, "Well now you're in control!", 0x1E},
        {"blink", centred("     Black on white    "), 15, "     Black on white    ", 0xF0},
        {"blink", centred("   Magenta on yellow   "), 17, "   Magenta on yellow   ", 0xE5},
        {"blink", centred("    Any combination!   "), 19, "    Any combination!   ", 0x9F},
        {"blink", centred("Press any key..."), 22, "Press any key...", 0x0F},
        // Screen off.
        {"screenoff", 5, 5, kSingleTopLeft, 0x1F},
        {"screenoff", 76, 13, kSingleBottomRight, 0x1F},
        {"screenoff", centred(off_first), 7, off_first, 0x1F},
        {"screenoff", centred("Press any key to DO IT!"), 11, "Press any key to DO IT!", 0x1E},
        // The staircase of five shadowed windows, white on colours 1-5.
        {"staircase", 15, 5, kSingleTopLeft, 0x1F},
        {"staircase", 55, 13, kSingleTopLeft, 0x5F},
        {"staircase", 65, 18, kSingleBottomRight, 0x5F},
        {"staircase", centred("Press any key..."), 22, "Press any key...", 0x0F},
    });
    const TextCells& stairs = snap("staircase");
    // Each window starts ten columns right of and two rows below the one before, on the next
    // background colour. For i = 4 that is cell (55, 13) with attribute 5 * 16 + 15 = 95, or 0x5F,
    // as in the table.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stairs.attr(15 + 10 * i, 5 + 2 * i), (i + 1) * 16 + 15) << "window " << i;
        EXPECT_EQ(stairs.ch(15 + 10 * i, 5 + 2 * i), 0xDA) << "window " << i;
    }
    // One column right of and one row below the last window's corner at (65, 18).
    EXPECT_EQ(stairs.attr(66, 19), 0x07) << "the last window's shadow";
    // Column 10 lies left of the first window, which starts at column 15, so the staircase does
    // not cover this cell.
    EXPECT_EQ(stairs.ch(10, 8), ' ') << "the hidden text window left the background's fill";
    EXPECT_EQ(stairs.attr(10, 8), 0x07);
}

}  // namespace
