// Where the picture goes in the window, and window points as driver
// coordinates.
#include "host/window/window_layout.h"

#include <gtest/gtest.h>

namespace {

using host::PictureSize;

TEST(WindowLayout, DisplaySizeDoublesLowModesAndCorrectsAspect) {
    struct Case { PictureSize picture; bool aspect; PictureSize shown; };
    const Case cases[] = {
        {{720, 400}, false, {720, 400}}, {{720, 400}, true, {720, 540}},
        {{640, 480}, false, {640, 480}}, {{640, 480}, true, {640, 480}},
        {{320, 200}, false, {640, 400}}, {{320, 200}, true, {640, 480}},
        {{640, 200}, false, {640, 400}}, {{640, 350}, true, {640, 480}},
    };
    for (const Case& c : cases) {
        const PictureSize d = host::display_size(c.picture, c.aspect);
        EXPECT_EQ(d.width, c.shown.width) << c.picture.width << "x" << c.picture.height << " aspect " << c.aspect;
        EXPECT_EQ(d.height, c.shown.height) << c.picture.width << "x" << c.picture.height << " aspect " << c.aspect;
    }
}

TEST(WindowLayout, LargestScaleIsThePictureThatFitsTheBorderNarrowsOrGoes) {
    EXPECT_EQ(host::largest_scale({720, 400}, 1280, 1024), 1);  // 2 x 720 is too wide
    EXPECT_EQ(host::largest_scale({640, 480}, 1280, 1024), 2) << "exactly, without the border";
    EXPECT_EQ(host::largest_scale({640, 480}, 1279, 1024), 1);
    EXPECT_EQ(host::largest_scale({720, 400}, 1440, 800), 2);
    EXPECT_EQ(host::largest_scale({720, 400}, 3840, 2160), 5);
    EXPECT_EQ(host::largest_scale({720, 400}, 300, 200), 1) << "never below 1";
    EXPECT_EQ(host::border_band({640, 480}, 2, 1280, 1024), 0);
    EXPECT_EQ(host::border_band({640, 480}, 2, 1300, 1024), 10) << "what room is left";
    EXPECT_EQ(host::border_band({640, 480}, 2, 1400, 1100), 16) << "at most 8 display pixels";
}

TEST(WindowLayout, FitCentresAtIntegerScalesAndShrinksWhenTooSmall) {
    struct Case { int out_w, out_h, scale; host::Rect border, picture; };
    const Case cases[] = {
        {736, 416, 1, {0, 0, 736, 416}, {8, 8, 720, 400}},
        {1500, 900, 1, {382, 242, 736, 416}, {390, 250, 720, 400}},  // at most 1
        {1000, 600, 1, {132, 92, 736, 416}, {140, 100, 720, 400}},
        {1500, 900, 3, {14, 34, 1472, 832}, {30, 50, 1440, 800}},  // 3 does not fit: 2
        {1446, 810, 3, {0, 2, 1446, 806}, {3, 5, 1440, 800}},      // 2, with what border fits
        {720, 400, 1, {0, 0, 720, 400}, {0, 0, 720, 400}},         // no room for a border
        {368, 208, 1, {0, 0, 368, 208}, {4, 4, 360, 200}},        // half size
    };
    for (const Case& c : cases) {
        const host::Layout l = host::fit_display(c.out_w, c.out_h, {720, 400}, c.scale);
        const auto same = [](host::Rect a, host::Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
        EXPECT_TRUE(same(l.border, c.border)) << c.out_w << "x" << c.out_h << ": border " << l.border.x << ","
                                              << l.border.y << " " << l.border.w << "x" << l.border.h;
        EXPECT_TRUE(same(l.picture, c.picture)) << c.out_w << "x" << c.out_h << ": picture " << l.picture.x << ","
                                                << l.picture.y << " " << l.picture.w << "x" << l.picture.h;
    }
    const host::Layout any = host::fit_display(2300, 1300, {720, 400});
    EXPECT_EQ(any.picture.w, 720 * 3) << "without a limit, the largest whole scale";
    const host::Layout none = host::fit_display(0, 0, {720, 400}, 1);
    EXPECT_EQ(none.picture.w, 0);
}

TEST(WindowLayout, WindowPointsBecomeDriverCoordinatesOfTheMode) {
    host::Layout l;
    l.picture = {140, 100, 720, 400};  // letterboxed in a 1000x600 window
    struct Case { double x, y; int ex, ey; int want_x, want_y; };
    const Case cases[] = {
        {140, 100, 640, 200, 0, 0},          // top left of the picture
        {859.9, 499.9, 640, 200, 639, 199},  // bottom right
        {500, 300, 640, 200, 320, 100},      // centre, text-mode space
        {148.9, 107.9, 640, 200, 7, 3},      // still the first cell
        {149, 108, 640, 200, 8, 4},
        {0, 0, 640, 200, 0, 0},              // in the letterbox: pulled to the edge
        {999, 599, 640, 200, 639, 199},
        {500, 300, 640, 480, 320, 240},      // graphics-mode space
    };
    for (const Case& c : cases) {
        const host::DriverPoint p = host::to_driver(l, c.x, c.y, c.ex, c.ey);
        EXPECT_EQ(p.x, c.want_x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.want_y) << c.x << "," << c.y;
    }
}

}  // namespace
