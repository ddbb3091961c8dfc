// Text in the 8x8 font: placement at each justification, size, direction,
// clipping and the current position.
#include <cstring>

#include "bgi_fixture.h"

extern const std::uint8_t font_8x8[256 * 8];

namespace {

class Text : public Graphics {
protected:
    // True when the page shows `text` with its top-left glyph corner at
    // (left, top), `size` pixels a font pixel, in `color` on black.
    ::testing::AssertionResult shows(const char* text, int left, int top, int size, int color) {
        int n = int(std::strlen(text));
        for (int y = top - 2; y < top + 8 * size + 2; ++y)
            for (int x = left - 2; x < left + 8 * size * n + 2; ++x) {
                int gx = (x - left) / size, gy = (y - top) / size;
                bool in = x >= left && y >= top && gx < 8 * n && gy < 8;
                bool lit = in && (font_8x8[static_cast<unsigned char>(text[gx / 8]) * 8 + gy] >> (7 - gx % 8) & 1);
                if (pix(x, y) != (lit ? color : 0))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << pix(x, y);
            }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Text, WidthAndHeightFollowTheSize) {
    EXPECT_EQ(textwidth(" LOW "), 40);
    EXPECT_EQ(textheight("H"), 8);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
    EXPECT_EQ(textwidth("ab"), 48);
    EXPECT_EQ(textheight("ab"), 24);
    textsettingstype ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.charsize, 3);
}

TEST_F(Text, EveryJustificationPlacesTheMeasuredBox) {
    struct Case { int h, v, left, top; } cases[] = {
        {LEFT_TEXT, TOP_TEXT, 200, 100},   {CENTER_TEXT, TOP_TEXT, 180, 100}, {RIGHT_TEXT, TOP_TEXT, 161, 100},
        {LEFT_TEXT, CENTER_TEXT, 200, 96}, {CENTER_TEXT, CENTER_TEXT, 180, 96}, {LEFT_TEXT, BOTTOM_TEXT, 200, 93},
        {RIGHT_TEXT, BOTTOM_TEXT, 161, 93},
    };
    for (const Case& c : cases) {
        cleardevice();
        settextjustify(c.h, c.v);
        setcolor(14);
        outtextxy(200, 100, "Brix!");
        EXPECT_TRUE(shows("Brix!", c.left, c.top, 1, 14)) << "justify " << c.h << "," << c.v;
    }
}

TEST_F(Text, ScaledText) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(10);
    outtextxy(10, 10, "Ag");
    EXPECT_TRUE(shows("Ag", 10, 10, 2, 10));
}

TEST_F(Text, VerticalTextReadsUpwards) {
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    outtextxy(50, 100, "AB");
    // Glyph row gy lies at x = 50 + gy; glyph column gx at y = 100 - gx for
    // the first letter, 8 further up for the second.
    for (int i = 0; i < 2; ++i)
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                bool lit = font_8x8[("AB"[i]) * 8 + gy] >> (7 - gx) & 1;
                ASSERT_EQ(pix(50 + gy, 100 - 8 * i - gx), lit ? 15 : 0) << i << " " << gx << "," << gy;
            }
    Box b = extent();
    EXPECT_TRUE(b.bottom <= 100 && b.top >= 85 && b.left >= 50 && b.right <= 57) << b;
}

TEST_F(Text, ClippedAtTheViewportPixelByPixel) {
    setviewport(100, 100, 119, 199, 1);
    outtextxy(-4, 0, "HHHH");
    Box b = extent();
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 119);
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x <= 119; ++x) {
            int gx = x - 96;
            bool lit = font_8x8['H' * 8 + (y - 100)] >> (7 - gx % 8) & 1;
            ASSERT_EQ(pix(x, y), lit ? 15 : 0) << x << "," << y;
        }
    outtextxy(0, -1000000, "far away");
    outtextxy(-1000000, 0, "far away");
}

TEST_F(Text, OuttextAdvancesOnlyLeftJustifiedHorizontalText) {
    moveto(10, 10);
    outtext("abc");
    EXPECT_EQ(getx(), 34);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtext("abc");
    EXPECT_EQ(getx(), 34);
}

}  // namespace
