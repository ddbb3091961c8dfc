// Tgscreen: the start-ups and clear.
#include "graphics/tgraphic.h"
#include "graphics_fixture.h"

namespace {

TEST(Tgscreen, EachStartupEntersItsModeAndSetsIngraphics) {
    struct Case { int16_t (Tgscreen::*start)(); int maxx, maxy, colors; } cases[] = {
        {&Tgscreen::vgahi, 639, 479, 15}, {&Tgscreen::vgamed, 639, 349, 15},
        {&Tgscreen::vgalo, 639, 199, 15}, {&Tgscreen::vga256, 319, 199, 255}};
    for (const Case& c : cases) {
        pc::Machine m{pc::Config{}};
        Tgscreen screen;
        EXPECT_EQ((screen.*c.start)(), 1);
        EXPECT_EQ(graphresult(), grOk);
        EXPECT_EQ(ingraphics, 1);
        EXPECT_EQ(getmaxx(), c.maxx);
        EXPECT_EQ(getmaxy(), c.maxy);
        EXPECT_EQ(getmaxcolor(), c.colors);
        closegraph();
    }
}

TEST(Tgscreen, WithoutGraphicsTheCallerReadsGraphresult) {
    pc::Config config;
    config.graphics_available = false;
    pc::Machine m{config};
    EXPECT_EQ(Tgscreen().vgahi(), 1);
    EXPECT_EQ(graphresult(), grNotDetected);
}

using TgscreenClear = GraphicsScreen;

TEST_F(TgscreenClear, FillsTheScreenAndShowsThePointer) {
    Tgscreen().clear(CYAN);
    for (int y : {0, 479})
        for (int x : {0, 639}) EXPECT_EQ(pix(x, y), CYAN);
    EXPECT_EQ(the_mouse.visible, 1);
    EXPECT_TRUE(m.mouse.pointer_visible());
}

}  // namespace

namespace {

TEST(Tgscreen, The320WideModeHalvesThePointersX) {
    pc::Machine m{pc::Config{}};
    the_mouse.reset();
    Tgscreen().vga256();
    ASSERT_EQ(graphresult(), grOk);
    m.mouse.host_move(639, 100);
    EXPECT_EQ(the_mouse.getx(), 319);
    EXPECT_EQ(the_mouse.gety(), 100);
    closegraph();
}

}  // namespace
