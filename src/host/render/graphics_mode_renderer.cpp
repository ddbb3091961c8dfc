// Graphics modes: the visible page, one byte per pixel, through the palette
// registers and the DAC, with the driver's pointer on top.
#include <algorithm>
#include <array>
#include <cstdint>

#include "host/render/graphics_frame.h"
#include "host/render/pixel_map.h"
#include "host/render/render_modes.h"
#include "host/render/renderer.h"

namespace host {
namespace {

// The driver's 16x16 pointer: screen mask ANDed and cursor mask XORed into
// the colour numbers of the pixels beneath; only lines [first, end) are
// touched.
void draw_pointer(const GraphicsFrame& f, int first, int end, Image& out) {
    const ColourTable& c = *f.colours;
    for (int r = 0; r < 16; ++r) {
        const int y = f.pointer_top + r;
        if (y < std::max(first, 0) || y >= std::min(end, f.height)) continue;
        for (int col = 0; col < 16; ++col) {
            const int x = f.pointer_left + col;
            if (x < 0 || x >= f.width) continue;
            const std::uint16_t bit = 0x8000 >> col;
            const std::size_t i = std::size_t(y) * f.width + x;
            std::uint8_t v = f.page[i];
            if (!(f.screen_mask[r] & bit)) v = 0;
            if (f.cursor_mask[r] & bit) v ^= c.colour_mask;
            out.pixels[i] = c.lut[v];
        }
    }
}

}  // namespace

void ColourTable::update(const pc::DisplayView& d) {
    // 16-colour modes go through the palette registers; 256-colour modes
    // index the DAC directly.
    const bool now_direct = d.mode().colors > 16;
    if (version && direct == now_direct && dac == d.dac() && (direct || palette == d.palette())) return;
    direct = now_direct;
    dac = d.dac();
    palette = d.palette();
    for (int i = 0; i < 256; ++i) lut[i] = to_rgb(dac[direct ? i : palette[i & 15]]);
    colour_mask = direct ? 0xFF : 0x0F;
    if (!direct) sixteen.set(lut);
    ++version;
}

void prepare_graphics_frame(const pc::DisplayView& d, ColourTable& colours, GraphicsFrame& f) {
    const pc::VideoModeInfo& mode = d.mode();
    f.width = mode.width;
    f.height = mode.height;
    f.page = d.visible_page();
    colours.update(d);
    f.colours = &colours;
    f.colours_version = colours.version;
    f.pointer = d.pointer_visible();
    if (!f.pointer) return;
    // The hot spot in picture pixels: in 320-wide modes the driver counts
    // x in doubled units.
    const auto extent = d.pointer_extent();
    int x = 0, y = 0;
    if (extent.width > 0 && extent.height > 0) {
        x = d.pointer_x() * f.width / extent.width;
        y = d.pointer_y() * f.height / extent.height;
    }
    const pc::PointerShape& shape = d.pointer_shape();
    f.pointer_left = x - shape.hot_x;
    f.pointer_top = y - shape.hot_y;
    f.screen_mask = shape.screen_mask;
    f.cursor_mask = shape.cursor_mask;
}

void draw_graphics_lines(const GraphicsFrame& f, int first, int end, Image& out) {
    first = std::max(first, 0);
    end = std::min(end, f.height);
    if (first >= end) return;
    const std::size_t from = std::size_t(first) * f.width, to = std::size_t(end) * f.width;
    const ColourTable& c = *f.colours;
    if (c.direct)
        map_pixels(f.page + from, out.pixels.data() + from, to - from, c.lut);
    else
        map_sixteen_colours(f.page + from, out.pixels.data() + from, to - from, c.sixteen);
    if (f.pointer) draw_pointer(f, first, end, out);
}

void render_graphics_mode(const pc::DisplayView& d, Image& out) {
    ColourTable colours;
    GraphicsFrame f;
    prepare_graphics_frame(d, colours, f);
    out.resize(f.width, f.height);
    draw_graphics_lines(f, 0, f.height, out);
}

}  // namespace host
