// Circles, arcs and ellipses: their extent and their symmetry.
#include "bgi_fixture.h"

namespace {

// Checks that every lit pixel's mirror images about x = cx and y = cy are lit too.
class ArcsSym : public Graphics {
public:
    void symmetric(int cx, int cy, int r, bool about_x, bool about_y) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                int v = pix(x, y);
                if (about_x) {
                    ASSERT_EQ(v, pix(2 * cx - x, y)) << x << "," << y;
                }
                if (about_y) {
                    ASSERT_EQ(v, pix(x, 2 * cy - y)) << x << "," << y;
                }
            }
    }
};

TEST_F(ArcsSym, CirclesAndEllipsesAreSymmetric) {
    for (int r : {1, 2, 5, 10, 37, 100}) {
        cleardevice();
        circle(200, 200, r);
        EXPECT_EQ(extent(), (Box{200 - r, 200 - r, 200 + r, 200 + r})) << r;
        symmetric(200, 200, r, true, true);
        // A circle on square pixels is symmetric about its diagonal too.
        for (int y = 200 - r; y <= 200 + r; ++y)
            for (int x = 200 - r; x <= 200 + r; ++x) ASSERT_EQ(pix(x, y), pix(200 + (y - 200), 200 + (x - 200)));
    }
    cleardevice();
    ellipse(300, 200, 0, 360, 40, 7);
    EXPECT_EQ(extent(), (Box{260, 193, 340, 207}));
    symmetric(300, 200, 40, true, true);
}

TEST_F(ArcsSym, HalfArcsMirrorEachOtherAndMakeTheCircle) {
    arc(100, 100, 0, 180, 10);
    EXPECT_EQ(extent(), (Box{90, 90, 110, 100}));
    symmetric(100, 100, 10, true, false);
    cleardevice();
    // The two halves of a radio button: upper left, then lower right (the
    // end angle below the start wraps through 0).
    setcolor(8);
    arc(100, 100, 45, 225, 5);
    setcolor(15);
    arc(100, 100, 225, 45, 5);
    for (int y = 95; y <= 105; ++y)
        for (int x = 95; x <= 105; ++x) {
            int v = pix(x, y), opposite = pix(200 - x, 200 - y);
            if (v == 8) {
                EXPECT_NE(opposite, 0) << x << "," << y;
            }
            if (v == 0) {
                EXPECT_EQ(opposite, 0) << x << "," << y;
            }
        }
    EXPECT_EQ(pix(95, 100), 8);
    EXPECT_EQ(pix(105, 100), 15);
    std::string both = picture(95, 95, 105, 105);
    cleardevice();
    circle(100, 100, 5);
    std::string whole = picture(95, 95, 105, 105);
    for (char& c : both) if (c == '8') c = 'F';
    EXPECT_EQ(both, whole);
    arccoordstype ac;
    getarccoords(&ac);
    EXPECT_EQ(ac.x, 100);
    EXPECT_EQ(ac.xstart, 105);
    EXPECT_EQ(ac.ystart, 100);
}

TEST_F(ArcsSym, FilledEllipseFillsInsideItsOutline) {
    setfillstyle(SOLID_FILL, 7);
    bar(100, 100, 110, 110);
    setfillstyle(SOLID_FILL, 8);
    setcolor(0);
    fillellipse(105, 105, 3, 3);
    EXPECT_EQ(picture(102, 102, 108, 108),
              "77...77\n"
              "7.888.7\n"
              ".88888.\n"
              ".88888.\n"
              ".88888.\n"
              "7.888.7\n"
              "77...77\n");
}

TEST_F(ArcsSym, LargerFilledEllipseIsSymmetricAndSolid) {
    setfillstyle(SOLID_FILL, 4);
    setcolor(15);
    fillellipse(300, 240, 60, 25);
    EXPECT_EQ(extent(), (Box{240, 215, 360, 265}));
    symmetric(300, 240, 60, true, true);
    for (int y = 216; y <= 264; ++y) {
        int first = 240, last = 360;
        while (pix(first, y) == 0) ++first;
        while (pix(last, y) == 0) --last;
        for (int x = first; x <= last; ++x) ASSERT_NE(pix(x, y), 0) << "no hole at " << x << "," << y;
    }
}

TEST_F(ArcsSym, PieSliceFillsItsQuarter) {
    setfillstyle(SOLID_FILL, 2);
    setcolor(15);
    pieslice(100, 100, 0, 90, 20);
    EXPECT_EQ(extent(), (Box{100, 80, 120, 100}));
    EXPECT_EQ(pix(110, 90), 2);
    EXPECT_EQ(pix(100, 90), 15) << "a radius";
}

}  // namespace
