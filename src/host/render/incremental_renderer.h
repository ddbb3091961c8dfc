// Keeps a picture up to date with the display for a host that shows it
// frame after frame: only the text cells whose character, attribute, blink
// phase or cursor changed, or the graphics lines whose pixels or pointer
// changed, are drawn again. Graphics lines are looked at only where the page's marks say they
// were written (all of them when something wrote the page unmarked). The
// result is always what render_screen would give.
#pragma once
#include <array>
#include <vector>

#include "host/render/graphics_frame.h"

#include "host/render/image.h"
#include "host/render/text_frame.h"
#include "pc/display_view.h"

namespace host {

// The part of a picture that changed: lines [first, end), and of each of
// those the pixels [left, right).
struct ChangedArea {
    int first = 0, end = 0;
    int left = 0, right = 0;
    bool empty() const { return first >= end || left >= right; }
};

class IncrementalRenderer {
public:
    // Brings `out` up to date; returns where it changed.
    ChangedArea render(const pc::DisplayView& d, Image& out);
    // The next render draws everything.
    void invalidate() { valid_ = graphics_valid_ = false; }

private:
    ChangedArea render_text(const pc::DisplayView& d, Image& out);
    ChangedArea render_graphics(const pc::DisplayView& d, Image& out);
    // Draws the whole frame and keeps it as drawn.
    ChangedArea render_all_graphics(const GraphicsFrame& cur, const pc::PageMarks& marks, Image& out);
    // How many of the visible page's lines were written since the last frame.
    int written_lines(const pc::PageMarks& marks, int height) const;
    // Flags line y for drawing when it differs from the page as drawn last.
    void compare_line(const GraphicsFrame& f, int y);

    std::array<TextFrame, 2> frames_;
    int last_ = 0;  // index of the frame drawn last
    bool valid_ = false;

    ColourTable colours_;
    GraphicsFrame graphics_;           // as drawn last
    std::vector<std::uint8_t> page_;  // the page as drawn last
    pc::PageMarks::Seen seen_;        // its marks as seen then
    std::vector<std::uint8_t> redraw_;  // lines to draw in this frame
    bool graphics_valid_ = false;
};

}  // namespace host
