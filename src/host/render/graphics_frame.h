// A graphics-mode picture drawn a band of lines at a time: the visible
// page through the colour table of the moment, the pointer on top.
#pragma once
#include <array>
#include <cstdint>

#include "host/render/image.h"
#include "pc/display_view.h"

namespace host {

struct GraphicsFrame {
    int width = 0, height = 0;
    const std::uint8_t* page = nullptr;
    std::array<std::uint32_t, 256> lut{};  // pixel value -> RGB
    std::uint8_t colour_mask = 0x0F;       // the bits a pixel value has
    bool pointer = false;
    int pointer_top = 0;                   // first line the pointer covers (16 lines)
};

// The frame the display shows at d.now() (a graphics mode).
void prepare_graphics_frame(const pc::DisplayView& d, GraphicsFrame& f);

// Draws lines [first, end) of the frame into `out`, which has its size.
void draw_graphics_lines(const pc::DisplayView& d, const GraphicsFrame& f, int first, int end, Image& out);

}  // namespace host
