// Graphics modes: the visible page, one byte per pixel, through the palette
// registers and the DAC, with the driver's pointer on top.
#include <algorithm>
#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/render/graphics_frame.h"
#include "host/render/render_modes.h"
#include "host/render/renderer.h"

namespace host {
namespace {

// Pixel values to colours. A page is larger than the caches, so on x86 the
// colours go out four at a time past them (no reading the picture in first).
void map_pixels(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, const std::array<std::uint32_t, 256>& lut) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15); ++i) dst[i] = lut[src[i]];
    for (; i + 4 <= n; i += 4) {
        const __m128i four = _mm_set_epi32(int(lut[src[i + 3]]), int(lut[src[i + 2]]), int(lut[src[i + 1]]),
                                           int(lut[src[i]]));
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), four);
    }
    _mm_sfence();
#endif
    for (; i < n; ++i) dst[i] = lut[src[i]];
}

struct PointerSpot {
    int x, y;  // the hot spot in picture pixels
};

PointerSpot pointer_spot(const pc::DisplayView& d, int width, int height) {
    const auto extent = d.pointer_extent();
    if (extent.width <= 0 || extent.height <= 0) return {0, 0};
    // In 320-wide modes the driver counts x in doubled units.
    return {d.pointer_x() * width / extent.width, d.pointer_y() * height / extent.height};
}

// The driver's 16x16 pointer: screen mask ANDed and cursor mask XORed into
// the colour numbers of the pixels beneath, hot spot at the position; only
// lines [first, end) are touched.
void draw_pointer(const pc::DisplayView& d, const GraphicsFrame& f, int first, int end, Image& out) {
    const PointerSpot spot = pointer_spot(d, f.width, f.height);
    const pc::PointerShape& shape = d.pointer_shape();
    for (int r = 0; r < 16; ++r) {
        const int y = spot.y - shape.hot_y + r;
        if (y < std::max(first, 0) || y >= std::min(end, f.height)) continue;
        for (int c = 0; c < 16; ++c) {
            const int x = spot.x - shape.hot_x + c;
            if (x < 0 || x >= f.width) continue;
            const std::uint16_t bit = 0x8000 >> c;
            const std::size_t i = std::size_t(y) * f.width + x;
            std::uint8_t v = f.page[i];
            if (!(shape.screen_mask[r] & bit)) v = 0;
            if (shape.cursor_mask[r] & bit) v ^= f.colour_mask;
            out.pixels[i] = f.lut[v];
        }
    }
}

}  // namespace

void prepare_graphics_frame(const pc::DisplayView& d, GraphicsFrame& f) {
    const pc::VideoModeInfo& mode = d.mode();
    f.width = mode.width;
    f.height = mode.height;
    f.page = d.visible_page();
    // 16-colour modes go through the palette registers; 256-colour modes
    // index the DAC directly.
    const bool direct = mode.colors > 16;
    for (int i = 0; i < 256; ++i) f.lut[i] = to_rgb(d.dac()[direct ? i : d.palette()[i & 15]]);
    f.colour_mask = direct ? 0xFF : 0x0F;
    f.pointer = d.pointer_visible();
    f.pointer_top = f.pointer ? pointer_spot(d, f.width, f.height).y - d.pointer_shape().hot_y : 0;
}

void draw_graphics_lines(const pc::DisplayView& d, const GraphicsFrame& f, int first, int end, Image& out) {
    first = std::max(first, 0);
    end = std::min(end, f.height);
    if (first >= end) return;
    const std::size_t from = std::size_t(first) * f.width, to = std::size_t(end) * f.width;
    map_pixels(f.page + from, out.pixels.data() + from, to - from, f.lut);
    if (f.pointer) draw_pointer(d, f, first, end, out);
}

void render_graphics_mode(const pc::DisplayView& d, Image& out) {
    GraphicsFrame f;
    prepare_graphics_frame(d, f);
    out.resize(f.width, f.height);
    draw_graphics_lines(d, f, 0, f.height, out);
}

}  // namespace host
