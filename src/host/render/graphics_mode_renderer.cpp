// Graphics modes: the visible page, one byte per pixel, through the palette
// registers and the DAC, with the driver's pointer on top.
#include <algorithm>
#include <array>

#include "host/render/render_modes.h"
#include "host/render/renderer.h"

namespace host {
namespace {

// The driver's 16x16 pointer: screen mask ANDed and cursor mask XORed into
// the colour numbers of the pixels beneath, hot spot at the position.
void draw_pointer(const pc::Machine& m, const std::array<std::uint32_t, 256>& lut, std::uint8_t colour_mask,
                  const std::uint8_t* page, Image& out) {
    const auto extent = m.mouse.extent();
    if (extent.width <= 0 || extent.height <= 0) return;
    // In 320-wide modes the driver counts x in doubled units.
    const int px = m.mouse.x() * out.width / extent.width;
    const int py = m.mouse.y() * out.height / extent.height;
    const pc::PointerShape& shape = m.mouse.graphics_shape();
    for (int r = 0; r < 16; ++r) {
        const int y = py - shape.hot_y + r;
        if (y < 0 || y >= out.height) continue;
        for (int c = 0; c < 16; ++c) {
            const int x = px - shape.hot_x + c;
            if (x < 0 || x >= out.width) continue;
            const std::uint16_t bit = 0x8000 >> c;
            const std::size_t i = std::size_t(y) * out.width + x;
            std::uint8_t v = page[i];
            if (!(shape.screen_mask[r] & bit)) v = 0;
            if (shape.cursor_mask[r] & bit) v ^= colour_mask;
            out.pixels[i] = lut[v];
        }
    }
}

}  // namespace

void render_graphics_mode(const pc::Machine& m, Image& out) {
    const pc::VideoModeInfo& mode = m.vga.mode();
    out.resize(mode.width, mode.height);

    // 16-colour modes go through the palette registers; 256-colour modes
    // index the DAC directly.
    std::array<std::uint32_t, 256> lut;
    const bool direct = mode.colors > 16;
    for (int i = 0; i < 256; ++i) lut[i] = to_rgb(m.vga.dac[direct ? i : m.vga.palette[i & 15]]);
    const std::uint8_t colour_mask = direct ? 0xFF : 0x0F;

    const int page_number = m.vga.visual_page >= 0 && m.vga.visual_page < mode.pages ? m.vga.visual_page : 0;
    const std::uint8_t* page = m.vga.page(page_number);
    const std::size_t count = out.pixels.size();
    std::uint32_t* px = out.pixels.data();
    for (std::size_t i = 0; i < count; ++i) px[i] = lut[page[i]];

    if (m.mouse.pointer_visible()) draw_pointer(m, lut, colour_mask, page, out);
}

}  // namespace host
