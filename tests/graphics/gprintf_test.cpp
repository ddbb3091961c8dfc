// The formatted text helpers.
#include <string>

#include "graphics/gprintf.h"
#include "graphics_fixture.h"

namespace {

using Gprintf = GraphicsScreen;

TEST_F(Gprintf, LinesStepByTheTextHeightPlusTwo) {
    int16_t x = 20, y = 30;
    for (int i = 0; i < 3; ++i) gprintfln(&x, &y, "line %d", i);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 60);
    settextstyle(DEFAULT_FONT, VERT_DIR, 2);
    gprintfln(&x, &y, "up");
    EXPECT_EQ(x, 38);
    EXPECT_EQ(y, 60);
}

TEST_F(Gprintf, APositionInIntsStepsAsOneInSixteenBits) {
    int x = 20, y = 30;
    for (int i = 0; i < 3; ++i) gprintfln(&x, &y, "line %d", i);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 60);
    auto drawn = page();
    cleardevice();
    int16_t x16 = 20, y16 = 30;
    for (int i = 0; i < 3; ++i) gprintfln(&x16, &y16, "line %d", i);
    EXPECT_EQ(page(), drawn);
    gprintfp(&x, &y, "%s", "here");
    EXPECT_EQ(y, 60);
}

TEST_F(Gprintf, FormatsLikePrintfAndLeavesThePositionAlone) {
    setcolor(14);
    int16_t x = 10, y = 10;
    gprintfp(&x, &y, "%s%d", "A", 7);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    auto drawn = page();
    cleardevice();
    outtextxy(10, 10, "A7");
    EXPECT_EQ(page(), drawn);
    cleardevice();
    gprintf(10, 10, "%c%c", 'A', '7');
    EXPECT_EQ(page(), drawn);
}

TEST_F(Gprintf, LongTextIsCutNotOverrun) {
    std::string many = std::string(139, 'W') + std::string(361, 'I');
    settextjustify(RIGHT_TEXT, TOP_TEXT);
    gprintf(639, 0, "%s", many.c_str());
    auto drawn = page();
    cleardevice();
    outtextxy(639, 0, std::string(139, 'W').c_str());
    EXPECT_EQ(page(), drawn) << "the 139 characters that fit the buffer, ending at the right edge";
}

}  // namespace
