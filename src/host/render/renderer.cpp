#include "host/render/renderer.h"

#include <algorithm>

#include "host/render/console_font.h"
#include "host/render/render_modes.h"

namespace host {

void render_screen(const pc::DisplayView& d, Image& out) {
    if (!d.display_on()) {
        // The adapter sends no picture: black at the size the mode shows.
        const PictureSize size = picture_size(d.mode());
        out.resize(size.width, size.height);
        std::fill(out.pixels.begin(), out.pixels.end(), 0u);
        return;
    }
    if (d.text_mode())
        render_text_mode(d, out);
    else
        render_graphics_mode(d, out);
}

PictureSize picture_size(const pc::VideoModeInfo& mode) {
    if (!mode.text) return {mode.width, mode.height};
    const int cols = std::clamp(mode.columns, 1, kMaxColumns);
    const int rows = std::clamp(mode.rows, 1, kMaxRows);
    return {cols * 9 * (mode.double_width ? 2 : 1), rows * kGlyphHeight};
}

std::uint32_t border_rgb(const pc::DisplayView& d) {
    return d.display_on() ? to_rgb(d.dac()[d.overscan()]) : 0u;
}

}  // namespace host
