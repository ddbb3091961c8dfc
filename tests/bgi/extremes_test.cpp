// Coordinates at the ends of int draw nothing on the screen and wrap
// nowhere, whatever the viewport's origin.
#include <climits>

#include "bgi_fixture.h"

namespace {

using Extremes = Graphics;

TEST_F(Extremes, FarCoordinatesDrawNothing) {
    setviewport(100, 100, 300, 300, 0);
    const int far[] = {INT_MIN, INT_MIN + 1, -(1 << 30), (1 << 30), INT_MAX - 1, INT_MAX};
    for (int a : far)
        for (int b : far) {
            putpixel(a, b, 15);
            bar(a, b, a, b);
            bar3d(a, b, a, b, 10, 1);
            rectangle(a, b, a, b);
            circle(a, b, 50);
            fillellipse(a, b, 20, 20);
            pieslice(a, b, 0, 90, 20);
            outtextxy(a, b, "far");
            floodfill(a, b, 15);
            EXPECT_EQ(getpixel(a, b), 0u);
        }
    std::vector<std::uint8_t> block(imagesize(0, 0, 7, 7));
    getimage(0, 0, 7, 7, block.data());
    putimage(INT_MAX, INT_MIN, block.data(), COPY_PUT);
    getimage(INT_MAX - 7, INT_MAX - 7, INT_MAX, INT_MAX, block.data());
    moveto(INT_MAX, INT_MIN);
    linerel(INT_MAX, INT_MIN);
    moverel(INT_MAX, INT_MIN);
    EXPECT_EQ(getx(), INT_MAX);
    EXPECT_EQ(gety(), INT_MIN);
    outtext("on");
    EXPECT_EQ(getx(), INT_MAX);
    EXPECT_EQ(count(0), 640 * 480);
}

TEST_F(Extremes, LinesFromFarAwayStillCrossTheViewport) {
    setviewport(100, 100, 300, 300, 1);
    line(INT_MIN, 100, INT_MAX, 100);
    EXPECT_EQ(count(15), 201);
    EXPECT_EQ(pix(100, 200), 15);
    EXPECT_EQ(pix(300, 200), 15);
}

}  // namespace
