#include "host/terminal/graphics_picture.h"

#include <algorithm>
#include <array>

#include "host/terminal/colour.h"
#include "pc/machine.h"

namespace host::terminal {
namespace {

// The driver's pointer: AND the screen mask, XOR the cursor mask, on the
// pixel values as they are in video memory.
void draw_pointer(const pc::Machine& m, std::vector<std::uint8_t>& pixels, int w, int h, std::uint8_t all_bits) {
    const auto& shape = m.mouse.graphics_shape();
    auto extent = m.mouse.extent();
    int px = m.mouse.x() * w / std::max(extent.width, 1) - shape.hot_x;
    int py = m.mouse.y() * h / std::max(extent.height, 1) - shape.hot_y;
    for (int r = 0; r < 16; ++r) {
        int y = py + r;
        if (y < 0 || y >= h) continue;
        for (int b = 0; b < 16; ++b) {
            int x = px + b;
            if (x < 0 || x >= w) continue;
            std::uint16_t bit = std::uint16_t(0x8000 >> b);
            std::uint8_t& p = pixels[std::size_t(y) * w + x];
            if (!(shape.screen_mask[r] & bit)) p = 0;
            if (shape.cursor_mask[r] & bit) p ^= all_bits;
        }
    }
}

}  // namespace

void capture_graphics_picture(const pc::Machine& m, Picture& out) {
    const auto& mode = m.vga.mode();
    out.width = mode.width;
    out.height = mode.height;
    std::size_t n = std::size_t(out.width) * out.height;
    out.rgb.resize(n * 3);
    if (!m.vga.display_on) {
        std::fill(out.rgb.begin(), out.rgb.end(), 0);
        return;
    }
    bool sixteen = mode.colors <= 16;
    std::uint8_t all_bits = sixteen ? 0x0F : 0xFF;
    const std::uint8_t* page = m.vga.page(m.vga.visual_page);
    std::vector<std::uint8_t> pixels(page, page + n);
    if (m.mouse.pointer_visible()) draw_pointer(m, pixels, out.width, out.height, all_bits);

    std::array<Rgb, 256> colours;
    for (int i = 0; i < 256; ++i) {
        int dac = sixteen ? m.vga.palette[i & 15] : i;
        colours[i] = to_rgb(m.vga.dac[dac & 0xFF]);
    }
    std::uint8_t* o = out.rgb.data();
    for (std::size_t i = 0; i < n; ++i) {
        const Rgb& c = colours[pixels[i] & all_bits];
        *o++ = c.r;
        *o++ = c.g;
        *o++ = c.b;
    }
}

}  // namespace host::terminal
