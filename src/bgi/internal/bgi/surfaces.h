// The surfaces the drawing calls work on: the active page with its clip
// and origin, made once for the drawing state in force and kept while it
// stands. Light enough for the single-pixel calls that come inline into
// the program (pixels.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "bgi/pixel_path.h"
#include "pc/page_marks.h"

namespace pc {
class Machine;
}

namespace bgi {

// The active page as the primitives draw on it: clip rectangle and viewport
// origin in screen coordinates. Every write into the page goes with a mark
// of the rows it writes (a superset will do), which is how the display
// learns what to look at again.
struct Surface {
    std::uint8_t* pixels = nullptr;
    pc::PageMarks* marks = nullptr;
    int width = 0, height = 0;
    int clip_left = 0, clip_top = 0, clip_right = -1, clip_bottom = -1;  // inclusive
    int org_x = 0, org_y = 0;
    std::uint8_t mask = 15;            // colour bits of the mode

    std::uint8_t* row(int y) const { return pixels + std::size_t(y) * width; }
    // Rows top..bottom (screen coordinates, inclusive; the part within the
    // clip rectangle) are written.
    void mark(std::int64_t top, std::int64_t bottom) const {
        if (top < clip_top) top = clip_top;
        if (bottom > clip_bottom) bottom = clip_bottom;
        if (top <= bottom) marks->mark_rows(int(top), int(bottom));
    }
    bool inside(std::int64_t x, std::int64_t y) const {
        return x >= clip_left && x <= clip_right && y >= clip_top && y <= clip_bottom;
    }
    // A viewport coordinate on the screen. Coordinates far off the screen
    // are held at +-2^30, which changes nothing drawn and keeps the
    // arithmetic after it in range.
    int screen_x(int x) const { return far_clamp(std::int64_t(x) + org_x); }
    int screen_y(int y) const { return far_clamp(std::int64_t(y) + org_y); }
    static int far_clamp(std::int64_t v) { return int(v < -kFar ? -kFar : v > kFar ? kFar : v); }
    static constexpr std::int64_t kFar = std::int64_t(1) << 30;
};

// The surfaces of the drawing state in force, kept from call to call: made
// again only after what they come from changed (start-up, the viewport,
// the active page; on the PC a mode set or another machine).
struct Surfaces {
    pc::Machine* machine = nullptr;
    Surface screen;           // the whole page
    Surface clipped;          // within the viewport when it clips
    // the_pixel_path holds the ways of single pixels: put into `clipped`,
    // get from `screen`.
};
extern constinit Surfaces the_surfaces;

// What the surfaces come from changed: the next drawing call makes them
// again. (The VGA calls it on each change of its pages.)
inline void drawing_state_changed() { the_pixel_path.gate = &kClosedGate; }
// Makes the surfaces; false when the library does not draw now.
bool make_surfaces();

// The surfaces were made for the drawing state in force.
inline bool surfaces_current() { return the_pixel_path.gate != &kClosedGate; }

}  // namespace bgi
