// Graphics pages through the palette and the DAC, and the driver's pointer.
#include "render_fixture.h"

namespace render_test {
namespace {

class GraphicsRender : public RenderTest {
protected:
    GraphicsRender() : RenderTest(0x12) {}
    void fill_page(int page, std::uint8_t colour) {
        std::uint8_t* p = m.vga.page(page);
        std::fill(p, p + m.vga.page_size(), colour);
    }
};

TEST_F(GraphicsRender, SixteenColourPageGoesThroughPaletteThenDac) {
    fill_page(0, 0);
    std::uint8_t* p = m.vga.page(0);
    p[0] = 1;
    p[639] = 6;
    p[640 * 479 + 5] = 14;
    const auto& img = render();
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 480);
    EXPECT_EQ(img.at(0, 0), kBlue);
    EXPECT_EQ(img.at(639, 0), kBrown);  // colour 6 is DAC register 20
    EXPECT_EQ(img.at(5, 479), kYellow);
    EXPECT_EQ(img.at(1, 0), kBlack);
    m.vga.palette[1] = 63;
    m.vga.dac[20] = {0, 63, 0};
    const auto& again = render();
    EXPECT_EQ(again.at(0, 0), kWhite);
    EXPECT_EQ(again.at(639, 0), 0x00FF00u);
}

TEST_F(GraphicsRender, ShowsTheVisualPageOnly) {
    if (m.vga.mode().pages < 2) GTEST_SKIP() << "mode has one page";
    fill_page(0, 1);
    fill_page(1, 14);
    EXPECT_EQ(render().at(50, 50), kBlue);
    m.vga.show_page(1);
    EXPECT_EQ(render().at(50, 50), kYellow);
}

TEST_F(GraphicsRender, TwoHundredFiftySixColoursIndexTheDacDirectly) {
    set_mode(0x13);
    fill_page(0, 200);
    m.vga.dac[200] = {63, 0, 63};
    const auto& img = render();
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    EXPECT_EQ(img.at(319, 199), 0xFF00FFu);
}

TEST_F(GraphicsRender, PointerMasksAreAndedAndXoredAtTheHotSpot) {
    fill_page(0, 1);  // blue
    show_pointer();
    m.mouse.host_move(100, 200);
    const pc::PointerShape& shape = m.mouse.graphics_shape();
    const auto& img = render();
    // AND 0 clears to colour 0, XOR then flips all four planes.
    int drawn = 0;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const bool keep = shape.screen_mask[r] & (0x8000 >> c);
            const bool flip = shape.cursor_mask[r] & (0x8000 >> c);
            const std::uint32_t want = keep ? (flip ? kYellow : kBlue) : (flip ? kWhite : kBlack);
            drawn += want != kBlue;
            EXPECT_EQ(img.at(100 - shape.hot_x + c, 200 - shape.hot_y + r), want) << r << "," << c;
        }
    EXPECT_GT(drawn, 10) << "the default pointer draws something";
    EXPECT_EQ(m.vga.page(0)[200 * 640 + 100], 1) << "the page is untouched";
}

TEST_F(GraphicsRender, PointerIsClippedAtTheEdges) {
    fill_page(0, 1);
    show_pointer();
    m.mouse.host_move(639, 479);
    const auto& img = render();
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.at(0, 0), kBlue);
}

TEST_F(GraphicsRender, PointerXIsHalvedInThreeHundredTwentyWideModes) {
    set_mode(0x13);
    fill_page(0, 1);
    show_pointer();
    m.mouse.host_move(400, 100);  // driver x counts 640 across
    const pc::PointerShape& shape = m.mouse.graphics_shape();
    const auto& img = render();
    int differs = 0;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) differs += img.at(200 - shape.hot_x + c, 100 - shape.hot_y + r) != img.at(0, 0);
    EXPECT_GT(differs, 10);
}

TEST_F(GraphicsRender, HiddenPointerDrawsNothing) {
    fill_page(0, 1);
    m.mouse.host_move(100, 100);
    const auto& img = render();
    EXPECT_TRUE(std::all_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return p == kBlue; }));
}

}  // namespace
}  // namespace render_test
