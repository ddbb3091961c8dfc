// The prose of each graphics screen: its thick frame, its lines centred 15
// pixels apart from the first row given, and the status strip left below.
#include <gtest/gtest.h>

#include "demo_graphics/graphics_run.h"

namespace {

struct Prose {
    const char* screen;
    const char* answer;     // what ends the screen once it is drawn
    int x, y, w, h;         // the frame
    int first, lines;       // the first line's row and the number of lines from it
    int first_length;       // the characters of the first line
    int more_first, more;   // a second block of lines (0: none)
};

TEST(GraphicsProse, EachScreenFramesItsLinesAndKeepsTheStatusStrip) {
    const Prose screens[] = {
        {"g_buttons", "key ENTER\n", 30, 70, 580, 230, 85, 7, 56, 0, 0},
        {"g_images", "key ENTER\n", 50, 50, 540, 250, 75, 5, 60, 165, 2},
        {"g_icons", "key ENTER\n", 50, 50, 540, 200, 75, 4, 61, 0, 0},
        {"g_anim", "key ENTER\n", 50, 50, 540, 300, 75, 5, 58, 165, 2},
        {"g_panels", "wait 5s\nkey ENTER\n", 10, 10, 619, 70, 25, 3, 64, 0, 0},
        {"g_pulldown", "key ENTER\n", 30, 50, 580, 130, 75, 6, 61, 0, 0},
        {"g_input", "key ENTER\nkey ENTER\nwait 200ms\nkey ENTER\n", 30, 50, 580, 150, 75, 6, 62, 0, 0},
    };
    for (const Prose& p : screens) {
        SCOPED_TRACE(p.screen);
        const GraphicsRun r =
            run_graphics(p.screen, std::string("wait 1300ms\nmouse 630 430\nwait 100ms\nsnap s\n") + p.answer);
        EXPECT_TRUE(r.returned()) << r.err;
        EXPECT_EQ(r.colour("s", p.x + 1, p.y + 2), 15) << "the frame's raised outer edge";
        EXPECT_EQ(r.colour("s", p.x + p.w - 1, p.y + p.h - 1), 8) << "its shaded corner";
        EXPECT_EQ(r.colour("s", p.x - 2, p.y + 2), 3) << "cyan outside it";
        expect_heading(r, "s", p.first, p.first_length);
        auto has_white = [&](int row) { return r.count("s", 15, p.x + 8, row - 1, p.x + p.w - 8, row + 6) > 0; };
        for (int i = 0; i < p.lines; ++i) EXPECT_TRUE(has_white(p.first + 15 * i)) << "line " << i;
        for (int i = 0; i < p.more; ++i) EXPECT_TRUE(has_white(p.more_first + 15 * i)) << "line " << p.lines + i;
        const int after = (p.more ? p.more_first + 15 * p.more : p.first + 15 * p.lines);
        if (after + 8 < p.y + p.h - 10) {
            EXPECT_FALSE(has_white(after)) << "no line more";
        }
        EXPECT_EQ(r.colour("s", 10, 470), 7) << "the status strip stays";
        EXPECT_EQ(r.colour("s", 1, 439), 3);
    }
}

}  // namespace
