// The two halves of the renderer, one per kind of video mode.
#pragma once
#include "host/render/image.h"
#include "pc/display_view.h"

namespace host {

// The largest text screen the renderer draws.
constexpr int kMaxColumns = 80, kMaxRows = 50;

void render_text_mode(const pc::DisplayView& d, Image& out);
void render_graphics_mode(const pc::DisplayView& d, Image& out);

// The scan lines (0-15) the hardware cursor covers in a 16-line cell, from
// the shape that int 10h function 01h set. Shapes of the 8-line cells of
// older adapters are stretched to the taller cell as a VGA BIOS does, so the
// usual 6-7 underline sits at the bottom of the cell.
struct CursorLines {
    bool visible = false;
    int first = 0, last = -1;
    bool operator==(const CursorLines&) const = default;
};
CursorLines cursor_lines(std::uint8_t start, std::uint8_t end);

}  // namespace host
