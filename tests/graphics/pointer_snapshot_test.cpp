// A graphics pointer shape as a headless snapshot shows it: drawn from its
// masks at the hot spot, over the picture and not into it.
#include <string>

#include "graphics/tgscreen.h"
#include "graphics_fixture.h"
#include "host/headless/snapshot.h"
#include "host/render/png.h"
#include "host/render/renderer.h"
#include "support/temp_folder.h"

namespace {

using PointerSnapshot = GraphicsScreen;

TEST_F(PointerSnapshot, ShapeFiveAtAKnownPlace) {
    // The usual arrow, tip at (2, 1) of its 16x16 cell.
    const std::uint16_t screen[16] = {0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F,
                                      0x801F, 0x803F, 0x80FF, 0x887F, 0x987F, 0xFC3F, 0xFC3F, 0xFE7F};
    const std::uint16_t cursor[16] = {0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80,
                                      0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000};
    Tgscreen().clear(CYAN);
    the_mouse.setshape(5);
    the_mouse.setpos(200, 150);
    the_mouse.show();

    // A folder of its own: suites that run side by side do not share the file.
    const TempFolder folder("brix-pointer");
    std::string error;
    ASSERT_TRUE(host::write_snapshot(m, folder.path, "pointer5", error)) << error;
    host::Image img;
    ASSERT_TRUE(host::read_png(folder.path + "/pointer5.png", img, error)) << error;
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 480);

    auto rgb = [&](int colour) { return host::to_rgb(m.vga.dac[m.vga.palette[colour]]); };
    for (int y = 140; y < 175; ++y)
        for (int x = 190; x < 225; ++x) {
            int r = y - (150 - 1), c = x - (200 - 2);
            int v = CYAN;
            if (r >= 0 && r < 16 && c >= 0 && c < 16) {
                std::uint16_t bit = std::uint16_t(0x8000 >> c);
                if (!(screen[r] & bit)) v = 0;
                if (cursor[r] & bit) v ^= 15;
            }
            ASSERT_EQ(img.at(x, y), rgb(v)) << "at " << x << "," << y;
        }
    EXPECT_EQ(pix(200, 150), CYAN) << "the pointer is not in the page";
}

}  // namespace
