// Panels and frames, pixel for pixel.
#include "graphics/tpanel.h"

#include "objects_fixture.h"

namespace {

class Panels : public ObjectsScreen {
protected:
    Panels() {
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 479);
    }

    // The colours of a panel at (x, y) of w x h as they must be: edges of
    // `edge` pixels, top and left `light`, bottom and right `dark`, face
    // light grey; the pixels around it in `around`.
    void expect_panel(int x, int y, int w, int h, int light, int dark, int edge, int around = CYAN) {
        const int R = x + w, B = y + h;
        for (int py = y - 1; py <= B + 1; ++py)
            for (int px = x - 1; px <= R + 1; ++px) {
                // The shadow outline is drawn second, so it wins on the
                // two corners where the outlines meet.
                bool dark_edge = py == B || px == R || (edge == 2 && ((py == B - 1 && px > x) || (px == R - 1 && py > y)));
                int want = around;
                if (px >= x && px <= R && py >= y && py <= B)
                    want = dark_edge ? dark : (py < y + edge || px < x + edge) ? light : LIGHTGRAY;
                ASSERT_EQ(pix(px, py), want) << "at " << px << "," << py;
            }
    }
};

TEST_F(Panels, RaisedThickEveryEdgeRowAndColumn) {
    Tpanel p;
    p.init(50, 220, 200, 100, RAISED, THICK);
    p.show();
    // Rows 220-221 and columns 50-51 white, rows 319-320 and columns
    // 249-250 dark grey, the rest light grey; nothing outside 50..250 x
    // 220..320.
    for (int x = 52; x <= 248; ++x) {
        ASSERT_EQ(pix(x, 220), WHITE) << x;
        ASSERT_EQ(pix(x, 221), WHITE) << x;
        ASSERT_EQ(pix(x, 319), DARKGRAY) << x;
        ASSERT_EQ(pix(x, 320), DARKGRAY) << x;
        ASSERT_EQ(pix(x, 219), CYAN) << x;
        ASSERT_EQ(pix(x, 321), CYAN) << x;
    }
    for (int y = 222; y <= 318; ++y) {
        ASSERT_EQ(pix(50, y), WHITE) << y;
        ASSERT_EQ(pix(51, y), WHITE) << y;
        ASSERT_EQ(pix(249, y), DARKGRAY) << y;
        ASSERT_EQ(pix(250, y), DARKGRAY) << y;
        ASSERT_EQ(pix(49, y), CYAN) << y;
        ASSERT_EQ(pix(251, y), CYAN) << y;
    }
    EXPECT_TRUE(all(52, 222, 248, 318, LIGHTGRAY));
    // The corners where the two outlines meet: the dark one, drawn last,
    // takes the diagonal's far side.
    EXPECT_EQ(pix(250, 220), DARKGRAY);
    EXPECT_EQ(pix(249, 220), WHITE);
    EXPECT_EQ(pix(249, 221), DARKGRAY);
    EXPECT_EQ(pix(50, 320), DARKGRAY);
    EXPECT_EQ(pix(50, 319), WHITE);
    EXPECT_EQ(pix(51, 320), DARKGRAY);
}

TEST_F(Panels, ReliefAndStyleSwapTheEdges) {
    struct Case {
        const char* what;
        int16_t relief, style;
        int light, dark, edge;
    } cases[] = {
        {"raised thick", RAISED, THICK, WHITE, DARKGRAY, 2},
        {"sunken thick", SUNKEN, THICK, DARKGRAY, WHITE, 2},
        {"raised thin", RAISED, THIN, WHITE, DARKGRAY, 1},
        {"sunken thin", SUNKEN, THIN, DARKGRAY, WHITE, 1},
        {"relief 7 is raised", 7, THICK, WHITE, DARKGRAY, 2},
        {"relief -1 is raised", -1, THIN, WHITE, DARKGRAY, 1},
        {"style 5 is thin", SUNKEN, 5, DARKGRAY, WHITE, 1},
        {"style -3 is thin", RAISED, -3, WHITE, DARKGRAY, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 479);
        Tpanel p;
        p.init(390, 105, 200, 100, c.relief, c.style);
        p.show();
        expect_panel(390, 105, 200, 100, c.light, c.dark, c.edge);
    }
}

TEST_F(Panels, ThinEdgesAndWhereThePenEnds) {
    Tpanel p;
    p.init(390, 220, 200, 100, RAISED, THIN);
    p.show();
    EXPECT_EQ(pix(390, 220), WHITE);
    EXPECT_EQ(pix(590, 220), DARKGRAY) << "the right edge is drawn last";
    EXPECT_EQ(pix(390, 320), DARKGRAY);
    EXPECT_EQ(pix(391, 221), LIGHTGRAY);
    EXPECT_EQ(getx(), 590);
    EXPECT_EQ(gety(), 220);
    p.init(50, 220, 200, 100, RAISED, THICK);
    p.show();
    EXPECT_EQ(getx(), 250);
    EXPECT_EQ(gety(), 320);
}

TEST_F(Panels, FrameIsARaisedPanelAroundASunkenOne) {
    Tframe f;
    f.init(50, 335, 200, 100, THICK);
    f.show();
    // Outer 50..250 x 335..435 raised; inner 54..246 x 339..431 sunken;
    // the light-grey ring of the outer face between them.
    EXPECT_EQ(pix(50, 335), WHITE);
    EXPECT_EQ(pix(250, 435), DARKGRAY);
    EXPECT_TRUE(all(52, 337, 53, 432, LIGHTGRAY));
    EXPECT_TRUE(all(247, 337, 248, 432, LIGHTGRAY));
    expect_panel(54, 339, 192, 92, DARKGRAY, WHITE, 2, LIGHTGRAY);

    Tframe thin;
    thin.init(390, 335, 200, 100, THIN);
    thin.show();
    EXPECT_EQ(pix(394, 339), DARKGRAY);
    EXPECT_EQ(pix(586, 431), WHITE);
    EXPECT_EQ(pix(395, 340), LIGHTGRAY);
}

TEST_F(Panels, ShowLeavesThePointerToTheCaller) {
    the_mouse.show();
    Tpanel p;
    p.init(50, 220, 200, 100, RAISED, THICK);
    p.show();
    EXPECT_EQ(the_mouse.visible, 1);
    EXPECT_TRUE(m.mouse.pointer_visible()) << "the driver's pointer stayed shown";
}

}  // namespace
