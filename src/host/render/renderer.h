// Turns the display state of the emulated PC into RGB pixels: text modes in
// 9x16 cells from the CP437 console font, graphics pages through the palette
// registers and the DAC, the mouse pointer on top. The window and the PNG
// snapshots both come from here, so they agree pixel for pixel.
#pragma once
#include <cstdint>

#include "host/render/image.h"
#include "pc/display_view.h"

namespace host {

// What the display shows at the machine's current time. The border is not
// part of the picture (see border_rgb).
void render_screen(const pc::DisplayView& d, Image& out);

struct PictureSize {
    int width, height;
};
// The size of the picture of a video mode: text modes 9 pixels a cell (18 in
// 40 columns) by 16 lines, graphics modes their pixels.
PictureSize picture_size(const pc::VideoModeInfo& mode);

// A DAC entry as 0x00RRGGBB (6-bit components widened to 8 bits).
constexpr std::uint32_t to_rgb(pc::Rgb6 c) {
    auto widen = [](std::uint8_t v) -> std::uint32_t { v &= 63; return std::uint32_t(v << 2 | v >> 4); };
    return widen(c.r) << 16 | widen(c.g) << 8 | widen(c.b);
}

// The colour of the border (overscan) around the picture; black while the
// display is off.
std::uint32_t border_rgb(const pc::DisplayView& d);

}  // namespace host
