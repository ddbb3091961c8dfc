// A graphics-mode picture drawn a band of lines at a time: the visible
// page through the colour table of the moment, the pointer on top.
#pragma once
#include <array>
#include <cstdint>

#include "host/render/image.h"
#include "host/render/pixel_map.h"
#include "pc/display_view.h"

namespace host {

// Pixel values to RGB as the palette registers and the DAC give them.
struct ColourTable {
    std::array<std::uint32_t, 256> lut{};  // pixel value -> RGB
    SixteenColours sixteen;                // lut's first 16, for 16-colour modes
    std::uint8_t colour_mask = 0x0F;       // the bits a pixel value has
    // What the table was made from.
    bool direct = false;                   // 256 colours: the DAC alone
    std::array<std::uint8_t, 16> palette{};
    std::array<pc::Rgb6, 256> dac{};
    std::uint64_t version = 0;             // how many times it was made

    // Makes the table for the display, unless it was made from the same colours.
    void update(const pc::DisplayView& d);
};

struct GraphicsFrame {
    int width = 0, height = 0;
    const std::uint8_t* page = nullptr;
    const ColourTable* colours = nullptr;
    std::uint64_t colours_version = 0;     // the table's version when the frame was prepared
    // The pointer as it is drawn: its top-left pixel (it covers 16 lines) and masks.
    bool pointer = false;
    int pointer_left = 0, pointer_top = 0;
    std::array<std::uint16_t, 16> screen_mask{}, cursor_mask{};

    // Both frames show the same pointer picture (or none).
    bool same_pointer(const GraphicsFrame& o) const {
        return pointer == o.pointer && (!pointer || (pointer_left == o.pointer_left && pointer_top == o.pointer_top &&
                                                     screen_mask == o.screen_mask && cursor_mask == o.cursor_mask));
    }
};

// The frame the display shows at d.now() (a graphics mode), in the colours
// of `colours`, brought up to date first.
void prepare_graphics_frame(const pc::DisplayView& d, ColourTable& colours, GraphicsFrame& f);

// Draws lines [first, end) of the frame into `out`, which has its size.
void draw_graphics_lines(const GraphicsFrame& f, int first, int end, Image& out);

}  // namespace host
