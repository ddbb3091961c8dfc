// Keeps a picture up to date with the display for a host that shows it
// frame after frame: in text modes only the rows whose cells, blink phase
// or cursor changed are drawn again. The result is always what
// render_screen would give.
#pragma once
#include <array>

#include "host/render/image.h"
#include "host/render/text_frame.h"
#include "pc/machine.h"

namespace host {

// Lines [first, end) of a picture.
struct LineRange {
    int first = 0, end = 0;
    bool empty() const { return first >= end; }
};

class IncrementalRenderer {
public:
    // Brings `out` up to date; returns the lines that changed.
    LineRange render(const pc::Machine& m, Image& out);
    // The next render draws everything.
    void invalidate() { valid_ = false; }

private:
    std::array<TextFrame, 2> frames_;
    int last_ = 0;  // index of the frame drawn last
    bool valid_ = false;
};

}  // namespace host
